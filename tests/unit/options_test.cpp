/*
 * Checks how options load from a profile, how the stored screen selection is interpreted, and what
 * a save writes back. Constructing TOptions does the loading, so a test stores its values in the
 * in-memory profile first. Values put there with Set or straight into the map bypass WriteString,
 * so the write counter sees only what the options themselves write.
 */
#include <gtest/gtest.h>

#include "memory_profile.h"
#include "opts.h"

namespace {

TEST(Options, MissingSectionGivesDefaults) {
    MemoryProfile profile;
    TOptions options(profile);
    EXPECT_EQ(options.Modes, "XXXXXXXXXXXXX");
    EXPECT_FALSE(options.SingleScreen);
    EXPECT_EQ(options.Location, "COMMAND  CENTER");
    EXPECT_EQ(options.Rank, "TECHNICIAN");
    EXPECT_EQ(options.Name, "ORIN  TALVESK");
    EXPECT_EQ(options.Security, "CARE  UNIT  3");
    EXPECT_EQ(profile.writes, 0) << "loading must not write";
}

// The flag and the enabled list follow different rules. The flag is true when the whole value
// holds exactly one capital X, even past position 13, while a screen is enabled only by an X at
// its own position. So ".............X" is single with no screen enabled, and "X............X"
// enables only screen 1 yet is not single.
struct ModesCase {
    std::string stored;
    std::string modes;          // Modes after Load
    bool singleScreen;
    std::vector<int> enabled;   // screens 1..13 that are enabled
};

class ModesRule : public ::testing::TestWithParam<ModesCase> {};

TEST_P(ModesRule, LoadsSelection) {
    MemoryProfile profile;
    profile.Set("Modes", GetParam().stored);
    TOptions options(profile);
    EXPECT_EQ(options.Modes, GetParam().modes);
    EXPECT_EQ(options.SingleScreen, GetParam().singleScreen);
    std::vector<int> enabled;
    for (int screen = 1; screen <= ScreenCount; ++screen)
        if (options.ScreenEnabled(screen)) enabled.push_back(screen);
    EXPECT_EQ(enabled, GetParam().enabled);
}

// Only the exact value "*" expands to thirteen X; " *" and "**" stay as stored and enable nothing.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, ModesRule,
    ::testing::Values(
        ModesCase{"*", "XXXXXXXXXXXXX", false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        ModesCase{"**", "**", false, {}},
        ModesCase{" *", " *", false, {}},
        ModesCase{"....X........", "....X........", true, {5}},
        ModesCase{"X", "X", true, {1}},
        ModesCase{"x............", "x............", false, {}},
        ModesCase{"X............X", "X............X", false, {1}},
        ModesCase{".............X", ".............X", true, {}},
        ModesCase{"", "", false, {}},
        ModesCase{"X..X.........", "X..X.........", false, {1, 4}},
        ModesCase{"XX", "XX", false, {1, 2}}));

// A key stored empty differs from a missing one: only the missing key gets the default.
TEST(Options, EmptyValueIsNotTheDefault) {
    MemoryProfile profile;
    for (const char* key : {"Location", "Rank", "Name", "Security"}) profile.Set(key, "");
    TOptions options(profile);
    EXPECT_EQ(options.Location, "");
    EXPECT_EQ(options.Rank, "");
    EXPECT_EQ(options.Name, "");
    EXPECT_EQ(options.Security, "");
}

TEST(Options, LongValuesArriveCutTo255) {
    MemoryProfile profile;
    const std::string longText(300, 'Q');
    for (const char* key : {"Modes", "Location", "Rank", "Name", "Security"}) profile.Set(key, longText);
    TOptions options(profile);
    // MemoryProfile keeps bufferSize - 1 characters, so 300 cut to 255 shows that the options ask
    // for a buffer of 256.
    for (const std::string* field : {&options.Modes, &options.Location, &options.Rank, &options.Name, &options.Security})
        EXPECT_EQ(*field, std::string(255, 'Q'));
}

// A profile that keeps UTF-8: it cuts to 255 characters, and the options
// keep all their bytes.
class Utf8Profile : public MemoryProfile {
public:
    std::string ReadString(const std::string&, const std::string& key, const std::string& defaultValue,
                           std::size_t bufferSize) override {
        // The stored text only marks the key as present; its content is ignored.
        auto found = values.find({"OrvaneKestrune", key});
        if (found == values.end()) return defaultValue;
        std::string cut;
        // Comparing i + 1 avoids bufferSize - 1, which would wrap round to a huge count for a size
        // of 0.
        for (std::size_t i = 0; i + 1 < bufferSize; ++i) cut += "\xD0\x96";  // a Cyrillic letter
        return cut;
    }
};

TEST(Options, KeepWhatTheProfileGivesWhateverItsBytes) {
    Utf8Profile profile;
    for (const char* key : {"Location", "Rank", "Name", "Security"}) profile.Set(key, "stored");
    TOptions options(profile);
    for (const std::string* field : {&options.Location, &options.Rank, &options.Name, &options.Security})
        EXPECT_EQ(field->size(), 2u * 255u);
}

TEST(Options, TextsAreTakenAsStored) {
    MemoryProfile profile;
    profile.Set("Location", "  lower case  ");
    profile.Set("Name", "&@R");
    TOptions options(profile);
    EXPECT_EQ(options.Location, "  lower case  ");
    EXPECT_EQ(options.Name, "&@R");
}

TEST(Options, SaveWritesFiveKeysAndKeepsOthers) {
    MemoryProfile profile;
    profile.Set("Modes", "*");
    profile.Set("Other", "kept");
    profile.values[{"Elsewhere", "Modes"}] = "untouched";
    TOptions options(profile);
    options.Rank = "";
    options.Save();
    EXPECT_EQ(profile.Get("Modes"), "XXXXXXXXXXXXX") << "a loaded \"*\" is written back expanded";
    EXPECT_EQ(profile.Get("Location"), "COMMAND  CENTER");
    EXPECT_EQ(profile.Get("Rank"), "");
    EXPECT_EQ(profile.Get("Name"), "ORIN  TALVESK");
    EXPECT_EQ(profile.Get("Security"), "CARE  UNIT  3");
    EXPECT_EQ(profile.Get("Other"), "kept");
    EXPECT_EQ((profile.values[{"Elsewhere", "Modes"}]), "untouched");
    EXPECT_EQ(profile.writes, 5);

    // Loading again tells a stored empty value from an absent key, which would bring back
    // "TECHNICIAN".
    TOptions reloaded(profile);
    EXPECT_EQ(reloaded.Rank, "") << "an empty value stays empty after a save";
}

TEST(Options, SaveLeavesSingleScreenAlone) {
    MemoryProfile profile;
    TOptions options(profile);
    // A stored value with one X would load as single, but the flag is set at load, and neither
    // this assignment nor the save updates it.
    options.Modes = "X............";
    options.Save();
    EXPECT_FALSE(options.SingleScreen);
}

TEST(ScreenNames, ThirteenCaptionsInScreenOrder) {
    // The array counts from zero, so index 4 holds the caption of screen 5.
    EXPECT_STREQ(ScreenNames[0], "Offline Screen (Season Two)");
    EXPECT_STREQ(ScreenNames[4], "Red Alert (Both Seasons)");
    EXPECT_STREQ(ScreenNames[12], "Directive Four (The Metamorph)");
    for (const char* caption : ScreenNames) EXPECT_NE(std::string(caption).find(" ("), std::string::npos) << caption;
}

}  // namespace
