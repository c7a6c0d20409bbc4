#pragma once

/// Which offers a store request asks for, and a store reply holds.
namespace GoodsType {
enum : int {
    Everything = -1,
    StarStones = 0,
    ResourceBuildings = 1,
    ArmyBuildings = 2,
    DefenseBuildings = 3,
    ResourcePacks = 4,
    Items = 5,
};
}
