/*
 * Reports a failed check on stderr, then aborts so the run stops there.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

namespace fuzzcheck {

void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzzcheck
