/*
 * Gives the building kinds their own tap menus on top of the shared flow of BuildingManageUI.
 * createBuildingMenu picks the class for a kind and builds its bar; an extra button then sends a
 * request or opens a screen at once. Reply handlers copy the reply into the building or the
 * player's stores first, and then fill a panel or hand over to the screen host. Guarded requests
 * share the flag canSend_, which their handlers release when the reply is in. Closing the
 * building's menu removes the menu object itself, so callbacks that outlive it hold the building
 * weakly, and a screen is opened before the menu closes.
 */
#include "ui/menu/BuildingMenus.h"
#include <algorithm>
#include <charconv>
#include <memory>
#include <type_traits>

#include "core/BuildingFactory.h"
#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/data/Legion.pb.h"
#include "net/data/Resource.pb.h"
#include "net/data/StarryGate.pb.h"
#include "net/data/Troops.pb.h"
#include "net/data/Worker.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/DefenseBuilding.h"
#include "tile/building/PatrolAircraft.h"
#include "tile/building/Remains.h"
#include "tile/building/ResourceStorage.h"
#include "tile/building/ServiceBuildings.h"
#include "tile/building/StorageBuilding.h"
#include "tile/building/TroopsBuilding.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/army/SoldiersMakeUI.h"
#include "ui/building/AttackBuildingUI.h"
#include "ui/building/BuildingSelectedUI.h"
#include "ui/building/BuildingUpgradeUI.h"
#include "ui/building/WorkerInfoUI.h"
#include "ui/host/GameUI.h"
#include "ui/menu/EnergyManageUI.h"
#include "ui/menu/GarrisonTroopsUI.h"
#include "ui/menu/ReplyFields.h"
#include "ui/menu/TroopsBuildingUpgradeUI.h"
#include "ui/widget/ToastWidget.h"
#include "util/Time.h"

namespace {

using google::protobuf::Message;

// Sends a request that names the building and nothing else. It goes past the canSend_ guard, so it
// neither waits for the menu's other requests nor holds them up, and its reply handler has no
// guard to release.
template <class Request>
void sendFor(const std::string& buildingUUID) {
    Request request;
    request.set_buildinguuid(buildingUUID);
    send(request);
}

// Yields null for a null building, so callers can pass building_.get() untested and check just the
// result. A building that does exist must have its map render, which is used without a test.
GameUI* screensOf(Building* building) {
    return building ? building->getMapRender()->getGameUIDelegate() : nullptr;
}

/// Opens a fresh menu of the building, if it is still there, as a screen that its menu opened closes.
std::function<void()> reopenerOf(Building* building) {
    // The capture is the building and not the menu, because the menu is usually gone by the time
    // its screen closes. Closing comes before opening, so that the fresh menu takes the place of
    // one that the building may still show.
    return [building = engine::Weak<Building>(building)] {
        if (!building) return;
        building->closeBuildingUI(false);
        building->openBuildingUI();
    };
}

/// A range given as a whole number of tiles; 0 for a text that is none.
int wholeTiles(const std::string& range) {
    int tiles = 0;
    // The parse stops at the first character that does not belong to the number, and `end` is not
    // looked at, so "7.5" yields 7. An empty text, a leading space or a number too large for an
    // int sets `failure`, and the result is 0.
    const auto [end, failure] = std::from_chars(range.data(), range.data() + range.size(), tiles);
    return failure == std::errc() ? tiles : 0;
}

/// The property whose first value is not 0 for a player who may write to the whole legion.
constexpr int kLegionMailRight = 2027;

}  // namespace

// The defences.

void DefenceMenuUI::takeKindValues(const Message& reply) {
    // The reference leads into the record that the building keeps, so the assignments below change
    // what record() yields afterwards. The building is used without a test here: the caller has to
    // make sure that it still exists.
    CommonBuildingDetailInfo& figures = building_->getCommonBuildingDetailInfo();
    figures.attack = replyFields::integer(reply, "attack");
    // The missile battery keeps its attack as its unit figure too, and its range as a whole number of tiles.
    const bool missile = kind_.kind == BuildingEum::AIR_DEFENSE_MISSILE;
    // The clamp has to come before the cast: an attack of -1 would otherwise turn into 4294967295
    // as an unsigned figure.
    if (missile) building_->setBaseAttack(static_cast<uint32_t>(std::max(figures.attack, 0)));
    // FindFieldByName asks whether the reply's type declares the field, not whether the server set
    // it. A reply that carries a record but declares no attackSpeed skips this block, so the
    // speed, range and types that the building already has stay as they are.
    if (!replyFields::record(reply) || reply.GetDescriptor()->FindFieldByName("attackSpeed")) {
        figures.attackSpeed = static_cast<float>(replyFields::number(reply, "attackSpeed"));
        figures.attackRange = replyFields::text(reply, "attackRange");
        figures.damageType = replyFields::integer(reply, "damageType");
        figures.attackType = replyFields::text(reply, "attackType");
        // The battery stays null for the other defences, which skips the whole-tile range; a range
        // text such as "9" reaches the missile battery as the number 9.
        auto* battery = missile ? dynamic_cast<DefenseBuilding*>(building_.get()) : nullptr;
        if (battery) battery->setMaxAttackRange(wholeTiles(figures.attackRange));
    }
}

// menuKindOf yields a pointer that is dereferenced untested, here and in the other constructors,
// so the menu table must hold a row for the kind. The menu keeps a reference to that row, which
// therefore has to outlive it.
CannonUI::CannonUI(Building* building) : DefenceMenuUI(building, *menuKindOf(BuildingEum::CANNON)) {}

void CannonUI::addExtraButtons() {
    // The button offers the mode that the cannon is not in: state 0 shows the air label, and any
    // other state shows the ground label.
    const bool aimsAtGround = record().attackState == 0;
    addBarButton(
        aimsAtGround ? "STR_BUTTON_ATTACK_AIR" : "STR_BUTTON_ATTACK_GROUND", "wbk/ui/common/ui_icon_attack.png",
        [this] { setAttackStateCallback(); }, Sound::ToggleState);
}

// Asks the server for the other mode and changes nothing locally; the cannon switches when
// attackStateHandleCallback gets the state that the server settled on.
void CannonUI::setAttackStateCallback() {
    if (!building_) return;
    VQNet::CGChangeBuildingAttackStateData request;
    request.set_buildinguuid(record().buildingUUID);
    // State 0 asks for 1, and any other state asks for 0, which matches the label that
    // addExtraButtons chose.
    request.set_attackstate(record().attackState == 0 ? 1 : 0);
    // The handler is registered before the request goes out, so that the reply finds it in place.
    // While another request waits, sendGuarded sends nothing and the tap has no effect.
    onReply(MessageId::ChangeBuildingAttackStateReply, this, &CannonUI::attackStateHandleCallback);
    sendGuarded(MessageId::ChangeBuildingAttackState, request);
}

void CannonUI::attackStateHandleCallback(const Message& message) {
    const auto& reply = static_cast<const VQNet::GCChangeBuildingAttackStateData&>(message);
    if (isForeign(reply.buildinguuid())) return;
    canSend_ = true;
    building_->setAttackState(reply.attackstate());
    // The bar is built again after the new state is stored, because addExtraButtons reads that
    // state to choose the label.
    initSelectedMenu();
}

PatrolAircraftUI::PatrolAircraftUI(Building* building)
    : BuildingManageUI(building, *menuKindOf(BuildingEum::PATROL_AIRCRAFT)) {}

// The recovery times are read by field name, so one piece of code serves the information reply and
// the upgrade reply although their types differ.
void PatrolAircraftUI::takeKindValues(const Message& reply) {
    auto* base = dynamic_cast<PatrolAircraft*>(building_.get());
    if (!base) return;
    base->setRecoveryTime(replyFields::integer(reply, "recoveryTime"));
    base->setRecoveryTimeNext(replyFields::integer(reply, "recoveryTimeNext"));
    base->setRecoveryTimeMax(replyFields::integer(reply, "recoveryTimeMax"));
    // Both panels' replies list the drones; only the information reply the levels that open further slots.
    const auto* information = dynamic_cast<const VQNet::GCOpenPatrolAircraftPanelData*>(&reply);
    const auto* upgrade = dynamic_cast<const VQNet::GCOpenUpgradePatrolAircraftPanelData*>(&reply);
    // A reply of any other type has no drone list; it leaves the stored drones and levels alone
    // once the recovery times are taken.
    if (!information && !upgrade) return;
    std::vector<TroopInfo> drones;
    // Both replies list the same element type, so one loop reads either. The test above guarantees
    // that `upgrade` is not null whenever `information` is.
    for (const VQNet::TroopInfoData& wire : information ? information->troopinfodata() : upgrade->troopinfodata()) {
        // emplace_back yields the new, empty entry, which updateTroopData then fills in place.
        PlayerData::updateTroopData(wire, drones.emplace_back());
    }
    base->setPatrolVertor(std::move(drones));
    if (!information) return;
    // Levels are added one by one, so the earlier ones have to go first, or opening the
    // information twice would list them twice. An upgrade reply has returned by now and keeps the
    // levels of the last information reply.
    base->clearPatrolLevelVertor();
    for (const int level : information->levelinfo()) base->addPatrolLevelInfo(level);
}

// Shows lists that takeKindValues stored in the building, so the reply has to be taken before the
// extras are added. The information view gets the drones with the slot levels; the upgrade view
// gets the drones with two captions.
void PatrolAircraftUI::addCombinedExtras(AttackBuildingUI& panel, bool information) {
    const auto* base = dynamic_cast<PatrolAircraft*>(building_.get());
    if (!base) return;
    panel.setPatrolVertor(base->getPatrolVertor());
    if (information) {
        panel.setPatrolLevelVertor(base->getPatrolLevelVertor());
        panel.setPatrolAircraftPanel();
        return;
    }
    panel.setNoteLabelText(text("STR_HINT_WINDOW_UNLOCK_SOLDIERS"));
    panel.setAddPatrolNumLabelText(text("STR_CHA_PATROL"));
    panel.setPatrolAircraftUpgradePanel();
}

// Both views show the current yield of the storage's own resource. The collectors and their levels
// go to the information view alone, since they come from the information reply and could be old in
// an upgrade view.
template <BuildingEum Kind>
void StorageMenuUI<Kind>::addCombinedExtras(AttackBuildingUI& panel, bool information) {
    const CommonBuildingDetailInfo& storage = this->record();
    panel.setCurrentNumC(Kind == BuildingEum::CRYSTAL_STORAGE ? storage.crystalYield : storage.gasYield);
    if (!information) return;
    panel.setWorkVertor(workVertor_);
    panel.setWorkLevelVertor(workLevelVertor_);
}

// Stores the capacity now, at the next level and at the highest level, then does the extra work of
// whichever of the two panel replies came. The reply's type decides, so the same override can take
// both.
template <BuildingEum Kind>
void StorageMenuUI<Kind>::takeKindValues(const Message& reply) {
    auto* storage = dynamic_cast<StorageBuilding*>(this->building_.get());
    if (!storage) return;
    storage->setTotalStorage(replyFields::integer(reply, "totalStorage"));
    storage->setTotalStorageNext(replyFields::integer(reply, "totalStorageNext"));
    storage->setTotalStorageMax(replyFields::integer(reply, "totalStorageMax"));
    using Upgrade =
        std::conditional_t<Kind == BuildingEum::CRYSTAL_STORAGE, VQNet::GCOpenUpgradeCrystalWareHousePanelData,
                           VQNet::GCOpenUpgradeGasStoragePanelData>;
    // An upgrade reply also feeds the user store with the figures that the upgrade is compared by.
    // The capacities were stored in the building just above and are read back from it.
    if (dynamic_cast<const Upgrade*>(&reply)) {
        // What the next level would hold and yield.
        UserData* user = UserData::shareInstance();
        const CommonBuildingDetailInfo& figures = this->record();
        // Chosen at compile time, so each storage touches its own resource's figures and leaves
        // the other's alone.
        if constexpr (Kind == BuildingEum::CRYSTAL_STORAGE) {
            user->setCurrentCrystal(storage->getTotalStorage());
            user->setNextCrystal(storage->getTotalStorageNext());
            // The gain is the next yield less the present one, so 120 after 100 is stored as 20.
            // The present yield comes from the building's record, which therefore has to be up to
            // date before this runs.
            user->setUpgradeAddCrystalYield(replyFields::integer(reply, "crystalYieldNext") - figures.crystalYield);
        } else {
            user->setCurrentGas(storage->getTotalStorage());
            user->setNextGas(storage->getTotalStorageNext());
            user->setUpgradeAddGasYield(replyFields::integer(reply, "gasYieldNext") - figures.gasYield);
        }
    }
    // Only the information reply lists the collectors.
    using Information = std::conditional_t<Kind == BuildingEum::CRYSTAL_STORAGE, VQNet::GCOpenCrystalWareHousePanelData,
                                           VQNet::GCOpenGasStoragePanelData>;
    const auto* information = dynamic_cast<const Information*>(&reply);
    if (!information) return;
    // The lists are kept in the menu for addCombinedExtras. Both are replaced as a whole, so
    // collectors from an earlier reply do not linger.
    workVertor_ = replyFields::workers(reply);
    workLevelVertor_.assign(information->level().begin(), information->level().end());
}

// The base centre's builders.

BaseCenterUI::BaseCenterUI(Building* building) : BuildingManageUI(building, *menuKindOf(BuildingEum::BASCE_CENTER)) {}

void BaseCenterUI::addExtraButtons() {
    addBarButton("STR_BUTTON_WORKER", "wbk/ui/common/ui_icon_worker.png", [this] { workerCallback(); });
}

// The guard is tested here as well as in sendGuarded, because the wait indicator is started
// without looking at the result. Without this test, a tap during another request would start the
// indicator for a request that was not sent.
void BaseCenterUI::workerCallback() {
    if (!canSend_) return;
    onReply(MessageId::OpenWorkerPanelReply, this, &BaseCenterUI::openWorkerHandleCallback);
    sendGuarded(MessageId::OpenWorkerPanel, VQNet::CGOpenWorkerPanelData());
    MainScene::shareInstance()->startLoginLoading();
}

// Fills the player's list of builders before it looks at the building, so the list is fresh even
// when no panel can open. replyArrived comes first, so the early return below cannot leave the
// buttons blocked.
void BaseCenterUI::openWorkerHandleCallback(const Message& message) {
    const auto& reply = static_cast<const VQNet::GCOpenWorkerPanelData&>(message);
    replyArrived();
    PlayerData* players = GameData::shareInstance()->getPlayerData();
    // The builders are added one at a time, so the list has to be emptied first or it would grow
    // with each reply.
    players->clearWorkerUIVector();
    for (const WorkerInfo& worker : replyFields::workers(reply)) players->putWorkerUIToVector(worker);
    engine::log("sjdkfjak%d", static_cast<int>(players->getWorkerUIVector().size()));
    // With a builder panel already open, or the building gone, no panel is made; the bar still
    // goes.
    if (workerInfoUI_ || !building_) return removeBar();

    WorkerInfoUI* panel = WorkerInfoUI::create();
    workerInfoUI_ = panel;
    panel->initData();
    panel->setClosebutton([this] { closeCallback(); });
    panel->setImage();
    panel->setWorkerCostMoney(reply.costmoney());
    panel->setNeedLevel(reply.needbasecenterlevel());
    panel->setBaseCenterDelegate(dynamic_cast<BaseCenter*>(building_.get()));
    panel->setGameUIDelegate(screensOf(building_.get()));
    panel->setBuildingDelegate(building_.get());
    panel->addWorker();
    panel->setText();
    showScreen(panel);
}

// Replaces the shared upgrade panel with one that also lists the buildings that the next level
// unlocks. A reply of another type opens nothing.
void BaseCenterUI::showUpgradePanel(const Message& message) {
    const auto* reply = dynamic_cast<const VQNet::GCOpenUpgradeBaseCenterPanelData*>(&message);
    if (!reply) return;
    std::vector<UnlockBuildingInfo> unlocks;
    for (const VQNet::UnlockBuildingInfoData& unlock : reply->unlockbuildinginfodata()) {
        unlocks.push_back(UnlockBuildingInfo::fromWire(unlock));
    }
    // The base centre keeps the list; the panel shows a copy.
    if (auto* centre = dynamic_cast<BaseCenter*>(building_.get())) centre->setUnlockBuildingInfoVector(unlocks);
    BuildingUpgradeUI* panel = BuildingUpgradeUI::create();
    // The order matters: fillUpgradePanel writes the part above, the unlock list goes into the
    // lower panel, and finishUpgradePanel writes the rows below it and adds the panel to the menu.
    // The list can be moved into the panel because the base centre was given its own before.
    fillUpgradePanel(*panel, message);
    panel->setUnlockBuildingInfoVector(std::move(unlocks));
    panel->addUnlockBuild(text("STR_HINT_UNLOCK_BUILDINGS"), "wbk/ui/ui_unlockBuilding.json");
    finishUpgradePanel(*panel);
}

// The reset makes the reference test false at once, even if something still holds the removed
// panel, so that openWorkerHandleCallback can open a new one.
void BaseCenterUI::closeOwnScreens() {
    if (workerInfoUI_) removeChild(workerInfoUI_.get());
    workerInfoUI_.reset();
}

// The energy station's manager.

EnergyStationUI::EnergyStationUI(Building* building)
    : BuildingManageUI(building, *menuKindOf(BuildingEum::ENERGY_STATION)) {}

void EnergyStationUI::addExtraButtons() {
    addBarButton("STR_POPUP_ENERGY_MANAGEMENT", "wbk/ui/common/ui_icon_power.png", [this] { energyManageCallback(); });
}

void EnergyStationUI::energyManageCallback() {
    if (!building_) return;
    VQNet::CGOpenEnergyManagerPanelData request;
    request.set_buildinguuid(record().buildingUUID);
    // sendWaiting takes a handler of the base class, hence the cast of the derived member pointer.
    // Calling it is valid because the object that sends is itself an EnergyStationUI; the cast
    // would also accept a member of an unrelated kind's menu, so the class named here has to
    // match.
    sendWaiting(MessageId::OpenEnergyManagerPanel, request, MessageId::OpenEnergyManagerPanelReply,
                static_cast<void (BuildingManageUI::*)(const Message&)>(&EnergyStationUI::energyManageHandleCallback));
}

// Turns the reply into the list of consumers and opens the manager on it. The guard is released
// before the building is tested, so a vanished building does not leave the menu waiting.
void EnergyStationUI::energyManageHandleCallback(const Message& message) {
    const auto& reply = static_cast<const VQNet::GCOpenEnergyManagerPanelData&>(message);
    replyArrived();
    if (!building_) return;
    std::vector<CommonBuildingDetailInfo> records;
    for (const auto& wire : reply.commonbuildinginfodata()) records.push_back(CommonBuildingDetailInfo::fromWire(wire));
    // The station keeps the list it was last given.
    if (auto* station = dynamic_cast<EnergyStation*>(building_.get())) station->getEnergyInfo().buildings = records;

    EnergyManageUI* manager = EnergyManageUI::create();
    energyManageUI_ = manager;
    manager->initData();
    manager->setCloseButton([this] { closeCallback(); });
    manager->setGridMapRenderDelegate(building_->getMapRender());
    // The station took its copy above, so the list can be moved into the manager. It has to be set
    // before setBuildingVector and addBuild, which work from what the manager was given.
    manager->setBuildingInfoVector(std::move(records));
    manager->setBuildingVector();
    manager->addBuild();
    showScreen(manager);
}

void EnergyStationUI::closeOwnScreens() {
    if (energyManageUI_) removeChild(energyManageUI_.get());
    energyManageUI_.reset();
}

// The kinds whose extra button opens a screen of another feature.

ScreenMenuUI::ScreenMenuUI(Building* building, BuildingEum kind, Extra extra)
    : BuildingManageUI(building, *menuKindOf(kind)), extra_(extra) {}

// Adds the one button that the constructor described, and lets the tutorial press it.
void ScreenMenuUI::addExtraButtons() {
    addBarButton(extra_.textId, extra_.icon, [this] { extraCallback(); });
    // pressedAt is set for the barracks and the lander and empty for the other screen menus. When
    // completeTutorialStep reports true for that step, the button's action runs at once, without a
    // tap; the usual tests of power and guard in extraCallback still apply.
    if (extra_.pressedAt && completeTutorialStep(*extra_.pressedAt)) extraCallback();
}

void ScreenMenuUI::extraCallback() {
    // An unpowered building says so even while a request waits.
    if (!building_ || !powered() || !canSend_) return;
    askForScreen();
}

GameUI* ScreenMenuUI::screens() const {
    return screensOf(building_.get());
}

// The local reference keeps the building alive through the call, whatever happens to this menu
// meanwhile. As the menu may be gone afterwards, callers make this their last step.
void ScreenMenuUI::closeBehindScreen() {
    if (const engine::Ref<Building> building = building_.get()) building->closeBuildingUI(false);
}

// The string lies in the building's record, so the reference is good while the building exists.
const std::string& ScreenMenuUI::buildingUUID() const {
    return record().buildingUUID;
}

// What the host runs when the screen closes. Here it opens a fresh menu; BarracksUI and LanderUI
// wrap it to let the tutorial take another course.
std::function<void()> ScreenMenuUI::afterScreen() const {
    return reopenerOf(building_.get());
}

// Null while no upgrade panel is open, and null if the open one is of another class.
TroopsBuildingUpgradeUI* TroopsMenuUI::getTroopsBuildingUpgradeUI() const {
    return dynamic_cast<TroopsBuildingUpgradeUI*>(buildingUpgradeUI_.get());
}

// Keeps the troops that the next level unlocks in the building, then shows them in the kind's own
// upgrade panel.
void TroopsMenuUI::showUpgradePanel(const Message& reply) {
    auto* troops = dynamic_cast<TroopsBuilding*>(building_.get());
    if (!troops) return;
    std::vector<TroopInfo>& unlocks = troops->getPanelData().nextLevelTroops;
    unlocks.clear();
    // The field is looked up by name because this class serves two kinds whose upgrade replies
    // need not share a type. If the field is absent or not a list, the unlock list simply stays
    // empty.
    if (const auto* field = reply.GetDescriptor()->FindFieldByName("troopInfoData"); field && field->is_repeated()) {
        const auto* reflection = reply.GetReflection();
        for (int i = 0; i < reflection->FieldSize(reply, field); ++i) {
            if (kind_.kind == BuildingEum::BARRACKS)
                engine::log("troopinfodata_size%d", reflection->FieldSize(reply, field));
            // The cast relies on the list's elements being the generated TroopInfoData class; a
            // field of the same name with another element type would break it.
            unlocks.push_back(TroopInfo::fromWire(
                static_cast<const VQNet::TroopInfoData&>(reflection->GetRepeatedMessage(reply, field, i))));
        }
    }
    // An upgrade panel that is already open stays; the building's list has been refreshed, and
    // just the bar goes.
    if (buildingUpgradeUI_) {
        removeBar();
        return;
    }
    TroopsBuildingUpgradeUI* panel = TroopsBuildingUpgradeUI::create();
    fillUpgradePanel(*panel, reply);
    panel->setCloseSelector([this] { closeCallback(); });
    // The panel gets the address of the building's own list, so the list has to stay in place for
    // as long as the panel uses it.
    panel->setTroopUnlockVector(&troops->getPanelData().nextLevelTroops);
    panel->setNextBuildingPanel(text("STR_HINT_UNLOCK_TROOPS"));
    finishUpgradePanel(*panel);
}

void TroopsMenuUI::askForScreen() {
    askWith<VQNet::CGOpenBuildTroopsPanelData>(MessageId::OpenBuildTroopsPanel, MessageId::OpenBuildTroopsPanelReply,
                                               &TroopsMenuUI::soldierMakeHandleCallback);
}

// Refreshes the troops and the production queue of the building, then opens the production screen
// over this menu.
void TroopsMenuUI::soldierMakeHandleCallback(const Message& message) {
    if (kind_.kind == BuildingEum::SPACE_CRAFT_CENTER) engine::log("2222222222222222");
    const auto& reply = static_cast<const VQNet::GCOpenBuildTroopsPanelData&>(message);
    // A reply for another building returns before replyArrived, so it does not release the guard
    // of a request that is still waiting.
    if (isForeign(reply.buildinguuid())) return;
    replyArrived();
    auto* troops = dynamic_cast<TroopsBuilding*>(building_.get());
    if (!troops) return;
    TroopPanelData& data = troops->getPanelData();
    data.troops.clear();
    for (const VQNet::TroopInfoData& troop : reply.troopinfodata()) data.troops.push_back(TroopInfo::fromWire(troop));
    engine::log("fjiosfaj%d", static_cast<int>(data.troops.size()));
    data.queue.clear();
    for (const auto& entry : reply.buildtroopdata()) data.queue.push_back(SimpleTroopInfo::fromWire(entry));
    engine::log("skdajfosajf%d", static_cast<int>(data.queue.size()));
    // Called after the troops and the queue are both replaced, so that it does not start from the
    // old ones.
    troops->setSoldierMoveManager();
    GameUI* host = screens();
    // Without a host there is no screen to show, so the menu closes. On success it stays under the
    // screen, unlike the space station's or the lander's menu, which close behind theirs.
    if (!host) return closeBehindScreen();
    // The host hides this menu under the screen; closing the screen replaces the menu with a fresh one.
    host->openSoldiersMake(troops, reply, afterScreen());
    soldiersMakeUI_ = host->getSoldiersMakeUI();
}

BarracksUI::BarracksUI(Building* building)
    : TroopsMenuUI(building, BuildingEum::BARRACKS,
                   {"STR_BUTTON_MAKE", "wbk/ui/common/ui_icon_make.png", TutorialStep::OpenBarracks}) {}

// Adds the tutorial's exception to the shared callback. The choice is made when the screen closes,
// since the tutorial may move on while it is open.
std::function<void()> BarracksUI::afterScreen() const {
    // Nothing of the menu is captured, as it may be gone when this runs; leaveClosedForTutorial
    // has to stay static for the same reason. The building is held weakly and tested first, and
    // without it the shared callback decides alone.
    return [reopen = TroopsMenuUI::afterScreen(), barracks = engine::Weak<Building>(building_)] {
        if (barracks && leaveClosedForTutorial(*barracks)) return barracks->closeBuildingUI(false);
        if (reopen) reopen();
    };
}

// Closes the panels, then either opens a fresh menu as other kinds do or, at the tutorial's
// FinishTroops step, leaves the building without one.
void BarracksUI::closeCallback() {
    closePanels();
    const engine::Ref<Building> barracks = building_.get();
    if (!barracks || !leaveClosedForTutorial(*barracks)) return reopen();
    // Closing the building's menu removes this one, so it is the last thing done here.
    barracks->closeBuildingUI(false);
}

// More than a question: when it answers true, it has also hidden the building's arrow hint and the
// tutorial's arrow. Call it once, and only where the menu is then really left closed. Outside the
// tutorial's FinishTroops step it changes nothing.
bool BarracksUI::leaveClosedForTutorial(Building& barracks) {
    if (!isTutorialRunning() || !isTutorialAt(TutorialStep::FinishTroops)) return false;
    barracks.setArrowHintVisible(false);
    if (TutorialView* view = tutorialView()) view->setArrow(false, {}, false, true, false, {}, 0.8f);
    return true;
}

SpacecraftCenterUI::SpacecraftCenterUI(Building* building)
    : TroopsMenuUI(building, BuildingEum::SPACE_CRAFT_CENTER, {"STR_BUTTON_MAKE", "wbk/ui/common/ui_icon_make.png"}) {}

LanderUI::LanderUI(Building* building)
    : ScreenMenuUI(building, BuildingEum::LANDER,
                   {"STR_BUTTON_MOUNT", "wbk/ui/common/ui_icon_mount.png", TutorialStep::OpenLander}) {}

void LanderUI::askForScreen() {
    askWith<VQNet::CGOpenLoadingSpaceButtonData>(MessageId::OpenLoadingSpaceButton,
                                                 MessageId::OpenLoadingSpaceButtonReply,
                                                 &LanderUI::mountTroopsHandleCallback);
}

std::function<void()> LanderUI::afterScreen() const {
    // Once the tutorial's troops are aboard, it goes on to its next step instead of showing this menu again.
    return [reopen = ScreenMenuUI::afterScreen()] {
        // The step is looked up as the screen closes, not as it opens, so troops loaded in between
        // count.
        if (isTutorialAt(TutorialStep::LoadTroops)) return TutorialController::shareInstance()->excuteNextTutorial();
        if (reopen) reopen();
    };
}

// The guard is released before the building is tested. With no host the screen is skipped, and the
// menu still closes.
void LanderUI::mountTroopsHandleCallback(const Message& message) {
    replyArrived();
    if (!building_) return;
    if (GameUI* host = screens()) {
        host->openMountTroops(building_.get(), static_cast<const VQNet::GCOpenLoadingSpaceButtonData&>(message),
                              afterScreen());
    }
    // Comes last because it removes this menu, while the call above still needs its building and
    // its callback.
    closeBehindScreen();
}

void LanderUI::dropCancelledConstruction() {
    // Fetched before the shared step runs, because that step takes the building away and building_
    // is null afterwards.
    GridMapRender* world = building_->getMapRender();
    BuildingManageUI::dropCancelledConstruction();
    UserData* user = UserData::shareInstance();
    user->setLanderNumber(user->getLanderNumber() - 1);

    // Landers take their pads in order, so the pad that comes free is the one at the new count.
    const auto& pads = world->getGridMap()->getInitLanderPList();
    // The count was lowered just above and pads are numbered from 0: with three landers, a
    // cancelled one leaves a count of 2, which is the index of the third pad.
    const int pad = user->getLanderNumber();
    // A count below 0 or beyond the last pad names no pad, so the lowered count is then the sole
    // change.
    if (pad < 0 || pad >= static_cast<int>(pads.size())) return;
    // The casts through int drop any fraction, so a stored 4.7 becomes tile 4 before it is turned
    // into pixels.
    const engine::Vec2 tile(static_cast<float>(static_cast<int>(pads[pad].x)),
                            static_cast<float>(static_cast<int>(pads[pad].y)));
    const engine::Vec2 place = world->getGridMap()->tileToPixel(tile, false);
    engine::Armature* down = BuildingFactory::shareInstance()->createBuildingLanderDownArmature(1);
    engine::Armature* up = BuildingFactory::shareInstance()->createBuildingLanderUpArmature(1);
    // The pad is drawn from two pieces; if either cannot be made, neither is added.
    if (!down || !up) return;
    down->setPosition(place);
    up->setPosition(place);
    world->addArmature(down);
    world->addArmature(up);
    user->addLanderBuildDown({up, place});
    user->addLanderBuildUp({down, place});
}

SpaceStationUI::SpaceStationUI(Building* building)
    : ScreenMenuUI(building, BuildingEum::SPACE_STATION,
                   {"STR_POPUP_POPULATION_MANAGEMENT", "wbk/ui/common/ui_icon_population.png"}) {}

void SpaceStationUI::askForScreen() {
    askWith<VQNet::CGOpenPopulationManagerPanelData>(MessageId::OpenPopulationManagerPanel,
                                                     MessageId::OpenPopulationManagerPanelReply,
                                                     &SpaceStationUI::populationManageHandleCallback);
}

// Passes the reply on to the host's population screen and closes the menu behind it. The menu
// closes even when there is no host.
void SpaceStationUI::populationManageHandleCallback(const Message& message) {
    const auto& reply = static_cast<const VQNet::GCOpenPopulationManagerPanelData&>(message);
    if (isForeign(reply.buildinguuid())) return;
    replyArrived();
    if (GameUI* host = screens()) host->openPopulationManage(building_.get(), reply, afterScreen());
    closeBehindScreen();
}

ResearchCenterUI::ResearchCenterUI(Building* building)
    : ScreenMenuUI(building, BuildingEum::RESEARCH_CENTER, {"STR_BUTTON_RESEARCH", "wbk/ui/common/ui_icon_study.png"}) {
}

// The sciences are read from the upgrade reply alone. Any other reply returns before the store is
// cleared, so it cannot empty the list.
void ResearchCenterUI::takeKindValues(const Message& message) {
    const auto* reply = dynamic_cast<const VQNet::GCOpenUpgradeResearchCenterPanelData*>(&message);
    if (!reply) return;
    // The store keeps its sciences by type as well, so both are rebuilt together.
    PlayerData* players = GameData::shareInstance()->getPlayerData();
    players->clearScienceVector();
    for (const VQNet::ScienceInfoData& science : reply->science()) {
        players->addScience(PlayerData::getScienceData(science));
    }
}

void ResearchCenterUI::addCombinedExtras(AttackBuildingUI& panel, bool information) {
    if (!information) panel.setSkillPanel();
}

void ResearchCenterUI::askForScreen() {
    askWith<VQNet::CGClickHomeResearchCenterData>(MessageId::ClickHomeResearchCenter,
                                                  MessageId::ClickHomeResearchCenterReply,
                                                  &ResearchCenterUI::researchHandleCallback);
}

// Carries no test for another building's reply; it releases the guard, opens the research screen
// if there is a host, and closes the menu either way.
void ResearchCenterUI::researchHandleCallback(const Message& message) {
    replyArrived();
    if (!building_) return;
    // The screen host keeps the sciences in the player store, which the screen reads.
    if (GameUI* host = screens()) {
        host->openResearch(building_.get(), static_cast<const VQNet::GCClickHomeResearchCenterData&>(message),
                           afterScreen());
    }
    closeBehindScreen();
}

StarryGateUI::StarryGateUI(Building* building)
    : ScreenMenuUI(building, BuildingEum::STARRYGATE, {"STR_BUTTON_EXPLORE", "wbk/ui/common/ui_icon_discover.png"}) {}

void StarryGateUI::askForScreen() {
    askWith<VQNet::CGOpenStarryGateData>(MessageId::OpenStarryGate, MessageId::OpenStarryGateReply,
                                         &StarryGateUI::exploreHandleCallback);
}

// The gate answers with its own toast instead of the shared tip. While a toast shows, the button
// does nothing, even if the gate has power by then. The record is read untested, so the building
// has to be checked first, as extraCallback does.
bool StarryGateUI::powered() {
    if (toast_) return false;
    if (record().energyState == EnergyState::Powered) return true;
    showToast(text("STR_BUILDING_LACK_RESOURCE"));
    return false;
}

// Goes through the same toast as the lack of power, so the two messages cannot overlap.
void StarryGateUI::refuseUpgrade(const std::string& refusal) {
    showToast(refusal);
}

// Shows one message at a time: a second one that arrives while the first is up is dropped, not
// queued.
void StarryGateUI::showToast(const std::string& message) {
    if (toast_) return;
    ToastWidget* toast = ToastWidget::create();
    toast->initToast(message, [this] { onShowTipeDone(); });
    // The window's centre is a point of the window, while a child's position counts from its
    // parent, so it is converted into the menu's own space first.
    toast->setPosition(convertToNodeSpace(engine::windowCentre()));
    addChild(toast);
    toast_ = toast;
}

void StarryGateUI::exploreHandleCallback(const Message& reply) {
    // Stops listening at the first reply, so that a second one cannot open the screen again from
    // this menu. askForScreen names the handler anew for the next request.
    offReply(MessageId::OpenStarryGateReply, this);
    replyArrived();
    if (!building_) return;
    const auto& keys = static_cast<const VQNet::GCOpenStarryGateData&>(reply);
    // The two key counts are stored in the gate before the screen opens, so the building and the
    // screen agree.
    if (auto* gate = dynamic_cast<StarryGate*>(building_.get())) {
        gate->setKeyNum1(keys.shikongnum());
        gate->setkeyNum2(keys.mingyunnum());
    }
    if (GameUI* screens = screensOf(building_.get())) {
        screens->openStarryGateExplore(building_.get(), keys, reopenerOf(building_.get()));
    }
    building_->closeBuildingUI(false);
}

InterfaceLocationUI::InterfaceLocationUI(Building* building)
    : ScreenMenuUI(building, BuildingEum::INTERFACE_LOCATION,
                   {"STR_BUTTON_LEGION", "wbk/ui/common/ui_icon_regiment.png"}) {}

// The mail button is added before the shared one, so it stands ahead of the legion button in the
// bar. A player without the right gets the legion button alone.
void InterfaceLocationUI::addExtraButtons() {
    if (GameData::shareInstance()->getHumanData()->getPropertyValues(kLegionMailRight) != 0) {
        addBarButton("STR_BUTTON_EMAIL", "wbk/ui/common/ui_icon_mail.png",
                     [this] { showLegionsEmailHandleCallback(); });
    }
    ScreenMenuUI::addExtraButtons();
}

// Mail sends no request from here, yet it honours the guard: while the legion list is awaited, the
// button does nothing, so the two screens do not open together. requirePower shows its tip before
// the guard is looked at.
void InterfaceLocationUI::showLegionsEmailHandleCallback() {
    if (!building_ || !requirePower() || !canSend_) return;
    legionEmailEnterCallback();
}

void InterfaceLocationUI::legionEmailEnterCallback() {
    GameUI* screens = screensOf(building_.get());
    // With no host, or with the host's legion support screen already open, nothing happens and
    // this menu stays.
    if (!screens || screens->getLegionSupportUI()) return;
    screens->openLegionMail(closeLegionCallback(building_.get()));
    building_->closeBuildingUI(false);
}

// Makes the callback with which the legion screens end for good. Unlike reopenerOf, it leaves the
// building without a menu.
std::function<void()> InterfaceLocationUI::closeLegionCallback(Building* building) {
    return [building = engine::Weak<Building>(building)] {
        if (!building) return;
        // Mail can be opened without the hub, so the hub is closed just when it is there; the main
        // buttons get their touch back together with it.
        if (GameUI* screens = screensOf(building.get()); screens && screens->getLegionEnterUI()) {
            screens->closeLegionEnter();
            screens->setMainButtonTouchable(true);
        }
        building->closeBuildingUI(false);
    };
}

// Stores the hall's space now, at the next level and at the highest one, read by name so that the
// reply's type does not matter.
void InterfaceLocationUI::takeKindValues(const Message& reply) {
    auto* hall = dynamic_cast<InterfaceLocation*>(building_.get());
    if (!hall) return;
    hall->setSpace(replyFields::integer(reply, "space"));
    hall->setSpaceNext(replyFields::integer(reply, "spaceNext"));
    hall->setSpaceMax(replyFields::integer(reply, "spaceMax"));
}

bool InterfaceLocationUI::init() {
    if (!ScreenMenuUI::init()) return false;
    // Answered once: the first legion list opens the hub, and a fresh menu listens again.
    onReply(MessageId::ShowLegionsReply, this, &InterfaceLocationUI::showLegionsDataHandleCallback);
    return true;
}

// Does not name a handler as the other screen menus do, because init already listens for the list.
// The wait indicator starts only if the request really went out; otherwise it would wait for no
// reply of its own.
void InterfaceLocationUI::askForScreen() {
    VQNet::CGShowLegionsData request;
    request.set_page(0);
    if (sendGuarded(MessageId::ShowLegions, request)) MainScene::shareInstance()->startLoginLoading();
}

void InterfaceLocationUI::showLegionsDataHandleCallback(const VQNet::GCShowLegionsData& legions) {
    offReply(MessageId::ShowLegionsReply, this);
    replyArrived();
    // The legion data is stored before the building is tested, so the player's data is up to date
    // even if the building has gone.
    GameData::shareInstance()->setLegionData(legions);
    if (!building_) return;
    legionEnterCallback(legions.exittime());
}

// Opens the hub unless it is open already. It gets two callbacks: the first brings back a fresh
// menu of this building, the second closes the hub and leaves the building without one.
void InterfaceLocationUI::legionEnterCallback(int64_t exitTime) {
    GameUI* screens = screensOf(building_.get());
    if (!screens || screens->getLegionEnterUI()) return;
    screens->openLegionEnter(exitTime, reopenerOf(building_.get()), closeLegionCallback(building_.get()));
    building_->closeBuildingUI(false);
}

DoctorUI::DoctorUI(Building* building) : BuildingManageUI(building, *menuKindOf(BuildingEum::DOCTOR)) {}

void DoctorUI::addExtraButtons() {
    addBarButton("STR_BUTTON_YANJIU", "wbk/ui/common/ui_icon_lab.png", [this] { studyCallback(); });
}

// Opens the screen straight away, without a request, so the guard plays no part. With no host the
// menu just closes.
void DoctorUI::studyCallback() {
    if (!building_ || !requirePower()) return;
    if (GameUI* screens = screensOf(building_.get())) screens->openDoctor(reopenerOf(building_.get()));
    building_->closeBuildingUI(false);
}

// The bunker.

BunkerUI::BunkerUI(Building* building) : BuildingManageUI(building, *menuKindOf(BuildingEum::BUNKER)) {}

// Sent past the guard, so the wait for the garrison does not block the bar's other buttons.
void BunkerUI::garrisonTroopsCallback() {
    if (!building_) return;
    onReply(MessageId::OpenStationTroopsPanelReply, this, &BunkerUI::garrisonTroopsHandleCallback);
    sendFor<VQNet::CGOpenStationTroopsPanelData>(record().buildingUUID);
}

// There is no replyArrived here, because the request did not take the guard; calling it could
// release a different request that still waits.
void BunkerUI::garrisonTroopsHandleCallback(const Message& message) {
    const auto& reply = static_cast<const VQNet::GCOpenStationTroopsPanelData&>(message);
    if (isForeign(reply.buildinguuid())) return;
    const CommonBuildingDetailInfo& bunker = record();
    GarrisonTroopsUI* panel = GarrisonTroopsUI::create();
    garrisonTroopsUI_ = panel;
    panel->initData();
    panel->setCloseButton([this] { closeCallback(); });
    panel->setTitleName(bunker.namestringID);
    panel->setAnimationScale(1.5f);
    panel->setBuildingAnchorPoint({0.48f, 0.48f});
    panel->setGameUIDelegate(screensOf(building_.get()));
    panel->setBuildingID(bunker.buildingId);
    panel->setBuildingLevel(bunker.level);
    panel->setGridMapRenderDelegate(building_->getMapRender());
    panel->setEnglishTitle("BUNKER");
    panel->setHpNumber(bunker.HP);
    panel->setAttackNumber(bunker.attack);
    // The open places and the level for the next one come from the reply; the name, hit points,
    // attack and level above and below come from the building's record.
    panel->setOpenNumber(reply.openednum());
    panel->setNeedLevel(reply.nextneedlevel());
    panel->setBuildingUUID(bunker.buildingUUID);
    panel->setText(TroopsType::Garrison, animationName());
    panel->initTroopData();
    panel->addExistingTroops();
    panel->addOpenPosition(TroopsType::Garrison);
    panel->addGarrisonTroops();
    showScreen(panel);
}

void BunkerUI::closeOwnScreens() {
    if (garrisonTroopsUI_) removeChild(garrisonTroopsUI_.get());
    garrisonTroopsUI_.reset();
}

ElectromagneticGunUI::ElectromagneticGunUI(Building* building)
    : DefenceMenuUI(building, *menuKindOf(BuildingEum::ELECTRO_MAGNETIC_GUN)) {}

// Uses the same request and reply as the bunker's garrison, with a handler of its own.
void ElectromagneticGunUI::electromagneticChargedCallback() {
    if (!building_) return;
    onReply(MessageId::OpenStationTroopsPanelReply, this, &ElectromagneticGunUI::electromagneticChargedHandleCallback);
    sendFor<VQNet::CGOpenStationTroopsPanelData>(record().buildingUUID);
}

void ElectromagneticGunUI::electromagneticChargedHandleCallback(const Message& message) {
    const auto& reply = static_cast<const VQNet::GCOpenStationTroopsPanelData&>(message);
    // Bunker and gun listen for the same reply, so this test also keeps the gun from opening its
    // panel on a bunker's answer.
    if (isForeign(reply.buildinguuid())) return;
    const CommonBuildingDetailInfo& gun = record();
    GarrisonTroopsUI* panel = GarrisonTroopsUI::create();
    garrisonTroopsUI_ = panel;
    panel->initData();
    panel->setCloseButton([this] { closeCallback(); });
    // The attack is the one in the reply, whereas the bunker's panel takes it from the record.
    panel->setEletroAttack(reply.attack());
    panel->setTitleName(gun.namestringID);
    panel->setBuildingUUID(gun.buildingUUID);
    panel->setAnimationScale(1);
    panel->setBuildingAnchorPoint({0.5f, 0.6f});
    panel->setHpNumber(gun.HP);
    panel->setBuildingID(gun.buildingId);
    panel->setBuildingLevel(gun.level);
    panel->setEnglishTitle("ELECTROMAGNETICGUN");
    panel->setText(TroopsType::ElectroCharged, animationName());
    panel->setOpenNumber(reply.openednum());
    panel->setNeedLevel(reply.nextneedlevel());
    // The gun's troops are added through this call in place of the bunker's initTroopData and
    // addExistingTroops.
    panel->addElectroTroops();
    panel->addOpenPosition(TroopsType::ElectroCharged);
    panel->addGarrisonTroops();
    showScreen(panel);
}

void ElectromagneticGunUI::closeOwnScreens() {
    if (garrisonTroopsUI_) removeChild(garrisonTroopsUI_.get());
    garrisonTroopsUI_.reset();
}

// The gas collector shows what it knows, and asks nothing.

GasCollectionUI::GasCollectionUI(Building* building)
    : BuildingManageUI(building, *menuKindOf(BuildingEum::GAS_COLLECTION)) {}

// Replaces the shared bar altogether: whatever the building's state, it offers the information
// button alone. The old bar goes first, so repeated calls do not stack bars, and it goes even when
// the building no longer exists.
void GasCollectionUI::initSelectedMenu() {
    removeBar();
    if (!building_) return;
    BuildingSelectedUI* bar = BuildingSelectedUI::create();
    selectedMenu_ = bar;
    bar->initLayer("wbk/ui/ui_selectedMenu.json");
    bar->setNormalFileName("wbk/ui/common/ui_pic_base.png");
    bar->setSelectedFileName("wbk/ui/common/ui_pic_base_selected.png");
    bar->initLayoutWithY(40);
    addChild(bar);
    // The panel is built on the tap from what the building knows at that moment, with no request
    // and no guard. The empty last argument means that the press makes no sound.
    addBarButton(
        "STR_BUTTON_INFOMATION", "wbk/ui/common/ui_icon_information.png",
        [this] {
            // Looked up again, as the building may have gone between the making of the bar and the
            // tap.
            auto* collector = building_.get();
            if (!collector) return;
            AttackBuildingUI* panel = AttackBuildingUI::create();
            attackBuildingUI_ = panel;
            panel->setCurrentOperateType(AttackBuildingUI::Mode::Information);
            panel->initData();
            panel->setCloseButton([this] { closeCallback(); });
            const auto* gas = dynamic_cast<GasCollection*>(collector);
            // A building that is no GasCollection keeps the panel's own scale and passes an empty
            // movement name below.
            if (gas) panel->setBuildingScale(gas->getUIAnimationScale());
            // An extractor's building id is its kind; its picture is that of its server type.
            panel->setImage(collector->getTypeId(), gas ? gas->getUIAnimationName() : std::string(),
                            {kind_.pictureAnchorX, kind_.pictureAnchorY});
            panel->setTitleLableText(text(collector->getNamestringID()));
            panel->setBloodLableText(text("STR_POPUP_HP"));
            panel->setEngryLableText(text("STR_POPUP_HP"));
            panel->setAttackLableText(text("STR_POPUP_HP"));
            panel->setDescribleLabelText(text(collector->getDescstringID()));
            panel->setText();
            panel->setGasCollectionPanel();
            showScreen(panel);
        },
        std::nullopt);
    bar->setLevelUnvisible();
    bar->setData(text(building_->getNamestringID()));
    // Placed after the button and the title are in, so that the layout takes them into account.
    bar->setAllButtonPosition();
}

// The remains.

RemainsUI::RemainsUI(Building* building) : BuildingManageUI(building, *menuKindOf(BuildingEum::REMAINS)) {}

// A ruin gets a popup in place of the bar. The popup is made once: a further call finds it and
// returns, so it is not refreshed with new costs.
void RemainsUI::initSelectedMenu() {
    auto* remains = dynamic_cast<Remains*>(building_.get());
    if (!remains || popup_.exists()) return;
    auto* group = engine::TouchGroup::create();
    addChild(group);
    popup_ = readLayout("wbk/ui/ui_remains.json");
    group->addChild(popup_);
    const engine::Size window = engine::windowSize();
    // Placed by the window and the background: a window 1000 wide puts it at 200 across, and a
    // background 300 high puts it at 150 up.
    popup_->setPosition(0.2f * window.width, popup_.image("ImageView_BackGround")->getContentSize().height / 2);
    // Neither button makes a sound.
    popup_.button("Button_Exit").onTap([this] { closeCallback(); });
    popup_.button("Button_Remove").onTap([this] { removeCallback(); });
    popup_.panel("Panel_Get").label("Label_Get").show("STR_HINT_PROBABILITY_OBTAIN");
    popup_.panel("Panel_Get")
        .image("ImageView_Resource_Icon")
        ->loadTexture(remains->getRewardType() == 1 ? "wbk/ui/common/ui_icon_green.png"
                                                    : "wbk/ui/common/ui_icon_star.png");

    struct Cost {
        std::string_view icon;
        std::string amount;
    };
    // Collects just the resources that cost something, so the slots fill from the left without
    // gaps. With no crystal and 50 gas, slot 1 shows gas, slot 2 the time, and slot 3 is hidden.
    std::vector<Cost> costs;
    if (remains->getCostCrystal() > 0)
        costs.push_back({"wbk/ui/common/ui_icon_crystal.png", std::to_string(remains->getCostCrystal())});
    if (remains->getCostGas() > 0)
        costs.push_back({"wbk/ui/common/ui_icon_gas.png", std::to_string(remains->getCostGas())});
    // When neither resource is needed, the cost slots keep the look that the layout file gives
    // them, and the time is not shown either.
    if (costs.empty()) return;
    costs.push_back({"wbk/ui/common/ui_icon_time.png", Time::getTimeString(remains->getCostTime())});
    const Layout slots = popup_.panel("Panel_Cost");
    // Three slots are enough for the longest list: crystal, gas and time. The layout numbers its
    // widgets from 1, so slot 0 is "ImageView_Resource1_Icon".
    for (size_t slot = 0; slot < 3; ++slot) {
        const std::string number = std::to_string(slot + 1);
        const ImageHandle icon = slots.image("ImageView_Resource" + number + "_Icon");
        const LabelHandle amount = slots.label("Label_Resource" + number + "_Num");
        const bool used = slot < costs.size();
        icon->setVisible(used);
        amount->setVisible(used);
        // A hidden slot has no entry in the list, so reading one would run past its end.
        if (!used) continue;
        icon->loadTexture(costs[slot].icon);
        amount.showNumber(costs[slot].amount);
    }
}

// Names the ruin by its own remains id and not by the building id that the other menus send. The
// request goes past the guard.
void RemainsUI::removeCallback() {
    auto* remains = dynamic_cast<Remains*>(building_.get());
    if (!remains) return;
    onReply(MessageId::RemoveRemainsReply, this, &RemainsUI::removeHandleCallback);
    VQNet::CGRemoveRemainsData request;
    request.set_remainsuuid(remains->getRemainsUUID());
    send(request);
}

void RemainsUI::removeHandleCallback(const Message& /*reply*/) {
    // The remains go with the server's next list of them, which may have come first; this popup only closes, and no
    // fresh one opens.
    if (building_) building_->closeBuildingUI(false);
    if (getParent()) removeFromParent();
}

void RemainsUI::closeCallback() {
    // The popup is the whole menu of a ruin: a fresh one in its place would leave Exit closing nothing.
    if (building_) building_->closeBuildingUI(false);
    if (getParent()) removeFromParent();
}

// The host's factory.

BuildingManageUI* createBuildingMenu(Building* building, BuildingEum kind) {
    using enum BuildingEum;
    // Stays null until a case makes a menu, so the step after the switch can tell whether there is
    // one.
    BuildingManageUI* menu = nullptr;
    switch (kind) {
        case BASCE_CENTER: menu = engine::make<BaseCenterUI>(building); break;
        case SPACE_STATION: menu = engine::make<SpaceStationUI>(building); break;
        case ENERGY_STATION: menu = engine::make<EnergyStationUI>(building); break;
        // The two storage cases are what instantiates the template. Its members are defined in
        // this file, so a further storage kind has to be created here as well, and its replies
        // added to the type choices in takeKindValues.
        case CRYSTAL_STORAGE: menu = engine::make<StorageMenuUI<CRYSTAL_STORAGE>>(building); break;
        case GAS_STORAGE: menu = engine::make<StorageMenuUI<GAS_STORAGE>>(building); break;
        case CANNON: menu = engine::make<CannonUI>(building); break;
        case BUNKER: menu = engine::make<BunkerUI>(building); break;
        case BARRACKS: menu = engine::make<BarracksUI>(building); break;
        case GAS_COLLECTION: menu = engine::make<GasCollectionUI>(building); break;
        case AIR_DEFENSE_MISSILE: menu = engine::make<AirDefenseMissileUI>(building); break;
        case DESTRUCTION_HUGE_CANNON: menu = engine::make<DestructionHugeCannonUI>(building); break;
        case ELECTRO_MAGNETIC_GUN: menu = engine::make<ElectromagneticGunUI>(building); break;
        case SPACE_CRAFT_CENTER: menu = engine::make<SpacecraftCenterUI>(building); break;
        case PATROL_AIRCRAFT: menu = engine::make<PatrolAircraftUI>(building); break;
        case RESEARCH_CENTER: menu = engine::make<ResearchCenterUI>(building); break;
        case INTERFACE_LOCATION: menu = engine::make<InterfaceLocationUI>(building); break;
        case STARRYGATE: menu = engine::make<StarryGateUI>(building); break;
        case RADAR: menu = engine::make<RadarUI>(building); break;
        case PROTECTIVE_WAREHOUSE: menu = engine::make<ProtectWarehouseUI>(building); break;
        case LANDER: menu = engine::make<LanderUI>(building); break;
        case DOCTOR: menu = engine::make<DoctorUI>(building); break;
        case REMAINS: menu = engine::make<RemainsUI>(building); break;
        // A kind without a menu yields null, so the caller has to expect that. A new kind needs
        // its case here as well as its row in the menu table.
        default: return nullptr;
    }
    // The bar is built after construction because initSelectedMenu is virtual: called from the
    // base constructor, it would miss the versions of GasCollectionUI and RemainsUI. The test
    // covers a menu that could not be made, and null is then passed on.
    if (menu) menu->initSelectedMenu();
    return menu;
}
