#pragma once
#include <vector>

#include "colors.h"
#include "page.h"
#include "rect.h"

// What stands on the screen: the pages, the offline picture and the discs
// drawn since the screen was last cleared, in order. A host that must draw
// the screen again at another size (a resize, a new pixel ratio, a tab shown
// again) lays the same things out anew from here.
class ShownScreen {
public:
    struct Page {
        TTextPage lines;
        int lastIndex;
        float heightFactor, widthFactor;
        TColor color;
        TPageMode mode;
    };
    // A disc is kept by its place among the corner discs, so that it follows
    // the window's size; any other ellipse keeps its bounds.
    struct Disc {
        int corner;  // 0 to 3, or -1 for bounds of its own
        Rect bounds;
        TColor pen, brush;
    };
    struct Item {
        enum class Kind { Page, Offline, Disc } kind;
        Page page;
        Disc disc;
    };

    void Clear() { items_.clear(); }
    void AddPage(const Page& page);
    void AddOffline();
    void AddEllipse(const Rect& bounds, TColor pen, TColor brush, int width, int height);

    const std::vector<Item>& Items() const { return items_; }
    // The bounds of a disc in a window of that size.
    static Rect DiscBoundsIn(const Disc& disc, int width, int height);

private:
    std::vector<Item> items_;
};
