#pragma once

#include <optional>

#include "pack/art/Grid.h"
#include "pack/art/TileMap.h"

namespace pack::art {

/// The game draws a map's background at twice its size.
constexpr double kBackgroundZoom = 0.5;

/// A landscape of plains, terraced hills and lakes, level wherever the map is played on. Positions are pixels of the
/// picture, from its top left corner.
class Terrain {
public:
    Terrain(const Library& library, const Line& line, int width, int height, const std::optional<TileMap>& map);

    Image paint() const;
    /// The height in pixels of the ground at a place where a landmark can stand: dry, even and out of play.
    std::optional<double> footingAt(int x, int y) const;

private:
    double tilesFromPlay(double x, double y) const;
    double heightAt(double x, double y) const;
    Vec3 colorAt(int x, int y) const;

    std::optional<TileMap> map_;
    int seed_;
    double hillSize_;
    int height_;
    Vec3 soil_, moss_, rock_, water_;
    Grid<double> heights_;
};

}  // namespace pack::art
