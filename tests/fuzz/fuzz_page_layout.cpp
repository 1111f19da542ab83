// The page layout at fuzzed sizes, with fuzzed lines, LastIndex, factors and modes.
//
// Input: W and H (two bytes each, folded to 1..10000), LastIndex (int32, any
// value), HeightFactor and WidthFactor (raw floats), Mode (uint16, any value),
// then the lines, separated by '\n'.
//
// The factors are folded into (-4, 4). Every factor the program passes is a
// constant of a screen's script, between 0.05 and 0.45; no setting reaches
// one. Outside that range a product H x factor no longer fits the int pixel
// sizes a window works with, so a NaN, an infinity or 1e30 would test a case
// the saver cannot meet. Zero and negative factors stay in: they can't come
// up either, but the arithmetic must still hold for them.
#include <cmath>
#include <cstdint>

#include "fuzz_input.h"
#include "page_checks.h"

namespace {

float FoldedFactor(float raw) {
    if (!std::isfinite(raw)) return 0.0f;
    return std::fmod(raw, 4.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int width = InRange(input.Take<std::uint16_t>(), 10000);
    const int height = InRange(input.Take<std::uint16_t>(), 10000);
    const int lastIndex = input.Take<std::int32_t>();
    const float heightFactor = FoldedFactor(input.Take<float>());
    const float widthFactor = FoldedFactor(input.Take<float>());
    const auto mode = static_cast<TPageMode>(input.Take<std::uint16_t>());

    TTextPage page;
    for (const std::string& line : SplitLines(input.Rest())) page.emplace_back(line);

    CheckedLayout(page, lastIndex, heightFactor, widthFactor, mode, width, height);
    return 0;
}
