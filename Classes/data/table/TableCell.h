#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using TableCell =
    std::variant<int, int64_t, float, std::string, std::pair<int, int>, std::vector<int>, std::map<int, int>>;

/// The columns of a row that the game has no name for, by column number.
using TableColumns = std::map<size_t, TableCell>;
