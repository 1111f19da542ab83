#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "colors.h"

// One line of a text page: at most 255 characters; longer texts are cut.
class TPageLine {
public:
    static constexpr std::size_t Capacity = 255;

    TPageLine() = default;
    TPageLine(const char* text) : TPageLine(std::string(text)) {}
    TPageLine(std::string text) : text_(std::move(text)) {
        if (text_.size() > Capacity) text_.resize(Capacity);
    }

    const std::string& Text() const { return text_; }
    bool operator==(const TPageLine& other) const { return text_ == other.text_; }

private:
    std::string text_;
};

using TTextPage = std::vector<TPageLine>;

// How a page treats what is already on the window. Values other than these
// four act as pmOverlay.
enum TPageMode : std::uint16_t { pmOverlay = 0, pmOpaque = 1, pmErase = 2, pmClear = 3 };

enum class TextAlign { Left, Center, Right };

// DrawText format flags for one page line: single line, centred vertically,
// not clipped, plus the alignment (left 0, centre 1, right 2).
constexpr unsigned DrawFlagsSingleLine = 0x20, DrawFlagsVCenter = 0x4, DrawFlagsNoClip = 0x100;
unsigned DrawTextFlags(TextAlign align);

// One text line of a page, placed: the band spans the window's full width.
struct PageBand {
    int top = 0;
    int bottom = 0;      // excluded
    std::string text;    // what is drawn, the alignment prefix removed
    TextAlign align = TextAlign::Center;
    bool operator==(const PageBand& other) const {
        return top == other.top && bottom == other.bottom && text == other.text && align == other.align;
    }
};

// Everything ShowPage needs to draw one page on a W x H window.
struct PageLayout {
    int lineHeight = 0;     // L, also the font's cell height
    int fontWidth = 0;      // average character width
    int halfHeight = 0;     // L div 2, the height of an empty line
    int blockTop = 0;       // may be negative
    int blockHeight = 0;
    bool clearWindow = false;   // pmClear
    bool eraseBands = false;    // pmErase
    bool opaqueText = false;    // pmOpaque
    std::vector<PageBand> bands;  // text lines only, top to bottom
};

// H times a single-precision factor, formed exactly, rounded half to even.
int ScaledSize(int size, float factor);

PageLayout LayoutPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                      TPageMode mode, int width, int height);
