#pragma once

#include "engine/core/Geometry.h"

/// Angles and cheap distances for the camera, turrets, bullets and walking units.
class GameMath {
public:
    /// Whole degrees clockwise from straight up, 0 to 359; 0 for equal points.
    static int PointPointToAngle(engine::Vec2 from, engine::Vec2 to);
    static float radianToDegree(float radians);
    static float degreeToRadian(float degrees);

    /// The sum, held at the ends of the range instead of wrapping, for figures that the server sends.
    static int addSaturated(int a, int b);
    static int multiplySaturated(int a, int b);
    static int subtractSaturated(int a, int b);
    /// Two estimates of the length of (dx, dy), without a root.
    static int approxDistance2D(int dx, int dy);
    static int fastDistance2D(int dx, int dy);

    /// Within 0.00001; 0 for anything smaller than that.
    static double fastSqrt(double x);
    /// Rounded down; 0 for anything below 1.
    static int fastSqrtInt(int n);
};
