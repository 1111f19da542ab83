/*
 * Builds the rows that the parameterised tests load and play, each pairing raw stored values with
 * the screens expected to play and, for some, the band expected on the page. Small builders supply
 * what rows for one key share, so a row states only its label, value and outcome. Labels become
 * gtest test names, so they must be unique and hold no spaces or punctuation. Expected screens are
 * compared with a sorted set, so they are listed in ascending order without repeats.
 */
#include <string>

#include "hostile/hostile_settings.h"

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

const std::vector<int> AllScreens = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// Screens 3 and 11 show Rank, Name and Security.
const std::string RosterAndSecurity = "..X.......X..";

// Fifteen copies of the 15-character "CARE  UNIT  3  " make 225 characters: very wide, yet under
// the 255 limit, so expected back uncut.
std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Yields the 128 bytes 0x80 to 0xFF in order. The counter is an int because an 8-bit one could
// never exceed 0xFF and the loop would not end.
std::string HighAnsi() {
    std::string bytes;
    for (int c = 0x80; c <= 0xFF; ++c) bytes += static_cast<char>(c);
    return bytes;
}

// 10,000 dots with "X" at positions 2, 9 and 5000.
std::string LongModesWithTwoScreens() {
    std::string modes(10000, '.');
    // Indexes count from zero. The X at 4999 lies beyond both the 13 screens and the 255-character
    // cut, so the row expects only screens 2 and 9.
    modes[1] = modes[8] = modes[4999] = 'X';
    return modes;
}

PageBand Drawn(std::string text, TextAlign align) {
    PageBand band;
    band.text = std::move(text);
    band.align = align;
    return band;
}

// The empty shownKey makes ExpectShown return before it looks at the band, so nullopt here does
// not claim that nothing is drawn.
HostileSettings Modes(std::string label, std::string modes, std::vector<int> mayPlay) {
    return {std::move(label), {{"Modes", std::move(modes)}}, std::move(mayPlay), "", std::nullopt};
}

// The roster line is "@L" and nine spaces before the text, cut to 255 in all.
HostileSettings Roster(std::string label, const std::string& key, std::string value, std::string drawn) {
    // The drawn text includes Indent but not the leading "@L", which only sets the alignment. A
    // 300-character rank keeps 255 - 2 - 9 = 244 of its characters. A value of "@R" follows that
    // prefix, so it is expected as plain text.
    return {std::move(label),
            {{"Modes", RosterAndSecurity}, {key, std::move(value)}},
            {3, 11},
            key,
            Drawn(std::move(drawn), TextAlign::Left)};
}

// This value starts its own line, so a leading "@L" or "@R" is expected to set the alignment and
// vanish, leaving a band with empty text. That differs from nullopt, which expects no band at all.
HostileSettings Security(std::string label, std::string value, std::optional<PageBand> drawn) {
    return {std::move(label), {{"Modes", RosterAndSecurity}, {"Security", std::move(value)}}, {3, 11}, "Security",
            std::move(drawn)};
}

// The offline picture draws the location outside the core; its rows check
// that the saver still loads and plays.
HostileSettings Location(std::string label, std::string value) {
    return {std::move(label), {{"Modes", "X"}, {"Location", std::move(value)}}, {1}, "", std::nullopt};
}

const std::string Indent = "         ";

}  // namespace

const std::vector<HostileSettings>& HostileSettingsTable() {
    // Built at the first call, which must come after this file's namespace-scope strings and
    // vector are initialised. In the Modes rows a capital X counts only in the first 13 positions,
    // and a value without one there expects screen 1: ".............X" has its X at position 14
    // and gives {1}.
    static const std::vector<HostileSettings> table = {
        Modes("ModesEmpty", "", {1}),
        Modes("ModesOnlyDots", ".............", {1}),
        Modes("ModesLowerX", "x", {1}),
        Modes("ModesLowerXButTheLast", "xxxxxxxxxxxxX", {13}),
        Modes("ModesTwoAsterisks", "**", {1}),
        Modes("ModesAsteriskThenX", "*X", {2}),
        Modes("ModesSpaceAsterisk", " *", {1}),
        Modes("ModesXOnlyAfterThe13th", ".............X", {1}),
        Modes("ModesScreen1PlusXAfterThe13th", "X............X", {1}),
        Modes("ModesScreen8PlusXAfterThe13th", ".......X.....XX", {8}),
        Modes("ModesTenThousandX", std::string(10000, 'X'), AllScreens),
        Modes("ModesTenThousandDotsThreeX", LongModesWithTwoScreens(), {2, 9}),
        Modes("ModesControlCharacters", "\x01\x02\t\r\x1b" "X\x7f\x08", {6}),
        Modes("ModesHighBytes", HighAnsi(), {1}),
        Modes("ModesHighBytesAroundX", "\xD8X\xF8\xD8\xD8\xD8\xD8\xD8\xD8\xD8\xD8\xD8X", {2, 13}),
        Modes("ModesSpacesBetween", " X X X", {2, 4, 6}),

        Roster("RankEmpty", "Rank", "", Indent),
        Roster("RankOneSpace", "Rank", " ", Indent + " "),
        Roster("RankAmpersand", "Rank", "&", Indent + "&"),
        Roster("RankDoubleAmpersand", "Rank", "&&", Indent + "&&"),
        Roster("RankAt", "Rank", "@", Indent + "@"),
        Roster("RankAtR", "Rank", "@R", Indent + "@R"),
        Roster("RankAtL", "Rank", "@L", Indent + "@L"),
        Roster("Rank255", "Rank", std::string(255, 'R'), Indent + std::string(244, 'R')),
        Roster("Rank300", "Rank", std::string(300, 'R'), Indent + std::string(244, 'R')),
        Roster("RankFarWiderThanTheScreen", "Rank", std::string(200, 'W'), Indent + std::string(200, 'W')),
        Roster("RankHighAnsi", "Rank", "\xC4\xD6\xDC\xDF \xE9\xFF", Indent + "\xC4\xD6\xDC\xDF \xE9\xFF"),
        Roster("NameEmpty", "Name", "", Indent),
        Roster("NameOneSpace", "Name", " ", Indent + " "),
        Roster("NameAtL", "Name", "@L", Indent + "@L"),
        Roster("Name300", "Name", std::string(300, 'N'), Indent + std::string(244, 'N')),
        Roster("NameHighAnsi", "Name", HighAnsi(), Indent + HighAnsi()),

        Security("SecurityEmpty", "", std::nullopt),
        Security("SecurityOneSpace", " ", std::nullopt),
        Security("SecurityAmpersand", "&", Drawn("&", TextAlign::Center)),
        Security("SecurityDoubleAmpersand", "&&", Drawn("&&", TextAlign::Center)),
        Security("SecurityAt", "@", Drawn("@", TextAlign::Left)),
        Security("SecurityAtR", "@R", Drawn("", TextAlign::Right)),
        Security("SecurityAtL", "@L", Drawn("", TextAlign::Left)),
        Security("Security255", std::string(255, 'S'), Drawn(std::string(255, 'S'), TextAlign::Center)),
        Security("Security300", std::string(300, 'S'), Drawn(std::string(255, 'S'), TextAlign::Center)),
        Security("SecurityFarWiderThanTheScreen", Repeated("CARE  UNIT  3  ", 15),
                 Drawn(Repeated("CARE  UNIT  3  ", 15), TextAlign::Center)),
        Security("SecurityHighAnsi", "\xC4RZTE  \xDCNIT", Drawn("\xC4RZTE  \xDCNIT", TextAlign::Center)),

        Location("LocationEmpty", ""),
        Location("LocationOneSpace", " "),
        Location("LocationDoubleAmpersand", "&&"),
        Location("Location300", std::string(300, 'L')),
        Location("LocationHighAnsi", HighAnsi()),

        {"EveryKeyHostileAtOnce",
         {{"Modes", "\xD8*x..X"}, {"Location", ""}, {"Rank", "@R"}, {"Name", "&"}, {"Security", " "}},
         {6},
         "",
         std::nullopt},
    };
    return table;
}
