// The README's pictures of the saver, drawn at 800 x 600 by the Linux hack's
// own code at fixed moments of its screens, so that each run draws the same
// pixels.
//
//   readme_pictures write DIR           writes the pictures into DIR
//   readme_pictures check DIR FRESHDIR  compares DIR's pictures with what this
//                                       build draws, pixel for pixel; a
//                                       picture that differs is written into
//                                       FRESHDIR and the status is 1
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "intro_panel.h"
#include "screens/screens.h"
#include "snapshot_host.h"

namespace {

constexpr int Width = 800, Height = 600;

struct Picture {
    const char* file;
    void (*screen)(ScreenHost&);  // null: the intro panel
    long long moment;             // milliseconds into the screen
};

const Picture Pictures[] = {
    {"intro.png", nullptr, 0},
    {"red-alert.png", RedAlertScreen, 250},
    {"analysis.png", EmergencyExodusScreen, 6000},  // the second analysis under the header
    {"offline.png", OfflineScreen, 1000},
};

SurfacePtr Draw(const Picture& picture) {
    SnapshotHost host(Width, Height, picture.moment);
    if (picture.screen)
        picture.screen(host);
    else
        IntroPanel(host.Face()).Draw(host.Context());
    cairo_surface_flush(host.Image());
    return SurfacePtr(cairo_surface_reference(host.Image()));
}

bool Write(cairo_surface_t* image, const std::string& path) {
    if (cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

std::uint32_t Pixel(cairo_surface_t* image, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

// "" when the two images have the same pixels, else how they differ.
std::string Difference(cairo_surface_t* committed, cairo_surface_t* drawn) {
    if (cairo_surface_status(committed) != CAIRO_STATUS_SUCCESS) return "cannot be read as a PNG";
    if (cairo_image_surface_get_width(committed) != Width || cairo_image_surface_get_height(committed) != Height)
        return "is not " + std::to_string(Width) + " x " + std::to_string(Height);
    cairo_surface_flush(committed);
    long differing = 0;
    char first[96] = "";
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::uint32_t a = Pixel(committed, x, y), b = Pixel(drawn, x, y);
            if (a == b) continue;
            if (differing++ == 0)
                std::snprintf(first, sizeof first, "first at %d,%d: committed #%06X, drawn #%06X", x, y,
                              static_cast<unsigned>(a), static_cast<unsigned>(b));
        }
    if (differing == 0) return "";
    return std::to_string(differing) + (differing == 1 ? " pixel differs" : " pixels differ") +
           " from what this build draws (" + first + ")";
}

int WriteAll(const std::string& dir) {
    for (const Picture& picture : Pictures)
        if (!Write(Draw(picture).get(), dir + "/" + picture.file)) return 1;
    return 0;
}

int CheckAll(const std::string& dir, const std::string& freshDir) {
    int status = 0;
    for (const Picture& picture : Pictures) {
        const std::string path = dir + "/" + picture.file;
        const SurfacePtr drawn = Draw(picture);
        const SurfacePtr committed(cairo_image_surface_create_from_png(path.c_str()));
        const std::string difference = Difference(committed.get(), drawn.get());
        if (difference.empty()) {
            std::printf("%s: as drawn\n", path.c_str());
            continue;
        }
        status = 1;
        std::filesystem::create_directories(freshDir);
        const std::string fresh = freshDir + "/" + picture.file;
        Write(drawn.get(), fresh);
        std::printf("%s %s; the drawn picture is %s (docs/picture-tool/make-pictures.sh remakes them)\n",
                    path.c_str(), difference.c_str(), fresh.c_str());
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) return WriteAll(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "check") == 0) return CheckAll(argv[2], argv[3]);
    std::fprintf(stderr, "usage: %s write DIR | check DIR FRESHDIR\n", argv[0]);
    return 2;
}
