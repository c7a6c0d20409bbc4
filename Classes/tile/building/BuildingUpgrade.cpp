// The timer and the scaffolding of an upgrade, and the arrow that invites one.

#include "core/BuildingFactory.h"
#include "data/game/UserData.h"
#include "tile/building/Building.h"
#include "ui/widget/TimerUI.h"
#include "util/GameMath.h"

using engine::Armature;
using engine::Size;

namespace {

// Children with a higher z are drawn later: one half of the scaffolding lies at 4, the other
// covers it at 8, and the arrow at 10 stays in front of both.
constexpr int kScaffoldingBehindZ = 4;
constexpr int kScaffoldingBeforeZ = 8;
constexpr int kUpgradeArrowZ = 10;
/// The hall of a troop building fills only the top of this footprint.
constexpr Size kYardFootprint{8, 8};

}  // namespace

void Building::placeTimer(float y) {
    timer_->setPosition(0, y);
}

void Building::resumeRunningUpgrade() {
    // With no time left there is no upgrade to resume, and neither timer nor scaffolding appears.
    if (record_.leftLevelUpTime > 0) {
        startTimerUpgrade(record_.levelTime, record_.leftSpeedUpTime, record_.leftLevelUpTime);
    }
}

void Building::startTimerUpgrade(int64_t total, int64_t display, int64_t real) {
    showTimer(total, display, real);
    // With a bounds height of 220 the scaffolding sits at -50 on the yard footprint and at -110 on
    // others.
    addScaffolding(getSize() == kYardFootprint ? -bounds_.height / 4.4f : -bounds_.height * 0.5f);
}

void Building::showTimer(int64_t total, int64_t display, int64_t real) {
    timer_->setVisible(true);
    timer_->startTimer(total, display, real);
}

void Building::stopTimerUpgrade() {
    timer_->setVisible(false);
    timer_->endTimer();
}

// The timer and the scaffolding go in every case. The art is replaced only on request, and not
// while the building still waits for its armature.
void Building::endTimerUpgrade(bool rebuild) {
    stopTimerUpgrade();
    if (rebuild && !isWaitingForArmature()) {
        rebuildArmature();
        resetBuildingPosition();
    }
    removeScaffolding();
}

void Building::rebuildArmature() {
    Armature* armature = BuildingFactory::shareInstance()->createBuildingArmature(typeId_, getLevel());
    // Tested before the old armature is removed, so a failed creation leaves the building with its
    // present look.
    if (!armature) return;
    removeArmature();
    addArmature(armature, kArmatureZ);
}

int64_t Building::getLeftTime() const {
    return timer_->getLeftTime();
}

int64_t Building::getRealLeftTime() const {
    return timer_->getRealLeftTime();
}

void Building::setFinishTime(int64_t time) {
    timer_->setCurTime(time);
}

// Maps the footprint to a scaffolding size: 3x3 gives 1, 5x5 gives 3, and other sizes such as 4x4
// or 8x8 give 2.
int Building::getBuilderLevle(Size size) const {
    if (size == Size(3, 3)) return 1;
    return size == Size(5, 5) ? 3 : 2;
}

void Building::addScaffolding(float y) {
    // Starting the timer again while scaffolding is up resets the times and adds no second pair.
    if (builderUp_) return;
    const int sizeClass = getBuilderLevle(getSize());
    builderUp_ = BuildingFactory::shareInstance()->createBuilderUpArmature(sizeClass);
    builderDown_ = BuildingFactory::shareInstance()->createBuilderDownArmature(sizeClass);
    builderUp_->setPosition(0, y);
    builderDown_->setPosition(0, y);
    addChild(builderUp_, kScaffoldingBeforeZ);
    addChild(builderDown_, kScaffoldingBehindZ);
}

void Building::removeScaffolding() {
    removeChild(builderUp_);
    removeChild(builderDown_);
}

// Not a boolean: 0 means the upgrade can be paid for, 1 that resources are lacking, and -1 that
// the building is at its highest level.
int Building::canUpgrade() {
    if (isMaxLevel()) return -1;
    return isResourceEnoughUpgrade() ? 0 : 1;
}

// Conditions that spending cannot meet at once, such as the base centre level, hide the arrow
// altogether. Energy counts only by its increase: going from 10 to 15 needs 5 from the user.
UpgradeHint Building::canAddUpgradeEffect() const {
    const UserData& user = *UserData::shareInstance();
    const bool barred = record_.energyState == EnergyState::SwitchedOff || record_.isMaxLevel ||
                        user.getUserBaseCenterLevel() < record_.demandLevel ||
                        user.getEnergyNum() < GameMath::subtractSaturated(record_.energyNext, record_.energy);
    return barred ? UpgradeHint::None : affordabilityHint();
}

// Crystal, gas and one worker must all be available. Otherwise the result is Lacking, which still
// shows an arrow, but with another animation.
UpgradeHint Building::affordabilityHint() const {
    const UserData& user = *UserData::shareInstance();
    const bool ready = user.getCrystalTotalNum() >= record_.costCrystal && user.getGasTotalNum() >= record_.costGas &&
                       user.getWorkerNum() >= 1;
    return ready ? UpgradeHint::Ready : UpgradeHint::Lacking;
}

// The arrow is created the first time it is needed and afterwards only shown or hidden. Buildings
// not past the Created state, or already upgrading, get none.
void Building::addCanUpgradeArmature(UpgradeHint hint) {
    const bool shown =
        hint != UpgradeHint::None && state_ > BuildingState::Created && state_ != BuildingState::Upgrading;
    if (!upgradeArrow_) {
        if (shown) createUpgradeArrow();
        return;
    }
    upgradeArrow_->setVisible(shown);
    if (shown) {
        // The hint cannot be None here, since shown is true, so the second animation stands for
        // Lacking.
        upgradeArrow_->play(hint == UpgradeHint::Ready ? "ui_upgrade_tips_01" : "ui_upgrade_tips_02",
                            engine::Loop::Once);
    }
}

void Building::createUpgradeArrow() {
    engine::armatures::add("wbk/effect/UI_Upgrade_01.png", "wbk/effect/UI_Upgrade_01.plist",
                           "wbk/effect/UI_Upgrade_01.ExportJson");
    // For bounds of 200 by 120 the arrow lands at (50, -40) with reach 0.5, and at (0, -10) with
    // 0.25, closer to the middle.
    const float reach = isKind(BuildingEum::BARRACKS) || isKind(BuildingEum::SPACE_CRAFT_CENTER) ? 0.25f : 0.5f;
    upgradeArrow_ = Armature::create("UI_Upgrade_01");
    upgradeArrow_->setPosition(bounds_.width * reach - 50, -bounds_.height * reach + 20);
    addChild(upgradeArrow_, kUpgradeArrowZ);
}
