// The texts the Linux hosts are given: UTF-8 where it is UTF-8, else code page 1252.
#include <gtest/gtest.h>

#include "text_decoding.h"

namespace {

struct Decoded {
    const char* label;
    std::string bytes;
    std::u32string characters;
};

// gtest finds this through argument-dependent lookup, so it must stay in the namespace of Decoded;
// failures then print the label instead of the struct's bytes.
void PrintTo(const Decoded& row, std::ostream* out) { *out << row.label; }

// A hex escape takes in every hex digit that follows it, so literals are split where a letter such
// as A comes next: "\x93A" would be one escape, not two characters.
const Decoded DecodedTexts[] = {
    {"Ascii", "KELP  YARD", U"KELP  YARD"},
    {"Polish", "\xC5\x81\xC4\x84\xC5\xBB", U"\u0141\u0104\u017B"},
    {"Greek", "\xCE\x9E\xCE\xA8\xCE\xA9", U"\u039E\u03A8\u03A9"},
    {"Cyrillic", "\xD0\x96\xD0\xA9\xD0\xAF", U"\u0416\u0429\u042F"},
    {"ThreeAndFourBytes", "\xE2\x82\xAC\xF0\x9F\x9B\xB0", U"\u20AC\U0001F6F0"},
    {"Cp1252Letters", "\xC4\xD6\xDC", U"\u00C4\u00D6\u00DC"},
    {"Cp1252EuroAndQuotes", "\x80\x93" "A\x94", U"\u20AC\u201CA\u201D"},
    {"CutSequenceAtTheEnd", "A\xC5", U"A\u00C5"},
    {"LeadWithoutContinuation", "\xC5" "A", U"\u00C5A"},
    {"Overlong", "\xC0\xAF", U"\u00C0\u00AF"},
    {"Surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
    {"PastTheLastCharacter", "\xF4\x90\x80\x80", U"\u00F4\u0090\u20AC\u20AC"},
    {"MixedUtf8AndCp1252", "\xC5\x81\xE9", U"\u0141\u00E9"},
};

class TextDecoding : public testing::TestWithParam<Decoded> {};

TEST_P(TextDecoding, ReadsEachSequence) { EXPECT_EQ(DecodeText(GetParam().bytes), GetParam().characters); }

// The labels become parts of test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Texts, TextDecoding, testing::ValuesIn(DecodedTexts),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CharactersLength, NeverCutsACharacterInTwo) {
    const std::string text = "A\xC5\x81" "B\xE2\x82\xAC\xF0\x9F\x8C\x95";  // A Ł B € 🌕
    // The characters take 1, 2, 1, 3 and 4 bytes, which gives the running sums 1, 3, 4, 7 and 11.
    // The last entry asks for six characters of five and gets the whole length.
    const std::size_t expected[] = {0, 1, 3, 4, 7, 11, 11};
    for (std::size_t characters = 0; characters < std::size(expected); ++characters)
        EXPECT_EQ(CharactersLength(text, characters), expected[characters]) << characters << " characters";
}

TEST(CharactersLength, CountsEachByteThatIsNotUtf8AsOneCharacter) {
    // C4 could lead a two-byte sequence, but D6 is no continuation byte, so each counts alone.
    EXPECT_EQ(CharactersLength("\xC4\xD6\xDC", 2), 2u);
    EXPECT_EQ(CharactersLength("A\x80\x80", 2), 2u);
    EXPECT_EQ(CharactersLength("\xE2\x82" "A", 2), 2u);  // a sequence cut short is two bytes of 1252
}

}  // namespace
