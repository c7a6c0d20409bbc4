#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Geometry.h"

namespace drive {

class Game;

/// Plays at random: taps on controls and on the map, holds, drags, pinches, types and waits. One seed, one run.
class Monkey {
public:
    Monkey(Game& game, uint32_t seed) : game_(game), random_(seed) {}
    void act();

private:
    int roll(int sides) { return static_cast<int>(random_() % static_cast<uint32_t>(sides)); }
    engine::Vec2 anyPoint();
    /// A point on one of the controls, with a liking for those in front.
    engine::Vec2 anyControl();
    void press(engine::Vec2 point, int frames);
    void useTwoFingers();
    void type();

    Game& game_;
    std::mt19937 random_;
};

}  // namespace drive
