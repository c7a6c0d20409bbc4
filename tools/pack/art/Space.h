#pragma once

#include <cmath>
#include <numbers>

namespace pack::art {

/// Model space is measured in tiles: x runs to the lower right of the screen, y to the lower left, and z up.
struct Vec3 {
    double x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    Vec3 operator*(const Vec3& v) const { return {x * v.x, y * v.y, z * v.z}; }
    double dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 cross(const Vec3& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec3 unit() const { return *this * (1 / std::fmax(length(), 1e-12)); }
};

/// Screen pixels, y up.
struct Vec2 {
    double x = 0, y = 0;

    Vec2 operator+(const Vec2& v) const { return {x + v.x, y + v.y}; }
    Vec2 operator-(const Vec2& v) const { return {x - v.x, y - v.y}; }
    Vec2 operator*(double k) const { return {x * k, y * k}; }
};

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kTileWidth = 56;
constexpr int kTileHeight = 28;
/// The screen length of one tile, seen side on.
constexpr double kTilePixels = kTileWidth / std::numbers::sqrt2;

/// A coordinate system: its axes and its origin, in the system around it.
struct Transform {
    Vec3 x = {1, 0, 0}, y = {0, 1, 0}, z = {0, 0, 1}, origin = {};

    Vec3 direction(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 point(const Vec3& v) const { return origin + direction(v); }

    Transform moved(const Vec3& by) const { return {x, y, z, point(by)}; }
    Transform scaled(double k) const { return {x * k, y * k, z * k, origin}; }
    Transform mirrored() const { return {x, y * -1, z, origin}; }
    /// Turns x towards y.
    Transform yawed(double degrees) const { return {mix(x, y, degrees), mix(y, x, -degrees), z, origin}; }
    /// Raises x towards z.
    Transform pitched(double degrees) const { return {mix(x, z, degrees), y, mix(z, x, -degrees), origin}; }
    /// Raises y towards z.
    Transform rolled(double degrees) const { return {x, mix(y, z, degrees), mix(z, y, -degrees), origin}; }

private:
    static Vec3 mix(const Vec3& from, const Vec3& to, double degrees) {
        return from * std::cos(degrees * kDegree) + to * std::sin(degrees * kDegree);
    }
};

/// The camera's axes: right, up, and towards the viewer, who looks down at 30 degrees.
constexpr Transform kCamera = {{0.707107, -0.707107, 0}, {-0.353553, -0.353553, 0.866025}, {0.612372, 0.612372, 0.5}};

inline Vec2 onScreen(const Vec3& point, double zoom = 1) {
    return Vec2{point.dot(kCamera.x), point.dot(kCamera.y)} * (kTilePixels * zoom);
}

}  // namespace pack::art
