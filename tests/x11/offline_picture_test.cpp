// The offline picture, made on a one-bit cairo image, checked at the points
// that the GDI tests check on Windows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cairo_page_surface.h"
#include "image_pixels.h"
#include "offline_picture.h"
#include "offline_samples.h"

namespace {

// Built at the first call and shared by the tests here, so it outlives the surfaces they make with
// it.
const ArialFace& Face() {
    static const ArialFace face;
    return face;
}

// Its tests run once for each size in PictureSizes, and Make draws a new picture at that size.
class OfflinePicture : public ::testing::TestWithParam<ScreenSize> {
protected:
    SurfacePtr Make(const std::string& location) const {
        return PrepareOfflineImage(GetParam().width, GetParam().height, location, Face());
    }
};

TEST_P(OfflinePicture, IsOneBitOfTheScreenSize) {
    const SurfacePtr picture = Make(PictureLocation);
    EXPECT_EQ(cairo_image_surface_get_format(picture.get()), CAIRO_FORMAT_A1);
    EXPECT_EQ(cairo_image_surface_get_width(picture.get()), GetParam().width);
    EXPECT_EQ(cairo_image_surface_get_height(picture.get()), GetParam().height);
}

TEST_P(OfflinePicture, EmblemStandsTheRightWayUp) {
    // The picture from Make is gone after this statement; the pixels stay, since ImagePixels has
    // copied them.
    const ImagePixels pixels(Make(PictureLocation).get());
    for (const EmblemSample& sample : EmblemSamples) {
        const PixelAt at = EmblemPixel(sample.x, sample.y, GetParam());
        EXPECT_EQ(pixels.At(at.x, at.y), sample.black ? clBlack : clWhite)
            << sample.what << " at (" << at.x << ", " << at.y << ")";
    }
}

TEST_P(OfflinePicture, LocationTextIsCentredInTheWhiteStrip) {
    const ScreenSize size = GetParam();
    const ImagePixels pixels(Make(PictureLocation).get());
    // Ink is looked for in the whole strip and then required to lie within the text rows, so a
    // misplaced line is found and reported.
    const Rows strip = StripRows(size), line = TextRows(size);
    const std::optional<Area> text = pixels.Bounds(FullWidth(size.width, strip), Is(clBlack));
    ASSERT_TRUE(text.has_value()) << "no black in the strip";
    EXPECT_TRUE(text->top >= line.top && text->bottom <= line.bottom) << Describe(*text);
    // left + right is twice the centre of the text, so 6 lets the centre stand 3 pixels off: ink
    // from 200 to 446 in a width of 640 just passes.
    EXPECT_LE(std::abs(text->left + text->right - size.width), 6) << Describe(*text);
    EXPECT_TRUE(text->Width() > size.width / 4 && text->Width() < size.width) << Describe(*text);
    // For a height of 480 the cell is 62.4 rows, and the ink must then be 38 to 43 rows tall.
    const double cell = 0.13 * size.height;
    EXPECT_TRUE(text->Height() >= cell * 0.6 && text->Height() <= cell * 0.7) << Describe(*text);
}

TEST_P(OfflinePicture, EmptyLocationLeavesTheStripWhite) {
    const ScreenSize size = GetParam();
    const ImagePixels pixels(Make("").get());
    EXPECT_EQ(pixels.FirstOther(FullWidth(size.width, StripRows(size)), clWhite), "");
    // A picture left wholly white would pass the strip check; the black pixel wanted at the first
    // of these points rules that out.
    const PixelAt above = EmblemPixel(0, 985 + 100, size), below = EmblemPixel(0, -984 - 100, size);
    EXPECT_EQ(pixels.At(above.x, above.y), clBlack);
    EXPECT_EQ(pixels.At(below.x, below.y), clWhite);
}

// A location wider than the picture stays on one line, centred, cut off at both edges.
TEST_P(OfflinePicture, WideLocationRunsOffBothEdges) {
    const ScreenSize size = GetParam();
    const ImagePixels pixels(Make(std::string(60, 'W')).get());
    const Area strip = FullWidth(size.width, StripRows(size));
    // Counting just the four outermost columns on each side shows that the ink reaches both ends
    // of the strip.
    EXPECT_GT(pixels.Count({0, strip.top, 4, strip.bottom}, Is(clBlack)), 0);
    EXPECT_GT(pixels.Count({size.width - 4, strip.top, size.width, strip.bottom}, Is(clBlack)), 0);
}

TEST_P(OfflinePicture, IsCopiedInPureBlackAndWhite) {
    const ScreenSize size = GetParam();
    const SurfacePtr picture = Make(PictureLocation);
    const SurfacePtr window = FilledImage(size.width, size.height, OldColor);
    // Declared before the page surface, which goes on reading the flag and so must not outlive it.
    const bool terminating = false;
    CairoPageSurface page(window.get(), size.width, size.height, terminating, Face());
    // None of these three colours is black or white, so a copy that took up any of them would
    // differ from the picture.
    page.SetBackColor(clTeal);
    page.SetPenColor(clAqua);
    page.SetBrushColor(clRed);
    page.ShowPicture(picture.get());

    // One-bit and colour images are both read as TColor values, so they compare directly.
    const ImagePixels expected(picture.get()), pixels(window.get());
    // FAIL leaves the test at the first difference, which keeps a wrong picture from printing a
    // message for each pixel.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (pixels.At(x, y) != expected.At(x, y))
                FAIL() << "(" << x << ", " << y << ") is " << DescribeColor(pixels.At(x, y));
}

INSTANTIATE_TEST_SUITE_P(BothSizes, OfflinePicture, ::testing::ValuesIn(PictureSizes), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
