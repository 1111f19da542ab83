// Where the text of every page of one screen lies, band by band, on the X11
// hack's drawing and on a picture of an output, both at the picture's size.
// Usage: shot_bands PICTURE.ppm SCREEN
// Prints the X11 hack's bands as "x11 LINE" and the picture's as "shot LINE",
// LINE as tests/cross-host/band_ink.h describes it.
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "arial_face.h"
#include "band_ink.h"
#include "cairo_page_surface.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    TColor At(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return RGBColor(p[0], p[1], p[2]);
    }
};

// A binary PPM with 8-bit channels, as grim writes one.
bool ReadPpm(const std::string& path, Picture& picture) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int depth = 0;
    file >> magic >> picture.width >> picture.height >> depth;
    if (!file || magic != "P6" || depth != 255 || picture.width < 1 || picture.height < 1) return false;
    file.get();
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    file.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
    return static_cast<std::size_t>(file.gcount()) == picture.rgb.size();
}

TColor ImagePixel(cairo_surface_t* image, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    const std::uint32_t rgb = reinterpret_cast<const std::uint32_t*>(row)[x];
    return RGBColor(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
    Picture shot;
    if (argc != 3 || !ReadPpm(argv[1], shot)) {
        std::fputs("usage: shot_bands PICTURE.ppm SCREEN (a binary PPM)\n", stderr);
        return 2;
    }
    const int screen = std::atoi(argv[2]);
    bool terminating = false;
    ArialFace face;
    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, shot.width, shot.height));
    CairoPageSurface surface(image.get(), shot.width, shot.height, terminating, face);
    const PixelAt onShot = [&shot](int x, int y) { return shot.At(x, y); };
    const PixelAt onImage = [&image](int x, int y) { return ImagePixel(image.get(), x, y); };
    for (const CataloguedPage& page : TextScreenPages(shot.width, shot.height)) {
        if (page.screen != screen) continue;
        surface.ClearScreen();
        surface.ShowPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.color, page.mode);
        cairo_surface_flush(image.get());
        for (const auto& [label, pixel] : {std::pair{"x11 ", onImage}, std::pair{"shot ", onShot}}) {
            std::string lines = DescribeInk(page, InkPerBand(page, shot.width, shot.height, pixel));
            for (std::size_t start = 0; start < lines.size();) {
                const std::size_t end = lines.find('\n', start);
                std::printf("%s%s\n", label, lines.substr(start, end - start).c_str());
                start = end + 1;
            }
        }
    }
    return 0;
}
