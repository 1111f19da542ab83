#pragma once
#include <cstddef>
#include <vector>

#include "cairo_handles.h"
#include "row_span.h"

// The pixels of one picture in a memory file that the compositor maps too:
// opaque 32-bit pixels (cairo's RGB24, Wayland's XRGB8888), drawn on with
// cairo.
//
// The file starts black without being written (zero is black), and it
// keeps track, row by row, of the rows that the drawing touched since it
// was last all black: only they are copied and compared. Rows written once
// keep their memory while the picture is drawn on, since a page drawn again
// over the same rows would otherwise fault every page of them in anew; Trim
// gives back the memory of the rows that the finished picture leaves
// untouched, the gaps between its lines included.
class SharedPixels {
public:
    // Empty (Valid() false) when the memory cannot be had.
    SharedPixels(int width, int height);
    ~SharedPixels();
    SharedPixels(const SharedPixels&) = delete;
    SharedPixels& operator=(const SharedPixels&) = delete;

    bool Valid() const { return surface_ != nullptr; }
    int File() const { return file_; }
    std::size_t Size() const { return size_; }
    int Stride() const { return stride_; }
    cairo_surface_t* Surface() const { return surface_.get(); }

    // Every pixel black.
    void Blacken();
    // The drawing that follows may change rows top to bottom (excluded).
    void Touch(int top, int bottom);
    // The bounds of the rows that may be other than black, top to bottom
    // (excluded); both 0 when it is all black.
    int TouchedTop() const { return Touched().top; }
    int TouchedBottom() const { return Touched().bottom; }
    // The picture is finished: the rows it leaves untouched give back their
    // memory.
    void Trim();
    // Every pixel black, and no memory held.
    void GiveBack();
    // The other picture, of the same size, becomes this one.
    void CopyFrom(const SharedPixels& other);
    // Whether both hold the same pixels.
    bool SamePixels(const SharedPixels& other) const;

private:
    // What is known of each row.
    enum RowState : unsigned char {
        Inked = 1,     // may be other than black
        Resident = 2,  // may hold memory; an inked row always does
    };

    std::size_t RowOffset(int row) const { return static_cast<std::size_t>(row) * stride_; }
    unsigned char* Row(int row) const { return pixels_ + RowOffset(row); }
    std::size_t Bytes(int top, int bottom) const { return RowOffset(bottom) - RowOffset(top); }
    bool IsInked(int row) const { return rows_[row] & Inked; }
    bool IsResident(int row) const { return rows_[row] & Resident; }
    RowSpan Touched() const;
    void BlackenRows(int top, int bottom);
    void PunchRows(int top, int bottom);

    int height_, stride_;
    std::size_t size_ = 0;
    int file_ = -1;
    unsigned char* pixels_ = nullptr;
    SurfacePtr surface_;
    std::vector<unsigned char> rows_;  // a RowState for each row
    bool givenBack_ = false;  // no page of the file holds memory
};
