/*
 * Prints the class name to stderr and returns, so callers carry on.
 */
#include "util/NotBuiltYet.h"

#include <cstdio>

void notBuiltYet(const char* className) {
    std::fprintf(stderr, "not built yet: %s\n", className);
}
