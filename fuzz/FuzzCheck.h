#pragma once

#include <cstdio>
#include <cstdlib>

// A rule the parser must keep besides "no crash": a broken one aborts, so libFuzzer keeps the input
// as a crash and prints what was expected.
#define FUZZ_CHECK(condition)                                                                       \
    do {                                                                                            \
        if (!(condition)) {                                                                         \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condition);      \
            std::abort();                                                                           \
        }                                                                                           \
    } while (false)
