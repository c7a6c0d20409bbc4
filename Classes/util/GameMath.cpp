/*
 * Computes angles, lengths and roots with cheap arithmetic, and keeps integer sums, differences
 * and products within the range of int. Each result depends on the arguments alone, so calls share
 * no state and need no order.
 */
#include "util/GameMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr float kPi = 3.1415927f;
constexpr double kRootPrecision = 0.00001;

}  // namespace

int GameMath::PointPointToAngle(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 way = to - from;
    const float distance = way.length();
    if (distance == 0) return 0;

    const double sine = std::clamp(way.x / distance, -1.0f, 1.0f);
    // asin covers only -90 to 90, so the sign of y picks the half: (-1, -1) gives -45 here and
    // becomes 180 + 45 = 225. The final remainder turns a sum that rounds to 360 into 0.
    const float fromUpright = radianToDegree(static_cast<float>(std::asin(sine)));
    if (way.y < 0) return static_cast<int>(180 - fromUpright);
    return static_cast<int>(way.x >= 0 ? fromUpright : fromUpright + 360) % 360;
}

float GameMath::radianToDegree(float radians) {
    return radians / kPi * 180;
}

float GameMath::degreeToRadian(float degrees) {
    return degrees / 180 * kPi;
}

int GameMath::approxDistance2D(int dx, int dy) {
    // The braces make minmax return copies; its two-argument form would return references to
    // temporaries that are gone after this line.
    const auto [shorter, longer] = std::minmax({std::abs(dx), std::abs(dy)});
    return (246 * longer + 102 * shorter) >> 8;
}

int GameMath::fastDistance2D(int dx, int dy) {
    const auto [shorter, longer] = std::minmax({std::abs(dx), std::abs(dy)});
    // Adds three eighths of the shorter side by shifts: (30, 40) gives 40 + 30 - 15 - 7 + 3 = 51.
    return longer + shorter - (shorter >> 1) - (shorter >> 2) + (shorter >> 3);
}

double GameMath::fastSqrt(double x) {
    if (x < kRootPrecision) return 0;
    double root = x;
    double previous = 0;
    do {
        previous = root;
        root = (root + x / root) / 2;
    } while (std::abs(root - previous) >= kRootPrecision);
    return root;
}

int GameMath::fastSqrtInt(int n) {
    if (n < 1) return 0;
    // 64 bits hold the square of any int. The root falls from n until its square fits: 10, 5, 3
    // for n = 10.
    int64_t root = n;
    while (root * root > n) root = (root + n / root) / 2;
    return static_cast<int>(root);
}

int GameMath::addSaturated(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both signs agree, so b alone tells which end was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int GameMath::subtractSaturated(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int GameMath::multiplySaturated(int a, int b) {
    int product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
