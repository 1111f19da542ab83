#pragma once

// What a screen check box is at a moment, as its window shows it.
struct ScreenBoxCondition {
    bool Checked = false;
    bool Focused = false;
    bool Hot = false;      // under the mouse
    bool Pressed = false;  // held down by the mouse or the space bar
    bool Enabled = true;
    bool Visible = true;
};

// The state screen readers are told, in the bits of Microsoft Active
// Accessibility's object states (the values are the platform's).
namespace accessible_state {
inline constexpr unsigned Unavailable = 0x1;
inline constexpr unsigned Focused = 0x4;
inline constexpr unsigned Pressed = 0x8;
inline constexpr unsigned Checked = 0x10;
inline constexpr unsigned HotTracked = 0x80;
inline constexpr unsigned Invisible = 0x8000;
inline constexpr unsigned Focusable = 0x100000;
}  // namespace accessible_state

// The whole state of a screen box: its check mark, and what the platform
// reports for any button (focus, pressed, hot, unavailable, invisible), so
// that telling the check mark takes none of those away.
unsigned ScreenBoxAccessibleState(const ScreenBoxCondition& box);
