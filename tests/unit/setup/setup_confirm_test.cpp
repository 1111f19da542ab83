/*
 * Follows the setup dialog's data from the stored profile through TOptions to the edit fields and
 * back on OK. MemoryProfile stands in for the real store and counts its writes, so the tests see
 * exactly what ConfirmSetup saves. The location presets are checked too, as the option defaults
 * are taken from the same wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "memory_profile.h"
#include "setup/location_presets.h"
#include "setup/setup_confirm.h"

namespace {

class ConfirmSetupTest : public ::testing::Test {
protected:
    MemoryProfile profile;
    // Built from the profile, so profile has to be declared first.
    TOptions options{profile};
};

TEST_F(ConfirmSetupTest, FieldsStartFromTheOptions) {
    profile.Set("Location", " moon ");
    profile.Set("Rank", "");
    // The fixture's options were read before the two Set calls, so a fresh object is needed to see
    // them. A stored empty Rank stays empty, while the unset Name and Security get their defaults.
    TOptions loaded(profile);
    const SetupTexts texts = TextsFromOptions(loaded);
    EXPECT_EQ(texts.Location, " moon ");
    EXPECT_EQ(texts.Rank, "");
    EXPECT_EQ(texts.Name, "ORIN  TALVESK");
    EXPECT_EQ(texts.Security, "CARE  UNIT  3");
}

TEST_F(ConfirmSetupTest, SavesTextsExactlyAsTyped) {
    const std::string longName(300, 'n');
    ScreenChecks checks{};
    checks[3] = true;
    ConfirmSetup(options, checks, {"  launch pad  ", "", longName, "Not A Preset\t"});

    EXPECT_EQ(profile.Get("Modes"), "...X.........");
    EXPECT_EQ(profile.Get("Location"), "  launch pad  ");
    EXPECT_EQ(profile.Get("Rank"), "");
    EXPECT_EQ(profile.Get("Name"), longName);
    EXPECT_EQ(profile.Get("Security"), "Not A Preset\t");
    // One write for the modes and one for each of the four texts; loading the options added none.
    EXPECT_EQ(profile.writes, 5);
    EXPECT_EQ(options.Name, longName);
}

TEST_F(ConfirmSetupTest, NoBoxCheckedSavesScreenOne) {
    ConfirmSetup(options, ScreenChecks{}, TextsFromOptions(options));
    EXPECT_EQ(profile.Get("Modes"), "X............");
    EXPECT_EQ(profile.Get("Location"), "COMMAND  CENTER");
}

TEST_F(ConfirmSetupTest, StarIsWrittenBackAsThirteenX) {
    profile.Set("Modes", "*");
    // Loading turns the star into thirteen X, as ChecksFromModes alone would leave every box
    // unchecked.
    TOptions loaded(profile);
    ConfirmSetup(loaded, ChecksFromModes(loaded.Modes), TextsFromOptions(loaded));
    EXPECT_EQ(profile.Get("Modes"), "XXXXXXXXXXXXX");
}

TEST_F(ConfirmSetupTest, SingleScreenIsNotRecomputed) {
    // SingleScreen has to start out false, or the last check would not show that saving a single
    // screen leaves it alone.
    ASSERT_FALSE(options.SingleScreen);
    ScreenChecks one{};
    one[4] = true;
    ConfirmSetup(options, one, TextsFromOptions(options));
    EXPECT_EQ(options.Modes, "....X........");
    EXPECT_FALSE(options.SingleScreen);
}

TEST(LocationPresets, TenPlacesWithTwoBlanksBetweenWords) {
    const std::array<std::string, 10> expected = {
        "COMMAND  CENTER", "MAIN  MISSION",    "MEDICAL  CENTER",  "CARE  UNIT  3",
        "EAGLE  1",        "LAUNCH  PAD  1",   "TRAVEL  TUBE",     "WEAPONS  SECTION",
        "LIVING  QUARTERS", "COMMLOCK"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(LocationPresets[i], expected[i]) << i;
}

// Ties the defaults to positions in the list, so reordering the presets fails here as well.
TEST(LocationPresets, DefaultLocationsAreTheFirstAndFourth) {
    MemoryProfile profile;
    TOptions options(profile);
    EXPECT_EQ(options.Location, LocationPresets[0]);
    EXPECT_EQ(options.Security, LocationPresets[3]);
}

}  // namespace
