/*
 * Puts a worker beside a building at once, or walks it to a site, has it build there and walks it
 * home. Each walk starts in setOut, which records the goal and asks for a path;
 * getMovePathPointList and moveFinish then read the goal to pick the building and the next state.
 * Arrival at a site leads to Begin, which excuteDefault turns into building, and Return into the
 * walk home.
 */
#include "tile/unit/MechanicalWorker.h"

#include "core/GridMapRender.h"
#include "tile/building/Building.h"
#include "util/Chance.h"

using engine::Vec2;

void MechanicalWorker::setMechanicalWorkerData(const WorkerInfo& info, int index) {
    setWorkerInfo(info);
    if (info.buildingUUID.empty()) return setIdlePosition(info.fromBuildingUUID, index);
    setWorkPosition(info.buildingUUID);
}

bool MechanicalWorker::standInFrontOf(const Building& building, int along) {
    const engine::Size size = building.getSize();
    const bool left = randomCoin();
    // The spot lies just past the footprint: for a 3 by 3 building and `along` 1, it is tile
    // offset (1, 4) on the left side or (4, 1) on the other.
    setPosition(gridMap_->tileToPixel(building.getTilePoint() +
                                      (left ? Vec2(along, size.height + 1) : Vec2(size.width + 1, along))));
    return left;
}

void MechanicalWorker::setWorkPosition(const std::string& buildingUUID) {
    const Building* site = findBuilding(buildingUUID);
    if (!site) return;

    const int along = static_cast<int>(randomFraction() * site->getSize().width);
    facing_ = standInFrontOf(*site, along) ? Facing::UpRight : Facing::Left;
    build();
}

void MechanicalWorker::setIdlePosition(const std::string& buildingUUID, int index) {
    Building* home = findBuilding(buildingUUID);
    if (!home) return;

    home_ = home;
    standInFrontOf(*home, index);
    stand();
}

void MechanicalWorker::setBuildInfo(const std::string& buildingUUID) {
    setBaseSpeed(static_cast<float>(info_.moveSpeed));
    if (Building* site = findBuilding(buildingUUID)) site_ = site;
    startBuild();
}

void MechanicalWorker::setBuildID() {
    site_ = mapRender_->getBuilding(BuildingEum::RESEARCH_CENTER);
    startBuild();
}

void MechanicalWorker::setOut(Goal goal) {
    goal_ = goal;
    setState(UnitState::FindPath);
}

void MechanicalWorker::build() {
    setState(WorkerState::Work);
    keepAnimating();
}

void MechanicalWorker::stand() {
    goal_ = Goal::None;
    unitState_ = UnitState::Stand;
    facing_ = Facing::DownLeft;
}

void MechanicalWorker::excuteDefault() {
    if (getState() == WorkerState::Begin) {
        build();
    } else if (getState() == WorkerState::Return) {
        goHome();
    }
}

void MechanicalWorker::getMovePathPointList() {
    // Both references are weak and may have gone empty; without either one, no walk begins.
    if (!site_ || !home_) return;

    const Vec2 target = (goal_ == Goal::Site ? site_ : home_)->getMovePoint(getPosition());
    setCurrentDirection(target);
    moveToTargetPoint(target);
}

void MechanicalWorker::moveFinish() {
    switch (goal_) {
        case Goal::Home: return setState(UnitState::Stand);
        // With the goal moved on to Leaving, a later finish leads to Return instead of starting
        // the work again.
        case Goal::Site: goal_ = Goal::Leaving; return setState(WorkerState::Begin);
        case Goal::Leaving: return setState(WorkerState::Return);
        default: return;
    }
}
