/*
 * Draws text pages, clears and one-bit pictures onto the surface's device context. ShowPage has
 * LayoutPage work out the bands and flags, then follows them: clear the window, erase band by
 * band, or let opaque text cover what was there. ClearScreen and ShowPage test the shared
 * terminating flag on entry and draw nothing once it is set.
 */
#include "page_surface.h"

#include "page_font.h"

void TPageSurface::ClearScreen() {
    if (terminating_) return;
    canvas_.SetBrushColor(backColor_);
    canvas_.FillRect(RECT{0, 0, width_, height_});
}

void TPageSurface::ShowPage(const TTextPage& lines, int lastIndex, float heightFactor, float widthFactor,
                            TColor color, TPageMode mode) {
    if (terminating_) return;
    const PageLayout layout = LayoutPage(lines, lastIndex, heightFactor, widthFactor, mode, width_, height_);
    HDC dc = canvas_.Handle();
    HFONT font = CreateBoldArial(layout.lineHeight, layout.fontWidth);
    canvas_.SelectFont(font);
    canvas_.SetFontColor(color);

    if (layout.clearWindow) ClearScreen();
    if (layout.eraseBands) canvas_.SetBrushColor(backColor_);
    // Opaque text fills its own character cells with the back colour, so old text under them goes
    // without a separate erase.
    SetBkMode(dc, layout.opaqueText ? OPAQUE : TRANSPARENT);
    if (layout.opaqueText) SetBkColor(dc, backColor_);

    for (const PageBand& band : layout.bands) {
        RECT area{0, band.top, width_, band.bottom};
        if (layout.eraseBands) canvas_.FillRect(area);
        DrawTextA(dc, band.text.c_str(), -1, &area, DrawTextFlags(band.align));
    }

    // The font has to leave the device context first, since GDI does not delete a font that is
    // still selected.
    canvas_.RestoreDefaultFont();
    DeleteObject(font);
}

void TPageSurface::ShowPicture(HBITMAP picture) {
    if (!picture) return;
    HDC dc = canvas_.Handle();
    canvas_.SetBrushColor(clWhite);
    canvas_.SetFontColor(clBlack);
    // A one-bit picture copied to a colour surface takes the text colour for
    // its 0 bits and the background colour for its 1 bits.
    SetBkColor(dc, clWhite);
    HDC pictureDc = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(pictureDc, picture);
    BitBlt(dc, 0, 0, width_, height_, pictureDc, 0, 0, SRCCOPY);
    SelectObject(pictureDc, previous);
    DeleteDC(pictureDc);
}
