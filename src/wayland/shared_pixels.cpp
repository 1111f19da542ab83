#include "shared_pixels.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

SharedPixels::SharedPixels(int width, int height)
    : height_(height), stride_(cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width)) {
    size_ = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height);
    file_ = memfd_create("orvane-kestrune-buffer", MFD_CLOEXEC);
    if (file_ < 0 || ftruncate(file_, static_cast<off_t>(size_)) != 0) return;
    void* pixels = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
    if (pixels == MAP_FAILED) return;
    pixels_ = static_cast<unsigned char*>(pixels);
    surface_.reset(cairo_image_surface_create_for_data(pixels_, CAIRO_FORMAT_RGB24, width, height, stride_));
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) surface_.reset();
}

SharedPixels::~SharedPixels() {
    surface_.reset();
    if (pixels_) munmap(pixels_, size_);
    if (file_ >= 0) close(file_);
}

// Rows that hold no memory are black already: a hole in the file reads as
// zero, which is black.
void SharedPixels::BlackenRows(int top, int bottom) {
    top = std::max(top, resident_.top);
    bottom = std::min(bottom, resident_.bottom);
    if (top >= bottom) return;
    std::memset(pixels_ + RowOffset(top), 0, RowOffset(bottom) - RowOffset(top));
}

void SharedPixels::PunchRows(int top, int bottom) {
    if (top >= bottom) return;
    const std::size_t from = RowOffset(top), to = RowOffset(bottom);
    if (fallocate(file_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                  static_cast<off_t>(to - from)) != 0)
        std::memset(pixels_ + from, 0, to - from);
}

void SharedPixels::Trim() {
    if (!pixels_) return;
    cairo_surface_flush(surface_.get());
    if (touched_.Empty()) {
        PunchRows(resident_.top, resident_.bottom);
    } else {
        PunchRows(resident_.top, std::min(resident_.bottom, touched_.top));
        PunchRows(std::max(resident_.top, touched_.bottom), resident_.bottom);
    }
    resident_ = touched_;
}

// The whole file: the compositor's reads give it memory too.
void SharedPixels::GiveBack() {
    if (!pixels_ || givenBack_) return;
    cairo_surface_flush(surface_.get());
    PunchRows(0, height_);
    cairo_surface_mark_dirty(surface_.get());
    touched_ = resident_ = {};
    givenBack_ = true;
}

// Only the touched rows can be other than black.
void SharedPixels::Blacken() {
    if (!pixels_) return;
    cairo_surface_flush(surface_.get());
    BlackenRows(touched_.top, touched_.bottom);
    cairo_surface_mark_dirty(surface_.get());
    touched_ = {};
}

void SharedPixels::Touch(int top, int bottom) {
    const RowSpan rows{std::max(top, 0), std::min(bottom, height_)};
    touched_.Add(rows);
    resident_.Add(rows);
    givenBack_ = false;
}

// Rows touched here but not there turn black; the rows touched there are copied.
void SharedPixels::CopyFrom(const SharedPixels& other) {
    if (other.size_ != size_ || !pixels_ || !other.pixels_) return;
    cairo_surface_flush(surface_.get());
    cairo_surface_flush(other.surface_.get());
    const RowSpan copied = other.touched_;
    if (copied.Empty()) {
        BlackenRows(touched_.top, touched_.bottom);
    } else {
        BlackenRows(touched_.top, std::min(touched_.bottom, copied.top));
        BlackenRows(std::max(touched_.top, copied.bottom), touched_.bottom);
        std::memcpy(pixels_ + RowOffset(copied.top), other.pixels_ + RowOffset(copied.top),
                    RowOffset(copied.bottom) - RowOffset(copied.top));
        resident_.Add(copied);
        givenBack_ = false;
    }
    cairo_surface_mark_dirty(surface_.get());
    touched_ = copied;
}

// Outside the rows either touched, both are black.
bool SharedPixels::SamePixels(const SharedPixels& other) const {
    if (other.size_ != size_ || !pixels_ || !other.pixels_) return false;
    cairo_surface_flush(surface_.get());
    cairo_surface_flush(other.surface_.get());
    RowSpan compared = touched_;
    compared.Add(other.touched_);
    if (compared.Empty()) return true;
    return std::memcmp(pixels_ + RowOffset(compared.top), other.pixels_ + RowOffset(compared.top),
                       RowOffset(compared.bottom) - RowOffset(compared.top)) == 0;
}
