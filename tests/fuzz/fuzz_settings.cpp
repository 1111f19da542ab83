// The settings rules on a fuzzed profile section.
//
// Input: up to five values separated by '\n', for Modes, Location, Rank, Name
// and Security in this order; a key with no value of its own is missing from
// the profile. Values hold any other byte, NULs and high bytes included.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "memory_profile.h"
#include "opts.h"

namespace {

struct Key {
    const char* name;
    const char* missing;  // what Load reads when the key is missing
    std::string TOptions::*field;
};

const std::array<Key, 5> Keys = {{
    {"Modes", "*", &TOptions::Modes},
    {"Location", "COMMAND  CENTER", &TOptions::Location},
    {"Rank", "TECHNICIAN", &TOptions::Rank},
    {"Name", "ORIN  TALVESK", &TOptions::Name},
    {"Security", "CARE  UNIT  3", &TOptions::Security},
}};

constexpr std::size_t Longest = 255;

bool SameFields(const TOptions& a, const TOptions& b) {
    return a.Modes == b.Modes && a.SingleScreen == b.SingleScreen && a.Location == b.Location &&
           a.Rank == b.Rank && a.Name == b.Name && a.Security == b.Security;
}

void CheckScreenSelection(const TOptions& options) {
    for (int screen = -3; screen <= ScreenCount + 3; ++screen) {
        const bool enabled = screen >= 1 && screen <= ScreenCount &&
                             static_cast<std::size_t>(screen) <= options.Modes.size() &&
                             options.Modes.at(screen - 1) == 'X';
        FUZZ_REQUIRE(options.ScreenEnabled(screen) == enabled);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> values = SplitLines(FuzzInput(data, size).Rest());
    MemoryProfile profile;
    std::array<std::string, Keys.size()> expected;
    for (std::size_t k = 0; k < Keys.size(); ++k) {
        const bool stored = k < values.size();
        if (stored) profile.Set(Keys[k].name, values[k]);
        expected[k] = (stored ? values[k] : std::string(Keys[k].missing)).substr(0, Longest);
    }

    TOptions options(profile);
    for (std::size_t k = 0; k < Keys.size(); ++k) {
        const std::string& field = options.*Keys[k].field;
        FUZZ_REQUIRE(field.size() <= Longest);
        if (k > 0) FUZZ_REQUIRE(field == expected[k]);
    }
    if (expected[0] == "*") {
        FUZZ_REQUIRE(options.Modes == std::string(ScreenCount, 'X'));
        FUZZ_REQUIRE(!options.SingleScreen);
    } else {
        FUZZ_REQUIRE(options.Modes == expected[0]);
        FUZZ_REQUIRE(options.SingleScreen == (std::count(expected[0].begin(), expected[0].end(), 'X') == 1));
    }
    CheckScreenSelection(options);

    // What Save writes, Load reads back unchanged.
    const int writesBefore = profile.writes;
    options.Save();
    FUZZ_REQUIRE(profile.writes - writesBefore == static_cast<int>(Keys.size()));
    for (const Key& key : Keys) FUZZ_REQUIRE(profile.Get(key.name) == options.*key.field);
    const TOptions reloaded(profile);
    FUZZ_REQUIRE(SameFields(reloaded, options));
    return 0;
}
