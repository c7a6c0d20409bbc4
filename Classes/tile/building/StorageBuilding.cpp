/*
 * Turns the player's stock of crystal or gas into one of four fill bands and plays the matching
 * movement. Each subclass measures its own stock, updateFill stores the band and the movement's
 * name, and showFill plays it. Gas storage adds a work movement, repeated by a timer or started
 * for a worker's load. After a worker's load, the end of the movement leads back to showFill.
 */
#include "tile/building/StorageBuilding.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Label.h"
#include "tile/unit/CollectionWorker.h"
#include "util/Chance.h"

namespace act = engine::act;

namespace {

constexpr float kWorkAnimationSeconds = 1;

// Bands count from 1 and the words from 0, hence the subtraction: "idle" with Lot, which is 3,
// gives "idle_lot_01".
std::string movementFor(std::string_view activity, FillBand band) {
    constexpr std::array kWords{"empty", "little", "lot", "full"};
    return fmt::format("{}_{}_01", activity, kWords[static_cast<size_t>(band) - 1]);
}

}  // namespace

// Each limit belongs to the band above it. Of a capacity of 1000, a stock of 50 is Empty, 250 is
// Little, 450 is Lot and 950 is Full. The first test also keeps a zero capacity out of the
// division.
std::optional<FillBand> fillBandOf(int64_t stock, int64_t capacity) {
    if (capacity <= 0 || stock < 0 || stock > capacity) return std::nullopt;
    const float percent = static_cast<float>(stock) / static_cast<float>(capacity) * 100;
    if (percent < 10) return FillBand::Empty;
    if (percent < 40) return FillBand::Little;
    return percent < 90 ? FillBand::Lot : FillBand::Full;
}

void StorageBuilding::addArmature(engine::Armature* armature, int z) {
    StandardBuilding::addArmature(armature, z);
    showFill();
}

void StorageBuilding::updateFill() {
    const std::optional<FillBand> band = measureFill();
    if (!band) return;
    band_ = *band;
    fillMovement_ = movementFor("idle", band_);
}

void StorageBuilding::showFill() {
    updateFill();
    playMovement(fillMovement_);
}

void StorageBuilding::setAnimationName() {
    // Replaces the scale from the traits table, such as the 0.8 of CRYSTAL_STORAGE.
    setUIAnimationScale(1);
    updateFill();
    setUIAnimationName(animationName(BuildingAnimation::Idle, static_cast<int>(band_)));
}

// Uses the band stored last and does not measure again. An index without a case here, or Work in a
// store that has no work animation, hands an empty name to showAction.
void StorageBuilding::setAnimation(int index) {
    if (record_.buildingId == 0) return;
    using namespace BuildingAnimation;
    std::string name;
    if (index == Idle || (index == Work && hasWorkAnimation())) name = animationName(index, static_cast<int>(band_));
    if (index == Death || index == Debris) name = animationName(index);
    showAction(name);
}

void StorageBuilding::positionChangeNotify() {
    for (Player* worker : workers_) {
        if (auto* collector = dynamic_cast<CollectionWorker*>(worker)) collector->storagePositionChange();
    }
}

void StorageBuilding::addResource(engine::Node* node) {
    auto* label = engine::Label::create(fmt::format("+{}", addedAmount_), "Arial", 20);
    label->setColor(engine::colors::red);
    // The random height of 0 to 30 keeps labels added shortly after one another from all starting
    // at the same spot.
    label->setPosition({0, std::round(randomFraction() * 30)});
    label->runAction(act::sequence({act::moveBy(2, {0, 50}), act::removeSelf()}));
    node->addChild(label);
}

std::optional<FillBand> CrystalStorage::measureFill() const {
    const UserData& user = *UserData::shareInstance();
    return fillBandOf(user.getCrystalUserNum(), user.getMaxCrystalNum());
}

std::optional<FillBand> GasStorage::measureFill() const {
    const UserData& user = *UserData::shareInstance();
    return fillBandOf(user.getGasUserNum(), user.getMaxGasNum());
}

void GasStorage::addResource(engine::Node* node) {
    engine::log("execute addResource method");
    StorageBuilding::addResource(node);
}

void GasStorage::scheduleWorkAnimation() {
    // Drops a timer that is already running, so a repeated call starts the second afresh.
    stopScheduleWorkAnimation();
    schedule(&GasStorage::showWorkAnimation, kWorkAnimationSeconds);
}

void GasStorage::setWorkerAnimation() {
    if (isWaitingForArmature() || !armature_) return;
    if (const std::optional<FillBand> band = measureFill()) {
        band_ = *band;
        playMovement(movementFor("work", band_));
    }
    // Set even when the stock could not be measured and no work movement was started.
    armature_->setMovementListener([this](engine::MovementEvent event, auto&) { onWorkAnimationFinish(event); });
}

void GasStorage::onWorkAnimationFinish(engine::MovementEvent event) {
    // The tanks may have been shot down since, and a ruin must not go back to idling.
    if (getIsDie()) return onMovementEvent(event);
    // Measures again, so the idle movement reflects the stock at this moment and not at the start
    // of the pumping.
    if (event == engine::MovementEvent::Complete) showFill();
}
