#pragma once
#include "colors.h"
#include "rect.h"

// The small panel in the top-left corner while the saver starts: the program
// icon and its name on a raised panel. Places in pixels at 96 DPI.
namespace intro_panel {

inline constexpr int Width = 233, Height = 49;
inline constexpr Rect Bounds{0, 0, Width, Height};
inline constexpr Rect Icon{8, 8, 8 + 32, 8 + 32};
inline constexpr Rect TitleLabel{48, 8, 48 + 178, 8 + 29};
// The title is bold type of this pixel size, or a smaller one down to the
// least where the name would not fit its label.
inline constexpr int TitleSize = 24, LeastTitleSize = 12;
// The panel's face, its raised edge (light top and left, shadow bottom and
// right) and its text, in the standard Windows colours.
inline constexpr TColor FaceColor = RGBColor(240, 240, 240), HighlightColor = RGBColor(255, 255, 255),
                        ShadowColor = RGBColor(160, 160, 160), TextColor = RGBColor(0, 0, 0);

// The title's size on a panel drawn `scale(pixels96)` times as large as at
// 96 DPI: the largest from TitleSize down to LeastTitleSize, both scaled, at
// which `widthAt(size)` fits the scaled label; the least where none does.
template <typename WidthAt, typename Scale>
int FitTitleSize(WidthAt widthAt, Scale scale) {
    const int labelWidth = scale(TitleLabel.right - TitleLabel.left);
    const int least = scale(LeastTitleSize);
    int size = scale(TitleSize);
    while (size > least && widthAt(size) > labelWidth) --size;
    return size;
}

}  // namespace intro_panel
