#pragma once
#include <windows.h>

#include "colors.h"

// Plain windows that hold controls: the pages of the page control, the scroll
// box and the About box's panel. Dialog navigation (Tab, mnemonics) goes
// through them, and they pass their controls' notifications on to the
// top-level window, where the form's handlers live.
enum class ContainerKind {
    Page,       // the dialog's face colour
    ScrollBox,  // sunken, its own colour, scrolls its controls vertically
    Panel,      // raised one-pixel border
};

HWND CreateContainer(ContainerKind kind, HWND parent, const RECT& bounds, int id, TColor color);

// Shows or hides the scroll box's bar to fit the controls it holds now.
void FitScrollRange(HWND scrollBox);

// How far the scroll box's contents are scrolled up, in pixels, and scrolling
// them to another place within the range (its controls move with it).
int ScrollBoxPosition(HWND scrollBox);
void ScrollBoxTo(HWND scrollBox, int position);
