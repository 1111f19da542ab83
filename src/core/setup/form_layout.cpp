/*
 * Looks up a form's controls by exact name and places the screen check boxes.
 */
#include "setup/form_layout.h"

const ControlSpec* FormSpec::Find(std::string_view name) const {
    for (const ControlSpec& control : Controls)
        if (control.Name == name) return &control;
    return nullptr;
}

// Rows are 18 apart and 17 high: screen 1 starts at 2, screen 2 at 20.
Bounds ScreenBoxBounds(int screen, int boxWidth) { return {4, 18 * screen - 16, boxWidth - 16, 17}; }
