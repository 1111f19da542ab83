#include "extended_product.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

struct ProductCase {
    int size;
    std::uint64_t numerator;
    int expected;
};

class ExtendedProduct : public ::testing::TestWithParam<ProductCase> {};

TEST_P(ExtendedProduct, RoundsAsTheX87Did) {
    const ProductCase& c = GetParam();
    EXPECT_EQ(ExtendedScaledSize(c.size, ExtendedDecimal(c.numerator, 100)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ExtendedProduct,
    ::testing::Values(ProductCase{950, 13, 123},   // 123.5 exactly, but 0.13 is held a little low
                      ProductCase{1050, 13, 136},  // 136.5 exactly; the error is lost in the product: to even
                      ProductCase{768, 13, 100}, ProductCase{1024, 5, 51}, ProductCase{1366, 10, 137},
                      ProductCase{0, 37, 0}, ProductCase{-950, 13, -123}, ProductCase{2147483647, 10, 214748365}));

TEST(ExtendedDecimal, HoldsSixtyFourSignificantBits) {
    const ExtendedFactor tenth = ExtendedDecimal(10, 100);
    EXPECT_EQ(tenth.significand, 0xCCCCCCCCCCCCCCCDull);  // 0.1 = 0.000110011..., rounded up
    EXPECT_EQ(tenth.exponent, 67);
    EXPECT_EQ(ExtendedDecimal(50, 100).significand, 1ull << 63);
}

// What the x87 gave for every size from 0 to 20000 times 0.05, 0.1, 0.13 and
// 0.37 (measured with GCC's 80-bit long double on x86-64): the exact product
// rounded half to even, except at the sizes below, where 0.13 is held low
// enough to take an exact half down.
struct X87Result {
    std::uint64_t numerator;
    int size;
    int result;
};
constexpr X87Result X87HalvesTakenDown[] = {
    {13, 950, 123},    {13, 1750, 227},   {13, 1950, 253},   {13, 3350, 435},   {13, 3550, 461},
    {13, 3750, 487},   {13, 6550, 851},   {13, 6750, 877},   {13, 6950, 903},   {13, 7150, 929},
    {13, 7350, 955},   {13, 7550, 981},   {13, 7750, 1007},  {13, 12950, 1683}, {13, 13150, 1709},
    {13, 13350, 1735}, {13, 13550, 1761}, {13, 13750, 1787}, {13, 13950, 1813}, {13, 14150, 1839},
    {13, 14350, 1865}, {13, 14550, 1891}, {13, 14750, 1917}, {13, 14950, 1943}, {13, 15150, 1969},
    {13, 15350, 1995}, {13, 15550, 2021}, {13, 15750, 2047},
};
constexpr std::uint64_t X87Numerators[] = {5, 10, 13, 37};
constexpr int LargestTabledSize = 20000;

int X87Size(std::uint64_t numerator, int size) {
    for (const X87Result& r : X87HalvesTakenDown)
        if (r.numerator == numerator && r.size == size) return r.result;
    const std::int64_t product = std::int64_t{size} * static_cast<std::int64_t>(numerator);
    std::int64_t whole = product / 100;
    const std::int64_t hundredths = product % 100;
    if (hundredths > 50 || (hundredths == 50 && whole % 2 != 0)) ++whole;
    return static_cast<int>(whole);
}

// The integer arithmetic gives the x87's sizes on every machine, whatever its
// long double is.
TEST(ExtendedProduct, GivesTheX87sResultForEverySize) {
    for (std::uint64_t numerator : X87Numerators)
        for (int size = 0; size <= LargestTabledSize; ++size)
            ASSERT_EQ(ExtendedScaledSize(size, ExtendedDecimal(numerator, 100)), X87Size(numerator, size))
                << size << " x 0." << numerator;
}

// Where long double is the x87's own format, the table above is checked
// against it.
TEST(ExtendedProduct, TableHoldsWhatTheNativeX87Gives) {
    if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double here has " << LDBL_MANT_DIG << " bits";
    const long double factors[] = {0.05L, 0.1L, 0.13L, 0.37L};
    for (std::size_t f = 0; f < std::size(factors); ++f)
        for (int size = 0; size <= LargestTabledSize; ++size)
            ASSERT_EQ(X87Size(X87Numerators[f], size), static_cast<int>(std::nearbyintl(size * factors[f])))
                << size << " x 0." << X87Numerators[f];
}

}  // namespace
