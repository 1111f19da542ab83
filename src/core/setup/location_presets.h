#pragma once
#include <array>

// The places both location combo boxes offer, in this order.
extern const std::array<const char*, 10> LocationPresets;
