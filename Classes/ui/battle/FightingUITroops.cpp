// The battle HUD's troop bar and commander panel.

#include <array>

#include "controller/battle/SendSoldierController.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "tile/unit/Commander.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/army/LanderTroopItem.h"
#include "ui/battle/FightingUI.h"
#include "ui/host/GameUI.h"
#include "ui/widget/MoreMarks.h"
#include "util/FontName.h"

using engine::Vec2;

namespace {

// Lays out the battle's troop bar and the commander panel and turns taps on them into a selection
// in the fight controller. setTroops and setCommanderControlUi register a FightItem for each thing
// that can be picked, and its tag is the key that leads from a widget to its item and back. Tap
// handlers look the item up by tag, check the fight state, select it and place one shared marker.
// The skill buttons run on skillStates_: a timer raises waiting slots to ready, while taps move
// them on to aiming or casting. setTroops must come first, since the other bar methods search the
// widgets it adds.
constexpr float kBarSpacing = 1.1f;
constexpr float kNarrowestBar = 600;
constexpr float kGaugeSeconds = 0.1f;
constexpr engine::Color kBadgeColour{15, 222, 248};
constexpr float kScrollSlack = 3;
// Skills with a typeWay above this value get no tap handler and stay in SkillNone. The value 3
// itself still belongs to a castable skill, the one aimed at an object.
constexpr int kPassiveWay = 3;
constexpr int kAimedAtPoint = 2;
constexpr int kAimedAtObject = 3;
constexpr int kMarkerDepth = 50;
// Property keys of the mecha's skills in slot order: slot 0 reads 2019, slot 2 reads 2021. There
// must be a key for each of Commander::kSkillSlots, because the lookup uses at(), which throws
// beyond the end.
constexpr std::array kSkillKeys = {2019, 2020, 2021};
/// The skill that the opening battle teaches.
constexpr int kGuidedSkillSlot = 1;
constexpr float kLandingArrowAtCentre = 0.5f;
constexpr float kLandingArrowUnderTroops = 0.3f;
constexpr const char* kLanderIcon = "wbk/ui/icon/fight/Icon_Head_lander";

/// The equipped mecha, or null.
ItemRef equippedMecha() {
    constexpr int kEquipment = 1;
    constexpr int kMecha = 5;
    // Empty entries are skipped, and the first equipped match in the deque's order wins. Callers
    // have to cope with null: the icons then use digit 0 and the panel gets no skills.
    for (const ItemRef& item : GameData::shareInstance()->getAllItemData()->getItemDeque()) {
        if (item && item->itemType == kEquipment && item->isEquiped && item->itemDetailType == kMecha) return item;
    }
    return nullptr;
}

/// The fourth digit of a mecha's template id names its icons; an id without one has the no-mecha icon.
char mechaDigit(const ItemRef& mecha) {
    if (!mecha) return '0';
    const std::string id = std::to_string(mecha->templateId);
    // The digits count from the left, so template id 50123 gives '2'. The length check keeps an id
    // such as 512 from being read past its last digit.
    return id.size() >= 4 ? id[3] : '0';
}

/// Where the ground landing area will stand in the window once the map has glided to `stop`.
engine::Rect landingGroundInWorld(const GridMapRender& world, Vec2 stop) {
    const engine::Rect tiles = world.getGridMap()->getGroundforceLandRect();
    // The corners below are converted with the map's present position, so the distance still to
    // glide is added to each of them. Without it the rectangle would describe where the ground is
    // now and not where it comes to rest.
    const Vec2 travel = stop - world.getPosition();
    engine::Rect bounds;
    bool first = true;
    // All four corners are converted, because a rectangle in tiles need not stay parallel to the
    // window's edges once it is in pixels. Two opposite corners alone could then give bounds that
    // are too small.
    for (const Vec2 corner : {tiles.origin, Vec2(tiles.maxX(), tiles.minY()), Vec2(tiles.minX(), tiles.maxY()),
                              Vec2(tiles.maxX(), tiles.maxY())}) {
        const engine::Rect point(world.convertToWorldSpace(world.tileToPixel(corner)) + travel, {});
        // The first corner replaces the default rectangle instead of being united with it, so that
        // the window's origin doesn't get drawn into the bounds.
        bounds = first ? point : bounds.united(point);
        first = false;
    }
    return bounds;
}

/// Points the tutorial at the ground landing area: the camera glides there and holds still, and only a tap on the
/// area gets through. The arrow stands `arrowHeight` of the area's height up from its bottom.
void guideToLandingGround(float arrowHeight) {
    GridMapRender* world = MainScene::shareInstance()->getMapRender();
    TutorialView* view = tutorialView();
    if (!world || !view) return;

    world->showLandRectEffect();
    // focusLandingGround starts the camera's move and hands back the position where the map will
    // stop. The rectangle can therefore be worked out at once, without waiting for the glide to
    // end.
    const engine::Rect area = landingGroundInWorld(*world, world->focusLandingGround());
    // The lock comes before the check for an empty area, so the map is held still in both cases.
    UserData::shareInstance()->setGuideMapMoveLock(true);
    // A map without a landing area leaves every touch free, so that the player can land anywhere.
    if (area.size.width <= 0 || area.size.height <= 0) return view->closeTouchShield();
    const Vec2 scale = view->getTargetScale();
    // Only the size is divided by the view's scale, the centre is passed as it is. An area 300
    // wide at a scale of 1.5 gives a shield opening of 200.
    view->setTouchShield(area.centre(), {area.size.width / scale.x, area.size.height / scale.y});
    // For an area whose bottom is at 100 and whose height is 200, a height share of 0.3 puts the
    // arrow at 160 and a share of 0.5 puts it at 200.
    view->setArrow(true, {area.centre().x, area.minY() + area.size.height * arrowHeight});
    view->showArrow(true);
}

// Entries with id 0 are passed over, so asking for id 0 gives null and not a blank skill. The
// result points into the item data's own list and is meant for immediate use.
const MechaSkill* findMechaSkill(int id) {
    for (const MechaSkill& skill : GameData::shareInstance()->getAllItemData()->getMechaVector()) {
        if (skill.id != 0 && skill.id == id) return &skill;
    }
    return nullptr;
}

/// The skill button's look in the states from locked to just cast.
constexpr std::array<const char*, 5> kSkillMovements = {"idle_02_01", "idle_02_02", "idle_02_03", "idle_02_04",
                                                        "idle_02_05"};

// States 1 to 5 map to entries 0 to 4, so SkillReady (3) plays idle_02_03. The clamp keeps the
// index in range: SkillNone would show the locked look instead of making at() throw.
std::string skillMovement(int state) {
    return kSkillMovements.at(static_cast<size_t>(std::clamp(state, 1, 5) - 1));
}

}  // namespace

// ---- The troop bar ----

void FightingUI::setTroops() {
    // Bar places are handed out from left to right: the commander has 0, the landers follow from 1
    // and the aircraft come after the last lander. With two landers the first aircraft row has
    // place 3. The order of the loops below has to agree with these numbers.
    auto commander = std::make_unique<FightItem>();
    commander->type = FightItemType::Commander;
    commander->tag = FightItemTag::Commander;
    commander->barIndex = 0;
    commander->number = 1;
    controller().addFightItem(std::move(commander));
    SendSoldierController& senders = *controller().getSenderSoldierController();
    senders.addCommanderSender();
    addCommanderHead();
    if (isTutorialAt(TutorialStep::CameraSweep)) senders.addLanderSender();

    setOwnLanderData();
    for (size_t index = 0; index < ownLanders_.size(); ++index) {
        addLanderButton(ownLanders_[index], static_cast<int>(index));
    }
    setOwnAircrftData();
    for (size_t index = 0; index < ownAircraft_.size(); ++index) {
        addAircraftRow(ownAircraft_[index], static_cast<int>(index), static_cast<int>(ownLanders_.size()));
    }

    const ScrollHandle bar = layout_.scroll("TroopsScrollview");
    // The head has its textures by now, so its width is that of the picture. 84 stands in only
    // when there is no head.
    const float iconWidth = commanderHead_ ? commanderHead_->getContentSize().width : 84;
    const auto slots = static_cast<float>(ownAircraft_.size() + ownLanders_.size() + 1);
    const float width = kBarSpacing * iconWidth * slots;
    engine::log("width:%f interval_x:%f columnMax:%d commanderNum:%d landerMax:%d", iconWidth, kBarSpacing * iconWidth,
                static_cast<int>(ownAircraft_.size()), 1, static_cast<int>(ownLanders_.size()));
    // A short bar shrinks to fit its icons, a longer one keeps its laid-out width and scrolls.
    // With icons 84 wide, three places need 1.1 * 84 * 3 = 277.2, so the view is narrowed. Eight
    // places need 739.2, and only the inner size takes that value.
    if (width < kNarrowestBar) bar->setContentSize({width, bar->getContentSize().height});
    bar->setInnerSize({width, bar->getContentSize().height});
    // The callback is attached after the sizes are set, so the resizing above can't reach
    // scrollviewCallback.
    bar->onScroll([this](engine::ScrollView::Event) { scrollviewCallback(); });
    markMore(*bar);
    engine::log("totalWidth:%f ScroolView contentsize:(%f, %f) innercontainersize:(%f, %f)", width,
                bar->getContentSize().width, bar->getContentSize().height, bar->getInnerSize().width,
                bar->getInnerSize().height);
}

void FightingUI::addCommanderHead() {
    auto* head = engine::Button::create();
    head->setName("CommanderHead");
    head->setTag(FightItemTag::Commander);

    head->setAnchorPoint({0, 0});
    head->setPosition({0, 0});
    Handle<engine::Button>(head).onTap(Sound::Selected, [this] { touchMechaCallback(); });
    layout_.scroll("TroopsScrollview")->addChild(head);
    // The member has to be set before the icon is updated, because updateMechaHeadIcon works on
    // commanderHead_ and does nothing while it is empty.
    commanderHead_ = head;
    updateMechaHeadIcon(true);
}

void FightingUI::updateMechaHeadIcon(bool enabled) {
    engine::Button* head = commanderHead_;
    if (!head) return;
    const std::string icon = mechaHeadIcon(enabled);
    head->loadTextures(icon, enabled ? "" : icon, enabled ? "" : icon);
}

// Looks the equipped mecha up anew on each call. A mecha whose digit is 2 gives
// Icon_Head_Machd_2.png while enabled and Icon_Head_Machd_2_Disabled.png otherwise.
std::string FightingUI::mechaHeadIcon(bool enabled) const {
    return fmt::format("wbk/ui/icon/fight/Icon_Head_Machd_{}{}.png", mechaDigit(equippedMecha()),
                       enabled ? "" : "_Disabled");
}

// Rebuilds the list from the player's buildings, leaving out landers without troops. The entries
// are copies, so sorting their troops by position doesn't disturb the building data. The final
// order by landerIndex decides each lander's tag and place on the bar, so it must be settled
// before setTroops adds the buttons.
void FightingUI::setOwnLanderData() {
    ownLanders_.clear();
    for (const CommonBuildingDetailInfo& building : GameData::shareInstance()->getOwnBuildingData()) {
        if (GameData::getBuildingEumFromId(static_cast<uint32_t>(building.buildingId)) != BuildingEum::LANDER) continue;
        if (building.troops.empty()) continue;
        CommonBuildingDetailInfo& lander = ownLanders_.emplace_back(building);
        std::stable_sort(lander.troops.begin(), lander.troops.end(),
                         [](const auto& a, const auto& b) { return a.position < b.position; });
        engine::log("Lander origionTroop:%lu troop:%lu", building.troops.size(), lander.troops.size());
    }
    std::stable_sort(ownLanders_.begin(), ownLanders_.end(),
                     [](const auto& a, const auto& b) { return a.landerIndex < b.landerIndex; });
}

// Adds one dropship's item, sender and button. Tag and place come from the index in the sorted
// list, while the button's name and badge show landerIndex. Landers 1 and 3 alone thus take places
// 1 and 2, under the names LanderButton1 and LanderButton3.
void FightingUI::addLanderButton(const CommonBuildingDetailInfo& lander, int index) {
    auto item = std::make_unique<FightItem>();
    item->type = FightItemType::Lander;
    item->uuid = lander.buildingUUID;
    item->icon = kLanderIcon;
    item->typeId = lander.buildingId;
    item->tag = FightItemTag::FirstLander + index;
    item->barIndex = index + 1;
    item->number = 1;
    // The tag is copied out because the item's ownership passes to the controller on the next
    // line, after which `item` is empty. The tap handler keeps this copy too.
    const int tag = item->tag;
    controller().addFightItem(std::move(item));
    controller().getSenderSoldierController()->addLanderSender(lander);

    auto* button = engine::Button::create();
    button->setName(fmt::format("LanderButton{}", lander.landerIndex));
    button->loadTextures(fmt::format("{}.png", kLanderIcon), "");
    button->setTag(tag);
    button->setAnchorPoint({0, 0});
    // The step depends on the button's own width, so the texture has to be loaded first. With a
    // width of 84, index 1 stands at 2 * 1.1 * 84 = 184.8.
    button->setPosition({static_cast<float>(index + 1) * kBarSpacing * button->getContentSize().width, 0});
    Handle<engine::Button>(button).onTap(Sound::Selected, [this, tag] { touchLanderCallback(tag); });
    auto* badge = engine::Sprite::create("wbk/ui/common/ui_pic_number.png");
    if (badge) {
        badge->setPosition({40, 40});
        auto* number = engine::Label::create(std::to_string(lander.landerIndex), FontName::getNumberFont(), 20);
        number->setColor(kBadgeColour);
        number->setPosition(badge->getContentSize().centre());
        badge->addChild(number);
        button->addChild(badge);
    }
    layout_.scroll("TroopsScrollview")->addChild(button);
}

// Collects the flying troops that the player has at least one of. The set holds each type once and
// in ascending order, which fixes the order of the rows on the bar and with it their tags.
void FightingUI::setOwnAircrftData() {
    ownAircraft_.clear();
    PlayerData& army = *GameData::shareInstance()->getPlayerData();
    army.createAllTroop();
    std::set<int> types;
    army.getTroopTypeSet(types);
    for (const int type : types) {
        const PlayerEnum kind = GameData::getPlayerEnumFromType(static_cast<uint32_t>(type));
        // Every kind after the ground ones flies; a type that names no kind has no place on the bar.
        if (kind >= PlayerEnum::HORNETS_FIGHTER && kind != PlayerEnum::NONE) {
            localTroopData troop;
            army.getLocalTroop(type, troop);
            if (troop.count > 0) ownAircraft_.push_back(troop);
        }
    }
}

// Adds one aircraft type as a row with a picture and a count. Unlike a lander, which is a single
// item, the whole row is one item whose number is the count of units. The row's place is measured
// with the picture's width, so the picture is loaded before the position is set.
void FightingUI::addAircraftRow(const localTroopData& troop, int index, int landers) {
    auto item = std::make_unique<FightItem>();
    item->type = FightItemType::Aircraft;
    item->icon = PlayerFactory::getSoldierFightPath(troop.troopType, false, false);
    item->typeId = troop.troopType;
    item->barIndex = landers + 1 + index;
    item->tag = FightItemTag::FirstAircraft + index;
    item->number = troop.count;
    const int tag = item->tag;
    controller().addFightItem(std::move(item));
    controller().getSenderSoldierController()->addAircraftSender(
        GameData::shareInstance()->getPlayerData()->getTroopTemplateFromMap(troop.troopType), troop);

    const Layout row = readLayout("wbk/ui/ui_existingTroopsItem.json");
    row->setName(fmt::format("AircraftRow{}", troop.troopType));
    row.image("BgSelected")->loadTexture(PlayerFactory::getSoldierFightPath(troop.troopType, false, true));
    const float iconWidth = row.image("BgSelected")->getContentSize().width;
    row->setPosition({static_cast<float>(landers + 1 + index) * kBarSpacing * iconWidth, 0});
    row->setTag(tag);
    row.onTap(Sound::Selected, [this, tag] { touchTroopCallback(tag); });
    row.label("TroopNumber").showNumber(troop.count);
    layout_.scroll("TroopsScrollview")->addChild(row);
}

// Finds the bar widget that carries the item's tag. The commander is answered from its own member.
// The commander's order and the skills have their buttons on the commander panel, outside this
// scroll view, so they find nothing here.
engine::Widget* FightingUI::getTroopWidgetWithItem(const FightItem* item) const {
    if (!item) return nullptr;
    if (item->tag == FightItemTag::Commander) return commanderHead_;
    for (engine::Node* child : layout_.scroll("TroopsScrollview")->getInnerContainer()->getChildren()) {
        if (child->getTag() == item->tag) return dynamic_cast<engine::Widget*>(child);
    }
    return nullptr;
}

void FightingUI::disableToopIcon(const FightItem* item) {
    engine::Widget* widget = getTroopWidgetWithItem(item);
    if (!widget) {
        engine::log("Find TroopWidgetWithItem error!");
        return;
    }
    // An item's icon is stored without an ending so that the grey variant can be formed from it:
    // the lander's becomes Icon_Head_lander_Disabled.png. Landers are plain buttons, whereas
    // aircraft rows are layouts whose picture is the BgSelected image, hence the two branches.
    const std::string grey = item->icon + "_Disabled.png";
    if (auto* button = dynamic_cast<engine::Button*>(widget)) {
        button->loadTextures(grey, grey, grey);
    } else {
        Layout(widget).image("BgSelected")->loadTexture(grey);
    }
}

// Changes only the number shown on the row. The count kept in the FightItem isn't touched here.
void FightingUI::setTroopsNum(int tag, int number) {
    for (engine::Node* child : layout_.scroll("TroopsScrollview")->getInnerContainer()->getChildren()) {
        if (child->getTag() != tag) continue;
        if (auto* widget = dynamic_cast<engine::Widget*>(child)) Layout(widget).label("TroopNumber").showNumber(number);
    }
}

// Shows or hides the one selection marker, with `point` in this node's own coordinates. The marker
// is made the first time it has to be shown, so hiding it earlier does nothing. It is a child of
// the HUD and not of the bar, and so doesn't move along when the bar scrolls.
void FightingUI::setFocusEffect(bool show, Vec2 point) {
    if (!selectionMarker_) {
        if (!show) return;
        engine::armatures::add("wbk/effect/UI_Panel_04.png", "wbk/effect/UI_Panel_04.plist",
                               "wbk/effect/UI_Panel_04.ExportJson");
        auto* marker = engine::Armature::create("UI_Panel_04");
        addChild(marker, kMarkerDepth);
        selectionMarker_ = marker;
    }
    engine::Armature* marker = selectionMarker_;
    marker->setVisible(show);
    if (!show) return;
    marker->setPosition(point);
    marker->play("bingzhongtouxiang_01", engine::Loop::Forever);
}

void FightingUI::markWidget(engine::Widget* widget) {
    if (!widget) return setFocusEffect(false);
    // The widget sits inside the scroll view and the marker outside it, so the centre goes through
    // window coordinates to reach the HUD's own.
    const Vec2 centre = widget->convertToWorldSpace(widget->getLocalBounds().centre());
    setFocusEffect(true, convertToNodeSpace(centre));
}

// A missing item changes neither selection nor marker. With an item but no widget the item is
// still selected, and the marker is hidden.
void FightingUI::selectAndMark(FightItem* item, engine::Widget* widget) {
    if (!item) return;
    controller().select(item);
    markWidget(widget);
}

void FightingUI::closeLanderRow() {
    if (LanderTroopItem* row = landerRow_) row->removeFromParent();
}

// Type 1 leaves the open troop row, the marker and the selection as they are. Every other type
// clears all three.
void FightingUI::focus(FocusType type) {
    if (type == 1) return;
    closeLanderRow();
    setFocusEffect(false);
    controller().unselectAll();
}

// Selects the order item, not the commander's landing item, and marks the head on the troop bar.
// The order item is registered by setCommanderControlUi, so before that call nothing happens.
void FightingUI::setCommanderSelect() {
    if (FightItem* order = controller().findItemWithTag(FightItemTag::CommanderOrder)) {
        selectAndMark(order, commanderHead_);
    }
}

void FightingUI::switchNextTroopItem() {
    FightItem* next = controller().findNextItem(false);
    engine::Widget* widget = getTroopWidgetWithItem(next);
    // Null means that there is no next item or that it has no widget on the bar. The marker goes
    // away and the controller's selection is left alone.
    if (!widget) return setFocusEffect(false);
    controller().select(next);
    const ScrollHandle bar = layout_.scroll("TroopsScrollview");
    const float view = bar->getContentSize().width;
    // The bar's offset turns negative as it scrolls to the right, so the sum is the widget's place
    // within the visible part.
    const float left = widget->getPositionX() + bar->getOffset().x;
    if (left < 0) {
        bar->scrollTo({-widget->getPositionX(), bar->getOffset().y});
    } else if (left + widget->getContentSize().width > view) {
        // Scrolls just far enough to bring the right edge into view. With a view of 600, a widget
        // at 700 and a width of 84, the target is 600 - 700 - 84 = -184. The lower bound keeps the
        // bar from being pulled past its end.
        bar->scrollTo({std::max(view - widget->getPositionX() - widget->getContentSize().width, bar->getMinOffset().x),
                       bar->getOffset().y});
    }
    engine::log("nextWidget x:%f width:%f troopsScroll x:%f InnerContainerWidth:%f contentWidth:%f",
                widget->getPositionX(), widget->getContentSize().width, bar->getOffset().x, bar->getInnerSize().width,
                view);
    markWidget(widget);
}

void FightingUI::disableMechaIcon() {
    updateMechaHeadIcon(false);
    FightItem* commander = controller().findItemWithTag(FightItemTag::Commander);
    FightItem* order = controller().findItemWithTag(FightItemTag::CommanderOrder);
    // Taken before unselectAll, because afterwards the items no longer tell whether the commander
    // was the one selected.
    const bool wasSelected = (commander && commander->isSelected) || (order && order->isSelected);
    if (!wasSelected) return;
    controller().unselectAll();
    setFocusEffect(false);
    if (commander) commander->isDisabled = true;
    if (order) order->isDisabled = true;
}

void FightingUI::touchMechaCallback() {
    closeLanderRow();
    // In these two states nothing can be sent out, so a tap only clears what was marked and
    // selected.
    if (state_ == FightState::View || state_ == FightState::Return) {
        setFocusEffect(false);
        return controller().unselectAll();
    }
    // Also once the commander has landed: a tap on the map then orders it (the controller's commander item).
    FightItem* item = controller().findItemWithTag(FightItemTag::Commander);
    if (!item || item->isDisabled) return;
    selectAndMark(item, commanderHead_);
    engine::log("item selected");
    // The first stage's tutorial sets the mecha down where the troops landed, the arrow clear of them.
    if (completeTutorialStep(TutorialStep::PickCommander)) guideToLandingGround(kLandingArrowUnderTroops);
}

// Has two uses. While the player is still looking at the target, a tap opens a row with the
// dropship's troops and selects nothing. During deployment and fighting it selects the dropship
// for landing. The row that was open is closed first in both cases, so at most one is shown.
void FightingUI::touchLanderCallback(int tag) {
    closeLanderRow();
    FightItem* item = controller().findItemWithTag(tag);
    if (!item) return;
    engine::Widget* button = getTroopWidgetWithItem(item);

    if (state_ == FightState::View) {
        const LanderSender* sender = controller().getSenderSoldierController()->getLanderSender(item->uuid);
        if (!sender || !button) return;
        engine::log("cbdi.buildingUUID:%s", item->uuid);
        LanderTroopItem* row = LanderTroopItem::create();
        row->setName("LanderTroopRow");
        row->initData();
        row->setScrollView([this](int) { closeLanderRow(); }, sender->getTroops());
        // The row hangs from the middle of the button's bottom edge. That point is converted
        // through window coordinates, since the row is added to the HUD and not to the bar.
        row->setTroopPanel(convertToNodeSpace(button->convertToWorldSpace({button->getContentSize().width / 2, 0})));
        addChild(row, 20);
        landerRow_ = row;
        return markWidget(button);
    }
    if (state_ != FightState::Deployment && state_ != FightState::Fighting) return;
    // Aiming ends even if the dropship turns out to be landing already and can't be selected.
    cancelSkillAim();
    if (item->isLanding) return;
    selectAndMark(item, button);
    // The first stage's tutorial goes on once the dropship is chosen: next it points at the landing ground.
    if (completeTutorialStep(TutorialStep::PickLander)) guideToLandingGround(kLandingArrowAtCentre);
}

void FightingUI::touchTroopCallback(int tag) {
    cancelSkillAim();
    closeLanderRow();
    if (state_ == FightState::View || state_ == FightState::Return) {
        setFocusEffect(false);
        return controller().unselectAll();
    }
    // The tag is remembered before the item is checked, so it also changes for a row whose item is
    // landing and doesn't get selected.
    curSelectedTroopID_ = tag;
    engine::log("Toop item tag:%d", tag);
    FightItem* item = controller().findItemWithTag(tag);
    if (item && !item->isLanding) selectAndMark(item, getTroopWidgetWithItem(item));
}

void FightingUI::scrollviewCallback() {
    const float x = layout_.scroll("TroopsScrollview")->getOffset().x;
    engine::log("troopsScroll innerContainer offsetX:%f", x);
    engine::log("getCurFigthState:%d", static_cast<int>(state_));
    // Compares with the offset at the previous scroll event: from -50 to -52 counts as jitter,
    // from -50 to -55 as a scroll. A real scroll drops the marker, which would otherwise stay
    // behind over the wrong icon. A stored 0 only lets the new offset be recorded.
    if (lastScrollX_ != 0 && std::abs(x - lastScrollX_) > kScrollSlack) {
        closeLanderRow();
        setFocusEffect(false);
        if (state_ == FightState::Deployment || state_ == FightState::Fighting) {
            if (FightItem* selected = controller().findSelectedItem()) controller().unselect(selected);
        }
    }
    lastScrollX_ = x;
}

// ---- The commander panel ----

void FightingUI::setCommander(Commander* commander) {
    // The reference is weak, so the HUD doesn't keep the commander alive. That is why the panel's
    // methods test it for null each time.
    commander_ = commander;
}

Commander* FightingUI::getCommander() const {
    return commander_;
}

void FightingUI::setCommanderControlUi() {
    // An existing panel ends the call, so repeated calls add no second order item and no second
    // pair of timers.
    if (commanderPanel_.exists()) return;
    auto order = std::make_unique<FightItem>();
    order->type = FightItemType::CommanderOrder;
    order->tag = FightItemTag::CommanderOrder;
    order->number = 1;
    controller().addFightItem(std::move(order));

    commanderPanel_ = loadLayout("wbk/ui/CommonderControlAndSkill.json");
    const Layout panel = commanderPanel_.widget("Panel_fight_commonder");
    // Only the buttons on the panel take touches.
    panel->setTouchEnabled(false);
    commanderPanel_.image("ImageView_background")->setTouchEnabled(false);
    const engine::Size extra{getTargetSize().width - kDesignSize.width, getTargetSize().height - kDesignSize.height};
    // The panel starts out to the right by the slide distance plus the width the window has beyond
    // the design. A window 100 units wider moves it by 420.
    panel->setPosition(panel->getPosition() + Vec2(extra.width + kCommanderPanelSlide, 0));
    commanderPanel_.button("Button_commonder_select")->setTag(FightItemTag::CommanderOrder);
    commanderPanel_.button("Button_commonder_select").onTap(Sound::Selected, [this] { CommanderClickCallback(); });
    schedule(&FightingUI::commanderHpAndMpHandle, kGaugeSeconds);

    const ItemRef mecha = equippedMecha();
    commanderPanel_.image("ImageView_commonder_icon")
        ->loadTexture(fmt::format("wbk/ui/icon/fight/Icon_Mecha_Head_{}.png", mechaDigit(mecha)));
    // All skill buttons are switched off first, and addSkillButton turns on those it can fill. A
    // slot without a property or with an unknown skill stays off, and its state stays SkillNone.
    for (int slot = 0; slot < Commander::kSkillSlots; ++slot) {
        commanderPanel_.button(fmt::format("Button_skill{}", slot + 1)).setActive(false);
    }
    if (!mecha) return;
    // Without a mecha this timer isn't started, while the gauges above still get theirs.
    schedule(&FightingUI::skillUiHandle, kGaugeSeconds);
    for (int slot = 0; slot < Commander::kSkillSlots; ++slot) {
        const auto found = mecha->skillPropertie.find(kSkillKeys.at(static_cast<size_t>(slot)));
        if (found != mecha->skillPropertie.end()) addSkillButton(slot, found->second);
    }
}

void FightingUI::addSkillButton(int slot, int skillId) {
    const MechaSkill* skill = findMechaSkill(skillId);
    if (!skill) return;
    const ButtonHandle button = commanderPanel_.button(fmt::format("Button_skill{}", slot + 1));
    button.setActive(true);
    commanderPanel_.image(fmt::format("ImageView_skill{}_icon", slot + 1))
        ->loadTexture(fmt::format("wbk/ui/icon/fight/{}_Battle.png", skill->skillIcon));
    engine::armatures::add("wbk/effect/UI_Battle_02.png", "wbk/effect/UI_Battle_02.plist",
                           "wbk/effect/UI_Battle_02.ExportJson");
    auto* armature = engine::Armature::create("UI_Battle_02");
    // SetSkillState and skillUiHandle find the armature by this name, so it has to stay the same
    // in all three places.
    armature->setName("SkillState");
    armature->setPosition(button->getLocalBounds().centre());
    button->addChild(armature);

    auto item = std::make_unique<FightItem>();
    item->type = FightItemType::Skill;
    item->tag = FightItemTag::FirstSkill + slot;
    item->number = 1;
    item->skillIndex = slot;
    controller().addFightItem(std::move(item));
    button->setTag(FightItemTag::FirstSkill + slot);

    auto& state = skillStates_.at(static_cast<size_t>(slot));
    // A passive skill shows its icon but has no state animation and no tap handler. Its SkillNone
    // makes SetSkillState ignore the slot from then on.
    if (skill->typeWay > kPassiveWay) {
        state = SkillNone;
        armature->setVisible(false);
        return;
    }
    // Written straight into the array, because SetSkillState refuses to move a slot out of
    // SkillNone, the value each slot starts with.
    state = SkillWaiting;
    armature->play(skillMovement(SkillWaiting), engine::Loop::Forever);
    button.onTap(Sound::Selected, [this, slot] { Skill1ClickCallback(slot); });
}

void FightingUI::commanderHpAndMpHandle(float /*dt*/) {
    Commander* commander = commander_;
    if (!commander || commander->getIsDie()) return;
    const auto fill = [this](const char* name, double share) {
        const ImageHandle image = commanderPanel_.image(name);
        const engine::Size size = image->getContentSize();
        // The gauges fill from the bottom by showing the lower part of the picture. With a height
        // of 100 and 30 of 120 hit points the share is 0.25, so the rectangle starts at 75 and is
        // 25 high. The clamp keeps it inside the picture.
        const float shown = static_cast<float>(std::clamp(share, 0.0, 1.0)) * size.height;
        image->setTextureRect({0, size.height - shown, size.width, shown});
    };
    // The cast avoids an integer division, which would give 0 for anything below full health. The
    // maximum of at least 1 prevents a division by zero.
    fill("ImageView_commonder_hp_icon",
         static_cast<double>(commander->getBaseHp()) / std::max(commander->getMaxHp(), 1));
    fill("ImageView_commonder_mp_icon", std::floor(commander->getBaseMp()) / std::max(commander->getMaxMp(), 1));
}

// The way to change a slot once it is set up. Slots out of range, slots in SkillNone and unchanged
// states are ignored. The last check matters for calls that repeat a state, since playing the
// movement again would restart it.
void FightingUI::SetSkillState(int slot, int state) {
    if (slot < 0 || slot >= Commander::kSkillSlots) return;
    int& current = skillStates_.at(static_cast<size_t>(slot));
    if (current == SkillNone || current == state) return;
    current = state;
    const ButtonHandle button = commanderPanel_.button(fmt::format("Button_skill{}", slot + 1));
    auto* armature = dynamic_cast<engine::Armature*>(button->getChildByName("SkillState"));
    if (!armature) return;
    if (state != SkillCast) return armature->play(skillMovement(state), engine::Loop::Forever);
    armature->play(skillMovement(SkillCast), engine::Loop::Once);
    // The cast movement plays once and its end puts the slot back to waiting. skillUiHandle raises
    // only waiting slots, so without this step it would not make the skill ready again.
    armature->setMovementListener([this, slot](engine::MovementEvent event, const std::string&) {
        if (event == engine::MovementEvent::Complete) SetSkillState(slot, SkillWaiting);
    });
}

void FightingUI::skillUiHandle(float /*dt*/) {
    Commander* commander = commander_;
    if (!commander) return;
    if (commander->getIsDie()) {
        commander->hideSkillTip();
        commander->removeSkillRange();
        return;
    }
    for (int slot = 0; slot < Commander::kSkillSlots; ++slot) {
        const MechaSkill* skill = commander->getSkillSlot(slot);
        // Energy is checked only for waiting slots, so locked, aiming and just cast ones are left
        // alone. A skill costing 40 still waits at 39.5 and becomes ready at 40.
        if (skill && getSkillState(slot) == SkillWaiting &&
            static_cast<float>(skill->costEnergy) <= commander->getBaseMp()) {
            SetSkillState(slot, SkillReady);
        }
    }
    // The opening battle points at the second skill as soon as the energy for it is there.
    if (getSkillState(kGuidedSkillSlot) == SkillReady && completeTutorialStep(TutorialStep::EnergyHint)) {
        UserData::shareInstance()->setGuideMapMoveLock(true);
        const ButtonHandle button = commanderPanel_.button(fmt::format("Button_skill{}", kGuidedSkillSlot + 1));
        if (const engine::Node* armature = button->getChildByName("SkillState")) {
            engine::log("Skill armature size:(%f, %f) scale:%f", armature->getContentSize().width,
                        armature->getContentSize().height, armature->getScale());
        }
        if (TutorialView* view = tutorialView()) view->highlight(*button);
    }
}

// Stops aiming when the player turns to a troop. If no slot is aiming nothing changes, so ready
// skills stay ready. Otherwise all slots go back to waiting, including those locked by the aiming,
// and skillUiHandle raises the affordable ones at its next tick.
void FightingUI::cancelSkillAim() {
    bool aiming = false;
    for (int slot = 0; slot < Commander::kSkillSlots; ++slot) aiming = aiming || getSkillState(slot) == SkillAiming;
    if (!aiming) return;
    if (Commander* commander = commander_) {
        commander->removeSkillRange();
        commander->hideSkillTip();
    }
    for (int slot = 0; slot < Commander::kSkillSlots; ++slot) SetSkillState(slot, SkillWaiting);
}

void FightingUI::Skill1ClickCallback(int slot) {
    Commander* commander = commander_;
    if (!commander || commander->getIsDie() || commander->getStopEffect()) return;
    const MechaSkill* skill = commander->getSkillSlot(slot);
    if (!skill) return;

    // A second tap on the aiming skill calls it off. The commander's order becomes the selection
    // again, so the next tap on the map no longer concerns the skill.
    if (getSkillState(slot) == SkillAiming) {
        commander->removeSkillRange();
        commander->hideSkillTip();
        setCommanderSelect();
        for (int each = 0; each < Commander::kSkillSlots; ++each) SetSkillState(each, SkillWaiting);
        return;
    }
    if (getSkillState(slot) != SkillReady) return;
    setCommanderSelect();
    // Skills that need no target are cast at once, with the commander itself as the target and an
    // empty point. All slots then show the cast together and return to waiting when it ends.
    if (skill->typeWay != kAimedAtPoint && skill->typeWay != kAimedAtObject) {
        commander->createSkillFromIndex(slot, commander, {});
        for (int each = 0; each < Commander::kSkillSlots; ++each) SetSkillState(each, SkillCast);
        return;
    }
    if (slot == kGuidedSkillSlot && completeTutorialStep(TutorialStep::PickSkill)) {
        UserData::shareInstance()->setGuideMapMoveLock(true);
        if (GridMapRender* world = MainScene::shareInstance()->getMapRender())
            world->focusBuilding(BuildingEum::BASCE_CENTER, false);
    }
    commander->addSkillRange(slot);
    commander->showSkillTouchTip(skill->typeWay);
    // The skill's item takes over the selection from the order chosen above, while the marker
    // stays on the commander's head.
    if (FightItem* item = controller().findItemWithTag(FightItemTag::FirstSkill + slot)) controller().select(item);
    for (int each = 0; each < Commander::kSkillSlots; ++each) {
        // Only one skill can be aimed at a time. Aiming slot 1 of three active skills leaves the
        // states 1, 4, 1, and a tap on a locked slot ends at the check for SkillReady.
        SetSkillState(each, each == slot ? SkillAiming : SkillLocked);
    }
}

// Selects the same order item as setCommanderSelect, but first checks whether it is disabled, as
// it is when the commander died while selected.
void FightingUI::CommanderClickCallback() {
    FightItem* order = controller().findItemWithTag(FightItemTag::CommanderOrder);
    if (!order || order->isDisabled) return;
    selectAndMark(order, commanderHead_);
}

engine::Widget* FightingUI::getCommanderPortrait() const {
    return commanderPanel_.exists() && commanderPanel_.has("ImageView_commonder_icon")
               ? commanderPanel_.widget("ImageView_commonder_icon").get()
               : nullptr;
}

// Searches by name, and the name carries landerIndex. The result is therefore also null when
// lander 1 has no troops and so got no button, even if other landers are on the bar.
engine::Widget* FightingUI::getFirstLanderButton() const {
    return layout_.has("LanderButton1") ? layout_.widget("LanderButton1").get() : nullptr;
}
