// The page dump on GDI: each page drawn into a DIB by the saver's own page
// surface, run under Wine with Windows' font metrics.
#include <memory>

#include "dib_surface.h"
#include "page_surface.h"
#include "render_driver.h"

namespace {

class GdiRenderer : public PageRenderer {
public:
    GdiRenderer() : dib_(Width, Height), surface_(dib_.Dc(), Width, Height, terminating_) {}

    void Draw(const CataloguedPage& page) override {
        surface_.ClearScreen();
        surface_.ShowPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.color, page.mode);
        pixels_ = std::make_unique<TPixels>(dib_.Pixels());
    }

    TColor At(int x, int y) const override { return pixels_->At(x, y); }

private:
    bool terminating_ = false;
    TDibSurface dib_;
    TPageSurface surface_;
    std::unique_ptr<TPixels> pixels_;
};

}  // namespace

int main(int argc, char** argv) {
    GdiRenderer renderer;
    return DumpPages(argc, argv, renderer);
}
