/*
 * Reads footprint texts into sizes, changing the target only when both sides are valid.
 */
#include "data/record/Convert.h"

#include "util/TypeCast.h"

void parseGridSize(const std::string& grid, engine::Size& size) {
    constexpr size_t kShortestGrid = 3;
    // Even "1;1" needs three characters.
    if (grid.size() < kShortestGrid) return;
    const std::vector<int> numbers = TypeCast::string2IntVector(grid, ";");
    if (numbers.size() < 2) return;
    // No footprint is empty or wider than the map.
    constexpr int kWidestFootprint = 150;
    const auto fits = [](int side) { return side >= 1 && side <= kWidestFootprint; };
    // "3;4" gives 3 by 4; "3;200" changes nothing, not even the width.
    if (fits(numbers[0]) && fits(numbers[1])) size = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
}
