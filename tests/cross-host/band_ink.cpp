/*
 * Finds the box of inked pixels in each band of a page's layout, and writes such results as text
 * lines or the pixels as a picture. InkPerBand and DescribeInk lay the page out separately and are
 * linked by band order: entry i of the ink list takes its text from band i. Pixels come only
 * through the callback, so the measuring does not depend on how a page was drawn.
 */
#include "band_ink.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// Shifts bind tighter than &, so each term is one byte: 0x00FF80 gives max(0x80, 0xFF, 0) = 255.
int Strongest(TColor c) { return std::max({c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF}); }

}  // namespace

std::vector<BandInk> InkPerBand(const CataloguedPage& page, int width, int height, const PixelAt& pixel) {
    const PageLayout layout =
        LayoutPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.mode, width, height);
    // Half is rounded up: 255 gives 128. A black page would give 0 and count every pixel as ink.
    const int threshold = (Strongest(page.color) + 1) / 2;
    std::vector<BandInk> result;
    for (const PageBand& band : layout.bands) {
        BandInk ink;
        ink.bandTop = band.top;
        ink.bandBottom = band.bottom;
        // Rows outside the window are skipped; a band wholly outside keeps its -1 values but is
        // still added, which keeps the indexes aligned.
        for (int y = std::max(band.top, 0); y < std::min(band.bottom, height); ++y) {
            for (int x = 0; x < width; ++x) {
                if (Strongest(pixel(x, y)) < threshold) continue;
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                // The -1 start needs its own test, as min would never leave it.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
        result.push_back(ink);
    }
    return result;
}

std::string DescribeInk(const CataloguedPage& page, const std::vector<BandInk>& bands) {
    // Only the band texts are read from this layout, so the size is nominal, but the bands must
    // match the measured ones in number and order.
    const PageLayout layout =
        LayoutPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.mode, 1, 1);
    std::ostringstream out;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandInk& b = bands[i];
        out << page.screen << ' ' << page.index << ' ' << i + 1 << ' ' << b.bandTop << ' ' << b.bandBottom << ' '
            << b.top << ' ' << b.bottom << ' ' << b.left << ' ' << b.right << " | " << layout.bands[i].text << '\n';
    }
    return out.str();
}

bool WritePpm(const std::string& path, int width, int height, const PixelAt& pixel) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const TColor c = pixel(x, y);
            row[x * 3] = c & 0xFF;
            row[x * 3 + 1] = c >> 8 & 0xFF;
            row[x * 3 + 2] = c >> 16 & 0xFF;
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}
