#include <cstdio>
#include <vector>

#include "dib_surface.h"
#include "offline_image.h"
#include "gdi_tests.h"
#include "page_shapes.h"
#include "page_surface.h"

namespace {

// How many more GDI objects this process can make: a process's GDI handle
// table has a fixed size (65480 objects under Wine, a quota of 10000 on
// Windows), so what is left of it tells how many objects are alive.
long FreeGdiHandles() {
    std::vector<HBRUSH> made;
    while (HBRUSH brush = CreateSolidBrush(clBlack)) made.push_back(brush);
    for (HBRUSH brush : made) DeleteObject(brush);
    return static_cast<long>(made.size());
}

// The process's live GDI objects, from GetGuiResources where it answers
// (Windows), else from the free handles (Wine, whose GetGuiResources is a
// stub that answers 0): a difference of two counts is all a test needs.
long LiveGdiObjects() {
    const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    return counted != 0 ? static_cast<long>(counted) : -FreeGdiHandles();
}

}  // namespace

void ThousandPagesLeaveNoGdiObjectBehind(TChecks& checks) {
    if (GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS) == 0)
        std::printf("    note: GetGuiResources answers 0 here; counting the free GDI handles instead\n");
    TDibSurface surface(320, 240);
    const bool terminating = false;
    TPageSurface page(surface.Dc(), surface.Width(), surface.Height(), terminating);
    const TTextPage lines = ThreeBandPage("RED", " ", "ALERT");
    const TPageMode modes[] = {pmClear, pmErase, pmOpaque, pmOverlay};
    page.ShowPage(lines, 4, 0.2f, 0.5f, clRed, pmClear);  // the canvas makes its first brush

    const long before = LiveGdiObjects();
    for (int i = 0; i < 1000; ++i) page.ShowPage(lines, 4, 0.2f, 0.5f, i % 2 ? clRed : clGray, modes[i % 4]);
    const long after = LiveGdiObjects();
    CHECK(checks, after == before, Describe(after - before, " more live GDI objects after 1000 pages"));
}

void ShowingPicturesLeavesNoGdiObjectBehind(TChecks& checks) {
    TDibSurface surface(320, 240);
    const bool terminating = false;
    TPageSurface page(surface.Dc(), surface.Width(), surface.Height(), terminating);
    HBITMAP first = PrepareOfflineImage(surface.Width(), surface.Height(), "BASE");
    page.ShowPicture(first);
    DeleteObject(first);

    const long before = LiveGdiObjects();
    for (int i = 0; i < 100; ++i) {
        HBITMAP picture = PrepareOfflineImage(surface.Width(), surface.Height(), "BASE");
        page.ShowPicture(picture);
        DeleteObject(picture);
    }
    const long after = LiveGdiObjects();
    CHECK(checks, after == before, Describe(after - before, " more live GDI objects after 100 pictures"));
}
