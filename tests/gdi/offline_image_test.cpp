/*
 * Checks the offline bitmap that PrepareOfflineImage returns, first on its own and then after a
 * page surface has copied it to a window's pixels. Each test repeats its checks for the sizes in
 * PictureSizes and holds the bitmap in a TPicture, which frees it at the end of the pass. The
 * content tests read the bitmap into a TPixels copy and look at the places that offline_samples.h
 * works out from the picture size. The copy test draws on a TDibSurface filled with OldColor and
 * compares the outcome with the source bitmap pixel by pixel.
 */
#include "offline_image.h"

#include <cstdlib>

#include "dib_surface.h"
#include "gdi_tests.h"
#include "offline_samples.h"
#include "page_shapes.h"
#include "page_surface.h"

namespace {

// Owns the GDI bitmap for one pass of a loop. Copying is deleted because two owners would both
// call DeleteObject on the same handle.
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

// Converts emblem coordinates, whose y grows upwards, to a bitmap pixel, whose y grows downwards.
// The emblem's (0, 0) at 1024 x 768 becomes (512, 384).
POINT PixelOf(int x, int y, ScreenSize size) {
    const PixelAt pixel = EmblemPixel(x, y, size);
    return {pixel.x, pixel.y};
}

}  // namespace

void OfflinePictureIsOneBitOfTheScreenSize(TChecks& checks) {
    for (ScreenSize size : PictureSizes) {
        TPicture picture(size, PictureLocation);
        BITMAP info{};
        // GetObjectA returns the number of bytes it stored, 0 on failure. In that case info stays
        // zeroed and the size and depth checks below fail as well.
        CHECK(checks, GetObjectA(picture.Handle(), sizeof(info), &info) == sizeof(info), SizeOf(size));
        CHECK(checks, info.bmWidth == size.width && info.bmHeight == size.height,
              Describe(SizeOf(size), ": ", info.bmWidth, "x", info.bmHeight));
        CHECK(checks, info.bmBitsPixel == 1 && info.bmPlanes == 1,
              Describe(SizeOf(size), ": ", info.bmBitsPixel, " bits"));
    }
}

void OfflineEmblemStandsTheRightWayUp(TChecks& checks) {
    for (ScreenSize size : PictureSizes) {
        TPicture picture(size, PictureLocation);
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
        TPicture picture(size, PictureLocation);
        const TPixels pixels = ReadBitmap(picture.Handle(), size.width, size.height);
        const std::string at = SizeOf(size);
        const Rows strip = StripRows(size), line = TextRows(size);
        // The search covers the whole strip rather than the text line alone, so black that strays
        // above or below the line stretches the bounds and fails the next check.
        const std::optional<Area> text = pixels.Bounds(FullWidth(size.width, strip), Is(clBlack));
        CHECK(checks, text.has_value(), Describe(at, ": no black in the strip"));
        if (!text) continue;
        const std::string where = Describe(at, " text ", Describe(*text));
        CHECK(checks, text->top >= line.top && text->bottom <= line.bottom, where);
        // For a centred text left + right equals the width. The sum moves by two for each pixel of
        // shift, so 6 allows the text to stand 3 pixels off centre.
        CHECK(checks, std::abs(text->left + text->right - size.width) <= 6, where);
        CHECK(checks, text->Width() > size.width / 4 && text->Width() < size.width, where);
        // Capitals of the 0.13 H location font: 0.641 of the cell.
        const double cell = 0.13 * size.height;
        // At 1024 x 768 the cell is 99.84, so capitals of 60 to 69 rows pass; 0.641 of the cell is
        // 64.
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
        // At 768 rows these points fall in rows 313 and 454, outside the rows 323 to 444 that the
        // area check covers. They show that the white strip ends at the top and that white goes on
        // below it.
        CHECK(checks, pixels.At(above.x, above.y) == clBlack && pixels.At(below.x, below.y) == clWhite, SizeOf(size));
    }
}

void PictureIsCopiedInPureBlackAndWhite(TChecks& checks) {
    for (ScreenSize size : PictureSizes) {
        TPicture picture(size, PictureLocation);
        const TPixels expected = ReadBitmap(picture.Handle(), size.width, size.height);
        TDibSurface surface(size.width, size.height);
        surface.Fill(OldColor);
        // Whatever colours the previous screen left on the window's DC.
        SetTextColor(surface.Dc(), clAqua);
        // When GDI copies a one-bit bitmap to a colour DC, 0 bits take the DC's text colour and 1
        // bits its background colour. Unless ShowPicture sets both, the picture comes out in aqua
        // and red.
        SetBkColor(surface.Dc(), clRed);
        const bool terminating = false;
        TPageSurface page(surface.Dc(), size.width, size.height, terminating);
        page.SetBackColor(clTeal);
        page.ShowPicture(picture.Handle());

        const TPixels pixels = surface.Pixels();
        const std::string at = SizeOf(size);
        // Finds leftovers of OldColor too, so a copy that misses part of the window fails here.
        const std::optional<POINT> colored =
            pixels.Find(pixels.Whole(), [](TColor p) { return p != clBlack && p != clWhite; });
        CHECK(checks, !colored,
              colored ? Describe(at, " (", colored->x, ", ", colored->y, ") is ",
                                 DescribeColor(pixels.At(colored->x, colored->y)))
                      : at);
        // A picture with black and white swapped, or one that is shifted, would pass the colour
        // check but not this comparison.
        const std::optional<POINT> differs = pixels.FirstDifference(expected);
        CHECK(checks, !differs,
              differs ? Describe(at, " (", differs->x, ", ", differs->y, ") differs from the picture") : at);
    }
}
