/*
 * Verifies that ScreenOrderSeed reduces a Unix time in milliseconds to the time of day in UTC,
 * from 0 to 86,399,999.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "saver_start.h"

namespace {

struct SeedCase {
    const char* name;
    std::int64_t unixMilliseconds;
    std::uint32_t seed;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes.
void PrintTo(const SeedCase& c, std::ostream* out) { *out << c.name; }

class ScreenOrderSeedTest : public ::testing::TestWithParam<SeedCase> {};

// Times before 1970 must wrap upwards, not give a negative remainder: -1 becomes 86,400,000 - 1 =
// 86,399,999.
TEST_P(ScreenOrderSeedTest, IsTheMillisecondsSinceMidnightUtc) {
    EXPECT_EQ(ScreenOrderSeed(GetParam().unixMilliseconds), GetParam().seed);
}

// 2026-12-15 15:39:56.123 UTC is 1,797,349,196,123 ms after the epoch; its
// time of day is ((15 * 60 + 39) * 60 + 56) * 1000 + 123 = 56,396,123 ms.
INSTANTIATE_TEST_SUITE_P(
    Moments, ScreenOrderSeedTest,
    ::testing::Values(SeedCase{"Epoch", 0, 0},
                      SeedCase{"LastMillisecondOfTheFirstDay", 86'399'999, 86'399'999},
                      SeedCase{"MidnightOfTheSecondDay", 86'400'000, 0},
                      SeedCase{"AfternoonInDecember2026", 1'797'349'196'123, 56'396'123},
                      SeedCase{"BeforeTheEpoch", -1, 86'399'999},
                      SeedCase{"FarBeforeTheEpoch", -86'400'000 * 3 - 5, 86'399'995}),
    [](const ::testing::TestParamInfo<SeedCase>& info) { return info.param.name; });

}  // namespace
