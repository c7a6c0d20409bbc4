/*
 * Shows the troops placed in a building next to those at home that can be sent there. initData
 * loads the layout that the other steps write into, and initTroopData sorts the player's records
 * into stationed_, available_ and groups_, which the list builders then read. A tap on a card only
 * sends a request; the server's reply updates the player's records, and refreshLists then copies
 * them again and rebuilds both lists. Cards and tap handlers refer to a troop or group by index,
 * so lists and data have to be renewed together.
 */
#include "ui/menu/GarrisonTroopsUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BuildingFactory.h"
#include "core/EffectFactory.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/TroopsBuilding.h"
#include "tile/unit/Player.h"
#include "ui/host/GameUI.h"
#include "util/FontName.h"
#include "world/MainGameLayer.h"

namespace {

constexpr std::string_view kCardLayout = "wbk/ui/ui_person_item.json";
constexpr std::string_view kPlaceLayout = "wbk/ui/ui_addWorkerBgItem.json";
constexpr std::string_view kNoticeLayout = "wbk/ui/ui_patrolAircraftItem.json";
constexpr float kCardGap = 10;
constexpr float kPlaceGap = 12;
constexpr float kPlaceY = 20;
constexpr int kHomeSlots = 4;
/// The troop types that may be stationed: the ground troops.
constexpr int kFirstGroundType = 1;
constexpr int kLastGroundType = 7;
constexpr int kBuildingZ = 3;

PlayerData& players() {
    return *GameData::shareInstance()->getPlayerData();
}

/// A horizontal list in the place of a scroll view of the layout, over its inner container.
engine::ScrollView* listOver(const ScrollHandle& pattern, engine::Node& holder) {
    engine::ScrollView* list = engine::ScrollView::create(pattern->getInnerSize());
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    // The pattern and the holder have their own coordinate systems, so the corner goes through
    // world space.
    const engine::Vec2 corner = pattern->convertToWorldSpace({0, 0});
    list->setPosition(holder.convertToNodeSpace(corner));
    return list;
}

/// The size of an open place; a card stands in the middle of the place it takes.
engine::Size placeSize() {
    static const engine::Size size = readLayout(kPlaceLayout)->getContentSize();
    return size;
}

/// Where a card of that size stands in the place of that index, of a row of places `gap` apart.
engine::Vec2 inPlace(size_t index, engine::Size card, float gap, float bottom) {
    // With places 100 wide, a card 80 wide and a gap of 10, index 2 gives 2 * 110 + 10 = 230. A
    // card larger than its place gets a negative margin and overhangs equally on both sides.
    const engine::Size place = placeSize();
    return {static_cast<float>(index) * (place.width + gap) + (place.width - card.width) / 2,
            bottom + (place.height - card.height) / 2};
}

}  // namespace

bool GarrisonTroopsUI::init() {
    makeModal();
    onReply(MessageId::StationTroopsReply, this, &GarrisonTroopsUI::garrisonHandleCallback);
    onReply(MessageId::RetreatTroopsReply, this, &GarrisonTroopsUI::retreateHandleCallback);
    return true;
}

void GarrisonTroopsUI::setGameUIDelegate(GameUI* screens) {
    screens_ = screens;
}

void GarrisonTroopsUI::setGridMapRenderDelegate(GridMapRender* world) {
    world_ = world;
}

void GarrisonTroopsUI::initData() {
    layout_ = loadFitted(kLayout);
    layout_.image("BackGround")->addChild(EffectFactory::shareInstance()->getBgArmature());
    layout_.image("ImageView_124")->addChild(EffectFactory::shareInstance()->getBuildingCircleArmature());
}

void GarrisonTroopsUI::setCloseButton(std::function<void()> close) {
    layout_.button("CloseButton").onTap(Sound::Close, std::move(close));
}

// Needs initData first, and the name, level, figures and counts it prints set beforehand. Any type
// but Garrison gets the texts of the charged tower and its attack figures.
void GarrisonTroopsUI::setText(TroopsType type, std::string_view movement) {
    const bool garrison = type == TroopsType::Garrison;
    layout_.label("Title").show(titleName_);
    layout_.label("LevelLabel")->setFontName(FontName::getEnglishFont());
    layout_.label("LevelNumber").showNumber(buildingLevel_);
    const ImageHandle frame = layout_.image("ImageView_127");
    frame->setZOrder(kBuildingZ);
    if (engine::Armature* building = BuildingFactory::shareInstance()->createBuildingArmature(
            static_cast<uint32_t>(buildingID_), buildingLevel_)) {
        building->setScale(animationScale_);
        building->setAnchorPoint(buildingAnchorPoint_);
        if (!movement.empty()) building->play(movement);
        frame->addChild(building);
    }
    layout_.label("GarrisonLabel").show(garrison ? "STR_POPUP_GARRISON_TROOPS" : "STR_POPUP_CHARGED_TROOPS");
    layout_.label("Label_135").show(garrison ? "STR_POPUP_GARRISON_TROOPS" : "STR_POPUP_CHARGED_TROOPS");
    layout_.label("EnglishTitle").showText(englishTitle_);
    layout_.label("Descirbe").show(garrison ? "STR_POPUP_GARRISON_TROOPS" : "STR_POPUP_ELECTROMAGNETIC_CHARGED");
    layout_.label("DescribeLabel").show(garrison ? "STR_HINT_PROMPT_B" : "STR_HINT_PROMPT_C");
    for (const std::string_view name : {"AttackLabel", "AttackNum", "AddAttackNum"}) {
        layout_.label(name)->setVisible(!garrison);
    }
    if (!garrison) {
        layout_.label("AttackLabel").show("STR_POPUP_ATK");
        layout_.label("AttackNum").showNumber(eletroAttack_);
        // This is the sum as known at this point; addGarrisonTroops works it out again and
        // overwrites the label.
        layout_.label("AddAttackNum").showNumber(electroAddAttack_);
    }
    layout_.label("Forces").show("STR_POPUP_EXISTING_TROOPS");
    layout_.label("HpLabel").show("STR_POPUP_HP");
    layout_.label("Label_132").showNumber(hpNumber_);
    layout_.label("Label_133").show("STR_POPUP_ATK");
    layout_.label("Label_134").showNumber(attackNumber_);
    layout_.label("Label_136").showNumber(openNumber_);
}

// The lists are copies, so they show a change of the player's records only after another call.
void GarrisonTroopsUI::initTroopData() {
    stationed_.clear();
    available_.clear();
    for (const TroopBuildedBaseInfo& troop : players().getTroopBuildedVector()) {
        const bool ground = troop.type >= kFirstGroundType && troop.type <= kLastGroundType;
        // A troop is at home while its station is its own building. One sent elsewhere has another
        // station and is not offered again.
        if (ground && troop.stationUUID == troop.buildingUUID) available_.push_back(troop);
        // Tested apart from the line above, with no check of the type, so whatever is stationed
        // here is listed.
        if (troop.stationUUID == buildingUUID_) stationed_.push_back(troop);
    }
    groups_.clear();
    players().createTroopVector(available_, groups_);
}

void GarrisonTroopsUI::addExistingTroops() {
    const ScrollHandle pattern = layout_.panel("SoldierPanel").scroll("SoldierScrollView");
    engine::ScrollView* list = listOver(pattern, *getTouchGroup());
    troopList_ = list;
    getTouchGroup()->addChild(list);

    const float height = pattern->getInnerSize().height;
    // The empty places go onto the pattern itself, which refreshLists leaves alone, so the flag
    // keeps a second call from adding them again. The cards go onto the separate list.
    for (int slot = 0; slot < kHomeSlots && !homeSlotsShown_; ++slot) {
        const Layout place = readLayout(kPlaceLayout);
        const engine::Size size = place->getContentSize();
        place->setPosition(static_cast<float>(slot) * (size.width + kCardGap), height - size.height);
        place.button("BackGround")->setTouchEnabled(false);
        place.image("ImageView")->setVisible(false);
        pattern->addChild(place);
    }
    homeSlotsShown_ = true;
    engine::Size card;
    for (size_t i = 0; i < groups_.size(); ++i) {
        const TroopInfo troop = players().getTroopTemplateFromMap(groups_[i].troopType);
        const Layout row = readLayout(kCardLayout);
        row->setName(fmt::format("Troop{}", i));
        card = row->getContentSize();
        // The same gap and top edge as for the empty places above, so card i lies over place i.
        row->setPosition(inPlace(i, card, kCardGap, height - placeSize().height));
        row.label("Title").show(troop.stringID);
        row.button("DeleteButton").setActive(false);
        row.image("person")->loadTexture(PlayerFactory::getSoldierLanderPath(groups_[i].troopType));
        row.label("LevelNum").showNumber(troop.level);
        row.label("Number").showNumber(static_cast<int64_t>(groups_[i].uuids.size()));
        row.image("person").onTap(Sound::Selected, [this, i] { garrisonCallback(i); });
        row.image("selected").onTap(Sound::Selected, [this, i] { garrisonCallback(i); });
        row.image("selected")->addChild(EffectFactory::shareInstance()->getBuildingClickArmature());
        // With no place left, the card's normal picture gets no tap handler; the other two
        // pictures still have theirs, and garrisonCallback answers with a toast.
        if (std::ssize(stationed_) < openNumber_) {
            row.image("normal").onTap(Sound::Selected, [this, i] { garrisonCallback(i); });
        }
        list->addChild(row);
    }
    list->setInnerSize({(placeSize().width + kCardGap) * static_cast<float>(groups_.size()), height});
}

// Draws on the pattern itself, which refreshLists does not clear, so a second call would lay the
// places down twice.
void GarrisonTroopsUI::addOpenPosition(TroopsType type) {
    const ScrollHandle places = layout_.panel("GarisonPanel").scroll("GarisonScrollview");
    for (int i = 0; i < openNumber_; ++i) {
        const Layout place = readLayout(kPlaceLayout);
        place->setTag(i);
        place->setPosition(static_cast<float>(i) * (place->getContentSize().width + kPlaceGap), kPlaceY);
        place.button("BackGround")->setTouchEnabled(false);
        places->addChild(place);
    }
    const Layout notice = readLayout(kNoticeLayout);
    const float width = notice->getContentSize().width;
    // The notice takes the place after the last open one: with 3 places it has index 3. A negative
    // count is raised to 0, since as an unsigned index it would become huge.
    notice->setPosition(
        inPlace(static_cast<size_t>(std::max(openNumber_, 0)), notice->getContentSize(), kPlaceGap, kPlaceY));
    const Layout info = notice.image("ImageView_ShowInfo");
    info.label("Label_Name")->setVisible(false);
    info.label("Label_Note")
        .show(type == TroopsType::Garrison ? "STR_BUILDING_BUNKER" : "STR_BUILDING_ELECTROMAGNETIC_GUN");
    info.label("Label_Note_Level").showText(fmt::format("{}{}", needLevel_, text("STR_HINT_BUTTON_LEVEL")));
    info.image("ImageView_Patrol")->loadTexture("wbk/ui/common/ui_icon_tips.png");
    info.button("viewButton").setActive(false);
    places->addChild(notice);
    // Counts one more than the open places, to hold the notice, and uses the wider of the two
    // sizes for all. With 3 places 100 wide, a notice 120 wide and a gap of 12, that is 4 * 132 =
    // 528.
    places->setInnerSize({static_cast<float>(openNumber_ + 1) * (std::max(width, placeSize().width) + kPlaceGap), 160});
}

void GarrisonTroopsUI::addGarrisonTroops() {
    const ScrollHandle pattern = layout_.panel("GarisonPanel").scroll("GarisonScrollview");
    engine::ScrollView* list = listOver(pattern, *getTouchGroup());
    stationedList_ = list;
    getTouchGroup()->addChild(list);

    // Reset on each build, or a refresh would add the same troops again.
    electroAddAttack_ = 0;
    engine::Size card;
    for (size_t j = 0; j < stationed_.size(); ++j) {
        const TroopBuildedBaseInfo& stationed = stationed_[j];
        const TroopInfo troop = players().getTroopTemplateFromMap(stationed.type);
        const Layout row = readLayout(kCardLayout);
        row->setName(fmt::format("Stationed{}", j));
        card = row->getContentSize();
        // A troop keeps its place, whatever places before it are empty.
        row->setPosition(inPlace(static_cast<size_t>(std::max(stationed.position, 1) - 1), card, kPlaceGap, kPlaceY));
        row.label("Title").show(troop.stringID);
        row.button("DeleteButton").onTap(Sound::Close, [this, j] { retreatCallback(j); });
        row.image("person")->loadTexture(PlayerFactory::getSoldierLanderPath(stationed.type));
        row.label("LevelNum").showNumber(troop.level);
        row.label("Number")->setVisible(false);
        electroAddAttack_ += troop.attack;
        list->addChild(row);
    }
    layout_.label("AddAttackNum").showNumber(electroAddAttack_);
    list->setInnerSize(
        {(placeSize().width + kPlaceGap) * static_cast<float>(stationed_.size()), pattern->getInnerSize().height});
}

void GarrisonTroopsUI::addElectroTroops() {
    const ScrollHandle pattern = layout_.panel("SoldierPanel").scroll("SoldierScrollView");
    const Layout row = readLayout(kCardLayout);
    const engine::Size card = row->getContentSize();
    const engine::Size view = pattern->getContentSize();
    row->setPosition(view.width / 2 - card.width / 2, view.height / 2 - card.height / 2);
    row.button("DeleteButton").setActive(false);
    // The tower's card only shows; there is nothing to send from it.
    pattern->addChild(row);
}

void GarrisonTroopsUI::garrisonCallback(size_t group) {
    selectCard(group);
    if (std::ssize(stationed_) >= openNumber_) return showToast("STR_HINT_GRASSION_FULL");
    // The index comes from a card and is checked against the current groups before use; an empty
    // group has no troop to send.
    if (group >= groups_.size() || groups_[group].uuids.empty()) return;
    VQNet::CGStationTroopsData request;
    request.set_buildinguuid(buildingUUID_);
    // One tap asks for one troop, the first of the group; the rest need further taps.
    request.set_uuid(groups_[group].uuids.front());
    request.set_location(static_cast<int>(stationed_.size()) + 1);
    send(request);
}

// Finds the cards by the names that addExistingTroops gave them, so both must form the name alike.
// The chosen card shows its selected picture in place of the normal one, and an index past the
// last group leaves none selected.
void GarrisonTroopsUI::selectCard(size_t group) {
    if (!troopList_) return;
    const Layout list(troopList_.get());
    for (size_t i = 0; i < groups_.size(); ++i) {
        const Layout card = list.widget(fmt::format("Troop{}", i));
        card.image("normal")->setVisible(i != group);
        card.image("selected")->setVisible(i == group);
    }
}

void GarrisonTroopsUI::garrisonHandleCallback(const VQNet::GCStationTroopsData& reply) {
    TroopBuildedBaseInfo troop;
    PlayerData::updateTroopBuildedBaseData(reply.troops(), troop);
    if (troop.stationUUID != buildingUUID_) return;
    // Must come before refreshLists, which reads these records again.
    players().updateLocalAllBaseTroop(players().getTroopBuildedVector(), troop);
    refreshLists();
    takeOffMap(troop.uuid);
}

void GarrisonTroopsUI::takeOffMap(const std::string& uuid) {
    if (!world_) return;
    for (Player* unit : world_->getSoldier(OBJECT_CAMP_ATTACKER)) {
        if (unit->getUUID() != uuid) continue;
        for (Building* building : world_->getBuildinges()) {
            if (auto* yard = dynamic_cast<TroopsBuilding*>(building)) yard->removePlayer(unit);
        }
        // The home base's own troops are on the attacking side, so that is the list that holds them.
        world_->removeAttacker(unit);
    }
}

void GarrisonTroopsUI::retreatCallback(size_t stationed) {
    if (stationed >= stationed_.size()) return;
    VQNet::CGRetreatTroopsData request;
    request.set_uuid(stationed_[stationed].uuid);
    send(request);
}

void GarrisonTroopsUI::retreateHandleCallback(const VQNet::GCRetreatTroopsData& reply) {
    // A uuid that is not stationed here ends the handler, so another building's retreat is
    // ignored.
    const auto here = std::ranges::find(stationed_, reply.uuid(), &TroopBuildedBaseInfo::uuid);
    if (here == stationed_.end()) return;
    // A copy is needed, because refreshLists clears stationed_ and the iterator is not valid after
    // that.
    const std::string uuid = here->uuid;
    players().updateLocalRetreatTroop(players().getTroopBuildedVector(), *here);
    refreshLists();
    // Back home, the troop walks about its barracks again.
    if (MainGameLayer* base = MainScene::shareInstance()->getMainGameLayer()) {
        base->addWalkingTroop(players().getTroopBuildierFromMap(uuid));
    }
}

// The data comes first, since addExistingTroops checks how many are stationed to decide on taps.
// The old lists must be taken off before the builders put new ones in their place and overwrite
// the pointers; a list that is not there is skipped.
void GarrisonTroopsUI::refreshLists() {
    initTroopData();
    for (engine::ScrollView* list : {stationedList_.get(), troopList_.get()}) {
        if (list) getTouchGroup()->removeChild(list);
    }
    addGarrisonTroops();
    addExistingTroops();
}
