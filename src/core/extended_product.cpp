#include "extended_product.h"

namespace {

// An unsigned 128-bit number: enough for a 31-bit size times a 64-bit significand.
struct Wide {
    std::uint64_t high = 0, low = 0;
};

Wide Multiply(std::uint64_t a, std::uint32_t b) {
    const std::uint64_t lowPart = (a & 0xFFFFFFFFu) * b;
    const std::uint64_t highPart = (a >> 32) * b + (lowPart >> 32);
    return {highPart >> 32, (highPart << 32) | (lowPart & 0xFFFFFFFFu)};
}

int BitLength(const Wide& n) {
    int bits = 0;
    for (std::uint64_t part = n.high; part != 0; part >>= 1) ++bits;
    if (bits > 0) return bits + 64;
    for (std::uint64_t part = n.low; part != 0; part >>= 1) ++bits;
    return bits;
}

// The bits of n below `shift`, compared with half of 2^shift: -1, 0 or 1.
int CompareRestWithHalf(const Wide& n, int shift) {
    const auto bit = [&n](int i) { return i >= 64 ? (n.high >> (i - 64)) & 1 : (n.low >> i) & 1; };
    if (bit(shift - 1) == 0) return -1;
    for (int i = shift - 2; i >= 0; --i)
        if (bit(i)) return 1;
    return 0;
}

Wide ShiftRight(const Wide& n, int shift) {
    if (shift == 0) return n;
    if (shift >= 64) return {0, n.high >> (shift - 64)};
    return {n.high >> shift, (n.low >> shift) | (n.high << (64 - shift))};
}

Wide ShiftLeft(const Wide& n, int shift) {
    if (shift == 0) return n;
    if (shift >= 64) return {n.low << (shift - 64), 0};
    return {(n.high << shift) | (n.low >> (64 - shift)), n.low << shift};
}

Wide AddOne(Wide n) {
    if (++n.low == 0) ++n.high;
    return n;
}

// n / 2^shift rounded to a whole number, halves to even.
Wide RoundedShift(const Wide& n, int shift) {
    if (shift <= 0) return n;
    const Wide quotient = ShiftRight(n, shift);
    const int rest = CompareRestWithHalf(n, shift);
    return rest > 0 || (rest == 0 && (quotient.low & 1) != 0) ? AddOne(quotient) : quotient;
}

}  // namespace

int ExtendedScaledSize(int size, ExtendedFactor factor) {
    const bool negative = size < 0;
    const auto magnitude = static_cast<std::uint32_t>(negative ? -static_cast<std::int64_t>(size) : size);
    Wide product = Multiply(factor.significand, magnitude);
    // The x87 keeps 64 significant bits of the product.
    const int excess = BitLength(product) - 64;
    if (excess > 0) product = ShiftLeft(RoundedShift(product, excess), excess);
    const Wide whole = RoundedShift(product, factor.exponent);
    const int result = static_cast<int>(whole.low);
    return negative ? -result : result;
}
