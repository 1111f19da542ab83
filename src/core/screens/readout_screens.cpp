/*
 * Plays the text screens as series of pages with pauses between them. A layout is built up by
 * showing pages of the same shape: equal line counts, empty lines and factors give the same block
 * position, so a new text falls into its own band while single-space lines leave older text alone.
 * Within such a series pmClear starts the picture, pmOverlay adds a line and pmErase replaces what
 * its text bands held. The helpers fix the factors and colour of a layout, so its steps stay
 * aligned.
 */
#include "screens/page_lines.h"
#include "screens/screens.h"

namespace {

// Screen 2 stacks two layouts: an eleven-line header at 0.07 H, whose lines
// 0 to 2 are the only texts, and an analysis block at 0.05 H whose four
// leading placeholders overlap the header without touching it.
void ShowExodusHeader(ScreenHost& host, const TTextPage& page, TPageMode mode) {
    // The last index takes in the placeholders too; a smaller one would shorten the centred block
    // and move the texts.
    host.ShowPage(page, 10, 0.07f, 0.7f, clGreen, mode);
}

// Each analysis page wipes and rewrites the four text bands of the one before;
// "  " wipes a band and leaves it blank.
void ShowExodusAnalysis(ScreenHost& host, const char* line4, const char* line6, const char* line8,
                        const char* line10) {
    // At a height of 1000 the header's three text lines fill 115 to 325. This block is 475 high
    // and starts at 262, so after four placeholders of 50 its first text starts at 462, clear of
    // the header.
    const TTextPage page = {" ", " ", " ", " ", line4, "", line6, "", line8, "", line10};
    host.ShowPage(page, 10, 0.05f, 0.7f, clGreen, pmErase);
}

void ShowElement(ScreenHost& host, int line, const char* name, TPageMode mode) {
    host.ShowPage(PlaceholdersWith(10, {{line, name}}), 9, 0.08f, 0.5f, clAqua, mode);
}

void ShowDirectiveLine(ScreenHost& host, int line, const char* text, TPageMode mode) {
    // The line must be 0, 2 or 4. A text on 1 or 3 would turn a half-height empty line into a full
    // one and shift the block.
    TTextPage page = {" ", "", " ", "", " "};
    page.at(line) = TPageLine(text);
    host.ShowPage(page, 4, 0.08f, 0.6f, clAqua, mode);
}

}  // namespace

void EmergencyExodusScreen(ScreenHost& host) {
    ShowExodusHeader(host, PlaceholdersWith(11, {{0, "EMERGENCY  OPERATION"}, {1, "EXODUS"}}), pmClear);
    host.Pause(1000);
    ShowExodusHeader(host, PlaceholdersWith(11, {{2, "INDEFINITE  FACTORS"}}), pmOverlay);
    host.Pause(1000);
    ShowExodusAnalysis(host, "1.    MOON  ON  UNKNOWN", "      TRAJECTORY", "  ", "  ");
    host.Pause(3000);
    ShowExodusAnalysis(host, "2.    CONSTANTLY  CHANGING", "      G  FORCES  DUE  TO", "      MOON'S  MOVEMENT",
                       "      AWAY  FROM  EARTH");
    host.Pause(3000);
    ShowExodusAnalysis(host, "3.    INSUFFICIENT  DATA", "      TO  COMPUTE", "      FLIGHT  PLAN", "  ");
    host.Pause(3000);
    // The analysis pages do not reach this header line, so it needs an erasing page of its own.
    ShowExodusHeader(host, PlaceholdersWith(11, {{2, "  "}}), pmErase);  // "INDEFINITE  FACTORS" goes
    ShowExodusAnalysis(host, "ALL  FACTORS  IN  MEMORY  BANK", "RELATING  TO", "OPERATION  EXODUS", "INAPPLICABLE");
    host.Pause(3000);
    ShowExodusAnalysis(host, "INSUFFICIENT  DATA", "AVAILABLE  UNDER  PREVAILING", "CIRCUMSTANCES", "  ");
    host.Pause(3000);
    host.ShowPage({"HUMAN", "", "DECISION", "", "REQUIRED"}, 4, 0.1f, 0.7f, clGreen, pmClear);
    host.Pause(5000);
}

void BlackSunScreen(ScreenHost& host) {
    const TTextPage page = {"UNCONDITIONAL", "", "FORECAST", "", "IT  IS  A", "", "BLACK  SUN", "", "100%  CERTAINTY"};
    host.ShowPage(page, 8, 0.12f, 0.6f, clWhite, pmClear);
    host.Pause(10000);
}

void TerraNovaScreen(ScreenHost& host) {
    host.ShowPage({"***SUBJECT    PLANET***", "", "DESIGNATED    CODENAME", "", " TERRA    NOVA"}, 4, 0.07f, 0.7f,
                  clSilver, pmClear);
    host.Pause(5000);
    // Has the same shape as the page before, so its three text bands wipe exactly the three old
    // ones.
    host.ShowPage({"***RESOURCES***", "", "CAPABLE  OF  SUSTAINING", "", "HUMAN  LIFE"}, 4, 0.07f, 0.7f, clSilver,
                  pmErase);
    host.Pause(5000);
}

void TitaniumScreen(ScreenHost& host) {
    // Elements go on even lines; the odd placeholders between them are full-height gaps.
    ShowElement(host, 0, "MANGANESE  TRICILICATE", pmClear);
    host.Pause(1500);
    ShowElement(host, 2, "MAGNESIUM  PHOSPHATE", pmOverlay);
    host.Pause(1500);
    ShowElement(host, 4, "LITHIUM", pmOverlay);
    host.Pause(1500);
    ShowElement(host, 6, "TITANIUM", pmOverlay);
    host.Pause(1500);
    // The larger type uses another layout, whose band would not line up with the list, so the
    // window is cleared first.
    host.ShowPage({"TITANIUM"}, 0, 0.25f, 0.5f, clAqua, pmClear);
    host.Pause(5000);
}

void DirectiveFourScreen(ScreenHost& host) {
    // The trailing and leading spaces shift the centred words on purpose.
    ShowDirectiveLine(host, 0, "DIRECTIVE    FOUR              ", pmClear);
    host.Pause(1000);
    ShowDirectiveLine(host, 2, "DATA    DENIED ", pmOverlay);
    host.Pause(1000);
    ShowDirectiveLine(host, 4, " REFER  TO    COMMANDER", pmOverlay);
    host.Pause(5000);
}
