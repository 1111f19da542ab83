#pragma once
#include <wayland-client.h>

#include <cstdint>

#include "cairo_handles.h"

// One picture in shared memory that the compositor shows: opaque 32-bit
// pixels (WL_SHM_FORMAT_XRGB8888, cairo's RGB24), drawn with cairo and
// handed over with wl_surface.attach. Busy from the commit that hands it
// over until the compositor releases it; nothing may draw on it meanwhile.
//
// Its memory starts black without being written (zero is black), and it
// keeps track of the rows that the drawing touched since it was last all
// black: only they are copied. Rows written once keep their memory while
// the buffer is drawn on, since a page drawn again over the same rows
// would otherwise fault every page of them in anew; Trim gives back the
// memory of the rows that the finished picture leaves black.
class ShmBuffer {
public:
    // Empty (Valid() false) when the memory cannot be had.
    ShmBuffer(wl_shm* shm, int width, int height);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    bool Valid() const { return buffer_ != nullptr; }
    wl_buffer* Buffer() const { return buffer_; }
    cairo_surface_t* Surface() const { return surface_.get(); }
    bool Busy() const { return busy_; }
    void HandedOver() { busy_ = true; }

    // Every pixel black.
    void Blacken();
    // The drawing that follows may change rows top to bottom (excluded).
    void Touch(int top, int bottom);
    // The rows that may be other than black, top to bottom (excluded).
    int TouchedTop() const { return touchedTop_; }
    int TouchedBottom() const { return touchedBottom_; }
    // The rows that may hold memory but are black give it back.
    void Trim();
    // The other buffer's picture, of the same size, becomes this one's.
    void CopyFrom(const ShmBuffer& other);
    // Whether both hold the same pixels.
    bool SamePixels(const ShmBuffer& other) const;
    // The number of the picture it holds (see PictureHistory); 0 when unknown.
    std::uint64_t Picture() const { return picture_; }
    void SetPicture(std::uint64_t picture) { picture_ = picture; }

private:
    static void Released(void* data, wl_buffer*);
    std::size_t RowOffset(int row) const { return static_cast<std::size_t>(row) * stride_; }
    void BlackenRows(int top, int bottom);
    void PunchRows(int top, int bottom);

    int height_, stride_;
    std::size_t size_ = 0;
    int file_ = -1;
    unsigned char* pixels_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    SurfacePtr surface_;
    bool busy_ = false;
    int touchedTop_ = 0, touchedBottom_ = 0;    // the rows that may be other than black
    int residentTop_ = 0, residentBottom_ = 0;  // the rows that may hold memory
    std::uint64_t picture_ = 0;
};
