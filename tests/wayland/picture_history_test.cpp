// The keys by which the Wayland host knows a picture that comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_history.h"

namespace {

using Picture = PictureHistory::Picture;

// Draws a step as the saver does: the picture its key names if there is
// one, else a new number.
Picture Draw(PictureHistory& history, const std::string& step, bool keepPicture) {
    const std::string key = history.KeyAfter(step, keepPicture);
    Picture picture = key.empty() ? PictureHistory::Unknown : history.Of(key);
    if (picture == PictureHistory::Unknown) picture = history.NewPicture();
    history.Became(step, keepPicture, picture);
    return picture;
}

// A clear, then a page in two colours over it by turns: the third pass
// (grey over red over grey) is new, from the fourth on each pass is the one
// two before.
TEST(PictureHistory, PhasesThatAlternateComeBackAfterThreePasses) {
    PictureHistory history;
    const Picture black = Draw(history, "clear", false);
    std::vector<Picture> passes;
    for (int pass = 1; pass <= 8; ++pass) passes.push_back(Draw(history, pass % 2 ? "red" : "grey", true));
    EXPECT_NE(passes[0], black);
    EXPECT_NE(passes[2], passes[0]) << "red over grey is not red over black";
    for (std::size_t pass = 3; pass < passes.size(); ++pass) EXPECT_EQ(passes[pass], passes[pass - 2]) << pass;
    EXPECT_NE(passes[1], passes[2]);
    EXPECT_EQ(Draw(history, "clear", false), black) << "a clear covers what was there";
}

// One row per way the key of the picture a step gives is lost or kept.
TEST(PictureHistory, KeysAfterSteps) {
    struct Case {
        const char* label;
        void (*before)(PictureHistory&);
        bool keepPicture;
        bool known;
    };
    const Case cases[] = {
        {"nothing drawn yet, a step over it", [](PictureHistory&) {}, true, false},
        {"nothing drawn yet, a clear", [](PictureHistory&) {}, false, true},
        {"after a clear", [](PictureHistory& h) { Draw(h, "clear", false); }, true, true},
        {"a step not drawn",
         [](PictureHistory& h) {
             Draw(h, "clear", false);
             h.Lose();
         },
         true, false},
        {"the size changed",
         [](PictureHistory& h) {
             Draw(h, "clear", false);
             h.Forget();
         },
         true, false},
        {"too many steps since the clear",
         [](PictureHistory& h) {
             Draw(h, "clear", false);
             for (std::size_t i = 0; i < PictureHistory::MaxSteps; ++i) Draw(h, "line " + std::to_string(i), true);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PictureHistory history;
        c.before(history);
        EXPECT_EQ(!history.KeyAfter("page", c.keepPicture).empty(), c.known);
    }
}

// The same steps in another order are another picture; a step drawn again
// moves to the end.
TEST(PictureHistory, TheOrderOfTheLastDrawingsCounts) {
    PictureHistory history;
    Draw(history, "clear", false);
    Draw(history, "a", true);
    const Picture ab = Draw(history, "b", true);
    const Picture ba = Draw(history, "a", true);
    EXPECT_NE(ab, ba);
    EXPECT_EQ(Draw(history, "b", true), ab);
    EXPECT_EQ(history.GivenBy("b").count(ab), 1u);
    EXPECT_TRUE(history.GivenBy("c").empty());
}

// Screens that never repeat (a clock) keep at most MaxPictures keys: the
// old ones go, and new pictures still get new numbers.
TEST(PictureHistory, KeysAreBounded) {
    PictureHistory history;
    const Picture first = Draw(history, "second 0", false);
    for (std::size_t i = 1; i <= PictureHistory::MaxPictures; ++i) Draw(history, "second " + std::to_string(i), false);
    EXPECT_EQ(history.Of(history.KeyAfter("second 0", false)), PictureHistory::Unknown);
    EXPECT_GT(Draw(history, "second 0", false), first);
}

}  // namespace
