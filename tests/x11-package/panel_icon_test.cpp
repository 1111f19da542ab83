// The Linux intro panel and the theme icons show one picture: the 32-pixel
// theme icon that res/make_icon.py draws, painted over the panel at 8,8,
// changes no pixel of the panel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "arial_face.h"
#include "cairo_handles.h"
#include "intro_panel.h"

namespace {

constexpr int ImageWidth = 240, ImageHeight = 60, IconLeft = 8, IconTop = 8, IconSize = 32;

// Returns the whole 32-bit pixel, top byte included. Rows are found by the stride, which may
// exceed four bytes per pixel, and the flush comes before the data is read.
std::uint32_t Pixel(cairo_surface_t* image, int x, int y) {
    cairo_surface_flush(image);
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    std::uint32_t value;
    std::memcpy(&value, row + 4 * x, sizeof value);
    return value;
}

SurfacePtr PanelImage(const ArialFace& face) {
    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, ImageWidth, ImageHeight));
    const ContextPtr context(cairo_create(image.get()));
    IntroPanel(face).Draw(context.get());
    return image;
}

// Counts pixels whose alpha, the top byte, is 0xFF; each true comparison adds one.
int OpaquePixels(cairo_surface_t* icon) {
    int count = 0;
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x) count += Pixel(icon, x, y) >> 24 == 0xFF;
    return count;
}

}  // namespace

TEST(ProgramIcon, TheIntroPanelShowsTheThemeIconsPicture) {
    const std::string path = std::string(ORVANE_THEME_ICONS) + "/32x32/apps/orvane-kestrune.png";
    const SurfacePtr icon(cairo_image_surface_create_from_png(path.c_str()));
    ASSERT_EQ(cairo_surface_status(icon.get()), CAIRO_STATUS_SUCCESS) << path;
    ASSERT_EQ(cairo_image_surface_get_width(icon.get()), IconSize);
    // A mostly transparent icon would change nothing when painted and pass unnoticed, so more than
    // 512 of its 1024 pixels must be opaque.
    ASSERT_GT(OpaquePixels(icon.get()), IconSize * IconSize / 2);

    const ArialFace face;
    const SurfacePtr panel = PanelImage(face);
    // A second, separate drawing of the panel, so that painting the icon leaves the first as the
    // reference.
    const SurfacePtr covered = PanelImage(face);
    const ContextPtr context(cairo_create(covered.get()));
    cairo_set_source_surface(context.get(), icon.get(), IconLeft, IconTop);
    cairo_paint(context.get());

    // Compares the whole panel, not just the icon's square from 8,8 to 40,40. The top byte is
    // masked off because RGB24 leaves it unused.
    int wrong = 0;
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x)
            wrong += (Pixel(panel.get(), x, y) & 0xFFFFFF) != (Pixel(covered.get(), x, y) & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);
}
