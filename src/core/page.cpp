#include "page.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string Placeholder = " ";

// "@R..." right-aligned, "@x..." left-aligned for any other x; the two
// characters are not drawn. A lone "@" has no second character: it is drawn
// as it stands, left-aligned.
PageBand AlignedText(const std::string& line) {
    PageBand band;
    if (line.size() >= 2 && line[0] == '@') {
        band.align = line[1] == 'R' ? TextAlign::Right : TextAlign::Left;
        band.text = line.substr(2);
    } else if (line == "@") {
        band.align = TextAlign::Left;
        band.text = line;
    } else {
        band.text = line;
    }
    return band;
}

int DivTowardZero(int value, int divisor) { return value / divisor; }

}  // namespace

unsigned DrawTextFlags(TextAlign align) {
    const unsigned alignment = align == TextAlign::Left ? 0u : align == TextAlign::Center ? 1u : 2u;
    return DrawFlagsSingleLine | DrawFlagsVCenter | DrawFlagsNoClip | alignment;
}

int ScaledSize(int size, float factor) {
    // A float times an int below 2^29 is exact in double; nearbyint rounds half to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(factor) * size));
}

PageLayout LayoutPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                      TPageMode mode, int width, int height) {
    (void)width;
    PageLayout layout;
    layout.lineHeight = ScaledSize(height, heightFactor);
    layout.fontWidth = ScaledSize(layout.lineHeight, widthFactor);
    layout.halfHeight = DivTowardZero(layout.lineHeight, 2);
    layout.clearWindow = mode == pmClear;
    layout.eraseBands = mode == pmErase;
    layout.opaqueText = mode == pmOpaque;

    // LastIndex may be any int, INT_MAX included: count in a wider type.
    const int count = static_cast<int>(
        std::clamp(static_cast<long long>(lastIndex) + 1, 0LL, static_cast<long long>(lines.size())));
    for (int i = 0; i < count; ++i)
        layout.blockHeight += lines[i].Text().empty() ? layout.halfHeight : layout.lineHeight;

    layout.blockTop = DivTowardZero(height - layout.blockHeight, 2);
    int y = layout.blockTop;
    for (int i = 0; i < count; ++i) {
        const std::string& text = lines[i].Text();
        if (text.empty()) {
            y += layout.halfHeight;
            continue;
        }
        if (text != Placeholder) {
            PageBand band = AlignedText(text);
            band.top = y;
            band.bottom = y + layout.lineHeight;
            layout.bands.push_back(std::move(band));
        }
        y += layout.lineHeight;
    }
    return layout;
}
