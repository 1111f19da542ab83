// Times PrepareOfflineImage, the one-bit offline picture that the saver makes
// while its window is created, at three screen sizes. Prints one line per
// size: the first picture, which also renders the glyphs of a new font size
// (the saver makes one picture per run), then the best and median of more.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "offline_image.h"
#include "page_font.h"
#include "qpc_seconds.h"

namespace {

struct ScreenSize {
    int width;
    int height;
    int samples;
};

const ScreenSize Sizes[] = {{1024, 768, 21}, {3840, 2160, 11}, {7680, 4320, 7}};
const char* const Location = "COMMAND  CENTER";

// Milliseconds of one PrepareOfflineImage, GDI's queue flushed; the picture
// is deleted outside the timing.
double TimeOnePicture(ScreenSize size) {
    const double start = Seconds();
    HBITMAP picture = PrepareOfflineImage(size.width, size.height, Location);
    GdiFlush();
    const double elapsed = (Seconds() - start) * 1000;
    if (!picture) {
        std::printf("  PrepareOfflineImage failed at %d x %d\n", size.width, size.height);
        std::exit(1);
    }
    DeleteObject(picture);
    return elapsed;
}

// Loads the font machinery with a font of a size that no picture uses, so
// that each size's first picture pays only for its own glyphs, as the
// saver's one picture per run does.
void StartFonts() {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateBoldArial(11, 4);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent;
    GetTextExtentPoint32A(dc, Location, lstrlenA(Location), &extent);
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
}

void Measure(ScreenSize size) {
    const double first = TimeOnePicture(size);
    std::vector<double> times;
    for (int sample = 0; sample < size.samples; ++sample) times.push_back(TimeOnePicture(size));
    std::sort(times.begin(), times.end());
    // The best sample: other processes on the machine only ever add time.
    std::printf("  %4d x %-4d  first %8.2f ms   then best %8.2f ms, median %8.2f ms (%d samples)\n", size.width,
                size.height, first, times.front(), times[times.size() / 2], size.samples);
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::printf("PrepareOfflineImage, location \"%s\":\n", Location);
    StartFonts();
    for (ScreenSize size : Sizes) Measure(size);
    std::printf("Goal: at most 50 ms at 7680 x 4320.\n");
    return 0;
}
