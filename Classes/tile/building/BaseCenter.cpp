/*
 * Runs a base centre on top of the standard building: it keeps a badge with the number of idle
 * workers in place, cycles the armature's movements and moves the tutorial on when the menu opens.
 * The upgrade and menu overrides call the base class first and then put the badge at a height read
 * from the timer or the name label. The badge is made by addIdleWorkerNotice; until then the
 * placing code finds none and does nothing.
 */
#include "tile/building/BaseCenter.h"

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "tile/unit/MechanicalWorker.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialView.h"
#include "ui/building/BuildingUI.h"
#include "ui/building/BuildingUpgradeUI.h"
#include "ui/menu/BuildingManageUI.h"
#include "ui/widget/TimerUI.h"
#include "util/FontName.h"
#include "util/WorldLabelScale.h"

namespace {

constexpr int kOwnBaseCenterTypeId = 1;
constexpr int kBadgeZ = 8;
constexpr float kBadgeRestingHeight = 70;
constexpr float kBadgeHeightOverTimer = 100;
constexpr engine::Color kCountColor{15, 222, 248};

}  // namespace

bool BaseCenter::initProperty() {
    // Building::asyncJsonCompleted also comes through here when late art arrives, so the movement
    // cycle starts over with the new armature.
    movementIndex_ = 0;
    return StandardBuilding::initProperty();
}

void BaseCenter::placeArt() {
    if (isWaitingForArmature()) return setUpPlacement({});
    StandardBuilding::placeArt();
}

UpgradeHint BaseCenter::canAddUpgradeEffect() const {
    const HumanData* player = GameData::shareInstance()->getHumanData();
    // Without player data the level test is skipped. A commander at level 4 where 5 is required
    // gets no hint; at 5 the hint depends on what the player can afford.
    const bool commanderTooLow = player && player->getPropertyValues(PropertyKey::CommanderLevel) <
                                               player->getPropertyValues(PropertyKey::BaseUpgradeLevel);
    return record_.isMaxLevel || commanderTooLow ? UpgradeHint::None : affordabilityHint();
}

void BaseCenter::startTimerUpgrade(int64_t total, int64_t display, int64_t real) {
    StandardBuilding::startTimerUpgrade(total, display, real);
    placeBadge(badgeAboveTimer());
    // The badge has a parent only if createBadge attached it, so an unattached one is not handed
    // to the map.
    if (mapRender_ && badge_ && badge_->getParent()) mapRender_->keepClearOfHud(*badge_);
}

void BaseCenter::endTimerUpgrade(bool rebuild) {
    StandardBuilding::endTimerUpgrade(rebuild);
    placeBadge(badgeAboveName());
}

BaseCenter::BaseCenter() : StandardBuilding(BuildingEum::BASCE_CENTER) {}

BaseCenter::~BaseCenter() = default;

void BaseCenter::setUnlockBuildingInfoVector(std::vector<UnlockBuildingInfo> unlocks) {
    unlocks_ = std::move(unlocks);
}

void BaseCenter::openBuildingUI() {
    StandardBuilding::openBuildingUI();
    // During an upgrade the badge keeps its place over the timer's place at rest.
    if (getState() != BuildingState::Upgrading) placeBadge(badgeAboveName());
    if (isTutorialAt(TutorialStep::PickBaseCenter)) advanceTutorial();
}

void BaseCenter::closeBuildingUI(bool bounceDone) {
    StandardBuilding::closeBuildingUI(bounceDone);
    placeBadge(badgeAtRest());
    if (mapRender_ && badge_ && badge_->getParent() && getState() == BuildingState::Upgrading) {
        mapRender_->keepClearOfHud(*badge_);
    }
}

void BaseCenter::advanceTutorial() {
    if (record_.leftLevelUpTime != 0) {
        TutorialController::shareInstance()->jumpTo(TutorialStep::FinishBaseCenter);
    } else {
        TutorialController::shareInstance()->excuteNextTutorial();
    }
    // The menu's button that does the step: Upgrade, or Complete now when an upgrade already runs.
    const BuildingUI* host = mapRender_->getBuildingUIDelegate();
    // The cast gives null for a missing or different menu. The tutorial has moved on by then, just
    // without pointing at a button.
    const auto* menu = host ? dynamic_cast<const BuildingManageUI*>(host->getBaseCenterUI()) : nullptr;
    if (!menu) return;
    if (record_.leftLevelUpTime != 0) {
        menu->guideToFinishRightAway();
    } else {
        menu->guideToUpgrade();
    }
}

void BaseCenter::moveFinish() {
    int place = 0;
    // The inherited version is not called, so the builders get idle places here instead of work
    // positions. Retired builders are left out of the list, so the places run 0, 1, 2 without
    // gaps.
    for (MechanicalWorker* worker : getMechanicalWorker()) worker->setIdlePosition(record_.buildingUUID, place++);
}

void BaseCenter::addIdleWorkerNotice() {
    if (!badge_) createBadge();
    updateIdleWorkerNotice();
}

void BaseCenter::createBadge() {
    badge_ = engine::ImageView::create("wbk/ui/common/ui_pic_zhu_k.png");
    // The scale has to be set before placing, because badgeAtRest reads it to work out the height.
    badge_->setScale(worldLabelScale());
    placeBadge(badgeAtRest());
    // Any other centre keeps its badge without a parent; badge_ still holds it, so later updates
    // have a valid object.
    if (record_.buildingId == kOwnBaseCenterTypeId && UserData::shareInstance()->getIsOwnBaseCenter()) {
        addChild(badge_, kBadgeZ);
        if (mapRender_) mapRender_->drawOverObjectsInTheClear(badge_);
    }

    auto* icon = engine::ImageView::create("wbk/ui/common/ui_icon_worker_s.png");
    icon->setAnchorPoint({0, 0.5f});
    icon->setScale(0.8f);
    icon->setPosition(-60, 5);
    badge_->addChild(icon);

    idleCount_ = engine::Label::create("", FontName::getTextFont(), 20);
    idleCount_->setColor(kCountColor);
    idleCount_->setAnchorPoint({0, 0.5f});
    idleCount_->setPosition(5, 5);
    badge_->addChild(idleCount_);
}

void BaseCenter::updateIdleWorkerNotice() {
    // idleCount_ is a plain pointer to a child of the badge, made in the same call, so this one
    // test covers both.
    if (!badge_) return;
    const int idle = UserData::shareInstance()->getWorkerNum();
    idleCount_->setText(TextReader::shareInstance()->getText("STR_HINT_IDLE") + std::to_string(idle));
    badge_->setVisible(idle > 0);
    if (mapRender_ && badge_->getParent()) mapRender_->keepClearOfHud(*badge_);
}

void BaseCenter::placeBadge(float y) {
    if (badge_) badge_->setPosition(0, y);
}

float BaseCenter::badgeAboveTimer() const {
    // The gap grows with the label scale: a timer at 40 and a scale of 1.5 give 40 + 150 = 190.
    return timer_->getPositionY() + kBadgeHeightOverTimer * worldLabelScale();
}

float BaseCenter::badgeAboveName() const {
    return nameLabel_ ? nameLabel_->getPositionY() + 2 * nameLabel_->getContentSize().height * worldLabelScale()
                      : kBadgeRestingHeight;
}

float BaseCenter::badgeAtRest() const {
    if (getState() == BuildingState::Upgrading) return badgeAboveTimer();
    // A badge grown beside a larger HUD keeps its foot where it was, over the spire's top.
    const float grown = badge_ ? (badge_->getScale() - 1) * badge_->getContentSize().height / 2 : 0;
    // A badge 40 high at scale 1.5 grows by 20, half of it downwards, so it rests at 70 + 10 = 80.
    return kBadgeRestingHeight + grown;
}

void BaseCenter::tick(float) {
    // An armature without movements must stop here, or the remainder below would divide by zero.
    if (!armature_ || armature_->getMovementCount() == 0) return;
    // The index advances before playing: with three movements the ticks after a reset play 1, 2,
    // 0.
    movementIndex_ = (movementIndex_ + 1) % armature_->getMovementCount();
    armature_->playByIndex(movementIndex_, engine::Loop::Once);
}
