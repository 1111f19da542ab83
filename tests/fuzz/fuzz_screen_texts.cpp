// The value and time texts of screens 6 and 7 for fuzzed numbers.
//
// Input: three int32: the factor's pass k, the hour and the minute.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "screens/screen_texts.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "0  .  0  k" for one digit; two digits stand with two spaces between them.
void CheckFactorText(int k) {
    const std::string text = HorizonFactorText(k);
    FUZZ_REQUIRE(text.compare(0, 6, "0  .  ") == 0);
    if (k >= 0 && k <= 99) {
        const std::string expected = {static_cast<char>('0' + k / 10), ' ', ' ', static_cast<char>('0' + k % 10)};
        FUZZ_REQUIRE(text == "0  .  " + expected);
    } else {
        const std::string digits = std::to_string(k);
        FUZZ_REQUIRE(text == "0  .  " + digits.substr(0, 1) + "  " + digits.substr(1));
    }
}

// "hh nn" for a time of day; any other pair of numbers still gives one space
// between two fields of at least two characters.
void CheckTimeText(int hour, int minute) {
    const std::string text = LunarTimeText({hour, minute});
    const std::size_t space = text.find(' ');
    FUZZ_REQUIRE(space != std::string::npos && space >= 2 && text.size() - space - 1 >= 2);
    FUZZ_REQUIRE(std::stoll(text.substr(0, space)) == hour);
    FUZZ_REQUIRE(std::stoll(text.substr(space + 1)) == minute);
    if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59) {
        FUZZ_REQUIRE(text.size() == 5 && space == 2);
        FUZZ_REQUIRE(IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[3]) && IsDigit(text[4]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto k = input.Take<std::int32_t>();
    const auto hour = input.Take<std::int32_t>();
    const auto minute = input.Take<std::int32_t>();
    CheckFactorText(k);
    CheckFactorText(k % 100);
    CheckTimeText(hour, minute);
    CheckTimeText(hour % 24 < 0 ? hour % 24 + 24 : hour % 24, minute % 60 < 0 ? minute % 60 + 60 : minute % 60);
    return 0;
}
