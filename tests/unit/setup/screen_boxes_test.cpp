/*
 * Covers the text rules behind the thirteen check boxes: how a screen name becomes a caption, how
 * the stored modes string sets the boxes, and how the boxes become a modes string again. Pattern
 * and FromPattern translate between ScreenChecks and strings of '0' and '1', so the tables can be
 * read box by box. The two directions are not exact inverses, since storing normalises what was
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "setup/screen_boxes.h"

namespace {

struct CaptionCase {
    std::string name;
    std::string shown;
};

class CaptionRule : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionRule, CapitalsBeforeTheFirstBracket) {
    EXPECT_EQ(ScreenBoxCaption(GetParam().name), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionRule,
    ::testing::Values(CaptionCase{"Offline Screen (Season Two)", "OFFLINE SCREEN (Season Two)"},
                      CaptionCase{"Change of Horizon (Brian The Brain)", "CHANGE OF HORIZON (Brian The Brain)"},
                      CaptionCase{"Lunar time", "Lunar time"},            // no bracket: not in capitals
                      CaptionCase{"", ""},
                      CaptionCase{"(all of it) stays", "(all of it) stays"},
                      CaptionCase{"a (b (c) d) e", "A (b (c) d) e"},      // the first bracket counts
                      CaptionCase{"x1-y\xe9z (q)", "X1-Y\xe9Z (q)"},      // only a..z change
                      CaptionCase{"ABC(def)", "ABC(def)"}));

// The limit counts from the bracket, which is included: 1 + 298 + 1 makes exactly 300 and stays
// whole, while the added "tail" is dropped.
TEST(CaptionRule, RestIsCutToThreeHundredCharacters) {
    const std::string rest300 = "(" + std::string(298, 'r') + ")";
    EXPECT_EQ(ScreenBoxCaption("ab " + rest300), "AB " + rest300);
    EXPECT_EQ(ScreenBoxCaption("ab " + rest300 + "tail"), "AB " + rest300);
    // The part before the bracket is never cut.
    const std::string longHead(400, 'h');
    EXPECT_EQ(ScreenBoxCaption(longHead + "(x)"), std::string(400, 'H') + "(x)");
    // Without a bracket nothing is cut either.
    EXPECT_EQ(ScreenBoxCaption(std::string(500, 'n')), std::string(500, 'n'));
}

struct ChecksCase {
    std::string modes;
    std::string checked;  // one character per box: '1' checked, '0' not
};

std::string Pattern(const ScreenChecks& checks) {
    std::string pattern;
    for (bool checked : checks) pattern += checked ? '1' : '0';
    return pattern;
}

class StartingChecks : public ::testing::TestWithParam<ChecksCase> {};

TEST_P(StartingChecks, UpperCaseXChecksItsBox) {
    EXPECT_EQ(Pattern(ChecksFromModes(GetParam().modes)), GetParam().checked);
}

// Only a capital X counts, and every other character, blanks included, just takes up its place:
// "X-X?X X" checks boxes 1, 3, 5 and 7. The star has no special meaning at this level; it is
// expanded when the options are loaded.
INSTANTIATE_TEST_SUITE_P(
    StoredModes, StartingChecks,
    ::testing::Values(ChecksCase{"XXXXXXXXXXXXX", "1111111111111"},
                      ChecksCase{"X..X", "1001000000000"},               // shorter: the rest unchecked
                      ChecksCase{"x............", "0000000000000"},      // lower case x
                      ChecksCase{"............XX", "0000000000001"},     // the 14th is not shown
                      ChecksCase{"", "0000000000000"},
                      ChecksCase{"*", "0000000000000"},
                      ChecksCase{"X-X?X X", "1010101000000"}));

struct ModesCase {
    std::string checked;
    std::string modes;
};

// at() throws on a pattern that is too short, so a row needs a digit for every box.
ScreenChecks FromPattern(const std::string& pattern) {
    ScreenChecks checks{};
    for (std::size_t i = 0; i < checks.size(); ++i) checks[i] = pattern.at(i) == '1';
    return checks;
}

class ConfirmedModes : public ::testing::TestWithParam<ModesCase> {};

TEST_P(ConfirmedModes, ThirteenCharacters) {
    EXPECT_EQ(ModesFromChecks(FromPattern(GetParam().checked)), GetParam().modes);
}

// The first row is the exception to one character per box: with nothing checked the result still
// selects screen 1, so a saved string never has all screens off.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ConfirmedModes,
    ::testing::Values(ModesCase{"0000000000000", "X............"},  // none: screen 1 alone
                      ModesCase{"1111111111111", "XXXXXXXXXXXXX"},
                      ModesCase{"1001000000000", "X..X........."},
                      ModesCase{"0000000000001", "............X"},
                      ModesCase{"0100000000000", ".X..........."}));

TEST(ConfirmedModes, LongStoredModesComesBackAsThirteen) {
    // The stored string has 15 characters. The X in place 13 survives, and the two after it are
    // lost on the way through the checks.
    EXPECT_EQ(ModesFromChecks(ChecksFromModes("X...........XXX")), "X...........X");
    // A lower case x checks nothing, and the empty selection then falls back to screen 1.
    EXPECT_EQ(ModesFromChecks(ChecksFromModes("x")), "X............");
}

}  // namespace
