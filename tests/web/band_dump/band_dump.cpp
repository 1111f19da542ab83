// The page dump on the browser host: every page of the text screens drawn
// on the page's canvas by the saver's own drawing, and where each band's
// ink lies (tests/cross-host/band_ink.h), handed to the page as text.
#include <string>

#include "band_ink.h"
#include "opts.h"
#include "page_catalogue.h"
#include "stored_profile.h"
#include "web_host.h"

#define ORVANE_IMPORT(name) __attribute__((import_module("env"), import_name(#name)))

extern "C" {
// Reads the canvas once after each page; then host_pixel answers from that copy.
ORVANE_IMPORT(host_capture) void host_capture();
ORVANE_IMPORT(host_pixel) TColor host_pixel(int x, int y);
ORVANE_IMPORT(host_print) void host_print(const char* text, int length);
}

namespace {
constexpr int Width = 1024, Height = 768;
}

extern "C" __attribute__((export_name("dump_pages"))) void DumpPages() {
    StoredProfile profile;
    const TOptions options(profile);
    WebHost host(options, Width, Height, 100);
    const PixelAt pixel = [](int x, int y) { return host_pixel(x, y); };
    std::string dump;
    for (const CataloguedPage& page : TextScreenPages(Width, Height)) {
        host.ClearScreen();
        host.ShowPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor, page.color, page.mode);
        host_capture();
        dump += DescribeInk(page, InkPerBand(page, Width, Height, pixel));
    }
    host_print(dump.data(), static_cast<int>(dump.size()));
}
