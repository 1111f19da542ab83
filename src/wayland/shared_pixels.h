#pragma once
#include <cstddef>

#include "cairo_handles.h"
#include "row_span.h"

// The pixels of one picture in a memory file that the compositor maps too:
// opaque 32-bit pixels (cairo's RGB24, Wayland's XRGB8888), drawn on with
// cairo.
//
// The file starts black without being written (zero is black), and it
// keeps track of the rows that the drawing touched since it was last all
// black: only they are copied. Rows written once keep their memory while
// the picture is drawn on, since a page drawn again over the same rows
// would otherwise fault every page of them in anew; Trim gives back the
// memory of the rows that the finished picture leaves black.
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
    // The rows that may be other than black, top to bottom (excluded).
    int TouchedTop() const { return touched_.top; }
    int TouchedBottom() const { return touched_.bottom; }
    // The rows that may hold memory but are black give it back.
    void Trim();
    // Every pixel black, and no memory held.
    void GiveBack();
    // The other picture, of the same size, becomes this one.
    void CopyFrom(const SharedPixels& other);
    // Whether both hold the same pixels.
    bool SamePixels(const SharedPixels& other) const;

private:
    std::size_t RowOffset(int row) const { return static_cast<std::size_t>(row) * stride_; }
    void BlackenRows(int top, int bottom);
    void PunchRows(int top, int bottom);

    int height_, stride_;
    std::size_t size_ = 0;
    int file_ = -1;
    unsigned char* pixels_ = nullptr;
    SurfacePtr surface_;
    RowSpan touched_;   // the rows that may be other than black
    RowSpan resident_;  // the rows that may hold memory
    bool givenBack_ = false;  // no page of the file holds memory
};
