/*
 * Holds the server's record of a worker and plays the animation that fits its state and facing.
 * Setting the record also sets the object's ID and UUID. An animation is chosen from the state
 * first, then turned into a name and a mirror flag by the facing. Once keepAnimating has been
 * called, that choice is repeated every second.
 */
#include "tile/unit/Worker.h"

#include <fmt/format.h>

#include "core/GridMapRender.h"
#include "tile/building/Building.h"
#include "util/Chance.h"
#include "util/Time.h"

bool Worker::init() {
    setClassType(OBJECT_CLASS_WORKER);
    return true;
}

void Worker::setWorkerInfo(const WorkerInfo& info) {
    info_ = info;
    setId(info.type);
    setUUID(info.workerUUID);
}

Building* Worker::findBuilding(const std::string& uuid) const {
    // Deposits and remains have no UUID.
    if (uuid.empty()) return nullptr;

    Building* found = nullptr;
    for (Building* building : mapRender_->getBuildinges()) {
        if (building->getCommonBuildingDetailInfo().buildingUUID == uuid) found = building;
    }
    return found;
}

// Joins the group and a two-digit number: "work_01" facing UpRight gives "work_01_03", mirrored.
// DownLeft falls to the default, the unmirrored first drawing.
AnimationStruct Worker::getAnimation(std::string_view group, Facing facing) {
    const auto drawn = [group](int number, bool flip) {
        return AnimationStruct{fmt::format("{}_{:02}", group, number), flip};
    };
    switch (facing) {
        case Facing::Left: return drawn(2, false);
        case Facing::UpLeft: return drawn(3, false);
        case Facing::UpRight: return drawn(3, true);
        case Facing::Right: return drawn(2, true);
        case Facing::DownRight: return drawn(1, true);
        default: return drawn(1, false);
    }
}

// Draws between the numeric values of DownLeft and UpRight, so the result depends on the order of
// the Facing enumerators.
Facing Worker::getRandDirection() {
    return static_cast<Facing>(Time::getRand(static_cast<int>(Facing::DownLeft), static_cast<int>(Facing::UpRight)));
}

// The coin is tossed on each call, so a working worker can switch between its two work movements
// whenever the animation is renewed.
AnimationStruct Worker::chooseAnimation(Facing facing) const {
    switch (getState()) {
        case UnitState::Stand:
        case UnitState::FindPath: return getAnimation("idle_01", facing);
        case UnitState::Moving: return getAnimation(getWalkAnimationGroup(), facing);
        case UnitState::Dead: return getAnimation("death_01", facing);
        case WorkerState::Work: return getAnimation(randomCoin() ? "work_01" : "work_02", facing);
        default: return getAnimation("idle_01", Facing::DownLeft);
    }
}

void Worker::setAnimation(Facing facing) {
    if (!armature_) return;

    const AnimationStruct animation = chooseAnimation(facing);
    setMirrored(animation.flip);
    armature_->play(animation.name);
}

// Reads facing_ at each run, so a later turn shows at the next repeat.
void Worker::keepAnimating() {
    schedule("animate", 1, [this] { setAnimation(facing_); });
}
