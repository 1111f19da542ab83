#pragma once
#include <algorithm>
#include <vector>

// Rows top to bottom (excluded) of a picture that a drawing may have changed.
struct RowSpan {
    int top = 0, bottom = 0;

    bool Empty() const { return top >= bottom; }
    void Add(const RowSpan& other) {
        if (other.Empty()) return;
        if (Empty()) {
            *this = other;
            return;
        }
        top = std::min(top, other.top);
        bottom = std::max(bottom, other.bottom);
    }
};

// The rows of several drawings, one span each, the gaps between them left
// out (the black rows between the lines of a page).
using RowSpans = std::vector<RowSpan>;
