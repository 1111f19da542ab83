#pragma once
#include <windows.h>

#include "setup/dpi_scale.h"

// The small panel in the top-left corner during the first three seconds:
// the program icon and its name on a raised button-face panel. The mouse
// over it belongs to it, so moving or clicking there does not end the saver.
class TIntroPanel {
public:
    static constexpr int Width96 = 233, Height96 = 49;

    void Create(HWND parent, HINSTANCE instance, int dpi);
    void SetVisible(bool visible);
    ~TIntroPanel();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);
    HFONT CreateTitleFont() const;
    int Scale(int pixels96) const { return ScaleToDpi(pixels96, dpi_); }

    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    HFONT titleFont_ = nullptr;
    int dpi_ = 96;
};
