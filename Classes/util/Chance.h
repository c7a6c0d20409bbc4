#pragma once

#include <cstdlib>

/// Uniform in [0, 1), out of the same generator as `Time::getRand`.
inline double randomFraction() {
    return static_cast<double>(lrand48()) * 0x1p-31;
}
