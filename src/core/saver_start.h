#pragma once
#include <cstdint>

// How the saver starts playing, on every host: the intro panel stays this
// long before the first screen.
inline constexpr int IntroMilliseconds = 3000;

// The seed of the screens' random order: the milliseconds since midnight,
// UTC, of a moment given as milliseconds since 1 January 1970, UTC.
std::uint32_t ScreenOrderSeed(std::int64_t unixMilliseconds);
