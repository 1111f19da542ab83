/*
 * Places the discs by one margin and one diameter, counting the right and bottom ones back from
 * the far edges. At 800 by 600 these are 40 and 80, so the bottom-right disc spans {680, 480, 760,
 * 560}.
 */
#include "screens/disc_geometry.h"

#include "extended_product.h"

namespace {

constexpr ExtendedFactor MarginFactor = ExtendedDecimal(5, 100);
constexpr ExtendedFactor DiameterFactor = ExtendedDecimal(10, 100);

}  // namespace

DiscSize DiscSizeFor(int width) {
    return {ExtendedScaledSize(width, MarginFactor), ExtendedScaledSize(width, DiameterFactor)};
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
