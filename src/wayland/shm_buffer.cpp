#include "shm_buffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

void ShmBuffer::Released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; }

ShmBuffer::ShmBuffer(wl_shm* shm, int width, int height)
    : height_(height), stride_(cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width)) {
    size_ = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height);
    file_ = memfd_create("orvane-kestrune-buffer", MFD_CLOEXEC);
    if (file_ < 0 || ftruncate(file_, static_cast<off_t>(size_)) != 0) return;
    void* pixels = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
    if (pixels == MAP_FAILED) return;
    pixels_ = static_cast<unsigned char*>(pixels);
    wl_shm_pool* pool = wl_shm_create_pool(shm, file_, static_cast<std::int32_t>(size_));
    buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride_, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    static const wl_buffer_listener listener = {&ShmBuffer::Released};
    wl_buffer_add_listener(buffer_, &listener, this);
    surface_.reset(cairo_image_surface_create_for_data(pixels_, CAIRO_FORMAT_RGB24, width, height, stride_));
}

ShmBuffer::~ShmBuffer() {
    surface_.reset();
    if (buffer_) wl_buffer_destroy(buffer_);
    if (pixels_) munmap(pixels_, size_);
    if (file_ >= 0) close(file_);
}

namespace {

// Widens the rows top to bottom (excluded) to take in the others.
void Widen(int& top, int& bottom, int otherTop, int otherBottom) {
    if (otherTop >= otherBottom) return;
    if (top >= bottom) {
        top = otherTop;
        bottom = otherBottom;
    } else {
        top = std::min(top, otherTop);
        bottom = std::max(bottom, otherBottom);
    }
}

}  // namespace

// Rows that hold no memory are black already: a hole in the file reads as
// zero, which is black.
void ShmBuffer::BlackenRows(int top, int bottom) {
    top = std::max(top, residentTop_);
    bottom = std::min(bottom, residentBottom_);
    if (top >= bottom) return;
    std::memset(pixels_ + RowOffset(top), 0, RowOffset(bottom) - RowOffset(top));
}

void ShmBuffer::PunchRows(int top, int bottom) {
    if (top >= bottom) return;
    const std::size_t from = RowOffset(top), to = RowOffset(bottom);
    if (fallocate(file_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                  static_cast<off_t>(to - from)) != 0)
        std::memset(pixels_ + from, 0, to - from);
}

void ShmBuffer::Trim() {
    if (!pixels_) return;
    cairo_surface_flush(surface_.get());
    if (touchedTop_ >= touchedBottom_) {
        PunchRows(residentTop_, residentBottom_);
        residentTop_ = residentBottom_ = 0;
        return;
    }
    PunchRows(residentTop_, std::min(residentBottom_, touchedTop_));
    PunchRows(std::max(residentTop_, touchedBottom_), residentBottom_);
    residentTop_ = touchedTop_;
    residentBottom_ = touchedBottom_;
}

// Only the touched rows can be other than black.
void ShmBuffer::Blacken() {
    cairo_surface_flush(surface_.get());
    BlackenRows(touchedTop_, touchedBottom_);
    cairo_surface_mark_dirty(surface_.get());
    touchedTop_ = touchedBottom_ = 0;
}

void ShmBuffer::Touch(int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::min(bottom, height_);
    Widen(touchedTop_, touchedBottom_, top, bottom);
    Widen(residentTop_, residentBottom_, top, bottom);
}

// Rows touched here but not there turn black; the rows touched there are copied.
void ShmBuffer::CopyFrom(const ShmBuffer& other) {
    if (other.size_ != size_ || !pixels_ || !other.pixels_) return;
    cairo_surface_flush(surface_.get());
    cairo_surface_flush(other.surface_.get());
    const int top = other.touchedTop_, bottom = other.touchedBottom_;
    if (top >= bottom) {
        BlackenRows(touchedTop_, touchedBottom_);
    } else {
        BlackenRows(touchedTop_, std::min(touchedBottom_, top));
        BlackenRows(std::max(touchedTop_, bottom), touchedBottom_);
        std::memcpy(pixels_ + RowOffset(top), other.pixels_ + RowOffset(top), RowOffset(bottom) - RowOffset(top));
        Widen(residentTop_, residentBottom_, top, bottom);
    }
    cairo_surface_mark_dirty(surface_.get());
    touchedTop_ = top;
    touchedBottom_ = bottom;
    picture_ = other.picture_;
}

// Outside the rows either touched, both are black.
bool ShmBuffer::SamePixels(const ShmBuffer& other) const {
    if (other.size_ != size_ || !pixels_ || !other.pixels_) return false;
    cairo_surface_flush(surface_.get());
    cairo_surface_flush(other.surface_.get());
    const bool noneHere = touchedTop_ >= touchedBottom_, noneThere = other.touchedTop_ >= other.touchedBottom_;
    if (noneHere && noneThere) return true;
    const int top = noneHere ? other.touchedTop_ : noneThere ? touchedTop_ : std::min(touchedTop_, other.touchedTop_);
    const int bottom = std::max(touchedBottom_, other.touchedBottom_);
    return std::memcmp(pixels_ + RowOffset(top), other.pixels_ + RowOffset(top), RowOffset(bottom) - RowOffset(top)) == 0;
}
