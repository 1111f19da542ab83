/*
 * Builds the offline picture in a memory bitmap that can be copied to a window later.
 * PrepareOfflineImage whitens the bitmap, has the emblem's polygons filled and writes the location
 * last, so the text lies over the emblem.
 */
#include "offline_image.h"

#include <vector>

#include "page.h"
#include "page_font.h"
#include "screens/emblem.h"

namespace {

// Polygons are filled in list order, so a later one covers an earlier one where they overlap. The
// null pen keeps outlines from being added to the shapes.
void DrawEmblem(HDC dc, int width, int height) {
    SetPolyFillMode(dc, ALTERNATE);
    HGDIOBJ previousPen = SelectObject(dc, GetStockObject(NULL_PEN));
    // Read before the loop, because inside it SelectObject would hand back the stock brush of the
    // previous polygon.
    HGDIOBJ previousBrush = GetCurrentObject(dc, OBJ_BRUSH);
    std::vector<POINT> points;
    for (const EmblemPolygon& polygon : OfflineEmblem()) {
        points.clear();
        for (EmblemPoint logical : polygon.points) {
            const EmblemPoint pixel = MapEmblemPoint(logical, width, height);
            points.push_back(POINT{pixel.x, pixel.y});
        }
        SelectObject(dc, GetStockObject(polygon.black ? BLACK_BRUSH : WHITE_BRUSH));
        Polygon(dc, points.data(), static_cast<int>(points.size()));
    }
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
}

void DrawLocation(HDC dc, int width, int height, const std::string& location) {
    const FontSize size = LocationFontSize(height);
    HFONT font = CreateBoldArial(size.height, size.width);
    HGDIOBJ previousFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT area{0, 0, width, height};
    DrawTextA(dc, location.c_str(), -1, &area, DrawTextFlags(TextAlign::Center));
    SelectObject(dc, previousFont);
    DeleteObject(font);
}

}  // namespace

HBITMAP PrepareOfflineImage(int width, int height, const std::string& location) {
    HBITMAP picture = CreateBitmap(width, height, 1, 1, nullptr);
    if (!picture) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, picture);
    // CreateBitmap was given no bits, so the contents are undefined until this fill.
    PatBlt(dc, 0, 0, width, height, WHITENESS);
    DrawEmblem(dc, width, height);
    DrawLocation(dc, width, height, location);
    // The bitmap has to leave this device context before the caller can select it into another.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return picture;
}
