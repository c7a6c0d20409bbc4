#pragma once

#include <cstdlib>

/// Uniform in [0, 1), out of the same generator as `Time::getRand`.
inline double randomFraction() {
    return static_cast<double>(lrand48()) * 0x1p-31;
}

/// Uniform in [0, count).
inline size_t randomIndex(size_t count) {
    return static_cast<size_t>(randomFraction() * static_cast<double>(count));
}

inline bool randomCoin() {
    return randomFraction() > 0.5;
}
