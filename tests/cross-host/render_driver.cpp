/*
 * Reads the picture requests, then draws the catalogued pages one by one, prints each page's ink
 * lines and saves the pages asked for. The renderer holds one page at a time, so measuring and
 * saving must both come before the next Draw. The status is 2 for bad arguments and 1 for a failed
 * write.
 */
#include "render_driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "band_ink.h"

namespace {

struct PictureRequest {
    int screen, index;
    std::string path;
};

bool ParsePictures(int argc, char** argv, std::vector<PictureRequest>& pictures) {
    for (int i = 1; i < argc; i += 4) {
        // Requests come in groups of four arguments; with argc 4, i + 3 is 4 and the incomplete
        // group is refused.
        if (std::strcmp(argv[i], "--picture") != 0 || i + 3 >= argc) return false;
        pictures.push_back({std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), argv[i + 3]});
    }
    return true;
}

}  // namespace

int DumpPages(int argc, char** argv, PageRenderer& renderer) {
    std::vector<PictureRequest> pictures;
    if (!ParsePictures(argc, argv, pictures)) {
        std::fprintf(stderr, "usage: %s [--picture SCREEN PAGE FILE.ppm]...\n", argv[0]);
        return 2;
    }
    // Holds the renderer by reference, so it reads whichever page was drawn last.
    const PixelAt pixel = [&renderer](int x, int y) { return renderer.At(x, y); };
    for (const CataloguedPage& page : TextScreenPages(PageRenderer::Width, PageRenderer::Height)) {
        renderer.Draw(page);
        const auto bands = InkPerBand(page, PageRenderer::Width, PageRenderer::Height, pixel);
        std::fputs(DescribeInk(page, bands).c_str(), stdout);
        for (const PictureRequest& request : pictures) {
            if (request.screen != page.screen || request.index != page.index) continue;
            if (!WritePpm(request.path, PageRenderer::Width, PageRenderer::Height, pixel)) {
                std::fprintf(stderr, "cannot write %s\n", request.path.c_str());
                return 1;
            }
        }
    }
    // Flushing here lets a failed write of the buffered lines show in the exit status.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
