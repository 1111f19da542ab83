#pragma once
#include <windows.h>

#include "colors.h"
#include "screen_host.h"

// A device context with the brush, pen and font that drawing uses, as a
// canvas keeps them: setting a colour replaces the selected object and
// releases the old one, so at most one brush and one pen are alive.
class TCanvas {
public:
    explicit TCanvas(HDC dc);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    HDC Handle() const { return dc_; }

    void SetBrushColor(TColor color);
    void SetPenColor(TColor color);
    void SetFontColor(TColor color) { SetTextColor(dc_, color); }
    // Makes font the canvas font; the caller keeps ownership and must call
    // RestoreDefaultFont before deleting it.
    void SelectFont(HFONT font) { SelectObject(dc_, font); }
    void RestoreDefaultFont() { SelectObject(dc_, GetStockObject(SYSTEM_FONT)); }

    void FillRect(const RECT& area);  // with the brush, right and bottom edges excluded
    void Ellipse(const Rect& bounds);  // outline with the pen, inside with the brush

private:
    HDC dc_;
    HBRUSH brush_ = nullptr;
    HPEN pen_ = nullptr;
    HGDIOBJ originalBrush_;
    HGDIOBJ originalPen_;
};
