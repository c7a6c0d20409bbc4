#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pack/art/Space.h"

namespace pack::art {

/// A value for every pixel, in rows from the top.
template <class T>
class Grid {
public:
    Grid(int width, int height, const T& fill = {}) : width_(width), height_(height), cells_(width * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    T& operator()(int x, int y) { return cells_[y * width_ + x]; }
    const T& operator()(int x, int y) const { return cells_[y * width_ + x]; }
    /// The cell at (x, y), or the nearest one at the edge.
    const T& near(int x, int y) const { return (*this)(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)); }

    /// Two box blurs each way, which come close to a Gaussian one.
    Grid blurred(int radius) const { return across(radius).across(radius).across(radius).across(radius); }

private:
    /// Blurs the rows and swaps the axes.
    Grid across(int radius) const {
        Grid result(height_, width_);
        for (int y = 0; y < height_; ++y) {
            T sum = {};
            for (int x = -radius; x <= radius; ++x) sum = sum + near(x, y);
            for (int x = 0; x < width_; ++x) {
                result(y, x) = sum * (1.0 / (2 * radius + 1));
                sum = sum + near(x + radius + 1, y) - near(x - radius, y);
            }
        }
        return result;
    }

    int width_;
    int height_;
    std::vector<T> cells_;
};

/// A pixel of an Image, from a colour that is already multiplied by its alpha.
inline uint32_t packPixel(const Vec3& rgb, double alpha) {
    const auto byte = [top = std::clamp(alpha, 0.0, 1.0)](double value) {
        return static_cast<uint32_t>(std::clamp(value, 0.0, top) * 255 + 0.5);
    };
    return byte(alpha) << 24 | byte(rgb.x) << 16 | byte(rgb.y) << 8 | byte(rgb.z);
}

}  // namespace pack::art
