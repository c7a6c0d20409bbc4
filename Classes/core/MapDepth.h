#pragma once

/// The z-orders of the map world's children.
namespace MapDepth {
enum : int {
    Background = -1,
    Tiles = 0,
    Remains = 1,
    Placeholder = 2,
    Deposit = 3,
    Overlay = 3,
    GroundEffect = 6,
    /// Dead and newly added ground objects; the living count up from the next.
    Ground = 7,
    GroundBullet = 10000,
    Marker = 10000,
    /// Each kind of aircraft flies `AirPerKind` below the kind before it.
    Air = 22200,
    AirPerKind = 100,
    AirBullet = 30000,
    SkyEffect = 40000,
};
}  // namespace MapDepth
