/*
 * Holds the behaviour that buildings share: it copies records into the fields, runs an entry
 * action for each state, plays movements, switches power and tracks builders. A record has to come
 * first, since the footprint, the hit points and the animation lookup are taken from it. Art may
 * arrive later, so a wanted movement is remembered as the action name and played by
 * asyncJsonCompleted. Power changes go out as requests and take effect when the reply comes back.
 */
#include "tile/building/Building.h"

#include <algorithm>

#include "core/BuildingFactory.h"
#include "core/Grid.h"
#include "core/GridMap.h"
#include "data/game/GameData.h"
#include "data/table/AnimationData.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/unit/MechanicalWorker.h"
#include "ui/widget/HPUI.h"
#include "ui/widget/TimerUI.h"
#include "util/GameMath.h"
#include "util/WorldLabelScale.h"

using engine::Armature;
using engine::Vec2;

namespace {

constexpr int kDefaultHp = 200;
constexpr int kPictureZ = 1;
constexpr int kEnergyIconZ = 10;
constexpr int kTimerZ = 11;

}  // namespace

Building::Building() = default;
Building::~Building() = default;

bool Building::init() {
    setClassType(OBJECT_CLASS_BUILDING);
    record_.namestringID = "Building";
    setMaxHP(kDefaultHp);
    setBaseHp(kDefaultHp);
    setAnchorPoint({0.5f, 1});
    setCanFocus(true);

    timer_ = TimerUI::create();
    timer_->setVisible(false);
    timer_->setScale(worldLabelScale());
    // finishCallBack leads to the virtual endTimerUpgrade, so a kind's own override runs when the
    // time is up.
    timer_->setFinishCallBack([this] { finishCallBack(); });
    addChild(timer_, kTimerZ);
    placeTimer(kLabelHeight);

    onReply(MessageId::ChangeBuildingEnergyStateReply, this, &Building::powerOnFinish);
    return true;
}

bool Building::initProperty() {
    resetHpBar();
    // A zero hpPoint_ counts as no place given, and the bar then goes to the height of the
    // footprint's box. The size must be known by now, so the record has to be taken before this
    // runs.
    if (hpBar_ && hpPoint_ == Vec2()) hpBar_->setPosition(0, bounds_.height);
    setArmorType(kDefaultArmorType);
    return true;
}

void Building::setMapRender(GridMapRender* render) {
    engine::softAssert(render, "Gripd map render shouldn't is null!s");
    TileNode::setMapRender(render);
}

void Building::onEnter() {
    scheduleUpdate();
    TileNode::onEnter();
}

void Building::onExit() {
    unscheduleUpdate();
    TileNode::onExit();
}

void Building::updateCommonBuildingInfo(const VQNet::CommonBuildingDetailInfoData& message) {
    if (inHomeBase()) GameData::shareInstance()->updateOwnBuildingData(message);
    record_.fill(message);
    takeRecord(record_.HPAdd);
}

void Building::updateCommonBuildingInfo(const CommonBuildingDetailInfo& record) {
    record_.fill(record);
    takeRecord(record_.HPAdd);
    // setMaxHp is not setMaxHP: this one sets the limit that decides on fire, the other the figure
    // shown in menus. It must follow takeRecord, which sets the base hit points read here.
    setMaxHp(getBaseHp());
}

void Building::updateCommonBuildingInfo(const CommonBuildingInfo& offer) {
    record_.fill(offer);
    // An offer carries no bonus, so any HPAdd still in the record is left out of the sums.
    takeRecord(0);
    setMaxHp(getBaseHp());
}

void Building::takeRecord(int hpBonus) {
    setObjectUID(record_.buildingUUID);
    category_ = BuildingCategory::None;
    nameTextId_ = record_.namestringID;
    descriptionTextId_ = record_.descstringID;
    typeId_ = record_.buildingId;
    setSize(record_.gridSize);
    setLevel(record_.level);
    // The bonus goes on both the current and the shown maximum hit points: 900 of 1000 with a
    // bonus of 100 becomes 1000 of 1100.
    setBaseHp(GameMath::addSaturated(record_.HP, hpBonus));
    shownMaxHp_ = GameMath::addSaturated(record_.HPMax, hpBonus);
    upgradeCostCrystal_ = record_.costCrystal;
    upgradeCostGas_ = record_.costGas;
    costEnergy_ = record_.energy;
    upgradeTime_ = record_.levelTime;
    upgradeLeftTime_ = record_.leftLevelUpTime;
    resetHpBar();
    setAttackType(record_.attackType);
}

void Building::setCommonBuildingDetailInfo(const CommonBuildingDetailInfo& record) {
    CommonBuildingDetailInfo merged = record;
    // These parts are moved out of record_, which is then incomplete until the merged record
    // replaces it below. Nothing in between may read them.
    merged.troopInfoData = std::move(record_.troopInfoData);
    merged.levelInfo = std::move(record_.levelInfo);
    merged.troops = std::move(record_.troops);
    merged.leftSpeedUpTime = record_.leftSpeedUpTime;
    using Record = CommonBuildingDetailInfo;
    // The panel's values for these fields are overwritten with the present ones. Another int field
    // that should survive a panel refresh has to join this list.
    for (int Record::*kept :
         {&Record::weaponType, &Record::armoType, &Record::defenseValue, &Record::crystalYield, &Record::gasYield,
          &Record::state, &Record::landerIndex, &Record::HPAdd, &Record::AtkAdd}) {
        merged.*kept = record_.*kept;
    }
    record_ = std::move(merged);
    // Only the attack type and the footprint are applied again; the level and hit point fields
    // keep the values of the last takeRecord.
    setAttackType(record_.attackType);
    setSize(record_.gridSize);
}

void Building::updateleftLevelUpTime(int64_t speedUpTime, int64_t levelUpTime) {
    record_.leftSpeedUpTime = speedUpTime;
    record_.leftLevelUpTime = levelUpTime;
    // The store takes the two times in the opposite order to this method. Both are int64_t, so the
    // compiler would not notice a swap.
    if (inHomeBase()) GameData::shareInstance()->updateBuildingTime(record_.buildingUUID, levelUpTime, speedUpTime);
}

void Building::updateEnergyState(int state) {
    record_.energyState = state;
    if (inHomeBase()) GameData::shareInstance()->updateBuildingEnergyState(record_.buildingUUID, state);
}

void Building::setState(BuildingState state) {
    // Entering the same state twice makes the previous state equal to the current one. The action
    // runs again too, so with the default updateLevel a second Upgrading raises the level once
    // more.
    previousState_ = std::exchange(state_, state);
    switch (state) {
        case BuildingState::NotPlaced: return;
        case BuildingState::Created: return createBuilding();
        case BuildingState::Normal: return excuteNormal();
        case BuildingState::Upgrading: return updateLevel();
        case BuildingState::UpgradeCancelled: return cancelUpgrade();
        case BuildingState::Destroyed: return destroy();
        // False applies the power locally; true would only send a request to the server.
        case BuildingState::PowerOn: return powerOn(false);
        case BuildingState::PowerOff: return powerOff();
        case BuildingState::Attacked: return attacked();
        case BuildingState::Ruin: return debris();
        case BuildingState::Working: return work();
        case BuildingState::Fall: return fall();
        case BuildingState::Attack: return attack();
    }
}

/// Only a ruin has anything to do between frames: its art may have arrived after it fell.
void Building::update(float) {
    // The names differ while showAction has only noted a movement for art that is still loading.
    // Once it has really been played they match, and later frames stop here.
    if (state_ != BuildingState::Ruin || playedAnimation_ == getActionName()) return;
    setBaseHp(0);
    debris();
}

void Building::updateLevel() {
    setLevel(GameMath::addSaturated(getLevel(), 1));
    // Runs after setLevel so that the kind gets the new level: from 3 it is called with 4.
    resetProperty(getLevel());
    setAnimation(BuildingAnimation::Idle);
}

void Building::addArmature(Armature* armature, int z) {
    TileNode::addArmature(armature, z);
    listenToMovements();
    createHpBar();
    // A new armature carries no tint yet, so the recorded power state is applied again. Any state
    // other than SwitchedOff counts as powered.
    showPowered(record_.energyState != EnergyState::SwitchedOff);
}

void Building::addArmature(std::string_view name, int z) {
    armature_ = Armature::create(name);
    addChild(armature_, z);
    listenToMovements();
}

void Building::listenToMovements() {
    // Uses armature_ without a test, so both addArmature overloads call this only after adding the
    // armature.
    armature_->setMovementListener([this](engine::MovementEvent event, auto&) { onMovementEvent(event); });
}

std::string Building::animationName(int index, int subState, int direction) const {
    return AnimationData::shareInstance()
        ->getDirectionAction(record_.buildingId, AllAnimationType::Building, static_cast<AllAnimationState>(index),
                             static_cast<AnimationSubState>(subState), static_cast<SoldierDirection>(direction))
        .name;
}

void Building::playMovement(const std::string& name) {
    if (armature_ && !name.empty()) armature_->play(name);
}

void Building::setAnimation(int index) {
    if (record_.buildingId == 0) return;
    using namespace BuildingAnimation;
    // Indices 0, 2 to 5 and 8 are looked up in the table. Move (1) and Fall (9) pass an empty
    // name.
    const bool known = index == Idle || (index >= Attack && index <= Create) || index == Debris;
    showAction(known ? animationName(index) : "");
}

void Building::showAction(const std::string& name) {
    // While waiting, even an empty name is stored, which cancels an action noted earlier. With the
    // armature present, an empty name leaves the current movement alone.
    if (isWaitingForArmature()) return setActionName(name);
    if (name.empty()) return;
    playMovement(name);
    setActionName(name);
    playedAnimation_ = name;
}

void Building::awaitArmature(BuildingEum kind, int artIndex) {
    setIsAsyncLoading(true);
    setIsAsyncLoaded(false);
    asyncKind_ = kind;
    artIndex_ = artIndex;
}

void Building::asyncJsonCompleted(const std::string&) {
    setIsAsyncLoaded(true);
    setIsAsyncLoading(false);
    BuildingFactory& factory = *BuildingFactory::shareInstance();
    // A cannon is made of two armatures: its base at depth 0 and, above it, the main one at depth
    // 6, which receives the movements.
    if (asyncKind_ == BuildingEum::CANNON) {
        addBaseArmature(factory.createAndPlayBuildingArmature(asyncKind_, artIndex_), kBaseArmatureZ);
    }
    addArmature(factory.createAndPlayBuildingArmature(asyncKind_, artIndex_), kArmatureZ);
    initProperty();
    // Plays the action that was noted during loading. It comes last because the armature must
    // exist and initProperty may still change the action.
    if (!getActionName().empty()) armature_->play(getActionName(), engine::Loop::Once);
}

void Building::addSprite(const std::string& file, int z) {
    // sprite_ remembers just the newest sprite, so an older one has to be removed first or it
    // stays as a child that nothing here can reach.
    sprite_ = engine::Sprite::create(file);
    addChild(sprite_, z);
}

void Building::showServerPicture(const std::string& name, const std::string& path) {
    // The old picture goes before the name is checked, so a refused name does not leave the
    // previous picture standing.
    if (sprite_) removeSprite();
    if (!engine::files::isPlainName(name)) return engine::reportMissing("picture", path);
    addSprite(path, kPictureZ);
}

void Building::removeSprite() {
    // The pointer is cleared before the child is removed, so sprite_ does not point to a removed
    // sprite.
    if (engine::softAssert(sprite_, "m_sprite must isn't null!")) removeChild(std::exchange(sprite_, nullptr));
}

void Building::requestPower(bool on) {
    VQNet::CGChangeBuildingEnergyStateData request;
    request.set_buildinguuid(record_.buildingUUID);
    request.set_open(on);
    // Noted before sending, so the direction is already queued whenever the reply arrives.
    powerRequests_.push_back(on);
    send(MessageId::ChangeBuildingEnergyState, request);
}

void Building::powerOnFinish(const VQNet::GCChangeBuildingEnergyStateData& reply) {
    engine::log("cbes buildinguuid:%s m_commonBuildingDetailInfo buildingUUID:%s", reply.buildinguuid(),
                record_.buildingUUID);
    // Replies for other buildings must leave before the queue is touched, or the directions would
    // shift against their replies.
    if (reply.buildinguuid() != record_.buildingUUID) return;

    // The server need not echo the direction, so the request's own holds whenever it is known.
    bool on = !reply.has_open() || reply.open();
    if (!powerRequests_.empty()) {
        // Replies are matched to requests by order. After asking for on and then off, the first
        // reply takes true and the second false.
        on = powerRequests_.front();
        powerRequests_.pop_front();
    }
    on ? powerOn(false) : powerOff();
}

void Building::powerOn(bool send) {
    if (send) return requestPower(true);
    powered_ = true;
    showPowered(true);
    updateEnergyState(EnergyState::Powered);
}

void Building::powerOff() {
    // Returning early leaves the tint, the icon and the recorded state untouched as well.
    if (record_.energy <= 0) return;
    powered_ = false;
    showPowered(false);
    updateEnergyState(EnergyState::SwitchedOff);
}

void Building::showPowered(bool powered) {
    if (armature_) armature_->setColor(powered ? engine::colors::white : kUnpoweredTint);
    powered ? removeEnergyIcon() : addEnergyIcon();
}

void Building::addEnergyIcon() {
    if (energyIcon_) return;
    energyIcon_ = engine::Sprite::create("wbk/ui/common/ui_icon_lightning.png");
    addChild(energyIcon_, kEnergyIconZ);
}

void Building::removeEnergyIcon() {
    removeChild(energyIcon_);
}

void Building::addWorker(Player* worker) {
    workers_.emplace_back(worker);
}

void Building::addMechanicalWorker(MechanicalWorker* worker) {
    mechanicalWorkers_.emplace_back(worker);
}

void Building::removeWorker(MechanicalWorker* worker) {
    // Compares with getEvenIfRetired so that a builder which has already left the map can still be
    // found and its entry dropped. An unknown builder changes nothing.
    const auto entry = std::ranges::find(mechanicalWorkers_, worker, &engine::Weak<MechanicalWorker>::getEvenIfRetired);
    if (entry != mechanicalWorkers_.end()) mechanicalWorkers_.erase(entry);
}

std::vector<MechanicalWorker*> Building::getMechanicalWorker() const {
    // The result is a separate list, so callers may add or remove builders while looping over it.
    // Entries of retired builders are skipped but stay stored until removeWorker.
    std::vector<MechanicalWorker*> workers;
    for (MechanicalWorker* worker : mechanicalWorkers_) {
        if (worker) workers.push_back(worker);
    }
    return workers;
}

void Building::moveFinish() {
    positionChangeNotify();
    // Builders of a base centre wait there instead of working on it, so they are not sent to work
    // positions.
    if (!isKind(BuildingEum::BASCE_CENTER)) sendBuildersToWork();
}

void Building::sendBuildersToWork() {
    for (MechanicalWorker* worker : getMechanicalWorker()) worker->setWorkPosition(record_.buildingUUID);
}
