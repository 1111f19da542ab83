// The version resource's reader on fuzzed bytes: it reads nothing outside
// the block (ASan), finds a version only where the fixed file information
// with its signature lies inside the block's own length, and takes the
// numbers from there.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "setup/file_version.h"

namespace {

constexpr std::size_t FixedInfo = 40;  // after the header and "VS_VERSION_INFO"
constexpr std::size_t FixedInfoEnd = FixedInfo + 52;

unsigned Word(const std::uint8_t* at) { return at[0] | at[1] << 8; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto version = FixedFileVersion(data, size);
    const std::string caption = VersionCaption(version);
    FUZZ_REQUIRE(caption.rfind("Version ", 0) == 0);
    if (!version) return 0;
    FUZZ_REQUIRE(size >= FixedInfoEnd && Word(data) >= FixedInfoEnd && Word(data + 2) >= 52);
    const std::uint8_t signature[] = {0xbd, 0x04, 0xef, 0xfe};
    FUZZ_REQUIRE(std::memcmp(data + FixedInfo, signature, sizeof signature) == 0);
    FUZZ_REQUIRE(version->Major == static_cast<int>(Word(data + FixedInfo + 10)));
    FUZZ_REQUIRE(version->Minor == static_cast<int>(Word(data + FixedInfo + 8)));
    FUZZ_REQUIRE(version->Patch == static_cast<int>(Word(data + FixedInfo + 14)));
    FUZZ_REQUIRE(version->Build == static_cast<int>(Word(data + FixedInfo + 12)));
    return 0;
}
