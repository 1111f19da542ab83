/*
 * Builds the state by adding one bit per condition to either Focusable or Unavailable, so exactly
 * one of those two is set.
 */
#include "setup/screen_box_state.h"

unsigned ScreenBoxAccessibleState(const ScreenBoxCondition& box) {
    using namespace accessible_state;
    unsigned state = box.Enabled ? Focusable : Unavailable;
    if (box.Checked) state |= Checked;
    if (box.Focused) state |= Focused;
    if (box.Pressed) state |= Pressed;
    if (box.Hot) state |= HotTracked;
    if (!box.Visible) state |= Invisible;
    return state;
}
