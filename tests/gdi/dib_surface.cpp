/*
 * Lets GDI draw into a bitmap whose memory is also filled and read directly, flushing GDI's batch
 * before each direct access.
 */
#include "dib_surface.h"

#include <algorithm>

TDibSurface::TDibSurface(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = TopDown32BitInfo(width, height);
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<DWORD*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
}

TDibSurface::~TDibSurface() {
    // DeleteObject fails on a bitmap still selected into a device context.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

void TDibSurface::Fill(TColor color) {
    GdiFlush();
    // Swaps red and blue, since the DIB keeps blue in the low byte: 0x0000FF becomes 0xFF0000.
    const DWORD rgb = (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
    std::fill(bits_, bits_ + static_cast<size_t>(width_) * height_, rgb);
}

TPixels TDibSurface::Pixels() const {
    GdiFlush();  // GDI may batch drawing calls; the bits are read directly
    return PixelsOfDib(width_, height_, bits_);
}
