// Times one full text page drawn by the Linux host's CairoPageSurface on a
// screen-sized image, and beside it the same cairo calls made directly: the
// floor that the page drawing cannot go below. Prints one line per screen
// size and page.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "arial_face.h"
#include "bench_pages.h"
#include "cairo_page_surface.h"
#include "draw_text.h"
#include "gdi_font.h"

namespace {

void FillBlack(cairo_t* context, double x, double y, double width, double height) {
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_rectangle(context, x, y, width, height);
    cairo_fill(context);
}

// The cairo calls a page makes, without the surface and the line drawing around them.
void DrawDirectly(cairo_t* context, const ArialFace& face, int width, int height, const BenchPage& page) {
    const PageLayout layout = LayoutPage(page.lines, static_cast<int>(page.lines.size()) - 1, page.heightFactor,
                                         page.widthFactor, page.mode, width, height);
    if (layout.clearWindow) FillBlack(context, 0, 0, width, height);
    const GdiFont font(face, layout.lineHeight, layout.fontWidth, CAIRO_ANTIALIAS_GRAY);
    cairo_set_scaled_font(context, font.Scaled());
    for (const PageBand& band : layout.bands) {
        if (layout.eraseBands) FillBlack(context, 0, band.top, width, band.bottom - band.top);
        GdiFont::Run run = font.Layout(band.text);
        const int left = (width - run.width) / 2;
        const int baseline = band.top + (band.bottom - band.top - font.CellHeight()) / 2 + font.Ascent();
        for (cairo_glyph_t& glyph : run.glyphs) {
            glyph.x += left;
            glyph.y = baseline;
        }
        SetSourceColor(context, page.color);
        cairo_show_glyphs(context, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    }
}

// The fastest time of one call of each drawing, in microseconds (the least
// disturbed by other work on the machine). Rounds of
// many calls alternate between the two, so that a busy machine slows both alike.
std::pair<double, double> FastestMicroseconds(const std::function<void()>& first,
                                             const std::function<void()>& second, cairo_surface_t* surface) {
    constexpr int Rounds = 15, CallsPerRound = 20;
    std::vector<double> times[2];
    for (int round = 0; round < Rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            const auto& draw = which == 0 ? first : second;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < CallsPerRound; ++i) draw();
            cairo_surface_flush(surface);
            const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
            times[which].push_back(spent.count() / CallsPerRound);
        }
    }
    for (auto& list : times) std::sort(list.begin(), list.end());
    return {times[0].front(), times[1].front()};
}

}  // namespace

int main() {
    const ArialFace face;
    const bool terminating = false;
    std::printf("  %-11s %-22s %12s %12s %7s\n", "screen", "page", "ShowPage", "direct", "ratio");
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{3840, 2160}}) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        CairoPageSurface surface(image, width, height, terminating, face);
        cairo_t* context = cairo_create(image);
        for (const BenchPage& page : BenchPages) {
            const auto last = static_cast<int>(page.lines.size()) - 1;
            const auto show = [&] {
                surface.ShowPage(page.lines, last, page.heightFactor, page.widthFactor, page.color, page.mode);
            };
            const auto direct = [&] { DrawDirectly(context, face, width, height, page); };
            show();  // fills the glyph caches, as the first page of a run does
            direct();
            const auto [shown, bare] = FastestMicroseconds(show, direct, image);
            std::printf("  %4dx%-6d %-22s %9.0f us %9.0f us %6.2fx\n", width, height, page.name, shown, bare,
                        shown / bare);
        }
        cairo_destroy(context);
        cairo_surface_destroy(image);
    }
    std::printf("  goal: ShowPage within 1.10x of the direct calls\n");
    return 0;
}
