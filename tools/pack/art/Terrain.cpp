/*
 * Computes a landscape as a grid of heights in pixels and paints it as seen by the camera. The
 * constructor fills the grid through heightAt, which shapes noise into terraces and flattens them
 * near the areas of play. paint then projects the columns of the grid and asks colorAt for what
 * shows, while footingAt looks for level, dry places in the same grid. heightAt reads the map,
 * seed, hill size and picture height, so these must be set before the grid is filled.
 */
#include "pack/art/Terrain.h"

namespace pack::art {

namespace {

constexpr double kUsualHillSize = 380;
constexpr double kTerraceHeight = 17;
// Lies between the plain at 0 and the first terrace below it at -17, so the plain stays dry and
// lower terraces become lakes.
constexpr double kWaterLevel = -11;
/// Ground below the picture's edge can rise into it.
constexpr int kApron = 70;

// `from` may be the larger one, which reverses the step: smoothStep(0.1, 0, v) is 1 at v = 0 and 0
// from v = 0.1 on. The two must differ.
double smoothStep(double from, double to, double value) {
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

Vec3 mix(const Vec3& from, const Vec3& to, double share) {
    return from + (to - from) * share;
}

/// From about -1 to 1, with features of `size` pixels, flattened as the camera flattens the ground.
double noise(double x, double y, double size, int octaves, int seed) {
    double sum = 0, weight = 1;
    // Rows count double because a pixel down the picture covers twice as much ground as a pixel
    // across.
    Vec2 p = {(x + 2 * y) / size + 100, (x - 2 * y) / size + 100};
    // The step to the next octave enlarges the coordinates about 2.06 times and turns them, so
    // details get finer at half the weight and the grids of the octaves do not line up.
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.5, p = Vec2{1.8 * p.x + p.y, 1.8 * p.y - p.x}) {
        // floor and not a plain cast, which would round negative coordinates up and give a cell
        // the wrong corners.
        const int column = static_cast<int>(std::floor(p.x)), row = static_cast<int>(std::floor(p.y));
        const double across = smoothStep(column, column + 1, p.x);
        const auto along = [&](int r) {
            const double left = chance(column, r, seed);
            return left + (chance(column + 1, r, seed) - left) * across;
        };
        const double top = along(row);
        sum += weight * (top + (along(row + 1) - top) * smoothStep(row, row + 1, p.y) - 0.5);
    }
    return sum * 1.4;
}

// Zero inside the area, otherwise the straight distance to its nearest edge or corner. For a 4 x 4
// area at (2, 2), the point (9, 10) is 3 and 4 away, which gives 5.
double distanceTo(const TileArea& area, double column, double row) {
    return std::hypot(std::max({area.x - column, column - area.x - area.width, 0.0}),
                      std::max({area.y - row, row - area.y - area.height, 0.0}));
}

// The key is its own default: a line without a "soil" option gets the library's colour named
// "soil".
Vec3 colorOption(const Library& library, const Line& line, const char* key) {
    const Color color = library.color(line.option(key, key), library.rootScope(), line);
    return {color.r, color.g, color.b};
}

}  // namespace

Terrain::Terrain(const Library& library, const Line& line, int width, int height, const std::optional<TileMap>& map)
    : map_(map),
      seed_(static_cast<int>(line.number("seed", {}, 0))),
      hillSize_(line.number("hills", {}, kUsualHillSize)),
      height_(height),
      soil_(colorOption(library, line, "soil")),
      moss_(colorOption(library, line, "moss")),
      rock_(colorOption(library, line, "rock")),
      water_(colorOption(library, line, "water")),
      heights_(width, height + kApron) {
    for (int y = 0; y < heights_.height(); ++y) {
        for (int x = 0; x < width; ++x) heights_(x, y) = heightAt(x, y);
    }
}

double Terrain::tilesFromPlay(double x, double y) const {
    // Without a map there is nothing to keep level; 8 tiles gives nearly full hills, a wildness of
    // about 0.96.
    if (!map_) return 8;
    // Turns y upwards, goes from picture pixels to the game's larger screen pixels and measures
    // from the top corner of tile (0, 0).
    const Vec2 offset = Vec2{x, height_ - y} * (1 / kBackgroundZoom) - map_->origin;
    // Undoes the isometric projection. An offset of (28, -14), half a tile right and half a tile
    // down, gives column 1 and row 0.
    const double column = offset.x / kTileWidth - offset.y / kTileHeight;
    const double row = -offset.x / kTileWidth - offset.y / kTileHeight;
    double distance = std::min(distanceTo(map_->building, column, row), distanceTo(map_->landing, column, row));
    for (const TileArea& pad : map_->pads) {
        // Levels a strip with a margin of one tile around the pad's columns, from the row before
        // the pad to the building's first row. A pad at (20, 10) with the building at row 18 gives
        // columns 19 to 27 and rows 9 to 18.
        const TileArea approach = {pad.x - 1, pad.y - 1, pad.width + 2, map_->building.y - pad.y + 1};
        distance = std::min(distance, distanceTo(approach, column, row));
    }
    return distance;
}

double Terrain::heightAt(double x, double y) const {
    const double wildness = smoothStep(1, 9, tilesFromPlay(x, y));
    // A wildness of 0 would give level 0.5 and so height 0 anyway; leaving early saves the noise
    // and makes no seam.
    if (wildness == 0) return 0;
    const double level = (noise(x, y, hillSize_, 6, seed_) + 0.2) * 2.7 * wildness + 0.5;
    const double terrace = std::floor(level);
    // The first 0.16 of a level is the slope and the rest is flat. Level 2.39 gives 34, while 1.04
    // is still on the slope at about 2.7. Lakes end at -51.
    return std::max((terrace - 1 + smoothStep(0, 0.16, level - terrace)) * kTerraceHeight, -3 * kTerraceHeight);
}

Vec3 Terrain::colorAt(int x, int y) const {
    const double height = heights_(x, y);
    if (height < kWaterLevel) {
        const double shallows = smoothStep(kWaterLevel - 7, kWaterLevel, height);
        // Ripples are drawn as thin lines where the noise passes through zero.
        const double ripple = smoothStep(0.1, 0, std::abs(noise(x, y, 34, 2, seed_ + 5)));
        return water_ * (0.75 + 0.18 * noise(x, y, 120, 2, seed_ + 4) + 0.1 * ripple) + Vec3{0.3, 0.35, 0.3} * shallows;
    }
    const double patches = noise(x, y, 150, 5, seed_ + 1) + height * 0.004;
    const double relief = noise(x, y, 22, 3, seed_ + 2), grain = chance(x, y, seed_) - 0.5;
    const double emboss = relief - noise(x - 1, y - 0.5, 22, 3, seed_ + 2);
    const Vec3 ground = mix(soil_, moss_, smoothStep(0.05, 0.5, patches + relief * 0.2)) *
                        (1 + 0.07 * patches + 0.2 * emboss + 0.04 * grain + height * 0.003);

    const double slopeX = heights_.near(x + 1, y) - heights_.near(x - 1, y);
    const double slopeY = heights_.near(x, y + 1) - heights_.near(x, y - 1);
    // slopeY is halved because the picture shows depth at half its length.
    const double steepness = std::hypot(slopeX, slopeY / 2);
    // Ground that rises to the right is lit and ground that falls to the right is dark. The 0.5
    // avoids a division by zero on level ground.
    const Vec3 cliff = rock_ * (0.85 + 0.35 * slopeX / (steepness + 0.5) + 0.15 * relief);
    // Higher ground to the left casts a shadow, which is full when it stands 14 pixels above this
    // place, less than one terrace.
    const double shadow =
        smoothStep(0, 14, std::max(heights_.near(x - 6, y), heights_.near(x - 13, y + 1) - 4) - height);
    return mix(ground, cliff, smoothStep(0.4, 1.8, steepness)) * (1 - 0.3 * shadow);
}

/// Walks each column away from the viewer, painting what rises above all nearer ground. Lakes lie low enough to show
/// what is beyond the top edge, where the ground is mirrored.
Image Terrain::paint() const {
    Image image(heights_.width(), height_);
    for (int x = 0; x < heights_.width(); ++x) {
        int painted = height_;
        // y may run below 0, where abs mirrors the ground. The surface is never lower than -11, so
        // row -11 at the latest reaches the top edge and ends the loop.
        for (int y = heights_.height() - 1; painted > 0; --y) {
            const double surface = std::max(heights_.near(x, std::abs(y)), kWaterLevel);
            const int top = std::max(y - static_cast<int>(std::lround(surface)), 0);
            // Nearer ground already covers this place, so its colour need not be worked out.
            if (top >= painted) continue;
            const uint32_t pixel = packPixel(colorAt(x, std::abs(y)), 1);
            while (painted > top) image.row(--painted)[x] = pixel;
        }
    }
    return image;
}

std::optional<double> Terrain::footingAt(int x, int y) const {
    const double height = heights_.near(x, y);
    if (height < kWaterLevel || tilesFromPlay(x, y) < 2.5) return std::nullopt;
    // Looks 14 pixels sideways but 7 up and down, the same reach on flattened ground, and 20
    // towards the viewer. A difference of more than one pixel means a slope or another terrace.
    for (const auto& [dx, dy] : {std::pair{14, 0}, {-14, 0}, {0, -7}, {0, 7}, {0, 20}}) {
        if (std::abs(heights_.near(x + dx, y + dy) - height) > 1) return std::nullopt;
    }
    return height;
}

}  // namespace pack::art
