/*
 * Reads the system's real-time clock, as whole milliseconds since the Unix epoch or as local hour
 * and minute.
 */
#include "local_clock.h"

#include <ctime>

std::int64_t UnixMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

ClockTime LocalClockTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ClockTime{local.tm_hour, local.tm_min};
}
