// Writes orvane-kestrune.xml, XScreenSaver's settings description, from the
// core's tables, so that the dialog and the saver cannot drift apart.
#include <cstdio>
#include <fstream>

#include "config_xml.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.xml\n", argv[0]);
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << ConfigXml();
    if (!file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
