/*
 * Plays the blinking screens as loops of a fixed number of passes, where odd and even passes draw
 * different states and then pause. The host draws and waits; the page mode decides whether the
 * earlier picture stays, so a pass may build on what the one before left on the window.
 */
#include <string>

#include "opts.h"
#include "screens/disc_geometry.h"
#include "screens/screens.h"

namespace {

bool IsOdd(int pass) { return pass % 2 != 0; }

// "@L" aligns left; the nine spaces indent every text of the roster.
const std::string RosterIndent = "@L         ";

TTextPage RosterPage(const TOptions& settings) {
    return {RosterIndent + settings.Rank, "", RosterIndent + settings.Name, "",
            RosterIndent + "LIFE  FUNCTIONS", "", RosterIndent + "TERMINATED"};
}

// Drawn straight on the canvas, not as a page, so it ignores Terminating.
void DrawCornerDiscs(ScreenHost& host, TColor color) {
    // Pen and brush share the colour, so the outline does not stand out and the next pass repaints
    // the whole disc.
    host.SetPenColor(color);
    host.SetBrushColor(color);
    for (const Rect& bounds : DiscBounds(host.Width(), host.Height())) host.Ellipse(bounds);
}

TTextPage SecurityPage(const TOptions& settings) { return {"SECURITY", "ALERT", "", settings.Security}; }

}  // namespace

void LifeFunctionsScreen(ScreenHost& host) {
    host.ShowPage(RosterPage(host.Settings()), 6, 0.075f, 0.6f, clAqua, pmClear);
    for (int pass = 1; pass <= 26; ++pass) {
        DrawCornerDiscs(host, IsOdd(pass) ? clBlack : clAqua);
        host.Pause(400);
        // Pause returns at once when the saver is ending, and the discs would still be drawn, so
        // the loop has to stop itself.
        if (host.Terminating()) return;
    }
}

void EvacuateScreen(ScreenHost& host) {
    for (int pass = 1; pass <= 20; ++pass) {
        if (IsOdd(pass))
            host.ClearScreen();
        else
            host.ShowPage({"EVACUATE"}, 0, 0.27f, 0.4f, clWhite, pmOverlay);
        host.Pause(500);
    }
}

void RedAlertScreen(ScreenHost& host) {
    host.ClearScreen();
    for (int pass = 1; pass <= 20; ++pass) {
        // The same words land in the same place on each pass, so only their colour changes and
        // nothing needs erasing.
        host.ShowPage({"RED", "ALERT"}, 1, 0.3f, 0.55f, IsOdd(pass) ? clRed : clGray, pmOverlay);
        host.Pause(500);
    }
}

void YellowAlertScreen(ScreenHost& host) {
    host.ShowPage({"EMERGENCY", "", " ", " "}, 3, 0.2f, 0.4f, clAqua, pmClear);
    for (int pass = 1; pass <= 20; ++pass) {
        // Both pages keep the line pattern of the first one, so the block stays put. A single
        // space leaves EMERGENCY alone, while two spaces make a text band that pmErase wipes
        // blank.
        if (IsOdd(pass))
            host.ShowPage({" ", "", "  ", "  "}, 3, 0.2f, 0.4f, clAqua, pmErase);
        else
            host.ShowPage({" ", "", "YELLOW", "ALERT"}, 3, 0.2f, 0.4f, clAqua, pmOverlay);
        host.Pause(500);
    }
}

void SecurityAlertScreen(ScreenHost& host) {
    for (int pass = 1; pass <= 20; ++pass) {
        if (IsOdd(pass))
            host.ClearScreen();
        else
            host.ShowPage(SecurityPage(host.Settings()), 3, 0.2f, 0.4f, clAqua, pmOverlay);
        host.Pause(500);
    }
}
