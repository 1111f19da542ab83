// The Setup dialog's rules on fuzzed texts: the caption rule of the screen
// boxes, the boxes' states from Modes and back, and the DPI scaling.
//
// Input: three int32 for the scaling (value, numerator, denominator), then
// the text used both as a caption and as a stored Modes.
#include <cstdint>
#include <algorithm>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "setup/dpi_scale.h"
#include "setup/screen_boxes.h"

namespace {

constexpr std::size_t CaptionRestLimit = 300;

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

void CheckCaption(const std::string& name) {
    const std::string caption = ScreenBoxCaption(name);
    const std::size_t bracket = name.find('(');
    if (bracket == std::string::npos) {
        FUZZ_REQUIRE(caption == name);
        return;
    }
    FUZZ_REQUIRE(caption.size() == bracket + std::min(name.size() - bracket, CaptionRestLimit));
    for (std::size_t i = 0; i < bracket; ++i) FUZZ_REQUIRE(caption[i] == UpperAscii(name[i]));
    FUZZ_REQUIRE(caption.compare(bracket, std::string::npos, name, bracket, CaptionRestLimit) == 0);
}

void CheckBoxes(const std::string& modes) {
    const ScreenChecks checks = ChecksFromModes(modes);
    bool anyChecked = false;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        FUZZ_REQUIRE(checks[i] == (i < modes.size() && modes[i] == 'X'));
        anyChecked = anyChecked || checks[i];
    }
    const std::string written = ModesFromChecks(checks);
    FUZZ_REQUIRE(written.size() == static_cast<std::size_t>(ScreenCount));
    for (std::size_t i = 0; i < written.size(); ++i)
        FUZZ_REQUIRE(written[i] == ((checks[i] || (!anyChecked && i == 0)) ? 'X' : '.'));
    if (anyChecked) FUZZ_REQUIRE(ChecksFromModes(written) == checks);
}

// Rounded to the nearest, halves away from zero: |2 q d - 2 v n| <= |d|, and
// on a tie |q d| > |v n|. The dialog's denominators are constants, never zero.
void CheckMulDiv(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
    if (denominator == 0) return;
    const int q = MulDivRound(value, numerator, denominator);
    const __int128 product = static_cast<__int128>(value) * numerator;
    if (product / denominator > (1 << 30) || product / denominator < -(1 << 30)) return;  // beyond an int result
    const __int128 scaled = static_cast<__int128>(q) * denominator;
    const auto magnitude = [](__int128 x) { return x < 0 ? -x : x; };
    const __int128 error = magnitude(2 * scaled - 2 * product);
    FUZZ_REQUIRE(error <= magnitude(denominator));
    if (error == magnitude(denominator)) FUZZ_REQUIRE(magnitude(scaled) > magnitude(product));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto value = input.Take<std::int32_t>();
    const auto numerator = input.Take<std::int32_t>();
    const auto denominator = input.Take<std::int32_t>();
    const std::string text = input.Rest();

    CheckCaption(text);
    CheckBoxes(text);
    CheckMulDiv(value, numerator, denominator);
    // The dialog scales design pixels (a few hundred) and font points to the
    // screen's DPI; within any size a screen has, both round like MulDiv.
    const int pixels = value % 100000;
    const int dpi = InRange(static_cast<std::uint32_t>(numerator), 2000);
    CheckMulDiv(pixels, dpi, DesignDpi);
    FUZZ_REQUIRE(ScaleToDpi(pixels, dpi) == MulDivRound(pixels, dpi, DesignDpi));
    FUZZ_REQUIRE(FontHeightForPoints(pixels, dpi) == -MulDivRound(pixels, dpi, 72));
    const Bounds scaled = ScaleToDpi(Bounds{pixels, -pixels, pixels / 2, 17}, dpi);
    FUZZ_REQUIRE(scaled.Left == ScaleToDpi(pixels, dpi) && scaled.Top == ScaleToDpi(-pixels, dpi));
    return 0;
}
