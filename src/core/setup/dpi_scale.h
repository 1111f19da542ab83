#pragma once

// The Setup dialog and the About box are laid out in pixels at 96 DPI and
// scaled to the DPI of the window that shows them.
constexpr int DesignDpi = 96;

struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Bounds& other) const {
        return Left == other.Left && Top == other.Top && Width == other.Width && Height == other.Height;
    }
};

// value * numerator / denominator rounded to the nearest integer, halves away
// from zero: the rounding of Windows' MulDiv, so the scaled layout matches
// what the platform computes for fonts and metrics.
int MulDivRound(int value, int numerator, int denominator);

int ScaleToDpi(int value, int dpi);
Bounds ScaleToDpi(const Bounds& bounds, int dpi);

// A font height for CreateFont: negative, the character height in pixels.
int FontHeightForPoints(int points, int dpi);
