/*
 * Reads bytes from left to right: at each position Utf8Sequence looks for a whole multi-byte
 * sequence, and where there is none a single byte goes through the code page. DecodeText and
 * CharactersLength step by this same rule, so a change to one must be made to the other, or cuts
 * would fall inside characters. Malformed input is not an error: its bytes are read singly.
 */
#include "text_decoding.h"

namespace {

// Code page 1252 bytes 0x80..0x9F; the five it leaves undefined map to themselves.
const char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence of more than one byte at
// the position and its character, or 0 when none starts there (overlong
// forms, surrogates and characters past U+10FFFF are not UTF-8).
std::size_t Utf8Sequence(const std::string& text, std::size_t at, char32_t& character) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t lowest = 0;
    // C0 and C1 could only start overlong forms, and F5 and up would pass U+10FFFF. ASCII also
    // ends in 0 here and is read as a single byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80, character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800, character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000, character = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop reads ahead; a sequence cut off by the text's end is read byte by
    // byte.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!Continuation(byte)) return 0;
        // E2 82 AC goes 0x2, 0x82, 0x20AC.
        character = (character << 6) | (byte & 0x3F);
    }
    // E0 80 80 gives 0, below 0x800, so it is refused.
    if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? Cp1252High[byte - 0x80] : byte;
}

std::u32string DecodeText(const std::string& bytes) {
    std::u32string characters;
    // No character takes less than one byte, so this is room enough.
    characters.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t character = 0;
        if (const std::size_t length = Utf8Sequence(bytes, at, character); length > 0) {
            characters.push_back(character);
            at += length;
        } else {
            characters.push_back(Cp1252ToUnicode(static_cast<unsigned char>(bytes[at++])));
        }
    }
    return characters;
}

std::size_t CharactersLength(const std::string& text, std::size_t characters) {
    std::size_t at = 0;
    // Asking for more characters than there are gives the whole length; two characters of "aéb" in
    // UTF-8 give 1 + 2 = 3.
    for (; at < text.size() && characters > 0; --characters) {
        char32_t character = 0;
        const std::size_t length = Utf8Sequence(text, at, character);
        at += length > 0 ? length : 1;
    }
    return at;
}
