/*
 * Packs red, green and blue bytes into a TColor at compile time, red lowest: RGBColor(0, 128, 128)
 * gives 0x00808000. Each byte is widened before its shift, and the top byte stays 0.
 */
#pragma once
#include <cstdint>

// A colour as the platform stores it: 0x00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor RGBColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clTeal = RGBColor(0, 128, 128);
