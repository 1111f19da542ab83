#pragma once
#include <cstdint>

// Sizes that the saver first computed in the x87's 80-bit extended
// precision: a whole number of pixels times a decimal factor held with a
// 64-bit significand, the product rounded to 64 significant bits, then to a
// whole number, halves to even. Worked out in integers, so every compiler
// gives the same sizes, whatever its long double is (80 bits on x86 with
// GCC, 128 bits on WebAssembly, 64 bits elsewhere): 950 × 0.13 gives 123,
// not the 124 that the exact 123.5 would.
struct ExtendedFactor {
    std::uint64_t significand;  // 2^63 <= significand < 2^64
    int exponent;               // the factor is significand / 2^exponent
};

// numerator / denominator (0 < numerator < denominator) rounded to a 64-bit
// significand, halves to even, as the x87 reads a decimal constant.
constexpr ExtendedFactor ExtendedDecimal(std::uint64_t numerator, std::uint64_t denominator) {
    ExtendedFactor factor{0, 0};
    std::uint64_t remainder = numerator;
    // Long division, one bit at a time, until 64 significant bits stand.
    while (factor.significand < (std::uint64_t{1} << 63)) {
        remainder *= 2;
        factor.significand = factor.significand * 2 + (remainder >= denominator ? 1 : 0);
        if (remainder >= denominator) remainder -= denominator;
        ++factor.exponent;
    }
    const std::uint64_t twice = remainder * 2;
    if (twice > denominator || (twice == denominator && (factor.significand & 1) != 0)) {
        if (factor.significand == ~std::uint64_t{0}) {
            factor.significand = std::uint64_t{1} << 63;
            --factor.exponent;
        } else {
            ++factor.significand;
        }
    }
    return factor;
}

int ExtendedScaledSize(int size, ExtendedFactor factor);
