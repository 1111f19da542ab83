/*
 * Reads the file version from raw version-resource bytes and turns it into a caption.
 * FixedFileVersion checks length, key and signature in turn before it takes the four numbers, and
 * gives nothing as soon as one check fails. VersionCaption accepts that empty result, so the two
 * can be chained directly.
 */
#include "setup/file_version.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::u16string_view VersionInfoKey = u"VS_VERSION_INFO";
constexpr std::uint32_t FixedInfoSignature = 0xFEEF04BD;
constexpr std::size_t FixedInfoSize = 52;  // thirteen 32-bit fields
constexpr std::size_t HeaderSize = 6;      // length, value length, type

// Put together byte by byte, low byte first, so neither the alignment of the data nor the byte
// order of the host matters.
std::uint16_t Word(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }

std::uint32_t DoubleWord(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(Word(at)) | static_cast<std::uint32_t>(Word(at + 2)) << 16;
}

std::size_t AlignedToFour(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// The block's key follows its header: UTF-16, little-endian, zero-terminated.
bool KeyIs(const std::uint8_t* data, std::size_t size, std::u16string_view key) {
    if (HeaderSize + 2 * (key.size() + 1) > size) return false;
    // The loop runs one step past the key to compare the terminating zero too; a longer key that
    // merely starts with this one is refused.
    for (std::size_t i = 0; i <= key.size(); ++i) {
        const char16_t expected = i < key.size() ? key[i] : u'\0';
        if (Word(data + HeaderSize + 2 * i) != expected) return false;
    }
    return true;
}

}  // namespace

std::optional<FileVersion> FixedFileVersion(const std::uint8_t* data, std::size_t size) {
    if (!data || size < HeaderSize) return std::nullopt;
    // The smaller of the two sizes bounds the later checks, so a block that states more than the
    // buffer holds is not read past its end.
    size = std::min<std::size_t>(size, Word(data));  // the block's own length
    const std::size_t valueLength = Word(data + 2);
    if (valueLength < FixedInfoSize || !KeyIs(data, size, VersionInfoKey)) return std::nullopt;
    // The fixed information starts on a four-byte boundary: 6 + 2 * 16 = 38, rounded up to 40. A
    // block therefore needs at least 92 bytes.
    const std::size_t fixed = AlignedToFour(HeaderSize + 2 * (VersionInfoKey.size() + 1));
    if (fixed + FixedInfoSize > size || DoubleWord(data + fixed) != FixedInfoSignature) return std::nullopt;
    // Each 32-bit half packs two numbers, the upper 16 bits first: 0x00010002 is major 1, minor 2.
    const std::uint32_t high = DoubleWord(data + fixed + 8);
    const std::uint32_t low = DoubleWord(data + fixed + 12);
    return FileVersion{static_cast<int>(high >> 16), static_cast<int>(high & 0xFFFF), static_cast<int>(low >> 16),
                       static_cast<int>(low & 0xFFFF)};
}

std::string VersionCaption(const std::optional<FileVersion>& version) {
    if (!version) return "Version unknown";
    std::string text = "Version " + std::to_string(version->Major) + "." + std::to_string(version->Minor) + "." +
                       std::to_string(version->Patch);
    if (version->Build != 0) text += "." + std::to_string(version->Build);
    return text;
}
