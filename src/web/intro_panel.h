#pragma once

// The intro panel in the canvas's top-left corner, drawn scalePercent / 100
// times as large as at 96 DPI (the page's device pixel ratio).
void DrawIntroPanel(int scalePercent);

// The program icon, iconSize pixels square, its top-left corner at (left, top).
void DrawProgramIcon(int left, int top, int iconSize);
