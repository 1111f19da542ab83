#include "offline_image.h"

#include <cmath>
#include <cstdlib>

#include "dib_surface.h"
#include "gdi_tests.h"
#include "page_shapes.h"
#include "page_surface.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

const ScreenSize PictureSizes[] = {{1024, 768}, {800, 600}};
const char* const Location = "COMMAND  CENTER";

class TPicture {
public:
    TPicture(ScreenSize size, const std::string& location)
        : bitmap_(PrepareOfflineImage(size.width, size.height, location)) {}
    ~TPicture() { DeleteObject(bitmap_); }
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;
    HBITMAP Handle() const { return bitmap_; }

private:
    HBITMAP bitmap_;
};

std::string SizeOf(ScreenSize size) { return Describe(size.width, "x", size.height); }

// The emblem's logical window spans x -7874..7874 (left to right) and
// y 5906..-5905 (top to bottom); the picture covers it exactly.
POINT PixelOf(int x, int y, ScreenSize size) {
    return {static_cast<int>(std::floor((x + 7874) * double(size.width) / 15748)),
            static_cast<int>(std::floor((5906 - y) * double(size.height) / 11811))};
}

// The white strip between the two halves: y from 985 down to -984, that is
// from 41.7 % to 58.3 % of the height; two rows are left for the edges.
Rows StripRows(ScreenSize size) {
    return {static_cast<int>(std::ceil(0.4167 * size.height)) + 2,
            static_cast<int>(std::floor(0.5833 * size.height)) - 2};
}

// The location text's line: 0.13 H centred on H / 2, from 0.435 H to 0.565 H.
Rows TextRows(ScreenSize size) {
    return {static_cast<int>(std::floor(0.435 * size.height)), static_cast<int>(std::ceil(0.565 * size.height))};
}

struct EmblemSample {
    int x, y;
    bool black;
    const char* what;
};

// Points at least five pixels inside the figure they name, at both sizes.
const EmblemSample EmblemSamples[] = {
    // Upper half: a black band with the figure mirrored in white, chevrons pointing up.
    {0, 4900, false, "tip of the upper inner chevron"},
    {0, 3544, true, "band between the upper chevron and bar"},
    {0, 2166, false, "upper bar"},
    {0, 1378, true, "band just above the strip"},
    {-7500, 5500, false, "top-left white triangle"},
    {7500, 5500, false, "top-right white triangle"},
    {-4100, 2165, true, "black stroke across the upper left arm"},
    {4100, 2165, true, "black stroke across the upper right arm"},
    // Lower half: black figures on white, chevrons pointing down.
    {0, -2165, true, "lower bar"},
    {0, -3445, false, "between the lower bar and the chevron tip"},
    {0, -4500, true, "tip of the lower inner chevron"},
    {-1181, -3330, true, "left arm of the lower inner chevron, higher than its tip"},
    {1181, -3330, true, "right arm of the lower inner chevron, higher than its tip"},
    {-1181, -4500, false, "beside the lower chevron tip"},
    {0, -5750, false, "below the lower inner chevron, between the outer arms"},
    {-7500, -5500, true, "bottom-left black triangle"},
    {7500, -5500, true, "bottom-right black triangle"},
    {-4100, -2164, false, "white stroke across the lower left arm"},
    {4100, -2164, false, "white stroke across the lower right arm"},
    // The strip, beside the text.
    {-7000, 0, false, "left end of the strip"},
    {7000, 0, false, "right end of the strip"},
};

}  // namespace

void OfflinePictureIsOneBitOfTheScreenSize(TChecks& checks) {
    for (ScreenSize size : PictureSizes) {
        TPicture picture(size, Location);
        BITMAP info{};
        CHECK(checks, GetObjectA(picture.Handle(), sizeof(info), &info) == sizeof(info), SizeOf(size));
        CHECK(checks, info.bmWidth == size.width && info.bmHeight == size.height,
              Describe(SizeOf(size), ": ", info.bmWidth, "x", info.bmHeight));
        CHECK(checks, info.bmBitsPixel == 1 && info.bmPlanes == 1,
              Describe(SizeOf(size), ": ", info.bmBitsPixel, " bits"));
    }
}

void OfflineEmblemStandsTheRightWayUp(TChecks& checks) {
    for (ScreenSize size : PictureSizes) {
        TPicture picture(size, Location);
        const TPixels pixels = ReadBitmap(picture.Handle(), size.width, size.height);
        for (const EmblemSample& sample : EmblemSamples) {
            const POINT at = PixelOf(sample.x, sample.y, size);
            const TColor expected = sample.black ? clBlack : clWhite;
            CHECK(checks, pixels.At(at.x, at.y) == expected,
                  Describe(SizeOf(size), " ", sample.what, " at (", at.x, ", ", at.y, ") is ",
                           DescribeColor(pixels.At(at.x, at.y))));
        }
    }
}

void LocationTextIsCentredInTheWhiteStrip(TChecks& checks) {
    for (ScreenSize size : PictureSizes) {
        TPicture picture(size, Location);
        const TPixels pixels = ReadBitmap(picture.Handle(), size.width, size.height);
        const std::string at = SizeOf(size);
        const Rows strip = StripRows(size), line = TextRows(size);
        const std::optional<Area> text = pixels.Bounds(FullWidth(size.width, strip), Is(clBlack));
        CHECK(checks, text.has_value(), Describe(at, ": no black in the strip"));
        if (!text) continue;
        const std::string where = Describe(at, " text ", Describe(*text));
        CHECK(checks, text->top >= line.top && text->bottom <= line.bottom, where);
        CHECK(checks, std::abs(text->left + text->right - size.width) <= 6, where);
        CHECK(checks, text->Width() > size.width / 4 && text->Width() < size.width, where);
        // Capitals of the 0.13 H location font: 0.641 of the cell.
        const double cell = 0.13 * size.height;
        CHECK(checks, text->Height() >= cell * 0.6 && text->Height() <= cell * 0.7, where);
    }
}

void EmptyLocationLeavesTheStripWhite(TChecks& checks) {
    for (ScreenSize size : PictureSizes) {
        TPicture picture(size, "");
        const TPixels pixels = ReadBitmap(picture.Handle(), size.width, size.height);
        const Area strip = FullWidth(size.width, StripRows(size));
        CHECK_AREA(checks, pixels, strip, clWhite, SizeOf(size));
        // The strip's edges: black band above, white gap above the lower bar below.
        const POINT above = PixelOf(0, 985 + 100, size), below = PixelOf(0, -984 - 100, size);
        CHECK(checks, pixels.At(above.x, above.y) == clBlack && pixels.At(below.x, below.y) == clWhite, SizeOf(size));
    }
}

void PictureIsCopiedInPureBlackAndWhite(TChecks& checks) {
    for (ScreenSize size : PictureSizes) {
        TPicture picture(size, Location);
        const TPixels expected = ReadBitmap(picture.Handle(), size.width, size.height);
        TDibSurface surface(size.width, size.height);
        surface.Fill(OldColor);
        // Whatever colours the previous screen left on the window's DC.
        SetTextColor(surface.Dc(), clAqua);
        SetBkColor(surface.Dc(), clRed);
        const bool terminating = false;
        TPageSurface page(surface.Dc(), size.width, size.height, terminating);
        page.SetBackColor(clTeal);
        page.ShowPicture(picture.Handle());

        const TPixels pixels = surface.Pixels();
        const std::string at = SizeOf(size);
        const std::optional<POINT> colored =
            pixels.Find(pixels.Whole(), [](TColor p) { return p != clBlack && p != clWhite; });
        CHECK(checks, !colored,
              colored ? Describe(at, " (", colored->x, ", ", colored->y, ") is ",
                                 DescribeColor(pixels.At(colored->x, colored->y)))
                      : at);
        const std::optional<POINT> differs = pixels.FirstDifference(expected);
        CHECK(checks, !differs,
              differs ? Describe(at, " (", differs->x, ", ", differs->y, ") differs from the picture") : at);
    }
}
