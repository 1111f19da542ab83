// The page dump on this host's cairo drawing: each page on a cairo image
// surface, drawn by the same code as the saver's window.
#include <cairo.h>

#include "arial_face.h"
#include "cairo_page_surface.h"
#include "render_driver.h"

namespace {

class CairoRenderer : public PageRenderer {
public:
    CairoRenderer()
        : image_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height)),
          surface_(image_, Width, Height, terminating_, face_) {}
    ~CairoRenderer() override { cairo_surface_destroy(image_); }

    void Draw(const CataloguedPage& page) override {
        surface_.ClearScreen();
        surface_.ShowPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.color, page.mode);
        cairo_surface_flush(image_);
    }

    TColor At(int x, int y) const override {
        const unsigned char* row = cairo_image_surface_get_data(image_) + y * cairo_image_surface_get_stride(image_);
        const std::uint32_t rgb = reinterpret_cast<const std::uint32_t*>(row)[x];
        return RGBColor(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    }

private:
    bool terminating_ = false;
    ArialFace face_;
    cairo_surface_t* image_;
    CairoPageSurface surface_;
};

}  // namespace

int main(int argc, char** argv) {
    CairoRenderer renderer;
    return DumpPages(argc, argv, renderer);
}
