#pragma once
#include <wayland-client.h>

#include "cairo_handles.h"

// One picture in shared memory that the compositor shows: opaque 32-bit
// pixels (WL_SHM_FORMAT_XRGB8888, cairo's RGB24), drawn with cairo and
// handed over with wl_surface.attach. Busy from the commit that hands it
// over until the compositor releases it; nothing may draw on it meanwhile.
class ShmBuffer {
public:
    // Empty (Valid() false) when the memory cannot be had.
    ShmBuffer(wl_shm* shm, int width, int height);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    bool Valid() const { return buffer_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    wl_buffer* Buffer() const { return buffer_; }
    cairo_surface_t* Surface() const { return surface_.get(); }
    bool Busy() const { return busy_; }
    void HandedOver() { busy_ = true; }
    // The other buffer's pixels, of the same size, become this one's.
    void CopyFrom(const ShmBuffer& other);

private:
    static void Released(void* data, wl_buffer*);

    int width_, height_, stride_;
    std::size_t size_ = 0;
    void* pixels_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    SurfacePtr surface_;
    bool busy_ = false;
};
