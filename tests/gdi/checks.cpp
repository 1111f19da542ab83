/*
 * A passing check leaves no trace; a failing one raises the count Failures() returns.
 */
#include "checks.h"

#include <cstdio>

void TChecks::Expect(bool ok, const char* condition, const std::string& detail, const char* file, int line) {
    if (ok) return;
    ++failures_;
    std::printf("    %s:%d: expected %s  (%s)\n", file, line, condition, detail.c_str());
}
