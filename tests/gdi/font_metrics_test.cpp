#include <cstdlib>
#include <string>
#include <vector>

#include "dib_surface.h"
#include "gdi_tests.h"
#include "page_font.h"
#include "page_surface.h"

namespace {

struct SelectedFont {
    std::string face;    // what GetTextFace reports: the name asked for, for a substitute
    std::string family;  // the font file's own family; empty for a bitmap font
    TEXTMETRICA metrics{};
};

SelectedFont Select(HDC dc, HFONT font) {
    HGDIOBJ previous = SelectObject(dc, font);
    SelectedFont selected;
    char face[LF_FACESIZE] = "";
    GetTextFaceA(dc, LF_FACESIZE, face);
    selected.face = face;
    GetTextMetricsA(dc, &selected.metrics);
    if (const UINT size = GetOutlineTextMetricsA(dc, 0, nullptr)) {
        std::vector<char> buffer(size);
        auto* outline = reinterpret_cast<OUTLINETEXTMETRICA*>(buffer.data());
        GetOutlineTextMetricsA(dc, size, outline);
        selected.family = buffer.data() + reinterpret_cast<UINT_PTR>(outline->otmpFamilyName);
    }
    SelectObject(dc, previous);
    return selected;
}

HFONT CreateFace(const char* face, int height, int weight) {
    LOGFONTA description{};
    description.lfHeight = height;
    description.lfWeight = weight;
    lstrcpynA(description.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectA(&description);
}

bool IsTrueType(const TEXTMETRICA& metrics) { return (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0; }
// The flag's name says the opposite of its meaning: set means a variable pitch.
bool IsFixedPitch(const TEXTMETRICA& metrics) { return (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0; }

}  // namespace

void FacesHaveTheWindowsMetrics(TChecks& checks) {
    // tmAveCharWidth as Windows reports it: bold Arial at cell height 100 is
    // 43 (Liberation Sans's own average would give 54); Courier New at -13 is
    // 8; MS Sans Serif at -11 is the 8-point bitmap face, 5 on average.
    struct Case {
        const char* face;
        int height;
        int weight;
        const char* family;
        bool trueType;
        bool fixedPitch;
        int averageWidth;
    };
    const Case cases[] = {
        {"Arial", 100, FW_BOLD, "Orvane Sans", true, false, 43},
        {"Courier New", -13, FW_BOLD, "Liberation Mono", true, true, 8},
        {"Courier New", -13, FW_NORMAL, "Liberation Mono", true, true, 8},
        {"MS Sans Serif", -11, FW_NORMAL, "", false, false, 5},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        HFONT font = CreateFace(c.face, c.height, c.weight);
        const SelectedFont selected = Select(dc, font);
        DeleteObject(font);
        const TEXTMETRICA& m = selected.metrics;
        const std::string at = Describe(c.face, " ", c.height, " weight ", c.weight, ": face ", selected.face,
                                        ", family '", selected.family, "', average ", m.tmAveCharWidth);
        CHECK(checks, selected.face == c.face, at);
        CHECK(checks, selected.family == c.family, at);
        CHECK(checks, IsTrueType(m) == c.trueType, at);
        CHECK(checks, IsFixedPitch(m) == c.fixedPitch, at);
        CHECK(checks, m.tmAveCharWidth == c.averageWidth, at);
    }
    DeleteDC(dc);
}

void StretchedLineHasArialsWidth(TChecks& checks) {
    // "HUMAN  LIFE" in bold Arial: advance widths H U A N 1479, M 1706, space
    // and I 569, L F 1251, E 1366, together 13197 units. At cell height 100
    // (ascent 1854 + descent 434 = 2288 units) one unit is 100/2288 px, and
    // lfWidth 60 stretches by 60/43: 804.8 px, less a little where each glyph
    // is rounded to whole pixels. The ink leaves out H's left side bearing (137)
    // and E's right one (80): 12980 units, 791.6 px. With Liberation's own
    // average (54) the same line would be 641 px wide, its ink 630 px.
    constexpr char Text[] = "HUMAN  LIFE";
    constexpr double Extent = 804.8;
    constexpr double Ink = 791.6;
    constexpr double Slack = 6;

    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateBoldArial(100, 60);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, Text, lstrlenA(Text), &extent);
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    CHECK(checks, std::abs(extent.cx - Extent) <= Slack, Describe("extent ", extent.cx, " px"));

    // The page: at 1024 x 768, 0.13 H is a cell of 100 px and 0.6 of it a width of 60.
    TDibSurface surface(1024, 768);
    surface.Fill(clBlack);
    const bool terminating = false;
    TPageSurface(surface.Dc(), surface.Width(), surface.Height(), terminating)
        .ShowPage({Text}, 0, 0.13f, 0.6f, clAqua, pmOverlay);
    const TPixels pixels = surface.Pixels();
    const std::optional<Area> ink = pixels.Bounds(pixels.Whole(), IsNot(clBlack));
    CHECK(checks, ink.has_value(), "no ink");
    if (!ink) return;
    CHECK(checks, std::abs(ink->Width() - Ink) <= Slack,
          Describe("ink ", Describe(*ink), ", ", ink->Width(), " px wide"));
    CHECK(checks, ink->Height() >= 60 && ink->Height() <= 70, Describe("ink ", Describe(*ink)));
}
