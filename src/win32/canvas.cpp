/*
 * Keeps a brush and a pen of its own selected in a device context, and draws with them.
 */
#include "canvas.h"

TCanvas::TCanvas(HDC dc)
    : dc_(dc), originalBrush_(GetCurrentObject(dc, OBJ_BRUSH)), originalPen_(GetCurrentObject(dc, OBJ_PEN)) {}

TCanvas::~TCanvas() {
    // GDI does not delete an object that is still selected, so the originals go back first.
    SelectObject(dc_, originalBrush_);
    SelectObject(dc_, originalPen_);
    RestoreDefaultFont();
    if (brush_) DeleteObject(brush_);
    if (pen_) DeleteObject(pen_);
}

void TCanvas::SetBrushColor(TColor color) {
    HBRUSH brush = CreateSolidBrush(color);
    // Selecting the new brush first frees the old one for deletion.
    SelectObject(dc_, brush);
    if (brush_) DeleteObject(brush_);
    brush_ = brush;
}

void TCanvas::SetPenColor(TColor color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    SelectObject(dc_, pen);
    if (pen_) DeleteObject(pen_);
    pen_ = pen;
}

void TCanvas::FillRect(const RECT& area) {
    ::FillRect(dc_, &area, static_cast<HBRUSH>(GetCurrentObject(dc_, OBJ_BRUSH)));
}

void TCanvas::Ellipse(const Rect& bounds) {
    ::Ellipse(dc_, bounds.left, bounds.top, bounds.right, bounds.bottom);
}
