/*
 * Keeps the list of what must be drawn again to rebuild the screen, and drops entries that later
 * ones hide. A page in pmClear mode or the offline picture empties the list first, and a repeated
 * disc replaces its earlier entry, so blinking discs don't make it grow. Corner discs are stored
 * by index and get their bounds from DiscBounds at the size asked for.
 */
#include "shown_screen.h"

#include <algorithm>

#include "screens/disc_geometry.h"

void ShownScreen::AddPage(const Page& page) {
    if (page.mode == pmClear) items_.clear();
    items_.push_back(Item{Item::Kind::Page, page, {}});
}

// The picture covers the whole screen: nothing before it shows.
void ShownScreen::AddOffline() {
    items_.clear();
    items_.push_back(Item{Item::Kind::Offline, {}, {}});
}

void ShownScreen::AddEllipse(const Rect& bounds, TColor pen, TColor brush, int width, int height) {
    const auto discs = DiscBounds(width, height);
    // The match is exact, so width and height must be the size these bounds were worked out for;
    // otherwise the disc gets -1 and keeps fixed bounds.
    const auto found = std::find(discs.begin(), discs.end(), bounds);
    const int corner = found == discs.end() ? -1 : static_cast<int>(found - discs.begin());
    // A disc drawn again over the same place hides the one before: keep one.
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [&](const Item& item) {
                                    if (item.kind != Item::Kind::Disc || item.disc.corner != corner) return false;
                                    // A corner disc matches by index alone, even if its stored
                                    // bounds come from another window size.
                                    return corner >= 0 || item.disc.bounds == bounds;
                                }),
                 items_.end());
    items_.push_back(Item{Item::Kind::Disc, {}, Disc{corner, bounds, pen, brush}});
}

Rect ShownScreen::DiscBoundsIn(const Disc& disc, int width, int height) {
    if (disc.corner < 0) return disc.bounds;
    return DiscBounds(width, height)[static_cast<std::size_t>(disc.corner)];
}
