/*
 * Scales lengths, rectangles and font heights through one rounding function, so that all of them
 * round alike.
 */
#include "setup/dpi_scale.h"

#include <cstdlib>

int MulDivRound(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    // Half the denominator is added to the magnitude before the truncating division: 2 at 120 DPI
    // is 240 / 96 = 2.5, (240 + 48) / 96 gives 3, and -2 gives -3.
    const long long magnitude = (std::llabs(product) + std::llabs(denominator) / 2) / std::llabs(denominator);
    const bool negative = (product < 0) != (denominator < 0);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int ScaleToDpi(int value, int dpi) { return MulDivRound(value, dpi, DesignDpi); }

Bounds ScaleToDpi(const Bounds& bounds, int dpi) {
    return {ScaleToDpi(bounds.Left, dpi), ScaleToDpi(bounds.Top, dpi), ScaleToDpi(bounds.Width, dpi),
            ScaleToDpi(bounds.Height, dpi)};
}

int FontHeightForPoints(int points, int dpi) { return -MulDivRound(points, dpi, 72); }
