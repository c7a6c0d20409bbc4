#pragma once

#include <cstdint>

/// Prices in star stones. Any fraction costs a whole stone.
class Formula {
public:
    static const Formula* shareInstance();

    /// The price of finishing that much remaining time at once.
    int64_t getResultStar(int64_t seconds) const;
    /// The price of missing resources; each kind is rounded up by itself.
    int getResourcesStar(int64_t gas, int64_t crystal) const;
    int getAlloyStar(int64_t amount) const;
};
