// Times one full text page drawn by TPageSurface on a screen-sized bitmap,
// and beside it the same GDI calls made directly: the floor that the page
// drawing cannot go below. Prints one line per screen size and page.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_pages.h"
#include "page_font.h"
#include "page_surface.h"
#include "qpc_seconds.h"

namespace {

// The GDI calls a page makes, without the surface and canvas around them.
void DrawDirectly(HDC dc, int width, int height, const BenchPage& page) {
    const PageLayout layout =
        LayoutPage(page.lines, static_cast<int>(page.lines.size()) - 1, page.heightFactor, page.widthFactor,
                   page.mode, width, height);
    HFONT font = CreateBoldArial(layout.lineHeight, layout.fontWidth);
    SelectObject(dc, font);
    SetTextColor(dc, page.color);
    HBRUSH brush = CreateSolidBrush(clBlack);
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    if (layout.clearWindow) {
        RECT all{0, 0, width, height};
        FillRect(dc, &all, brush);
    }
    SetBkMode(dc, TRANSPARENT);
    for (const PageBand& band : layout.bands) {
        RECT area{0, band.top, width, band.bottom};
        if (layout.eraseBands) FillRect(dc, &area, brush);
        DrawTextA(dc, band.text.c_str(), -1, &area, DrawTextFlags(band.align));
    }
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    SelectObject(dc, previousBrush);
    DeleteObject(brush);
}

class TScreenBitmap {
public:
    TScreenBitmap(int width, int height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~TScreenBitmap() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    TScreenBitmap(const TScreenBitmap&) = delete;
    TScreenBitmap& operator=(const TScreenBitmap&) = delete;
    HDC Dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

// Milliseconds per call of draw, over count calls, GDI's queue flushed.
double TimePerCall(const std::function<void()>& draw, int count) {
    const double start = Seconds();
    for (int i = 0; i < count; ++i) draw();
    GdiFlush();
    return (Seconds() - start) * 1000 / count;
}

// The best sample: other processes on the machine only ever add time.
double Best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

void Measure(int width, int height, const BenchPage& page) {
    TScreenBitmap screen(width, height);
    const bool terminating = false;
    TPageSurface surface(screen.Dc(), width, height, terminating);
    const int lastIndex = static_cast<int>(page.lines.size()) - 1;
    const auto viaSurface = [&] {
        surface.ShowPage(page.lines, lastIndex, page.heightFactor, page.widthFactor, page.color, page.mode);
    };
    const auto direct = [&] { DrawDirectly(screen.Dc(), width, height, page); };

    // Warm the font and glyph caches, then size each sample to about 50 ms.
    TimePerCall(viaSurface, 3);
    TimePerCall(direct, 3);
    const double estimate = std::max(TimePerCall(viaSurface, 5), TimePerCall(direct, 5));
    const int count = std::max(1, static_cast<int>(50 / std::max(estimate, 0.001)));
    std::vector<double> pageTimes, floorTimes;
    for (int round = 0; round < 21; ++round) {  // alternated, so drift hits both alike
        pageTimes.push_back(TimePerCall(viaSurface, count));
        floorTimes.push_back(TimePerCall(direct, count));
    }
    const double pageMs = Best(pageTimes), floorMs = Best(floorTimes);
    std::printf("  %4d x %-4d %-20s ShowPage %8.3f ms   direct calls %8.3f ms   page/floor %6.1f %%\n", width,
                height, page.name, pageMs, floorMs, 100 * pageMs / floorMs);
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::printf("One page on a 32-bit bitmap of the screen's size (best of 21 samples of ~50 ms):\n");
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{3840, 2160}})
        for (const BenchPage& page : BenchPages) Measure(width, height, page);
    std::printf("Goals: page/floor at most 110 %%; at 3840 x 2160 well inside one 60 Hz frame (16.7 ms).\n");
    return 0;
}
