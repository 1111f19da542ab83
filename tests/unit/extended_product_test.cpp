#include "extended_product.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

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

// Where long double is the x87's format, the integer arithmetic must agree
// with it on every size a screen can have.
TEST(ExtendedProduct, AgreesWithTheNativeExtendedType) {
    if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double here has " << LDBL_MANT_DIG << " bits";
    const struct {
        std::uint64_t numerator;
        long double factor;
    } factors[] = {{5, 0.05L}, {10, 0.1L}, {13, 0.13L}, {37, 0.37L}};
    for (const auto& f : factors)
        for (int size = 0; size <= 20000; ++size)
            ASSERT_EQ(ExtendedScaledSize(size, ExtendedDecimal(f.numerator, 100)),
                      static_cast<int>(std::nearbyintl(size * f.factor)))
                << size << " x 0." << f.numerator;
}

}  // namespace
