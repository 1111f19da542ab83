// orvane_offline_text_picture W H CODE...: the offline screen's picture at
// W x H with the location given as Unicode code points in hexadecimal
// (20 for a blank), as a binary PGM on standard output: 0 black, 255 white.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "offline_picture.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: orvane_offline_text_picture W H CODE...\n", stderr);
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    std::u32string location;
    for (int i = 3; i < argc; ++i) location.push_back(static_cast<char32_t>(std::strtoul(argv[i], nullptr, 16)));
    const ArialFace face;
    const SurfacePtr picture = PrepareOfflineImage(width, height, location, face);
    const unsigned char* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    std::printf("P5\n%d %d\n255\n", width, height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            // CAIRO_FORMAT_A1 packs 32-bit words; on a little-endian machine bit x % 8 of byte x / 8.
            const bool black = row[x / 8] & (1u << (x % 8));
            std::putchar(black ? 0 : 255);
        }
    }
    return 0;
}
