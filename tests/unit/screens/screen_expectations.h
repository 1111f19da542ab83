#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "page.h"
#include "recording_host.h"

// What a recorded page should be, and where its text bands fall on a
// 1024 x 768 window, with the numbers worked out by hand.
namespace screen_expectations {

using Event = RecordingHost::Event;
using Call = RecordingHost::Call;

const std::string P = " ";   // placeholder
const std::string E = "";    // empty line
const std::string B = "  ";  // blank text line

struct Band {
    int top;
    int bottom;
    std::string text;
    TextAlign align = TextAlign::Center;
    bool operator==(const Band& o) const {
        return top == o.top && bottom == o.bottom && text == o.text && align == o.align;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Band& band) {
    return out << band.top << "-" << band.bottom << " \"" << band.text << "\" align "
               << static_cast<int>(band.align);
}

struct ExpectedPage {
    long long time;
    std::vector<std::string> lines;  // LastIndex is the last of them
    float heightFactor;
    float widthFactor;
    TColor color;
    TPageMode mode;
    std::vector<Band> bands;
};

inline std::vector<std::string> Texts(const TTextPage& page) {
    std::vector<std::string> texts;
    for (const TPageLine& line : page) texts.push_back(line.Text());
    return texts;
}

inline std::vector<Band> BandsAt1024x768(const Event& page) {
    const PageLayout layout = LayoutPage(page.lines, page.lastIndex, page.heightFactor, page.widthFactor,
                                         page.mode, 1024, 768);
    std::vector<Band> bands;
    for (const PageBand& band : layout.bands) bands.push_back({band.top, band.bottom, band.text, band.align});
    return bands;
}

inline void ExpectPage(const Event& page, const ExpectedPage& expected) {
    ASSERT_EQ(page.call, Call::Page);
    EXPECT_EQ(page.time, expected.time);
    EXPECT_EQ(Texts(page.lines), expected.lines);
    EXPECT_EQ(page.lastIndex, static_cast<int>(expected.lines.size()) - 1);
    EXPECT_EQ(page.heightFactor, expected.heightFactor);
    EXPECT_EQ(page.widthFactor, expected.widthFactor);
    EXPECT_EQ(page.color, expected.color);
    EXPECT_EQ(page.mode, expected.mode);
    EXPECT_EQ(BandsAt1024x768(page), expected.bands);
    EXPECT_EQ(page.fontsAliveWhileDrawing, 1);
}

inline void ExpectPages(const std::vector<Event>& pages, const std::vector<ExpectedPage>& expected) {
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i) + " at " + std::to_string(expected[i].time) + " ms");
        ExpectPage(pages[i], expected[i]);
    }
}

// The lengths of the waits that really waited, in order.
inline std::vector<int> Waits(const RecordingHost& host) {
    std::vector<int> waits;
    for (const Event& e : host.EventsOf(Call::Pause))
        if (e.waited > 0) waits.push_back(e.requested);
    return waits;
}

// Which screen drew this run of events, told by its first drawing.
inline int ScreenOf(const std::vector<Event>& run) {
    static const std::vector<std::pair<int, std::string>> firstPageLines = {
        {2, "EMERGENCY  OPERATION"},       {3, "@L         LIFE  FUNCTIONS"},
        {4, "EVACUATE"},                   {5, "RED"},
        {6, "CHANGE"},                     {7, "LUNAR  TIME"},
        {8, "UNCONDITIONAL"},              {9, "***SUBJECT    PLANET***"},
        {10, "EMERGENCY"},                 {11, "SECURITY"},
        {12, "MANGANESE  TRICILICATE"},    {13, "DIRECTIVE    FOUR              "},
    };
    for (const Event& e : run) {
        if (e.call == Call::Offline) return 1;
        if (e.call != Call::Page) continue;
        for (const auto& [screen, line] : firstPageLines)
            for (const TPageLine& drawn : e.lines)
                if (drawn.Text() == line) return screen;
        return 0;
    }
    return 0;
}

// The screens that played, one per pump of the scheduler; a screen with no
// pump after it (the loop must never end that way) is reported as -1.
inline std::vector<int> ScreensPlayed(const RecordingHost& host) {
    std::vector<int> played;
    std::vector<Event> run;
    for (const Event& e : host.Events()) {
        if (e.call == Call::ProcessMessages) {
            played.push_back(ScreenOf(run));
            run.clear();
        } else {
            run.push_back(e);
        }
    }
    if (!run.empty()) played.push_back(-1);
    return played;
}

}  // namespace screen_expectations

// Every test of a screen also checks that no font or picture outlived its call.
class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(host.LiveFonts(), 0);
        EXPECT_EQ(host.LivePictures(), 0);
        EXPECT_EQ(host.FontsMade(), static_cast<int>(host.EventsOf(RecordingHost::Call::Page).size()));
        for (const auto& pause : host.EventsOf(RecordingHost::Call::Pause)) EXPECT_NE(pause.requested, 0);
    }

    RecordingHost host;
};
