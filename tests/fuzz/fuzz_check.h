#pragma once
#include <cstdio>
#include <cstdlib>

// A broken rule is a crash to libFuzzer: say which rule, then abort, so the
// input that broke it is kept as an artifact.
#define FUZZ_REQUIRE(condition)                                                                  \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condition);    \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)
