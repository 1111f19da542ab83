/*
 * Plays a screen onto an image: drawing goes to surface_ while Pause moves a virtual clock, and
 * once that passes moment_, terminating_ is set and ShowOffline and Ellipse draw nothing more.
 */
#include "snapshot_host.h"

#include "offline_picture.h"

SnapshotHost::SnapshotHost(int width, int height, long long moment)
    : width_(width),
      height_(height),
      moment_(moment),
      image_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      surface_(image_.get(), width, height, terminating_, face_) {
    surface_.SetBackColor(clBlack);
    surface_.ClearScreen();
}

// Past the moment the screen runs out without drawing, as it does once the
// saver is ending.
void SnapshotHost::Pause(std::uint16_t milliseconds) {
    if (terminating_) return;
    now_ += milliseconds;
    // Strictly past: with a moment of 250, waits adding up to 250 still let the screen draw, and
    // one more millisecond ends it.
    if (now_ > moment_) terminating_ = true;
}

void SnapshotHost::ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                            TColor color, TPageMode mode) {
    surface_.ShowPage(lines, lastIndex, heightFactor, widthFactor, color, mode);
}

void SnapshotHost::ShowOffline() {
    if (terminating_) return;
    const SurfacePtr picture = PrepareOfflineImage(width_, height_, settings_.Location, face_);
    surface_.ShowPicture(picture.get());
}

void SnapshotHost::Ellipse(const Rect& bounds) {
    if (!terminating_) surface_.Ellipse(bounds);
}

ClockTime SnapshotHost::LocalTime() const {
    // Minutes since midnight: now_ at 120000 gives 754 + 2 = 756, which is 12:36.
    const long long minute = 12 * 60 + 34 + now_ / 60000;
    return {static_cast<int>(minute / 60 % 24), static_cast<int>(minute % 60)};
}
