/*
 * Runs the menu of one selected building: a bar of buttons, the requests behind them, and the
 * panels and popups that the replies open. A tap sends a request; the reply handler drops answers
 * for other buildings, copies the record into the building, and builds a panel from it. Confirming
 * an upgrade passes the kind's gates, then the check of resources and workers, and ends in a
 * request or in a shortage popup. The kind's description decides which steps apply, so one class
 * serves many kinds of building. Most requests share the canSend_ gate, which a matching reply has
 * to open again.
 */
#include "ui/menu/BuildingManageUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bus/EventManager.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/PlayerData.h"
#include "data/game/StoreData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/data/Store.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"
#include "tile/building/StandardBuilding.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/building/AttackBuildingUI.h"
#include "ui/building/BuildingInfoUI.h"
#include "ui/building/BuildingSelectedUI.h"
#include "ui/building/BuildingUpgradeFastUI.h"
#include "ui/building/BuildingUpgradeUI.h"
#include "ui/building/Confirmations.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/menu/ReplyFields.h"
#include "util/Formula.h"
#include "util/GameMath.h"
#include "util/Time.h"

namespace {

constexpr std::string_view kBarLayout = "wbk/ui/ui_selectedMenu.json";
constexpr std::string_view kButtonPicture = "wbk/ui/common/ui_pic_base.png";
constexpr std::string_view kButtonPictureSelected = "wbk/ui/common/ui_pic_base_selected.png";
constexpr float kRowY = 40;

/// The energy that each running upgrade took when it began, so that a cancel gives back exactly that.
class UpgradeEnergyLedger {
public:
    // One ledger serves all menus and outlives them. The menu that starts an upgrade is usually
    // replaced before a cancel, as reopen shows, so the count cannot live in the menu.
    static UpgradeEnergyLedger& shareInstance() {
        static UpgradeEnergyLedger ledger;
        return ledger;
    }
    // A second count for the same building replaces the first, so amounts do not add up.
    void count(const std::string& buildingUUID, int energy) { counted_[buildingUUID] = energy; }
    /// What was counted for the building, which is then forgotten; 0 if nothing was.
    int takeBack(const std::string& buildingUUID) {
        const auto entry = counted_.find(buildingUUID);
        if (entry == counted_.end()) return 0;
        // Copied before the erase, which makes the entry invalid.
        const int energy = entry->second;
        counted_.erase(entry);
        return energy;
    }
    // After this a cancel gives back 0 for any building until a new upgrade is counted.
    void forgetAll() { counted_.clear(); }

private:
    std::map<std::string, int, std::less<>> counted_;
};

// Makes a request that names the building; callers with more to say, such as the worker request,
// add their fields to the result.
template <class Request>
Request requestFor(const std::string& buildingUUID) {
    Request request;
    request.set_buildinguuid(buildingUUID);
    return request;
}

void tip(const std::string& text) {
    MainScene::shareInstance()->AddTipString(text);
}

// A building still under construction has level 0 and is shown as level 1. The base centre's
// callers go round this and show the 0.
int shownLevel(int level) {
    return std::max(level, 1);
}

// Storage and plain looks share the ordinary upgrade mode; attack and patrol have modes of their
// own.
AttackBuildingUI::Mode combinedUpgradeMode(CombinedLook look) {
    switch (look) {
        case CombinedLook::Attack: return AttackBuildingUI::Mode::CombatUpgrade;
        case CombinedLook::Patrol: return AttackBuildingUI::Mode::PatrolUpgrade;
        case CombinedLook::Plain:
        case CombinedLook::Storage: break;
    }
    return AttackBuildingUI::Mode::Upgrade;
}

}  // namespace

BuildingManageUI::BuildingManageUI(Building* building, const MenuKind& kind) : building_(building), kind_(kind) {}

// Affects the counts of all buildings, not just this menu's.
void BuildingManageUI::forgetUpgradeEnergy() {
    UpgradeEnergyLedger::shareInstance().forgetAll();
}

bool BuildingManageUI::init() {
    if (!engine::Layer::init()) return false;
    // These three replies have the same id for each kind, so they are registered once. The panel
    // replies differ by kind and are registered just before their requests.
    onReply(MessageId::UpgradeBuildingReply, this, &BuildingManageUI::upgradeBuildingHandleCallback);
    onReply(MessageId::CancelUpgradeBuildingReply, this, &BuildingManageUI::cancelUpgradeBuildingHandleCallback);
    onReply(MessageId::HireWorkerReply, this, &BuildingManageUI::buildUpgradeFastOKHandleCallback);
    return true;
}

// Yields an empty record when the building is gone, so readers need no check of their own. Code
// that calls the building itself still has to test building_ first.
const CommonBuildingDetailInfo& BuildingManageUI::record() const {
    static const CommonBuildingDetailInfo kNone;
    return building_ ? building_->getCommonBuildingDetailInfo() : kNone;
}

// Null when the building is gone or is of another class; the callers then treat resources as
// sufficient and the extra costs as 0.
StandardBuilding* BuildingManageUI::standardBuilding() const {
    return dynamic_cast<StandardBuilding*>(building_.get());
}

std::string BuildingManageUI::animationName() const {
    const StandardBuilding* standard = standardBuilding();
    return standard ? standard->getUIAnimationName() : std::string();
}

// The bar.

void BuildingManageUI::initSelectedMenu() {
    // The old bar goes first, so calling this again replaces the bar instead of stacking a second
    // one. If the building is gone, the menu is left without a bar.
    removeBar();
    if (!building_) return;
    BuildingSelectedUI* bar = BuildingSelectedUI::create();
    selectedMenu_ = bar;
    bar->initLayer(kBarLayout);
    bar->setNormalFileName(std::string(kButtonPicture));
    bar->setSelectedFileName(std::string(kButtonPictureSelected));
    bar->initLayoutWithY(kRowY);
    addChild(bar);

    const CommonBuildingDetailInfo& building = record();
    ButtonHandle upgrade;
    ButtonHandle finish;
    addBarButton("STR_BUTTON_INFOMATION", "wbk/ui/common/ui_icon_information.png", [this] { enterCallback(); });
    // A base centre still being put up offers nothing but its information.
    const bool bareConstruction = kind_.kind == BuildingEum::BASCE_CENTER && building.level == 0;
    // A time other than 0 means that a construction or upgrade is running. At level 3 with 120
    // left the bar offers speed-up, cancel and finish; with 0 left it offers Upgrade, unless the
    // level is the highest, and the kind's extra buttons.
    if (building.leftLevelUpTime != 0 && bareConstruction) {
        // Nothing more.
    } else if (building.leftLevelUpTime != 0) {
        addBarButton("STR_POPUP_FAST_BUILD", "wbk/ui/common/ui_icon_speed.png", [this] { upgradeFastCallback(); });
        // Level 0 under work is a first construction and is cancelled in those words, unless the
        // kind wants the upgrade wording throughout.
        const bool construction = building.level == 0 && !kind_.cancelAlwaysUpgrade;
        addBarButton(construction ? "STR_BUTTON_CANCEL_BUILD" : "STR_BUTTON_CANCEL_LEVEL",
                     "wbk/ui/common/ui_icon_cancel.png", [this] { upgradeCancelCallback(); });
        finish = addBarButton("STR_POPUP_COMPLETE_IMMEDIATELY", "wbk/ui/common/ui_icon_star_01.png",
                              [this] { upgradeCompletedCallback(); });
    } else {
        if (!building.isMaxLevel) {
            upgrade =
                addBarButton("STR_BUTTON_UPGRADE", "wbk/ui/common/ui_icon_upgrade.png", [this] { upgradeCallback(); });
        }
        addExtraButtons();
    }
    bar->setLevelNum(kind_.kind == BuildingEum::BASCE_CENTER ? building.level : shownLevel(building.level));
    bar->setData(text(building.namestringID));
    // The buttons are placed once all of them are there, and rememberGuidedButtons then reads the
    // finished row.
    bar->setAllButtonPosition();
    rememberGuidedButtons(upgrade, finish);
    // The tutorial's free finish points at its button.
    if (finish.exists() && kind_.freeFinishStep && isTutorialAt(*kind_.freeFinishStep)) guideToFinishRightAway();
}

// Keeps the two buttons that the tutorial may point at, with their places in world space. A handle
// that was not filled leaves its stored position unchanged. For a row from x 100 to 500, the
// upgrade point lies at 300 and the finish point at 500, both at half height;
// guideToFinishRightAway then moves left from that edge.
void BuildingManageUI::rememberGuidedButtons(ButtonHandle upgrade, ButtonHandle finish) {
    upgradeButton_ = upgrade.get();
    finishRightAwayButton_ = finish.get();
    // The row's rectangle as the bar laid it out, in the bar's own space.
    const BuildingSelectedUI& bar = *selectedMenu_;
    const engine::Rect row = bar.getRowRect();
    // Affects logging alone, not the positions.
    const bool logged = kind_.kind == BuildingEum::BASCE_CENTER;
    if (upgrade.exists()) {
        upgradeButtonPosition_ = bar.convertToWorldSpace(row.centre());
        if (logged) {
            engine::log("m_upgradeButtonPosition 2:(%f, %f)", upgradeButtonPosition_.x, upgradeButtonPosition_.y);
        }
    }
    if (finish.exists()) {
        finishRightAwayButtonPosition_ = bar.convertToWorldSpace({row.maxX(), row.centre().y});
        if (logged) {
            engine::log("m_finishRightAwayButtonPosition:(%f, %f)", finishRightAwayButtonPosition_.x,
                        finishRightAwayButtonPosition_.y);
        }
    }
}

namespace {

/// Opens the tutorial's window over a bar button whose window centre is known, with the hand beside its icon.
void guideToBarButton(const engine::Widget& button, engine::Vec2 centre) {
    // Without a tutorial view there is nothing to point with, and the call ends quietly.
    TutorialView* view = tutorialView();
    if (!view) return;
    const engine::Vec2 scale = view->getTargetScale();
    const engine::Node* icon = button.getChildByTag(BuildingSelectedUI::kIconTag);
    // A button without an icon counts as 0 wide, which puts the hand level with the centre instead
    // of left of it.
    const float iconWidth = icon ? icon->getContentSize().width : 0;
    constexpr float kHandLift = 90;
    // With an icon 100 wide and a scale of 1 the hand sits 18 to the left of the centre and 90
    // along y from it.
    const engine::Vec2 hand = centre + engine::Vec2(-0.18f * iconWidth * scale.x, kHandLift * scale.y);
    view->setArrow(true, hand, false, true);
    view->setTouchShield(centre, button.getContentSize());
    view->pointAt(button);
}

}  // namespace

void BuildingManageUI::guideToFinishRightAway() const {
    const engine::Widget* button = finishRightAwayButton_;
    TutorialView* view = tutorialView();
    if (!button || !view) return;
    // The stored point is the row's right edge, so the window centre is 0.65 of a button further
    // left: 65 for a button 100 wide at scale 1.
    const float shift = 0.65f * button->getContentSize().width * view->getTargetScale().x;
    guideToBarButton(*button, finishRightAwayButtonPosition_ - engine::Vec2(shift, 0));
}

// Does nothing while no Upgrade button is held, for example when the bar was built during a
// running upgrade.
void BuildingManageUI::guideToUpgrade() const {
    if (const engine::Widget* button = upgradeButton_) guideToBarButton(*button, upgradeButtonPosition_);
}

// Needs an existing bar. The button is named after the text id and not after the translated
// caption, so its name is the same in each language. Without a sound the tap is registered through
// the overload that takes none.
ButtonHandle BuildingManageUI::addBarButton(std::string_view textId, std::string_view icon,
                                            std::function<void()> handler, std::optional<Sound> sound) {
    const ButtonHandle button = selectedMenu_->addButton(text(textId), icon);
    button->setName(std::string(textId));
    sound ? button.onTap(*sound, std::move(handler)) : button.onTap(std::move(handler));
    return button;
}

void BuildingManageUI::removeBar() {
    if (selectedMenu_) removeChild(selectedMenu_.get());
    selectedMenu_.reset();
}

// A screen takes the bar's place. Whoever closes the screen has to bring the bar back, through
// closeCallback or initSelectedMenu.
void BuildingManageUI::showScreen(engine::Node* screen) {
    addChild(screen);
    removeBar();
}

// Closes the four panels and whatever the kind adds in closeOwnScreens. The shortage, cancel and
// finish popups are not among them, which is why checkResourcesAndWorker can show a popup and then
// call this.
void BuildingManageUI::closePanels() {
    for (engine::Node* panel : std::initializer_list<engine::Node*>{
             buildingUpgradeUI_.get(), attackBuildingUI_.get(), buildingInfoUI_.get(), buildingUpgradeFastUI_.get()}) {
        if (panel) removeChild(panel);
    }
    buildingUpgradeUI_.reset();
    attackBuildingUI_.reset();
    buildingInfoUI_.reset();
    buildingUpgradeFastUI_.reset();
    closeOwnScreens();
}

void BuildingManageUI::closeCallback() {
    closePanels();
    reopen();
}

void BuildingManageUI::reopen() {
    // The host drops this menu and builds a fresh one; nothing of this one is used afterwards.
    if (Building* building = building_.get()) {
        building->closeBuildingUI(false);
        building->openBuildingUI();
    }
}

// Requests and replies.

void BuildingManageUI::sendWaiting(MessageId id, const Message& request, MessageId reply,
                                   void (BuildingManageUI::*handler)(const Message&)) {
    // Sends a request that blocks further guarded ones. A tap while another answer is due is
    // dropped before anything is registered. The handler is registered before the send, and both
    // the gate and the loading sign stay as set here until replyArrived.
    if (!canSend_) return;
    onReply(reply, this, handler);
    send(id, request);
    canSend_ = false;
    MainScene::shareInstance()->startLoginLoading();
}

// Closes the gate like sendWaiting but shows no loading sign and registers no handler. The result
// tells whether the request went out.
bool BuildingManageUI::sendGuarded(MessageId id, const Message& request) {
    if (!canSend_) return false;
    send(id, request);
    canSend_ = false;
    return true;
}

// The counterpart of sendWaiting and of the guarded upgrade request: it undoes both the gate and
// the loading sign. Handlers of requests that used just one of the two must not call it.
void BuildingManageUI::replyArrived() {
    canSend_ = true;
    MainScene::shareInstance()->stopLoginLoading();
}

// With the building gone each id is foreign, so a handler that passes this test may use building_.
bool BuildingManageUI::isForeign(const std::string& buildingUUID) const {
    return !building_ || buildingUUID != record().buildingUUID;
}

// A reply that carries no record is not foreign, even when the building is gone. That is why the
// handlers test building_ as well.
bool BuildingManageUI::isForeign(const Message& reply) const {
    const VQNet::CommonBuildingDetailInfoData* wire = replyFields::record(reply);
    return wire && isForeign(wire->buildinguuid());
}

// Tells the player why when it refuses, so a caller can simply stop on false.
bool BuildingManageUI::requirePower() const {
    if (record().energyState == EnergyState::Powered) return true;
    tip(text("STR_BUILDING_LACK_RESOURCE"));
    return false;
}

// The caller has to make sure that the building exists. A reply without a record passes the
// message's default values on.
void BuildingManageUI::takeRecordOf(const Message& reply) {
    const VQNet::CommonBuildingDetailInfoData* wire = replyFields::record(reply);
    building_->updateCommonBuildingInfo(wire ? *wire : VQNet::CommonBuildingDetailInfoData::default_instance());
}

void BuildingManageUI::enterCallback() {
    // A kind without an information reply has nothing to wait for, so the button does nothing
    // there.
    if (!kind_.information || !building_) return;
    sendWaiting(MessageId::OpenBuildingInfoPanel, requestFor<VQNet::CGOpenBuildingInfoPanelData>(record().buildingUUID),
                *kind_.information, &BuildingManageUI::openHandleCallback);
}

void BuildingManageUI::openHandleCallback(const Message& reply) {
    if (!building_ || isForeign(reply)) return;
    // The record is taken before the panel is built, because the panel's figures are read back
    // through record(). An answer for another building returns above and leaves the gate as it
    // was.
    takeRecordOf(reply);
    replyArrived();
    takeKindValues(reply);
    showInformation(reply);
}

void BuildingManageUI::upgradeCallback() {
    if (!building_) return;
    if (!kind_.upgradePanel) {
        // A kind without an upgrade reply shows its panel at once; it offers nothing to confirm.
        if (buildingUpgradeUI_) return removeBar();
        BuildingUpgradeUI* panel = BuildingUpgradeUI::create();
        buildingUpgradeUI_ = panel;
        panel->initData();
        panel->setBloodLabel(text("STR_POPUP_HP"));
        panel->setCloseButton([this] { closeCallback(); });
        showScreen(panel);
        return;
    }
    const auto request = requestFor<VQNet::CGOpenUpgradeBuildingPanelData>(record().buildingUUID);
    if (kind_.unguardedRequests || kind_.repeatsUpgradePanel) {
        // The gate is neither asked nor closed, so the menu's other requests go out meanwhile.
        onReply(*kind_.upgradePanel, this, &BuildingManageUI::openUpgradeHandleCallback);
        send(MessageId::OpenUpgradeBuildingPanel, request);
        MainScene::shareInstance()->startLoginLoading();
        return;
    }
    // The remaining kinds go through the gate, so a second tap before the answer is dropped.
    sendWaiting(MessageId::OpenUpgradeBuildingPanel, request, *kind_.upgradePanel,
                &BuildingManageUI::openUpgradeHandleCallback);
}

void BuildingManageUI::openUpgradeHandleCallback(const Message& reply) {
    if (!building_ || isForeign(reply)) return;
    takeRecordOf(reply);
    // Mirrors the choice made in upgradeCallback. Those kinds left the gate alone when asking, so
    // opening it here could release one that another request still holds.
    if (kind_.unguardedRequests || kind_.repeatsUpgradePanel) {
        MainScene::shareInstance()->stopLoginLoading();
    } else {
        replyArrived();
    }
    takeKindValues(reply);
    showUpgradePanel(reply);
    // Has to follow the panel's creation, since it writes into whichever panel is open.
    showLevelRequirement();
    // The energy that the next level takes beyond the present one: 30 after 20 gives 10.
    UserData::shareInstance()->setUpgradeAddEnergy(GameMath::subtractSaturated(record().energyNext, record().energy));
    // The tutorial's first upgrade of the base centre confirms itself, as a tap on the panel's Upgrade would.
    const bool hasUpgradeButton = buildingUpgradeUI_ && buildingUpgradeUI_->getUpgradeButton();
    if (kind_.kind == BuildingEum::BASCE_CENTER && hasUpgradeButton && isTutorialAt(TutorialStep::UpgradeBaseCenter)) {
        buildingUpgradeCallback();
    }
}

// Asks for the worker panel in one of three ways: without gate or loading sign, with the gate
// alone, or with both. speedUpgradeHandleCallback undoes exactly what was used, so the two methods
// have to change together.
void BuildingManageUI::upgradeFastCallback() {
    if (!kind_.fastBuild || !building_) return;
    const auto request = requestFor<VQNet::CGOpenSpeedUpUpgradeBuildingPanelData>(record().buildingUUID);
    if (kind_.unguardedRequests) {
        onReply(*kind_.fastBuild, this, &BuildingManageUI::speedUpgradeHandleCallback);
        send(MessageId::OpenSpeedUpUpgradeBuildingPanel, request);
        return;
    }
    if (kind_.quietFastBuild) {
        // Tested before the handler is registered, as sendGuarded would find the gate closed only
        // afterwards.
        if (!canSend_) return;
        onReply(*kind_.fastBuild, this, &BuildingManageUI::speedUpgradeHandleCallback);
        sendGuarded(MessageId::OpenSpeedUpUpgradeBuildingPanel, request);
        return;
    }
    sendWaiting(MessageId::OpenSpeedUpUpgradeBuildingPanel, request, *kind_.fastBuild,
                &BuildingManageUI::speedUpgradeHandleCallback);
}

void BuildingManageUI::speedUpgradeHandleCallback(const Message& reply) {
    if (!building_ || isForeign(reply)) return;
    PlayerData* players = GameData::shareInstance()->getPlayerData();
    // The shared worker list is emptied and refilled from this reply before the panel is made, so
    // workers from an earlier building do not linger in it.
    players->clearWorkerUIVector();
    for (const WorkerInfo& worker : replyFields::workers(reply)) players->putWorkerUIToVector(worker);
    takeRecordOf(reply);
    takeKindValues(reply);
    // The quiet way showed no loading sign, so just the gate opens; the unguarded way used neither
    // and has nothing to undo.
    if (kind_.quietFastBuild) {
        canSend_ = true;
    } else if (!kind_.unguardedRequests) {
        replyArrived();
    }
    // A further reply replaces the panel that an earlier one opened.
    if (buildingUpgradeFastUI_) removeChild(buildingUpgradeFastUI_.get());

    BuildingUpgradeFastUI* panel = BuildingUpgradeFastUI::create();
    buildingUpgradeFastUI_ = panel;
    panel->initData();
    showScreen(panel);
    // The research centre's and the crystal storage's panels scale about where their picture stands. On a window
    // larger than the design that pivot moves the whole frame, so the layout is put back in the window's centre.
    if (kind_.kind == BuildingEum::RESEARCH_CENTER || kind_.kind == BuildingEum::CRYSTAL_STORAGE) {
        panel->setAnchorPoint(pictureAnchor(false));
        panel->keepInWindow();
    }
    panel->setText();
    panel->setBuildingUUID(record().buildingUUID);
    panel->setBuildingName(record().namestringID);
    panel->setBuildingDelegate(building_.get());
    panel->setClosebutton();
    panel->setWorkerVector();
    panel->initWokerUUIDVector();
    panel->addWorker();
    panel->setWorkerbutton([this] { upgradeFastOkCallback(); });
}

void BuildingManageUI::upgradeFastOkCallback() {
    if (!buildingUpgradeFastUI_ || !building_) return;
    // Hires and fires are what changed against the lists as the panel opened, so a swap sends both.
    const BuildingUpgradeFastUI::Uuids hires = buildingUpgradeFastUI_->getHiredWorkers();
    // If the panel opened with workers A and B and now has B and C, C is hired and A is fired; B
    // appears in neither list.
    const BuildingUpgradeFastUI::Uuids fires = buildingUpgradeFastUI_->getFiredWorkers();
    // Nothing changed, so nothing is sent. The lander asks the player to assign a worker and keeps
    // its panel, while the other kinds go back to the bar.
    if (hires.empty() && fires.empty()) {
        if (kind_.kind == BuildingEum::LANDER) return tip(text("STR_HINT_DISTRIBUTION_WORKER"));
        closePanels();
        initSelectedMenu();
        return;
    }
    auto request = requestFor<VQNet::CGHireWorkerData>(record().buildingUUID);
    for (const std::string& uuid : hires) request.add_hireworkeruuid(uuid);
    for (const std::string& uuid : fires) request.add_fireworkeruuid(uuid);
    send(request);
}

void BuildingManageUI::buildUpgradeFastOKHandleCallback(const VQNet::GCHireWorkerData& reply) {
    if (isForeign(reply.buildinguuid())) return;
    // The new times enter the record first. The timer and the rebuilt bar read that record, and
    // the bar picks its buttons by the time left.
    building_->updateleftLevelUpTime(reply.speeduptime(), reply.leveltime());
    building_->startTimerUpgrade(record().levelTime, reply.speeduptime(), reply.leveltime());
    closePanels();
    initSelectedMenu();
}

// The upgrade.

std::string BuildingManageUI::gateRefusal() const {
    // Gives the text of the first gate that is not met, or an empty string if the upgrade may go
    // on. The gates are bits, so a kind can combine them. When several fail, the order here
    // decides what the player reads: power, base centre level, energy, commander level.
    const CommonBuildingDetailInfo& building = record();
    const unsigned gates = kind_.gates;
    if ((gates & UpgradeGate::Power) && building.energyState != EnergyState::Powered) {
        return text("STR_BUILDING_LACK_RESOURCE");
    }
    if ((gates & UpgradeGate::BaseCentreLevel) && !baseCentreLevelMet()) return levelRequirement();
    if ((gates & UpgradeGate::Energy) &&
        int64_t{building.energyNext} - building.energy > UserData::shareInstance()->getEnergyNum()) {
        return text("STR_HINT_LACK_RESOURCE");
    }
    if ((gates & UpgradeGate::PlayerLevel) && !commanderLevelMet()) return levelRequirement();
    return {};
}

bool BuildingManageUI::baseCentreLevelMet() const {
    // Having exactly the demanded level is enough.
    return record().demandLevel <= UserData::shareInstance()->getUserBaseCenterLevel();
}

bool BuildingManageUI::commanderLevelMet() const {
    return GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::CommanderLevel) >=
           record().demandLevel;
}

/// Whose level the next one needs, in the words of the refusal: the base centre's, or the commander's for the base
/// centre itself.
std::string BuildingManageUI::levelRequirement() const {
    const std::string level = std::to_string(record().demandLevel) + text("STR_HINT_LEVEL");
    // One refusal text serves both level gates; a kind with the commander's gate gets the
    // commander's wording even if it has the other gate too.
    if (kind_.gates & UpgradeGate::PlayerLevel) return text("STR_NEED_PLAYER_LEVEL") + level;
    return text("STR_POPUP_NEED_BASE_CENTER") + level;
}

/// The upgrade panel says which level is still missing before the player presses Upgrade, in the words that the
/// refusal would use.
void BuildingManageUI::showLevelRequirement() {
    const unsigned gates = kind_.gates;
    const bool unmet = ((gates & UpgradeGate::BaseCentreLevel) && !baseCentreLevelMet()) ||
                       ((gates & UpgradeGate::PlayerLevel) && !commanderLevelMet());
    // At the highest level there is no next one, so no demand is shown even if the record still
    // names a level.
    if (!unmet || record().isMaxLevel) return;
    // The separate panel is preferred and the combined one is tried when it is absent, so one
    // panel at most receives the text.
    if (BuildingUpgradeUI* panel = buildingUpgradeUI_.get()) return panel->showRequirement(levelRequirement());
    if (AttackBuildingUI* panel = attackBuildingUI_.get()) panel->showRequirement(levelRequirement());
}

// Entry point of the panel's Upgrade button and of the tutorial's automatic upgrade. The gates
// come before the resource check, so a refused upgrade opens no shortage popup.
void BuildingManageUI::buildingUpgradeCallback() {
    if (!building_ || !kind_.upgradePanel) return;
    if (const std::string refusal = gateRefusal(); !refusal.empty()) return refuseUpgrade(refusal);
    checkResourcesAndWorker();
}

void BuildingManageUI::refuseUpgrade(const std::string& refusal) {
    // The panel stays open beneath the tip.
    tip(refusal);
}

void BuildingManageUI::checkResourcesAndWorker() {
    StandardBuilding* building = standardBuilding();
    // A building that is not a standard one has no costs to check here and counts as having
    // enough.
    const bool enough = !building || building->canUpgrade() == 1;
    const bool idle = StandardBuilding::workerIsIdle(UserData::shareInstance()->getWorkerNum());
    // The two answers give four cases. Both true sends the request; the others open a popup for
    // missing resources, a missing worker, or both.
    if (enough && idle) {
        sendBuildingUpgradeMessage();
        // A kind that does not wait for the answer leaves its panel at once.
        if (kind_.unguardedRequests) closePanels();
        return;
    }

    const int64_t crystal = building ? building->getAddCrystalNum() : 0;
    const int64_t gas = building ? building->getAddGasNum() : 0;
    const int64_t stars = building ? building->getAddStarNum() : 0;
    // All three popups share these two handlers. shortageKind_, set with the popup, later tells
    // upgradeResultOkCallback what the stars have to cover.
    auto ok = [this] { upgradeResultOkCallback(); };
    auto close = [this] { upgradeResultCloseCallback(); };
    if (idle) {
        shortageKind_ = UpgradeShortageKind::Resources;
        UpgradeResultUI* popup = UpgradeResultUI::create();
        upgradeResultUI_ = popup;
        popup->initData();
        popup->setButton(ok, close);
        popup->setNum(crystal, gas, stars, false);
        addChild(popup);
        // Some kinds keep the upgrade panel beneath this popup; barUnlessPanelOpen then holds the
        // bar back when the popup closes.
        if (kind_.panelStaysUnderShortage) return;
    } else if (enough) {
        shortageKind_ = UpgradeShortageKind::Worker;
        LackIdleWorkerUI* popup = LackIdleWorkerUI::create();
        lackIdleWorkerUI_ = popup;
        popup->setCostNumber(workerPrice());
        popup->initData();
        popup->setButton(ok, close);
        addChild(popup);
    } else {
        shortageKind_ = UpgradeShortageKind::ResourcesAndWorker;
        UpgradeResultUI* popup = UpgradeResultUI::create();
        upgradeResultUI_ = popup;
        popup->setIsLackWorker(true);
        popup->initData();
        popup->setButton(ok, close);
        // One sum covers both shortages: 12 stars for resources and 5 for a worker are shown as
        // 17.
        popup->setNum(crystal, gas, stars + workerPrice(), true);
        addChild(popup);
    }
    // The popup is not one of the panels closed here, so it stays on screen.
    closePanels();
}

// Prices a worker as the cost of finishing the soonest job on the map: with 300, 120 and 500 left,
// the price is that of 120. The building has to exist. The smallest time is a member that starts
// the next call too, where 0 stands for none found yet, so a later call can lower it but not raise
// it.
int64_t BuildingManageUI::workerPrice() {
    for (Building* other : building_->getMapRender()->getBuildinges()) {
        // Buildings with no work running are skipped, since their time would say nothing about a
        // worker.
        if (other->getCommonBuildingDetailInfo().leftLevelUpTime == 0) continue;
        const int64_t left = other->getLeftTime();
        if (smallestLeftTime_ == 0 || smallestLeftTime_ > left) smallestLeftTime_ = left;
    }
    return Formula::shareInstance()->getResultStar(smallestLeftTime_);
}

void BuildingManageUI::upgradeResultOkCallback() {
    if (!building_) return;
    StandardBuilding* building = standardBuilding();
    const int64_t resourcesPrice = building ? building->getAddStarNum() : 0;
    const int64_t stars = UserData::shareInstance()->getStarNum();
    // Starts with the price for missing resources; the two tests below replace it when a worker is
    // part of the shortage.
    int64_t price = resourcesPrice;
    if (shortageKind_ == UpgradeShortageKind::Worker) price = workerPrice();
    if (shortageKind_ == UpgradeShortageKind::ResourcesAndWorker) price = workerPrice() + resourcesPrice;
    // The exact price is enough. With 10 stars against a price of 17, the next popup reports 7
    // missing.
    if (stars < price) {
        // A missing worker alone is filed under the combined kind, as there is no separate value
        // for it here.
        lackStarKind_ = shortageKind_ == UpgradeShortageKind::Resources ? StarShortfallKind::Resources
                                                                        : StarShortfallKind::ResourcesAndWorker;
        return addLackStarUI(price - stars);
    }
    // finishNow raises this flag; it is lowered here when the stars go towards a worker.
    if (shortageKind_ != UpgradeShortageKind::Resources) GameData::shareInstance()->setIsClickFinish(false);
    sendBuildingUpgradeMessage();
    // Nothing of the answer removes the popup of a kind that does not wait for it.
    if (kind_.unguardedRequests) removeShortagePopups();
}

void BuildingManageUI::removeShortagePopups() {
    for (engine::Node* popup : std::initializer_list<engine::Node*>{upgradeResultUI_.get(), lackIdleWorkerUI_.get()}) {
        if (popup) removeChild(popup);
    }
    // Both pointers are cleared whether or not their popup was open, so this may be called at any
    // time.
    upgradeResultUI_.reset();
    lackIdleWorkerUI_.reset();
}

void BuildingManageUI::upgradeResultCloseCallback() {
    removeShortagePopups();
    // The same close handler serves the warning that cancelOkCallback opens, which is held in this
    // pointer.
    if (upgradeCompletedUI_) removeChild(upgradeCompletedUI_.get());
    upgradeCompletedUI_.reset();
    barUnlessPanelOpen();
}

void BuildingManageUI::barUnlessPanelOpen() {
    // A bar over an upgrade panel that a shortage left open would cover its buttons; its close brings the bar back.
    if (buildingUpgradeUI_ || attackBuildingUI_) return;
    initSelectedMenu();
}

// Replaces the resource popup with the one about missing stars. The amount is the price less the
// stars held, and both callers get here only when that is above 0.
void BuildingManageUI::addLackStarUI(int64_t missing) {
    LackStarStoneUI* popup = LackStarStoneUI::create();
    lackStarStoneUI_ = popup;
    popup->setLackStarNum(missing);
    popup->initData();
    popup->setButton([this] { lackStarOkCallback(); }, [this] { lackStarCloseCallback(); });
    addChild(popup);
    if (upgradeResultUI_) removeChild(upgradeResultUI_.get());
    upgradeResultUI_.reset();
}

void BuildingManageUI::lackStarCloseCallback() {
    if (lackStarStoneUI_) removeChild(lackStarStoneUI_.get());
    lackStarStoneUI_.reset();
    barUnlessPanelOpen();
}

void BuildingManageUI::lackStarOkCallback() {
    // Registered for one answer; openShopHandleCallback removes it first thing, so the next store
    // reply does not come back to this menu by way of it.
    onReply(MessageId::OpenStoreReply, this, &BuildingManageUI::openShopHandleCallback);
    VQNet::CGOpenStoreData request;
    request.set_goodstype(0);
    send(request);
}

void BuildingManageUI::openShopHandleCallback(const VQNet::GCOpenStoreData& reply) {
    offReply(MessageId::OpenStoreReply, this);
    if (lackStarStoneUI_) removeChild(lackStarStoneUI_.get());
    lackStarStoneUI_.reset();
    StoreData* store = GameData::shareInstance()->getStoreData();
    store->clearStoreResourceVector();
    // The list was emptied just before, so repeated visits do not pile up offers.
    for (const auto& offer : reply.resourcedata()) store->updateStoreResourceInfoData(offer);
    GameData::shareInstance()->setIsLackStar(true);
    GameData::shareInstance()->setClickBuilding(building_);
    // Up to here the shared store data is refreshed in any case; opening the shop needs the
    // building, because its map leads to the screen host.
    if (!building_) return;
    if (GameUI* screens = building_->getMapRender()->getGameUIDelegate()) {
        // The lander's menu also hands the store's counts to the screen host.
        if (kind_.kind == BuildingEum::LANDER) {
            screens->setResourceBuildingNum(reply.resourcebuildingnum());
            screens->setDefenseBuildingNum(reply.defensebuildingnum());
            screens->setArmyBuildingNum(reply.armybuildingnum());
            screens->setGasNum(reply.gasnum());
            screens->setCrystalNum(reply.crystalnum());
            screens->setMoneyNum(reply.moneynum());
        }
        // The reason for entering is set before the shop opens.
        screens->setEnterType(ShopEnterType::LackOfStars);
        screens->openShop();
    }
}

// Sends the upgrade itself. Unguarded kinds send at once, with neither gate nor loading sign. For
// the others a closed gate drops the call, and upgradeBuildingHandleCallback opens it again.
void BuildingManageUI::sendBuildingUpgradeMessage() {
    if (!building_) return;
    if (kind_.unguardedRequests) return send(requestFor<VQNet::CGUpgradeBuildingData>(record().buildingUUID));
    if (!canSend_) return;
    canSend_ = false;
    const bool baseCentre = kind_.kind == BuildingEum::BASCE_CENTER;
    if (baseCentre) engine::log("BaseCenterUI update!!!");
    send(requestFor<VQNet::CGUpgradeBuildingData>(record().buildingUUID));
    MainScene::shareInstance()->startLoginLoading();
    // Reached after the request has gone, so a dropped call does not complete the step. The shield
    // and the arrow go just when the step was really completed by this call.
    if (baseCentre && completeTutorialStep(TutorialStep::UpgradeBaseCenter)) {
        if (TutorialView* view = tutorialView()) {
            view->closeTouchShield();
            view->setArrow(false, {}, false, true, false, {}, 0.8f);
        }
    }
}

void BuildingManageUI::upgradeBuildingHandleCallback(const VQNet::GCUpgradeBuildingData& reply) {
    if (isForeign(reply.buildinguuid())) return;
    if (kind_.kind == BuildingEum::BASCE_CENTER) engine::log("Building id:%s\n", reply.buildinguuid());
    // The same time is given as remaining and as whole, since the upgrade begins now. It has to be
    // stored before the next line reads it back from the record.
    building_->updateleftLevelUpTime(reply.leveltime(), reply.leveltime());
    const int64_t left = record().leftLevelUpTime;
    // The arc tower's timer runs over the level time of its record.
    const int64_t whole = kind_.kind == BuildingEum::ELECTRO_MAGNETIC_GUN ? record().levelTime : reply.leveltime();
    building_->startTimerUpgrade(whole, left, left);
    building_->setState(BuildingState::Upgrading);
    if (kind_.upgradeUsesEnergy) {
        // Counted in the ledger and added to the energy in use as one and the same amount: going
        // from 20 to 30 books 10. A cancel later takes back the booked 10 and does not work it out
        // again from a record that may have changed.
        const int energy = GameMath::subtractSaturated(record().energyNext, record().energy);
        UpgradeEnergyLedger::shareInstance().count(record().buildingUUID, energy);
        UserData::shareInstance()->addBuildingEnergy(energy);
    }
    // Such a kind closed its panels and popups when it sent the request and left the gate alone,
    // so a new bar is all that remains to do.
    if (kind_.unguardedRequests) return initSelectedMenu();
    replyArrived();
    removeShortagePopups();
    // Panels go before the bar is built, so the bar does not lie under or over one.
    closePanels();
    initSelectedMenu();
}

// Cancel.

void BuildingManageUI::upgradeCancelCallback() {
    UpgradeCancelUI* popup = UpgradeCancelUI::create();
    upgradeCancelUI_ = popup;
    popup->initData();
    // Closing the question reopens the building's whole menu, because showScreen has taken the bar
    // away.
    popup->setButton([this] { cancelOkCallback(); }, [this] { closeCallback(); });
    showScreen(popup);
}

void BuildingManageUI::cancelOkCallback() {
    if (!building_) return;
    const CommonBuildingDetailInfo& building = record();
    UserData* user = UserData::shareInstance();
    // Half of each cost is compared with the player's maximum for that resource, in whole numbers:
    // a cost of 501 asks for 250. If either maximum is too small, the player is warned first and
    // costWasteCallback sends the cancel.
    if (user->getMaxCrystalNum() >= building.costCrystal / 2 && user->getMaxGasNum() >= building.costGas / 2) {
        sendCancel();
        // The base centre keeps its confirmation up until the server answers, also while another request waits.
        if (kind_.kind == BuildingEum::BASCE_CENTER) return;
    } else {
        UpgradeCompletedUI* warning = UpgradeCompletedUI::create();
        upgradeCompletedUI_ = warning;
        warning->initResourceData();
        warning->setButton([this] { costWasteCallback(); }, [this] { upgradeResultCloseCallback(); });
        addChild(warning);
    }
    if (upgradeCancelUI_) removeChild(upgradeCancelUI_.get());
    upgradeCancelUI_.reset();
    if (kind_.cancelMarksAtOnce) building_->setState(BuildingState::UpgradeCancelled);
}

void BuildingManageUI::costWasteCallback() {
    // These kinds send the cancel without asking the gate, then close it; the reply opens it as
    // usual.
    if (kind_.warningResendsCancel && upgradeCompletedUI_ && building_) {
        send(MessageId::CancelUpgradeBuilding, requestFor<VQNet::CGCancelUpgradeBuildingData>(record().buildingUUID));
        canSend_ = false;
        return;
    }
    sendCancel();
}

// Whether the cancel went out; false if the building is gone or another guarded request is
// waiting.
bool BuildingManageUI::sendCancel() {
    if (!building_) return false;
    return sendGuarded(MessageId::CancelUpgradeBuilding,
                       requestFor<VQNet::CGCancelUpgradeBuildingData>(record().buildingUUID));
}

void BuildingManageUI::cancelUpgradeBuildingHandleCallback(const VQNet::GCCancelUpgradeBuildingData& reply) {
    if (isForeign(reply.buildinguuid())) return;
    // Just the gate is opened, as the cancel showed no loading sign.
    canSend_ = true;
    // Gives back what the ledger counted at the start. An upgrade without a count yields 0 and
    // leaves the energy as it is.
    UserData::shareInstance()->subBuildingEnergy(UpgradeEnergyLedger::shareInstance().takeBack(record().buildingUUID));
    for (engine::Node* popup :
         std::initializer_list<engine::Node*>{upgradeCompletedUI_.get(), upgradeCancelUI_.get()}) {
        if (popup) removeChild(popup);
    }
    upgradeCompletedUI_.reset();
    upgradeCancelUI_.reset();
    // A building at level 0 was never completed, so it leaves the map; one with a level stays and
    // loses just the running upgrade.
    if (record().level == 0) return dropCancelledConstruction();

    building_->endTimerUpgrade(true);
    // The time has to be 0 before the bar is rebuilt, or the bar would still offer speed-up and
    // cancel.
    building_->updateleftLevelUpTime(0, 0);
    building_->setState(BuildingState::UpgradeCancelled);
    initSelectedMenu();
}

// Takes an unfinished building off the map. building_ is cleared first, so this menu treats the
// building as gone from then on. The local pointer serves the remaining calls, and the removal
// from the map comes last because the building is used until then.
void BuildingManageUI::dropCancelledConstruction() {
    Building* building = building_.get();
    building_.reset();
    postEvent(VarnokEventType::NewBuildingCancelled, static_cast<int>(building->getRecordedKind()));
    building->clearSelectedState();
    building->removeFloor();
    building->getMapRender()->removeAttacker(building);
}

// Complete now.

void BuildingManageUI::upgradeCompletedCallback() {
    if (!building_) return;
    // The running countdown, not the time that the last record gave.
    costStarNum_ = Formula::shareInstance()->getResultStar(building_->getLeftTime());
    // During that tutorial step the finish needs neither a question nor stars.
    if (kind_.freeFinishStep && isTutorialAt(*kind_.freeFinishStep)) return finishNow(false);
    UpgradeCompletedUI* popup = UpgradeCompletedUI::create();
    upgradeCompletedUI_ = popup;
    popup->initData(costStarNum_);
    popup->setButton([this] { upgradeCompletedOkCallback(); }, [this] { closeCallback(); });
    showScreen(popup);
}

void BuildingManageUI::upgradeCompletedOkCallback() {
    if (!building_) return;
    // Exactly enough stars pass. With a price of 30 and 22 in hand, the player is told that 8 are
    // missing.
    if (UserData::shareInstance()->getStarNum() < costStarNum_) {
        lackStarKind_ = StarShortfallKind::FinishNow;
        addLackStarUI(costStarNum_ - UserData::shareInstance()->getStarNum());
        if (upgradeCompletedUI_) removeChild(upgradeCompletedUI_.get());
        upgradeCompletedUI_.reset();
        return;
    }
    finishNow(true);
}

// Asks the server to complete the work; confirmed is false for the tutorial's free finish. The
// request reads the building's id, so it goes out before the menu is closed.
void BuildingManageUI::finishNow(bool confirmed) {
    if (!confirmed) {
        // The tutorial's free finish: the hand goes, the building stands on its floor again, and the countdown runs
        // on until the server's answer finishes it.
        if (TutorialView* view = tutorialView()) view->setArrow(false, {}, false, true, false, {}, 0.8f);
        building_->setPosition(building_->getPosition());
    }
    GameData::shareInstance()->setIsClickFinish(true);
    send(requestFor<VQNet::CGFinishBuildingData>(record().buildingUUID));
    // A confirmed finish sets the countdown to 0 without waiting for the answer, except for kinds
    // that let it run on.
    if (confirmed && !kind_.finishKeepsCountdown) building_->setFinishTime(0);
    // The base centre shows itself finished at once, before the server's answer.
    if (confirmed && kind_.kind == BuildingEum::BASCE_CENTER) building_->setState(BuildingState::Normal);
    if (upgradeResultUI_) removeChild(upgradeResultUI_.get());
    upgradeResultUI_.reset();
    // Closing the building's menu removes this one, so it is the last thing done here.
    building_->closeBuildingUI(false);
}

// The panels.

void BuildingManageUI::showInformation(const Message& reply) {
    // Kinds use either two panel classes, one for information and one for upgrades, or a combined
    // class that serves both purposes.
    if (kind_.panels == MenuPanels::Separate) return showInformationPanel(reply);
    showCombinedPanel(reply, true);
}

void BuildingManageUI::showUpgradePanel(const Message& reply) {
    if (kind_.panels == MenuPanels::Separate) return showSeparateUpgradePanel(reply);
    showCombinedPanel(reply, false);
}

void BuildingManageUI::showCombinedPanel(const Message& reply, bool information) {
    using Mode = AttackBuildingUI::Mode;
    // Fills the combined panel for either purpose. The mode is chosen first, then the common rows,
    // and the branch below adds the information texts or the upgrade costs. The fields for rows B
    // and C are looked up in the reply under the names that the kind gives.
    const CommonBuildingDetailInfo& building = record();
    const bool powered = building.energyState == EnergyState::Powered;
    StandardBuilding* standard = standardBuilding();
    // A kind that asks again before the answer gets a second reply, whose panel takes the first one's place.
    if (attackBuildingUI_) removeChild(attackBuildingUI_.get());
    AttackBuildingUI* panel = AttackBuildingUI::create();
    attackBuildingUI_ = panel;
    panel->setCurrentOperateType(information ? (kind_.stripInInformation ? Mode::PatrolInformation : Mode::Information)
                                             : combinedUpgradeMode(kind_.look));
    panel->initData();
    panel->setCloseButton([this] { closeCallback(); });
    panel->setLevelNum(shownLevel(building.level));
    if (standard) panel->setBuildingScale(standard->getUIAnimationScale());
    panel->setImage(building.buildingId, animationName(), pictureAnchor(false));
    panel->setTitleLableText(text(kind_.titleText.empty() ? building.namestringID : kind_.titleText));
    panel->setBloodLableText(text("STR_POPUP_HP"));
    panel->setCurrentNumA(building.HP);
    panel->setNextNumA(building.HPNext);
    panel->setHpAdd(building.HPAdd);
    panel->setAtkAdd(building.AtkAdd);
    if (!kind_.rowB.caption.empty()) {
        panel->setEngryLableText(text(kind_.rowB.caption));
        panel->setCurrentNumB(replyFields::integer(reply, kind_.rowB.now));
        panel->setNextNumB(replyFields::integer(reply, kind_.rowB.next));
    } else {
        // An empty caption for row B switches the panel to the form made for the research centre,
        // and no figures are read for that row.
        panel->setIsResearchCenter(true);
    }
    if (!kind_.rowC.caption.empty()) {
        panel->setAttackLableText(text(kind_.rowC.caption));
        panel->setCurrentNumC(replyFields::integer(reply, kind_.rowC.now));
        panel->setNextNumC(replyFields::integer(reply, kind_.rowC.next));
    }
    panel->setIsResourceAdd(kind_.look == CombinedLook::Storage);
    panel->setIsPatroAirCraft(kind_.look == CombinedLook::Patrol);
    panel->setAttackSpeedValue(static_cast<float>(replyFields::number(reply, "attackSpeed")));
    panel->setAttackRangeValue(replyFields::text(reply, "attackRange"));
    panel->setTargetKindValue(replyFields::text(reply, "attackType"));
    panel->setDescribleLabelText(text(building.descstringID));
    if (information) {
        // Replaces the building's own description, set just above, when the kind has a text for
        // this view.
        if (!kind_.informationText.empty()) panel->setDescribleLabelText(text(kind_.informationText));
        if (!kind_.stripNote.empty()) panel->setNoteLabelText(text(kind_.stripNote));
        panel->setInformationPanel();
        if (kind_.look == CombinedLook::Attack) panel->setAttackInfoPanel(true);
        if (!powered) warnSwitchedOff(*panel);
    } else {
        if (kind_.look == CombinedLook::Attack) panel->setAttackInfoPanel(false);
        // The upgrade view shows the details box too; left unfilled it would stand empty.
        panel->setInformationPanel();
        panel->setUpgradeCostCrystal(building.costCrystal);
        panel->setUpgradeCostGas(building.costGas);
        panel->setUpgradeCostTime(building.levelTime);
        panel->setUpgradePanel([this] { buildingUpgradeCallback(); });
        // Changes the mode that was set before initData, for kinds whose upgrade view lists the
        // gains.
        if (kind_.showsUpgradeGains) panel->setCurrentOperateType(Mode::ShowGains);
        // The upgrade view marks the figures as reduced but adds no label about it; the
        // information view does both through warnSwitchedOff.
        if (!powered) halveSwitchedOff(*panel);
        panel->setExpNumber(building.expNumber);
    }
    addCombinedExtras(*panel, information);
    panel->setText();
    panel->setEnergyLabel(building.energy, building.energyNext);
    // Hides the third row's texts when the kind has no caption for it.
    if (kind_.rowC.caption.empty()) panel->setThreeTextUnVisible();
    showScreen(panel);
}

// Attack and storage panels get a label and reduced figures, patrol panels a label alone, and
// plain ones neither.
void BuildingManageUI::warnSwitchedOff(AttackBuildingUI& panel) const {
    switch (kind_.look) {
        case CombinedLook::Attack: panel.addLackEnergyLabel("STR_HINT_REDUCE_ATTACK"); break;
        case CombinedLook::Storage: panel.addLackEnergyLabel("STR_HINT_REDUCE_RESOURCE"); break;
        // The drones are grounded rather than weakened, so no figure changes.
        case CombinedLook::Patrol: panel.addLackEnergyLabel("STR_PATROLAIRCRAFT_LACK_ENERGY"); return;
        case CombinedLook::Plain: return;
    }
    halveSwitchedOff(panel);
}

// Sets a flag that fits the look; patrol and plain panels stay unchanged.
void BuildingManageUI::halveSwitchedOff(AttackBuildingUI& panel) const {
    if (kind_.look == CombinedLook::Attack) panel.setIsCloseEnergy(true);
    if (kind_.look == CombinedLook::Storage) panel.setIsReduceResource(true);
}

bool BuildingManageUI::showsProtection() const {
    // False for one case alone: a protective warehouse that is not powered. The panels then show 0
    // for its present values.
    return kind_.kind != BuildingEum::PROTECTIVE_WAREHOUSE || record().energyState == EnergyState::Powered;
}

engine::Vec2 BuildingManageUI::pictureAnchor(bool upgrade) const {
    // The radar's picture grows taller from its eighth level.
    constexpr int kTallRadarLevel = 8;
    if (kind_.kind == BuildingEum::RADAR && record().level >= kTallRadarLevel) return {kind_.pictureAnchorX, 0.55f};
    // The crystal storage's sixth and seventh looks stand centred.
    if (kind_.kind == BuildingEum::CRYSTAL_STORAGE && (record().level == 6 || record().level == 7)) {
        return {0.5f, kind_.pictureAnchorY};
    }
    // An upgrade anchor of 0 means that the kind has none of its own, and the ordinary one is
    // used. The two special cases above are decided earlier and ignore the upgrade flag.
    const float y = upgrade && kind_.upgradePictureAnchorY != 0 ? kind_.upgradePictureAnchorY : kind_.pictureAnchorY;
    return {kind_.pictureAnchorX, y};
}

void BuildingManageUI::showInformationPanel(const Message& reply) {
    const CommonBuildingDetailInfo& building = record();
    // A switched-off protect warehouse protects nothing.
    const bool protection = showsProtection();
    BuildingInfoUI* panel = BuildingInfoUI::create();
    buildingInfoUI_ = panel;
    panel->setTitle(text(building.namestringID));
    if (!kind_.rowB.caption.empty()) panel->setBarTextTwo(text(kind_.rowB.caption));
    if (!kind_.rowC.caption.empty()) {
        panel->setBarTextThree(text(kind_.rowC.caption));
        if (kind_.rowCPerHour) {
            const int perMinute = replyFields::integer(reply, kind_.rowC.now);
            // The reply's value is per minute and shown per hour: 5 becomes 300. A value of 0 is
            // shown as if it were 1, so the label reads 60.
            panel->setCurrentLabel(fmt::format("{}/{}", (perMinute == 0 ? 1 : perMinute) * 60, text("STR_HINT_HOURS")));
        } else {
            panel->setCurrentLabel(protection ? replyFields::text(reply, kind_.rowC.now) : "0");
        }
    }
    // The base centre shows its level as it is, 0 included.
    panel->setLevelNum(kind_.kind == BuildingEum::BASCE_CENTER ? building.level : shownLevel(building.level));
    panel->setCurrentNumA(building.HP);
    panel->setCurrentNumB(protection ? replyFields::integer(reply, kind_.rowB.now) : 0);
    panel->setHpAdd(building.HPAdd);
    // The lander's panel shows no attack bonus.
    if (kind_.kind != BuildingEum::LANDER) panel->setAtkAdd(building.AtkAdd);
    panel->setPictureAnchor(pictureAnchor(false));
    panel->setAnimationScale(kind_.pictureScale);
    panel->setAttackSpeedNum(static_cast<float>(replyFields::number(reply, "attackSpeed")));
    panel->setAttackRangeNum(replyFields::text(reply, "attackRange"));
    panel->setGoalType(replyFields::text(reply, "attackType"));
    panel->initData();
    panel->setText();
    panel->setNum();
    panel->setImage(building.buildingId, animationName());
    panel->setPanel(building.descstringID);
    panel->setEnergyLabel(building.energy);
    panel->setCloseButton([this] { closeCallback(); });
    // Kinds whose row B shows the attack value get the extra panel; the field's name is what tells
    // them apart.
    if (kind_.rowB.now == "attack") panel->setMakePanel();
    if (kind_.kind == BuildingEum::PROTECTIVE_WAREHOUSE) {
        panel->setProtectedText(protection ? static_cast<float>(replyFields::number(reply, "protectProportion")) : 0);
    }
    // A switched-off gun charges no troops.
    if (kind_.kind == BuildingEum::ELECTRO_MAGNETIC_GUN && building.energyState != EnergyState::Powered) {
        panel->addLackEnergyLabel();
    }
    if (kind_.kind == BuildingEum::LANDER) {
        panel->setLanderBuildingUUID(building.buildingUUID);
        panel->setLanderPanel();
    }
    // Row C can be hidden although it has a caption, so a kind may name the row and still not show
    // it here.
    if (kind_.rowC.caption.empty() || kind_.hidesRowC) panel->setWorkerTextUnVisible();
    showScreen(panel);
}

void BuildingManageUI::showSeparateUpgradePanel(const Message& reply) {
    BuildingUpgradeUI* panel = BuildingUpgradeUI::create();
    fillUpgradePanel(*panel, reply);
    // The same test as in the information panel: an attack value in row B selects the describing
    // form, anything else the information form.
    if (kind_.rowB.now == "attack") {
        panel->setDescribePanel();
    } else {
        panel->setInformationPanel();
    }
    if (kind_.kind == BuildingEum::PROTECTIVE_WAREHOUSE) {
        // When switched off, the present share is 0 while the share after the upgrade is still
        // shown in full.
        const float share = showsProtection() ? static_cast<float>(replyFields::number(reply, "protectProportion")) : 0;
        panel->setProtectText(share, static_cast<float>(replyFields::number(reply, "protectProportionNext")));
    }
    finishUpgradePanel(*panel);
}

void BuildingManageUI::fillUpgradePanel(BuildingUpgradeUI& panel, const Message& reply) {
    const CommonBuildingDetailInfo& building = record();
    // An earlier panel is removed, but not when the same panel is being filled again, which would
    // take away the one in use.
    if (buildingUpgradeUI_ && buildingUpgradeUI_.get() != &panel) removeChild(buildingUpgradeUI_.get());
    buildingUpgradeUI_ = &panel;
    panel.initData();
    panel.setBloodLabel(text("STR_POPUP_HP"));
    panel.setCloseButton([this] { closeCallback(); });
    panel.setLevelNum(building.level);
    panel.setCurrentLevel(building.level);
    panel.setCrystalNum(building.costCrystal);
    panel.setGasNum(building.costGas);
    panel.setUpgradeTime(Time::getTimeString(building.levelTime));
    if (!kind_.rowB.caption.empty()) panel.setEnergyOccupyLabel(text(kind_.rowB.caption));
    if (!kind_.rowC.caption.empty()) panel.setPersonLabel(text(kind_.rowC.caption));
    // A scale of 0 means that the kind has none for upgrades, so the information panel's scale is
    // used.
    panel.setAnimationScale(kind_.upgradePictureScale != 0 ? kind_.upgradePictureScale : kind_.pictureScale);
    panel.setAnimationName(animationName());
    panel.setPictureAnchor(pictureAnchor(true));
    const bool protection = showsProtection();
    // Turns per-minute values into per-hour ones for both columns. A rise from 5 to 7 a minute is
    // shown as 300 and 420.
    const int rowCScale = kind_.rowCPerHour ? 60 : 1;
    const int nowB = replyFields::integer(reply, kind_.rowB.now);
    const int nextB = replyFields::integer(reply, kind_.rowB.next);
    const int nowC = replyFields::integer(reply, kind_.rowC.now) * rowCScale;
    const int nextC = replyFields::integer(reply, kind_.rowC.next) * rowCScale;
    panel.setCurrentNumA(building.HP);
    panel.setNextNumA(building.HPNext);
    // Without protection the present figures are 0, while the next level's stay as the reply gives
    // them.
    panel.setCurrentNumB(protection ? nowB : 0);
    panel.setNextNumB(nextB);
    panel.setCurrentNumC(protection ? nowC : 0);
    panel.setNextNumC(nextC);
    panel.setIsEnergyStation(kind_.rowCPerHour);
    UserData* user = UserData::shareInstance();
    // The energy station also leaves its figures in the shared user data. The recovery gain uses
    // the scaled values, so 300 and 420 give 120.
    if (kind_.kind == BuildingEum::ENERGY_STATION) {
        user->setCurrentEnergy(nowB);
        user->setNextEnergy(nextB);
        user->setUpgradeAddEnergyRecover(nextC - nowC);
    }
    // The space station shares its row B figures in the same way, as the present and next number
    // of people.
    if (kind_.kind == BuildingEum::SPACE_STATION) {
        user->setCurrentPerson(nowB);
        user->setNextPerson(nextB);
    }
    panel.setExpNumber(building.expNumber);
    panel.setDescribeId(building.descstringID);
    panel.setAttackSpeedNum(static_cast<float>(replyFields::number(reply, "attackSpeed")));
    panel.setAttackRangeNum(replyFields::text(reply, "attackRange"));
    panel.setGoalType(replyFields::text(reply, "attackType"));
    // Hands over the handler that starts the upgrade, the same one that the tutorial calls by
    // itself.
    panel.setData(text(building.namestringID), building.buildingId, [this] { buildingUpgradeCallback(); });
}

// Last step for a panel that fillUpgradePanel has filled: it adds the energy figures, hides an
// unused row C, and puts the panel on screen in place of the bar.
void BuildingManageUI::finishUpgradePanel(BuildingUpgradeUI& panel) {
    panel.setEnergyLabel(record().energy, record().energyNext);
    if (kind_.rowC.caption.empty() || kind_.hidesRowC) panel.setWorkerTextUnVisible();
    showScreen(&panel);
}
