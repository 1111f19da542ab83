#include "screens/disc_geometry.h"

#include <cmath>

namespace {

constexpr long double MarginFactor = 0.05L;
constexpr long double DiameterFactor = 0.1L;

int RoundHalfToEven(long double value) { return static_cast<int>(std::nearbyintl(value)); }

}  // namespace

DiscSize DiscSizeFor(int width) {
    return {RoundHalfToEven(width * MarginFactor), RoundHalfToEven(width * DiameterFactor)};
}

std::array<Rect, 4> DiscBounds(int width, int height) {
    const auto [m, d] = DiscSizeFor(width);
    const int right = width - m;
    const int bottom = height - m;
    return {{
        {m, m, m + d, m + d},
        {right - d, m, right, m + d},
        {right - d, bottom - d, right, bottom},
        {m, bottom - d, m + d, bottom},
    }};
}
