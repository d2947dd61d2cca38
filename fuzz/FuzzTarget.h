// The one entry point every fuzz target defines. Built with clang's libFuzzer by the fuzz
// preset; in the ordinary build a small driver (SeedDriver.cpp) feeds it the seed inputs.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Stops the run when a property the target checks does not hold: a fuzzer counts an abort
// as a finding, and so does the seed test.
#define FUZZ_CHECK(condition)                                              \
    do {                                                                   \
        if (!(condition)) fuzzcheck::Fail(#condition, __FILE__, __LINE__); \
    } while (0)

namespace fuzzcheck {
[[noreturn]] void Fail(const char* what, const char* file, int line);
}
