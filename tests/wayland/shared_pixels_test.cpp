/*
 * Checks the memory a shared picture holds as well as its pixels, using a 1024 by 64 picture whose
 * rows are one page each. Fill draws through cairo and then reports the rows with Touch, the range
 * that the clearing, trimming, copying and comparing calls are tested against. MemoryRows counts
 * the rows that have pages in the backing file, and PixelAt reads colours from that same file.
 * Both go through the descriptor, so a check does not add the pages that the next check counts.
 */
#include "shared_pixels.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace {

// One row of 1024 pixels is one page of memory.
constexpr int Width = 1024, Height = 64;
constexpr long RowBytes = Width * 4;

// The file's allocated blocks come in units of 512 bytes, so a 4096-byte row takes 8 of them: 240
// blocks give 30 rows. Holes count as nothing.
long MemoryRows(const SharedPixels& pixels) {
    struct stat status {};
    EXPECT_EQ(fstat(pixels.File(), &status), 0);
    return status.st_blocks * 512 / RowBytes;
}

void Fill(SharedPixels& pixels, int top, int bottom, double red, double green, double blue) {
    ContextPtr context(cairo_create(pixels.Surface()));
    cairo_set_source_rgb(context.get(), red, green, blue);
    cairo_rectangle(context.get(), 0, top, Width, bottom - top);
    cairo_fill(context.get());
    // Drawing goes straight to the cairo surface, so the rows are reported here, with bottom
    // exclusive.
    pixels.Touch(top, bottom);
}

// Read from the file, not the mapping: reading a hole through the mapping
// would give it memory.
std::uint32_t PixelAt(const SharedPixels& pixels, int x, int y) {
    // Cairo may still hold back drawing; the flush puts it into the memory that pread sees.
    cairo_surface_flush(pixels.Surface());
    std::uint32_t pixel = 0;
    const off_t at = static_cast<off_t>(y) * pixels.Stride() + x * 4;
    EXPECT_EQ(pread(pixels.File(), &pixel, sizeof pixel, at), static_cast<ssize_t>(sizeof pixel));
    // Drops the top byte, leaving red, green and blue as 0xRRGGBB.
    return pixel & 0xffffff;
}

// Samples 11 columns in each row, x = 0, 97, up to 970.
bool AllBlack(const SharedPixels& pixels) {
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; x += 97)
            if (PixelAt(pixels, x, y) != 0) return false;
    return true;
}

TEST(SharedPixels, StartsBlackWithoutMemory) {
    SharedPixels pixels(Width, Height);
    ASSERT_TRUE(pixels.Valid());
    EXPECT_EQ(MemoryRows(pixels), 0);
    EXPECT_TRUE(AllBlack(pixels));
}

TEST(SharedPixels, RowsDrawnAgainKeepTheirMemoryUntilTrimmed) {
    SharedPixels pixels(Width, Height);
    Fill(pixels, 10, 40, 1, 1, 1);
    EXPECT_EQ(MemoryRows(pixels), 30);

    pixels.Blacken();
    EXPECT_TRUE(AllBlack(pixels));
    EXPECT_EQ(MemoryRows(pixels), 30) << "a clear followed by a drawing must not page the rows in anew";

    // Rows 10 to 39 still have pages but are black. Drawing 20 to 29 leaves ten rows with ink, and
    // Trim must free the other twenty, which then read as zero.
    Fill(pixels, 20, 30, 1, 0, 0);
    pixels.Trim();
    EXPECT_EQ(MemoryRows(pixels), 10);
    EXPECT_EQ(PixelAt(pixels, 5, 25), 0xff0000u);
    EXPECT_EQ(PixelAt(pixels, 5, 15), 0u);
    EXPECT_EQ(PixelAt(pixels, 5, 35), 0u);
}

TEST(SharedPixels, TheBlackRowsBetweenLinesHoldNoMemoryOnceTrimmed) {
    SharedPixels pixels(Width, Height);
    Fill(pixels, 0, Height, 1, 1, 1);
    pixels.Blacken();
    Fill(pixels, 4, 12, 1, 1, 1);
    Fill(pixels, 40, 48, 0, 1, 0);
    pixels.Trim();
    EXPECT_EQ(MemoryRows(pixels), 16) << "only the two lines' rows";
    // The touched range is one span from the first line's top to the last line's bottom, so it
    // still covers the gap of rows 12 to 39 that holds no memory.
    EXPECT_EQ(pixels.TouchedTop(), 4);
    EXPECT_EQ(pixels.TouchedBottom(), 48);
    EXPECT_EQ(PixelAt(pixels, 3, 8), 0xffffffu);
    EXPECT_EQ(PixelAt(pixels, 3, 44), 0x00ff00u);
    EXPECT_TRUE(PixelAt(pixels, 3, 20) == 0 && PixelAt(pixels, 3, 2) == 0 && PixelAt(pixels, 3, 50) == 0);

    // Drawn again over the same lines, the gap is not paged in.
    pixels.Blacken();
    // Blacken has just run over a span that includes the gap; writing zeros there would raise the
    // count from 16 to 44.
    Fill(pixels, 4, 12, 1, 0, 0);
    Fill(pixels, 40, 48, 1, 0, 0);
    EXPECT_EQ(MemoryRows(pixels), 16);
}

TEST(SharedPixels, ABlackPictureTrimmedHoldsNoMemory) {
    SharedPixels pixels(Width, Height);
    Fill(pixels, 0, Height, 0, 1, 1);
    pixels.Blacken();
    pixels.Trim();
    EXPECT_EQ(MemoryRows(pixels), 0);
    EXPECT_TRUE(AllBlack(pixels));
}

TEST(SharedPixels, GivenBackItHoldsNoMemoryNotEvenWhatAReaderPagedIn) {
    SharedPixels pixels(Width, Height);
    Fill(pixels, 10, 20, 1, 0, 1);
    // The compositor reads every row through its own mapping of the file.
    const unsigned char* data = cairo_image_surface_get_data(pixels.Surface());
    unsigned sum = 0;
    // One byte per page is enough to page a row in. The volatile read, with the sum printed below,
    // keeps the loop from being optimised away.
    for (long at = 0; at < Height * RowBytes; at += 4096) sum += static_cast<const volatile unsigned char*>(data)[at];
    EXPECT_EQ(MemoryRows(pixels), Height) << sum;

    pixels.GiveBack();
    EXPECT_EQ(MemoryRows(pixels), 0);
    EXPECT_TRUE(AllBlack(pixels));
    // Equal ends mean an empty range: nothing counts as drawn any more.
    EXPECT_EQ(pixels.TouchedTop(), pixels.TouchedBottom());
}

TEST(SharedPixels, CopyTakesTheOthersRowsAndBlackensItsOwn) {
    SharedPixels copy(Width, Height), original(Width, Height);
    Fill(copy, 0, 50, 1, 0, 0);
    Fill(original, 30, 60, 1, 1, 1);
    // Rows 0 to 29 are red only in the copy and must turn black, 30 to 49 are overwritten, and 50
    // to 59 are new. The touched range becomes the original's, 30 to 60.
    copy.CopyFrom(original);
    EXPECT_TRUE(copy.SamePixels(original));
    EXPECT_EQ(copy.TouchedTop(), 30);
    EXPECT_EQ(copy.TouchedBottom(), 60);
    EXPECT_EQ(PixelAt(copy, 7, 10), 0u);
    EXPECT_EQ(PixelAt(copy, 7, 55), 0xffffffu);
    copy.Trim();
    EXPECT_EQ(MemoryRows(copy), 30);
}

TEST(SharedPixels, CopyLeavesTheGapsBetweenTheOthersLinesWithoutMemory) {
    SharedPixels copy(Width, Height), original(Width, Height);
    Fill(original, 2, 6, 1, 1, 1);
    Fill(original, 50, 54, 1, 0, 1);
    copy.CopyFrom(original);
    // Two lines of four rows each; the 44 black rows between them must not be written.
    EXPECT_EQ(MemoryRows(copy), 8);
    EXPECT_TRUE(copy.SamePixels(original));
    EXPECT_EQ(MemoryRows(copy), 8) << "comparing must not page in the rows that are black on both";
    EXPECT_EQ(PixelAt(copy, 9, 52), 0xff00ffu);
}

TEST(SharedPixels, CopyOfABlackPictureIsBlack) {
    SharedPixels copy(Width, Height), black(Width, Height);
    Fill(copy, 5, 25, 0, 0, 1);
    copy.CopyFrom(black);
    EXPECT_TRUE(AllBlack(copy));
    copy.Trim();
    EXPECT_EQ(MemoryRows(copy), 0);
}

TEST(SharedPixels, SameOnlyWithEveryPixelTheSame) {
    SharedPixels one(Width, Height), other(Width, Height);
    EXPECT_TRUE(one.SamePixels(other));
    Fill(one, 8, 16, 1, 1, 0);
    EXPECT_FALSE(one.SamePixels(other));
    Fill(other, 8, 16, 1, 1, 0);
    EXPECT_TRUE(one.SamePixels(other));
    // Widens the touched range without changing a pixel, so the comparison cannot rest on the
    // ranges alone.
    other.Touch(60, 61);  // may have been drawn on, but still black
    EXPECT_TRUE(one.SamePixels(other));
    EXPECT_TRUE(other.SamePixels(one));
    Fill(other, 30, 31, 0, 0, 1);  // a line that only one of them has
    EXPECT_FALSE(one.SamePixels(other));
    EXPECT_FALSE(other.SamePixels(one));
    // Makes both pictures equal again, so the pixel drawn next is the only difference.
    other.Blacken();
    Fill(other, 8, 16, 1, 1, 0);

    ContextPtr context(cairo_create(other.Surface()));
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    // The last column of row 12, inside the rows already touched, so no further Touch is needed.
    cairo_rectangle(context.get(), Width - 1, 12, 1, 1);
    cairo_fill(context.get());
    EXPECT_FALSE(one.SamePixels(other)) << "one pixel differs";
}

TEST(SharedPixels, WithoutMemoryEveryCallIsHarmless) {
    SharedPixels empty(0, 0), pixels(Width, Height);
    EXPECT_FALSE(empty.Valid());
    empty.Touch(0, 10);
    empty.Blacken();
    empty.Trim();
    empty.GiveBack();
    empty.CopyFrom(pixels);
    // The valid picture must survive an invalid source and stay black.
    pixels.CopyFrom(empty);
    EXPECT_FALSE(empty.SamePixels(pixels));
    EXPECT_TRUE(AllBlack(pixels));
}

}  // namespace
