/*
 * Feeds hand-made version resources to FixedFileVersion and checks the optional FileVersion that
 * comes back, then checks the caption text made from such a value. WindresBlock is the one good
 * sample. The tests cut it, change single bytes of a copy or pass a smaller size, so each failure
 * case differs from the good one in one respect. Parse only spares them passing pointer and size
 * apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "setup/file_version.h"

namespace {

// The version resource that windres makes of FILEVERSION 2,7,13,4 and
// PRODUCTVERSION 9,8,6,5 with one VarFileInfo block: key "VS_VERSION_INFO",
// fixed file information at offset 40, the children after it.
const std::vector<std::uint8_t> WindresBlock = {
    0xa0, 0x00, 0x34, 0x00, 0x00, 0x00, 0x56, 0x00, 0x53, 0x00, 0x5f, 0x00, 0x56, 0x00, 0x45, 0x00, 0x52, 0x00,
    0x53, 0x00, 0x49, 0x00, 0x4f, 0x00, 0x4e, 0x00, 0x5f, 0x00, 0x49, 0x00, 0x4e, 0x00, 0x46, 0x00, 0x4f, 0x00,
    0x00, 0x00, 0x00, 0x00, 0xbd, 0x04, 0xef, 0xfe, 0x00, 0x00, 0x01, 0x00, 0x07, 0x00, 0x02, 0x00, 0x04, 0x00,
    0x0d, 0x00, 0x08, 0x00, 0x09, 0x00, 0x05, 0x00, 0x06, 0x00, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x44, 0x00, 0x00, 0x00, 0x01, 0x00, 0x56, 0x00, 0x61, 0x00, 0x72, 0x00, 0x46, 0x00, 0x69, 0x00,
    0x6c, 0x00, 0x65, 0x00, 0x49, 0x00, 0x6e, 0x00, 0x66, 0x00, 0x6f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x00,
    0x04, 0x00, 0x00, 0x00, 0x54, 0x00, 0x72, 0x00, 0x61, 0x00, 0x6e, 0x00, 0x73, 0x00, 0x6c, 0x00, 0x61, 0x00,
    0x74, 0x00, 0x69, 0x00, 0x6f, 0x00, 0x6e, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x04, 0xb0, 0x04,
};
// Three 16-bit header fields take 6 bytes and the key with its terminator 16 two-byte characters,
// which makes 38; padding to a multiple of four gives 40.
constexpr std::size_t FixedInfoOffset = 40;
// The 52 matches the value length 0x34 stored at offset 2, so the fixed part ends at 92.
constexpr std::size_t FixedInfoEnd = FixedInfoOffset + 52;

std::optional<FileVersion> Parse(const std::vector<std::uint8_t>& bytes) {
    return FixedFileVersion(bytes.data(), bytes.size());
}

TEST(FixedFileVersion, ReadsTheFileVersionNotTheProductVersion) {
    EXPECT_EQ(Parse(WindresBlock), (FileVersion{2, 7, 13, 4}));
}

TEST(FixedFileVersion, TheFixedPartAloneIsEnough) {
    std::vector<std::uint8_t> block(WindresBlock.begin(), WindresBlock.begin() + FixedInfoEnd);
    // The copied header still says 0xa0 (160) although only 92 bytes remain. One byte is enough to
    // correct it, as the high byte is already zero.
    block[0] = static_cast<std::uint8_t>(FixedInfoEnd);  // the block's length
    EXPECT_EQ(Parse(block), (FileVersion{2, 7, 13, 4}));
}

struct Damage {
    const char* name;
    std::size_t offset;
    std::uint8_t value;
};

class DamagedBlock : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedBlock, GivesNoVersion) {
    std::vector<std::uint8_t> block = WindresBlock;
    block[GetParam().offset] = GetParam().value;
    EXPECT_FALSE(Parse(block).has_value());
}

// Offsets 0 and 2 hold the low bytes of the block length and the value length, and the key starts
// at 6. So 0x30 claims 48 of the 52 bytes needed, FixedInfoEnd - 1 ends the block at 91, and a
// length of 4 does not even cover the 6-byte header.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBlock,
    ::testing::Values(Damage{"Signature", FixedInfoOffset, 0xbc},
                      Damage{"KeyLetter", 8, 'X'},
                      Damage{"KeyNotTerminated", 36, 'S'},
                      Damage{"NoFixedInformation", 2, 0x00},
                      Damage{"ValueShorterThanFixedInformation", 2, 0x30},
                      Damage{"BlockEndsInsideFixedInformation", 0, FixedInfoEnd - 1},
                      Damage{"BlockShorterThanItsHeader", 0, 4}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(FixedFileVersion, CutShortGivesNoVersion) {
    // Here the header keeps claiming 160 bytes while the caller's size is smaller, so the size
    // passed in has to limit the reading, not the length field.
    for (std::size_t size : {std::size_t{0}, std::size_t{5}, FixedInfoOffset, FixedInfoEnd - 1})
        EXPECT_FALSE(FixedFileVersion(WindresBlock.data(), size).has_value()) << size << " bytes";
    EXPECT_FALSE(FixedFileVersion(nullptr, 100).has_value());
}

TEST(VersionCaption, ThreeNumbersAndTheFourthOnlyWhenSet) {
    EXPECT_EQ(VersionCaption(FileVersion{1, 0, 0, 0}), "Version 1.0.0");
    EXPECT_EQ(VersionCaption(FileVersion{2, 7, 13, 4}), "Version 2.7.13.4");
    EXPECT_EQ(VersionCaption(FileVersion{65535, 10, 0, 0}), "Version 65535.10.0");
    EXPECT_EQ(VersionCaption(std::nullopt), "Version unknown");
}

}  // namespace
