/*
 * Reduces a Unix time to its millisecond within the UTC day; -1 gives 86399999.
 */
#include "saver_start.h"

namespace {
constexpr std::int64_t MillisecondsPerDay = 86'400'000;
}

std::uint32_t ScreenOrderSeed(std::int64_t unixMilliseconds) {
    const std::int64_t sinceMidnight = unixMilliseconds % MillisecondsPerDay;
    // The remainder of a negative time is zero or negative, hence the added day.
    return static_cast<std::uint32_t>(sinceMidnight < 0 ? sinceMidnight + MillisecondsPerDay : sinceMidnight);
}
