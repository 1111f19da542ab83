/*
 * Holds a picture in a memfd and lets the flags in rows_ decide which rows to clear, copy, compare
 * or punch out. Touch must announce rows before they are drawn on: a row drawn without it would be
 * skipped by Blacken and CopyFrom, and may be erased by Trim. Where the bytes are changed behind
 * cairo's back, the surface is flushed before and marked dirty after.
 */
#include "shared_pixels.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// Calls action(top, bottom) for each longest run of rows where inRun holds.
template <typename InRun, typename Action>
void ForEachRun(int rows, InRun inRun, Action action) {
    // With 8 rows of which 2, 3 and 6 match, action gets (2, 4) and then (6, 7).
    for (int row = 0; row < rows;) {
        if (!inRun(row)) {
            ++row;
            continue;
        }
        const int top = row;
        while (row < rows && inRun(row)) ++row;
        action(top, row);
    }
}

bool AllZero(const unsigned char* bytes, std::size_t size) {
    // The first byte is zero and each byte equals the next, so all are zero. The size is tested
    // first, as an empty range has no first byte.
    return size == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, size - 1) == 0);
}

}  // namespace

SharedPixels::SharedPixels(int width, int height)
    : height_(std::max(height, 0)),
      stride_(cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width)),
      rows_(static_cast<std::size_t>(height_), 0) {
    size_ = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_);
    file_ = memfd_create("orvane-kestrune-buffer", MFD_CLOEXEC);
    // ftruncate sets the length without giving the file memory. On failure here or below, surface_
    // stays null, and the destructor frees what was obtained; a height of 0 ends this way too,
    // since mmap refuses an empty mapping.
    if (file_ < 0 || ftruncate(file_, static_cast<off_t>(size_)) != 0) return;
    void* pixels = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
    if (pixels == MAP_FAILED) return;
    pixels_ = static_cast<unsigned char*>(pixels);
    surface_.reset(cairo_image_surface_create_for_data(pixels_, CAIRO_FORMAT_RGB24, width, height_, stride_));
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) surface_.reset();
}

SharedPixels::~SharedPixels() {
    // The surface points into the mapping, so it goes first.
    surface_.reset();
    if (pixels_) munmap(pixels_, size_);
    if (file_ >= 0) close(file_);
}

RowSpan SharedPixels::Touched() const {
    RowSpan touched;
    ForEachRun(height_, [this](int row) { return IsInked(row); },
               [&touched](int top, int bottom) { touched.Add({top, bottom}); });
    return touched;
}

// Writes through the mapping, so unlike PunchRows it leaves the rows holding memory.
void SharedPixels::BlackenRows(int top, int bottom) { std::memset(Row(top), 0, Bytes(top, bottom)); }

// Whole pages inside the range are freed and the partial ones at its ends are zeroed. With a
// stride of 7680 and pages of 4096, rows 10 to 12 are bytes 76800 to 92160: pages 19 to 21 go, and
// the neighbours' bytes in pages 18 and 22 stay. If the call fails, the rows still turn black but
// keep their memory.
void SharedPixels::PunchRows(int top, int bottom) {
    if (fallocate(file_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(RowOffset(top)),
                  static_cast<off_t>(Bytes(top, bottom))) != 0)
        BlackenRows(top, bottom);
}

void SharedPixels::Trim() {
    if (!pixels_) return;
    cairo_surface_flush(surface_.get());
    // These rows were drawn on earlier and have been blackened since, so punching them changes no
    // pixel and the surface need not be marked dirty.
    ForEachRun(height_, [this](int row) { return IsResident(row) && !IsInked(row); },
               [this](int top, int bottom) { PunchRows(top, bottom); });
    for (unsigned char& row : rows_)
        if (!(row & Inked)) row = 0;
}

// The whole file: the compositor's reads give it memory too.
void SharedPixels::GiveBack() {
    if (!pixels_ || givenBack_) return;
    cairo_surface_flush(surface_.get());
    PunchRows(0, height_);
    cairo_surface_mark_dirty(surface_.get());
    std::fill(rows_.begin(), rows_.end(), 0);
    givenBack_ = true;
}

// Rows that hold no memory are black already (a hole in the file reads as
// zero), and only inked rows can be other than black.
void SharedPixels::Blacken() {
    if (!pixels_) return;
    cairo_surface_flush(surface_.get());
    ForEachRun(height_, [this](int row) { return IsInked(row); },
               [this](int top, int bottom) { BlackenRows(top, bottom); });
    cairo_surface_mark_dirty(surface_.get());
    // Resident stays set, so that a later Trim knows which rows still have memory to give back.
    for (unsigned char& row : rows_) row &= ~Inked;
}

void SharedPixels::Touch(int top, int bottom) {
    // Clamped to the picture: Touch(-5, 3) marks rows 0 to 2, and a range wholly outside marks
    // none.
    top = std::max(top, 0);
    bottom = std::min(bottom, height_);
    if (top >= bottom) return;
    std::fill(rows_.begin() + top, rows_.begin() + bottom, Inked | Resident);
    givenBack_ = false;
}

// Rows inked there are copied; rows inked only here turn black.
void SharedPixels::CopyFrom(const SharedPixels& other) {
    if (other.size_ != size_ || !pixels_ || !other.pixels_) return;
    cairo_surface_flush(surface_.get());
    cairo_surface_flush(other.surface_.get());
    ForEachRun(height_, [&other](int row) { return other.IsInked(row); },
               [this, &other](int top, int bottom) { std::memcpy(Row(top), other.Row(top), Bytes(top, bottom)); });
    ForEachRun(height_, [this, &other](int row) { return IsInked(row) && !other.IsInked(row); },
               [this](int top, int bottom) { BlackenRows(top, bottom); });
    cairo_surface_mark_dirty(surface_.get());
    // Flags change only now, because the second pass above still needs to know which rows were
    // inked here.
    for (int row = 0; row < height_; ++row) {
        if (other.IsInked(row)) {
            rows_[row] = Inked | Resident;
            givenBack_ = false;
        } else {
            rows_[row] &= ~Inked;
        }
    }
}

// Rows inked on neither side are black on both; a row inked on one side
// only is compared with black, without reading the other side's hole
// (reading it through the mapping would give it memory).
bool SharedPixels::SamePixels(const SharedPixels& other) const {
    if (other.size_ != size_ || !pixels_ || !other.pixels_) return false;
    cairo_surface_flush(surface_.get());
    cairo_surface_flush(other.surface_.get());
    const std::size_t rowBytes = Bytes(0, 1);
    for (int row = 0; row < height_; ++row) {
        const bool inkedHere = IsInked(row), inkedThere = other.IsInked(row);
        if (inkedHere && inkedThere) {
            if (std::memcmp(Row(row), other.Row(row), rowBytes) != 0) return false;
        } else if (inkedHere) {
            // Inked says only that a row was announced to Touch; it may still be black and so
            // match.
            if (!AllZero(Row(row), rowBytes)) return false;
        } else if (inkedThere && !AllZero(other.Row(row), rowBytes)) {
            return false;
        }
    }
    return true;
}
