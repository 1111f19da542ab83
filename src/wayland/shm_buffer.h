#pragma once
#include <wayland-client.h>

#include <cstdint>

#include "shared_pixels.h"

// One picture in shared memory that the compositor shows, handed over with
// wl_surface.attach. Busy from the commit that hands it over until the
// compositor releases it; nothing may draw on it meanwhile.
class ShmBuffer {
public:
    // Empty (Valid() false) when the memory cannot be had.
    ShmBuffer(wl_shm* shm, int width, int height);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    bool Valid() const { return buffer_ != nullptr; }
    wl_buffer* Buffer() const { return buffer_; }
    cairo_surface_t* Surface() const { return pixels_.Surface(); }
    bool Busy() const { return busy_; }
    void HandedOver() { busy_ = true; }

    void Blacken() { pixels_.Blacken(); }
    void Touch(int top, int bottom) { pixels_.Touch(top, bottom); }
    int TouchedTop() const { return pixels_.TouchedTop(); }
    int TouchedBottom() const { return pixels_.TouchedBottom(); }
    void Trim() { pixels_.Trim(); }
    // All black, holding no memory and no picture.
    void GiveBack() {
        pixels_.GiveBack();
        picture_ = 0;
    }
    // The other buffer's picture, of the same size, becomes this one's.
    void CopyFrom(const ShmBuffer& other);
    bool SamePixels(const ShmBuffer& other) const { return pixels_.SamePixels(other.pixels_); }
    // The number of the picture it holds (see PictureHistory); 0 when unknown.
    std::uint64_t Picture() const { return picture_; }
    void SetPicture(std::uint64_t picture) { picture_ = picture; }

private:
    static void Released(void* data, wl_buffer*);

    SharedPixels pixels_;
    wl_buffer* buffer_ = nullptr;
    bool busy_ = false;
    std::uint64_t picture_ = 0;
};
