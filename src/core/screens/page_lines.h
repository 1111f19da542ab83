#pragma once
#include <initializer_list>
#include <utility>

#include "page.h"

// A page of `count` placeholders (lines that keep what an earlier page drew
// in their band), with the given texts on the given lines.
inline TTextPage PlaceholdersWith(int count, std::initializer_list<std::pair<int, const char*>> texts) {
    TTextPage page(count, TPageLine(" "));
    for (const auto& [line, text] : texts) page.at(line) = TPageLine(text);
    return page;
}
