#pragma once
#include <windows.h>

#include "intro_panel_layout.h"
#include "setup/dpi_scale.h"

// The intro panel as a child window on a raised button-face panel, in the
// system's colours. The mouse over it belongs to it, so moving or clicking
// there does not end the saver.
class TIntroPanel {
public:
    void Create(HWND parent, HINSTANCE instance, int dpi);
    void SetVisible(bool visible);
    ~TIntroPanel();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);
    HFONT CreateTitleFont() const;
    int Scale(int pixels96) const { return ScaleToDpi(pixels96, dpi_); }
    RECT Scale(const Rect& area96) const;
    int IconSize() const;

    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    HFONT titleFont_ = nullptr;
    int dpi_ = 96;
};
