/*
 * Gives four defence buildings their own facing, targeting, range and power rules on top of
 * DefenseBuilding. The bunker and the electromagnetic gun turn a point into one of four direction
 * numbers and keep it in direction_, which their getters hand back. The gun puts a power check
 * before the base's attack steps, while the mortar's status check replaces the base one.
 */
#include "tile/building/DefenseKinds.h"

#include <array>

#include "engine/core/Log.h"
#include "tile/bullet/BulletManager.h"
#include "tutorial/TutorialStep.h"
#include "util/GameMath.h"
#include "util/TypeCast.h"

using engine::Vec2;

namespace {

/// A direction number for each quarter of the compass, clockwise from the upper right.
using Sectors = std::array<int, 4>;
constexpr Sectors kBunkerSectors{1, 3, 4, 6};
constexpr Sectors kGunSectors{4, 1, 2, 3};

// An angle of 90 or 270 belongs to the sector below it, but 180 to the one above. So 180 gives the
// bunker 4 and the gun 2.
int directionTowards(const Sectors& sectors, Vec2 from, Vec2 to) {
    const int angle = GameMath::PointPointToAngle(from, to);
    if (angle <= 90) return sectors[0];
    if (angle < 180) return sectors[1];
    return angle <= 270 ? sectors[2] : sectors[3];
}

}  // namespace

void Bunker::setCurrentDirection(Vec2 point) {
    direction_ = directionTowards(kBunkerSectors, getPosition(), point);
}

void Bunker::setAnimation(int direction, int action) {
    if (record_.buildingId == 0) return;
    const std::string name = animationName(action, 0, action == BuildingAnimation::Attack ? direction : 0);
    showAction(name);
    if (isWaitingForArmature() || name.empty()) {
        engine::log("Bunker pd:%d animationState:%d", direction, action);
    } else {
        engine::log("Bunker animation:%s animationState:%d", name, action);
    }
}

void Bunker::update(Observable* subject, void*) {
    // The cast yields null for a subject that is not also an Observer, and this call then stops
    // nothing.
    if (dynamic_cast<Observer*>(subject)) bulletManager_->stopShoot();
}

void Bunker::addCreateUI() {
    DefenseBuilding::addCreateUI();
    // The tutorial then points at the placement buttons.
    completeTutorialStep(TutorialStep::PickBunker);
}

void AirDefenseMissile::runAttackAnimation() {
    DefenseBuilding::runAttackAnimation();
    if (!isInactive()) setAnimation(0);
}

void DestructionHugeCannon::checkAttackStatus(float) {
    // The base check is not called: a target is sought only outside the Attack state, so an attack
    // under way keeps its enemy.
    if (!getIsDie() && getState() != BuildingState::Attack) searchTarget();
}

void DestructionHugeCannon::setAttackRange(const std::string& text) {
    const std::vector<int> numbers = TypeCast::string2IntVector(text, ";");
    if (numbers.empty()) return;
    const bool hasMinimum = numbers.size() > 1;
    // The numbers 3 and 9 give a range from 3 to 9, and a lone 9 gives 0 to 9.
    setMinAttackRange(hasMinimum ? numbers[0] : 0);
    setMaxAttackRange(numbers[hasMinimum ? 1 : 0]);
}

void ElectromagneticGun::checkAttackStatus(float dt) {
    if (isPowered()) DefenseBuilding::checkAttackStatus(dt);
}

void ElectromagneticGun::attack() {
    if (isPowered()) DefenseBuilding::attack();
}

void ElectromagneticGun::runAttackAnimation() {
    if (isPowered()) DefenseBuilding::runAttackAnimation();
}

void ElectromagneticGun::setCurrentDirection(Vec2 point) {
    direction_ = directionTowards(kGunSectors, getPosition(), point);
}

void ElectromagneticGun::update(Observable* subject, void*) {
    if (dynamic_cast<Observer*>(subject)) bulletManager_->stopShoot();
}
