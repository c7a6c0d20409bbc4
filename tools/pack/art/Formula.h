#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack::art {

using Variables = std::map<std::string, double, std::less<>>;

/// The values of comma-separated formulas such as "0,1.5*sin(t),look>1". Angles are in turns, and a comparison gives
/// 0 or 1. Throws std::runtime_error on bad syntax and on an unknown name.
std::vector<double> evaluate(std::string_view formulas, const Variables& variables);

/// A number from 0 to 1 that looks random and depends only on the arguments.
double chance(int a, int b = 0, int c = 0);

}  // namespace pack::art
