/*
 * Holds the offline picture's emblem as a polygon table, maps its points to pixels and sizes the
 * font for the location. The mapping measures a point from the top-left corner of the logical
 * window, which also turns y downward, and scales each axis by itself, so the emblem stretches
 * with the picture.
 */
#include "screens/emblem.h"

#include "extended_product.h"

namespace {

constexpr int EmblemLeft = -7874;
constexpr int EmblemTop = 5906;
constexpr int EmblemWidth = 15748;
constexpr int EmblemHeight = 11811;

constexpr ExtendedFactor LocationHeightFactor = ExtendedDecimal(13, 100);
constexpr ExtendedFactor LocationWidthFactor = ExtendedDecimal(37, 100);

// numerator / denominator to the nearest integer, halves upward; denominator positive.
int RoundedQuotient(long long numerator, long long denominator) {
    // Adds one half and takes the floor, all doubled to stay in integers: 5 / 2 gives 12 / 4 = 3,
    // and -5 / 2 gives -8 / 4 = -2. For -3 / 4 the division -2 / 8 yields 0 and the correction
    // makes it -1.
    const long long twice = 2 * numerator + denominator;
    long long quotient = twice / (2 * denominator);
    if (twice % (2 * denominator) != 0 && twice < 0) --quotient;  // floor, not toward zero
    return static_cast<int>(quotient);
}

}  // namespace

const std::vector<EmblemPolygon>& OfflineEmblem() {
    // Built on the first call and then shared by later ones, so the reference stays valid. Table
    // order matters: the black band of the upper half must precede the white figures, or it would
    // paint over them.
    static const std::vector<EmblemPolygon> emblem = {
        // The lower half: chevrons, corner triangles, bar, and the white strokes across the arms.
        {true, {{-2362, -984}, {0, -4330}, {2362, -984}, {3543, -984}, {0, -5511}, {-3543, -984}, {-2362, -984}}},
        {true,
         {{-4724, -984}, {0, -5905}, {4724, -984}, {5906, -984}, {443, -5905}, {-394, -5905}, {-5905, -984},
          {-4724, -984}}},
        {true, {{-7874, -984}, {-1083, -5905}, {-7874, -5905}, {-7874, -984}}},
        {true, {{7874, -984}, {1132, -5905}, {7874, -5905}, {7874, -984}}},
        {true, {{-2362, -1771}, {-1575, -2559}, {1575, -2559}, {2362, -1771}, {-2362, -1771}}},
        {false, {{2756, -2558}, {3543, -1771}, {5512, -1771}, {4724, -2558}, {2756, -2558}}},
        {false, {{-5512, -1771}, {-4724, -2558}, {-2756, -2558}, {-3543, -1771}, {-5512, -1771}}},
        // The upper half: a black band holding the same figure mirrored, in reversed colours.
        {true, {{-7874, 5906}, {7874, 5906}, {7874, 985}, {-7874, 985}, {-7874, 5906}}},
        {false, {{-2362, 985}, {0, 4331}, {2362, 985}, {3543, 985}, {0, 5512}, {-3543, 985}, {-2362, 985}}},
        {false,
         {{-4724, 985}, {0, 5906}, {4724, 985}, {5906, 985}, {443, 5906}, {-394, 5906}, {-5905, 985},
          {-4724, 985}}},
        {false, {{-7874, 985}, {-1083, 5906}, {-7874, 5906}, {-7874, 985}}},
        {false, {{7874, 985}, {1132, 5906}, {7874, 5906}, {7874, 985}}},
        {false, {{-2362, 1772}, {-1575, 2560}, {1575, 2560}, {2362, 1772}, {-2362, 1772}}},
        {true, {{2756, 2559}, {3543, 1772}, {5512, 1772}, {4724, 2559}, {2756, 2559}}},
        {true, {{-5512, 1772}, {-4724, 2559}, {-2756, 2559}, {-3543, 1772}, {-5512, 1772}}},
    };
    return emblem;
}

EmblemPoint MapEmblemPoint(EmblemPoint logical, int width, int height) {
    // Formed in 64 bits, because 15748 times a width above about 136000 exceeds an int. On an 800
    // by 600 picture the logical point (0, 0) lands on (400, 300).
    const long long fromLeft = static_cast<long long>(logical.x) - EmblemLeft;
    const long long fromTop = EmblemTop - static_cast<long long>(logical.y);
    return {RoundedQuotient(fromLeft * width, EmblemWidth), RoundedQuotient(fromTop * height, EmblemHeight)};
}

FontSize LocationFontSize(int screenHeight) {
    const int height = ExtendedScaledSize(screenHeight, LocationHeightFactor);
    // The width follows from the rounded height, not from the screen: a screen height of 600 gives
    // 78, and 78 * 0.37 = 28.86 gives 29.
    return {height, ExtendedScaledSize(height, LocationWidthFactor)};
}
