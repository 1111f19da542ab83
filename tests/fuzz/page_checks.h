#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fuzz_check.h"
#include "page.h"

// The layout of one page, checked against the page rules: the line height is
// H times the factor rounded to the nearest pixel, empty lines take half of it,
// placeholders take a line and get no band, every text line gets a band L high
// with its alignment prefix removed, and the bands follow each other inside a
// block centred on the window.
inline PageLayout CheckedLayout(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                                TPageMode mode, int width, int height) {
    const PageLayout layout = LayoutPage(lines, lastIndex, heightFactor, widthFactor, mode, width, height);
    const int L = layout.lineHeight;
    FUZZ_REQUIRE(std::fabs(L - static_cast<double>(heightFactor) * height) <= 0.5);
    FUZZ_REQUIRE(std::fabs(layout.fontWidth - static_cast<double>(widthFactor) * L) <= 0.5);
    FUZZ_REQUIRE(layout.halfHeight == L / 2);
    FUZZ_REQUIRE(layout.clearWindow == (mode == pmClear));
    FUZZ_REQUIRE(layout.eraseBands == (mode == pmErase));
    FUZZ_REQUIRE(layout.opaqueText == (mode == pmOpaque));

    const std::size_t count =
        lastIndex < 0 ? 0 : std::min(static_cast<std::size_t>(lastIndex) + 1, lines.size());
    long long blockHeight = 0;
    std::size_t band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& text = lines[i].Text();
        FUZZ_REQUIRE(text.size() <= TPageLine::Capacity);
        blockHeight += text.empty() ? L / 2 : L;
        if (text.empty() || text == " ") continue;
        FUZZ_REQUIRE(band < layout.bands.size());
        const PageBand& drawn = layout.bands[band++];
        FUZZ_REQUIRE(drawn.bottom - drawn.top == L);
        FUZZ_REQUIRE(drawn.text.size() <= TPageLine::Capacity);
        if (text.size() >= 2 && text[0] == '@') {
            FUZZ_REQUIRE(drawn.align == (text[1] == 'R' ? TextAlign::Right : TextAlign::Left));
            FUZZ_REQUIRE(drawn.text == text.substr(2));
        } else if (text == "@") {
            FUZZ_REQUIRE(drawn.align == TextAlign::Left);
            FUZZ_REQUIRE(drawn.text == "@" || drawn.text.empty());
        } else {
            FUZZ_REQUIRE(drawn.align == TextAlign::Center);
            FUZZ_REQUIRE(drawn.text == text);
        }
    }
    FUZZ_REQUIRE(band == layout.bands.size());
    FUZZ_REQUIRE(layout.blockHeight == blockHeight);
    FUZZ_REQUIRE(layout.blockTop == (height - layout.blockHeight) / 2);

    if (L >= 0) {
        int previousBottom = layout.blockTop;
        for (const PageBand& drawn : layout.bands) {
            FUZZ_REQUIRE(drawn.top >= previousBottom);
            previousBottom = drawn.bottom;
        }
        FUZZ_REQUIRE(previousBottom <= layout.blockTop + layout.blockHeight);
    }
    for (const PageBand& drawn : layout.bands) {
        const unsigned flags = DrawTextFlags(drawn.align);
        FUZZ_REQUIRE(flags == 0x124 || flags == 0x125 || flags == 0x126);
    }
    return layout;
}
