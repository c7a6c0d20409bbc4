/*
 * Keeps a patrol of airplanes around the building, driven by update. Each update of a living
 * building launches at most one airplane, and outside the home base it then looks for a lost one.
 * A loss moves from planes_ into planesLost_, which holds back ordinary launches until the
 * replacement delay has passed. Once the building is dead, its airplanes are set to Dead as well.
 */
#include "tile/building/PatrolAircraft.h"

#include <algorithm>

#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "engine/core/Clock.h"
#include "main/MainScene.h"
#include "tile/unit/PatrolAirplane.h"
#include "util/Chance.h"

namespace {

constexpr int kPlaneTroopType = 12;
constexpr int kPlaneLevel = 1;
constexpr int64_t kReplacementMs = 20'000;
constexpr float kPatrolRadius = 468;
/// The side of the square in which an airplane starts.
constexpr double kLaunchSpread = 30;

}  // namespace

bool PatrolAircraft::initProperty() {
    StandardBuilding::initProperty();
    updatePlaneNum();
    return true;
}

void PatrolAircraft::update(float) {
    if (getIsDie()) return groundAllPlanes();
    if (planesLost_ > 0) {
        replaceLostPlane();
    } else if (canLaunch()) {
        setOnePatrolAirplane();
    }
    if (!inHomeBase()) noticeLostPlane();
}

bool PatrolAircraft::canLaunch() const {
    return isPowered() && std::ssize(planes_) < planesWanted_;
}

void PatrolAircraft::replaceLostPlane() {
    // The clock starts at the first update that finds a loss pending and is reset after a launch,
    // so two airplanes lost together return about 20 and 40 seconds later. It keeps running
    // without power, and an overdue replacement starts once power is back.
    if (!waitingSinceMs_) waitingSinceMs_ = engine::nowMs();
    if (!canLaunch() || engine::nowMs() - *waitingSinceMs_ < kReplacementMs) return;
    setOnePatrolAirplane();
    waitingSinceMs_.reset();
    --planesLost_;
}

void PatrolAircraft::noticeLostPlane() {
    // An empty weak pointer counts as a loss too. One entry is taken out per update, so several
    // losses are counted over several updates.
    const auto lost =
        std::ranges::find_if(planes_, [](const PatrolAirplane* plane) { return !plane || plane->getIsDie(); });
    if (lost == planes_.end()) return;
    planes_.erase(lost);
    ++planesLost_;
}

void PatrolAircraft::groundAllPlanes() {
    // The exchange empties planes_ before the loop, so later updates of the dead building find
    // nothing left to ground.
    for (PatrolAirplane* plane : std::exchange(planes_, {})) {
        if (plane) plane->setState(UnitState::Dead);
    }
}

void PatrolAircraft::setOnePatrolAirplane() {
    auto* plane = static_cast<PatrolAirplane*>(PlayerFactory::shareInstance()->createPlayerWithEnum(
        mapRender_, PlayerEnum::PATROLAIRCRAFT, kPlaneLevel, false));
    plane->setId(kPlaneTroopType);
    plane->setType(kPlaneTroopType);
    plane->setTypeEnum(PlayerEnum::PATROLAIRCRAFT);
    plane->setLevel(kPlaneLevel);
    // A fraction of 0 shifts the start by -15 on that axis, and 0.5 leaves it at the centre.
    plane->setPosition(getPosition() + engine::Vec2{(randomFraction() - 0.5) * kLaunchSpread,
                                                    (randomFraction() - 0.5) * kLaunchSpread});

    if (getCampType() == OBJECT_CAMP_ATTACKER) mapRender_->addAttacker(plane);
    if (getCampType() == OBJECT_CAMP_DEFENDER) mapRender_->addDefender(plane);
    // planesCreated_ only grows, so a replacement never reuses the number of the airplane it
    // follows.
    plane->bindUID(getObjectUID() + std::to_string(planesCreated_++));
    plane->initData(nullptr);
    plane->setPatrolCenter(getPosition());
    plane->setPatrolRadius(kPatrolRadius);
    plane->startPatrol();
    planes_.emplace_back(plane);
}
