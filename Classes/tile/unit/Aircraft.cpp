/*
 * Swaps the soldier's path search for a two-point path in air mode.
 */
#include "tile/unit/Aircraft.h"

bool Aircraft::init() {
    setMotionMode(MOTION_MODE_AIR);
    return Soldier::init();
}

void Aircraft::getMovePathPointList() {
    beginPathSearch();
    if (const auto target = getWalkTarget()) followPath({getPosition(), *target});
}
