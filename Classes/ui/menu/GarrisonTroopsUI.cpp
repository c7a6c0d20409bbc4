#include "ui/menu/GarrisonTroopsUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "GameUI.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/table/TextReader.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"

namespace {

constexpr std::string_view kCardLayout = "wbk/ui/ui_person_item.json";
constexpr std::string_view kPlaceLayout = "wbk/ui/ui_addWorkerBgItem.json";
constexpr std::string_view kNoticeLayout = "wbk/ui/ui_patrolAircraftItem.json";
constexpr engine::Vec2 kTroopListAt{350, 130};
constexpr engine::Vec2 kStationedListAt{350, 290};
constexpr float kCardGap = 10;
constexpr float kPlaceGap = 12;
constexpr float kPlaceY = 20;
constexpr int kHomeSlots = 4;
/// The troop types that may be stationed: the ground troops.
constexpr int kFirstGroundType = 1;
constexpr int kLastGroundType = 7;

PlayerData& players() {
    return *GameData::shareInstance()->getPlayerData();
}

/// A horizontal list over the inner container of a scroll view of the layout, whose place it takes.
engine::ScrollView* listOver(const ScrollHandle& pattern, engine::Vec2 at) {
    engine::ScrollView* list = engine::ScrollView::create(pattern->getInnerSize());
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    list->setPosition(at);
    return list;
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
}

void GarrisonTroopsUI::setCloseButton(std::function<void()> close) {
    layout_.button("CloseButton").onTap(Sound::Close, std::move(close));
}

void GarrisonTroopsUI::setText(TroopsType type) {
    const bool garrison = type == TroopsType::Garrison;
    layout_.label("Title").show(titleName_);
    layout_.label("LevelNumber").showNumber(buildingLevel_);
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
        layout_.label("AddAttackNum").showNumber(electroAddAttack_);
    }
    layout_.label("Forces").show("STR_POPUP_EXISTING_TROOPS");
    layout_.label("HpLabel").show("STR_POPUP_HP");
    layout_.label("Label_132").showNumber(hpNumber_);
    layout_.label("Label_133").show("STR_POPUP_ATK");
    layout_.label("Label_134").showNumber(attackNumber_);
    layout_.label("Label_136").showNumber(openNumber_);
}

void GarrisonTroopsUI::initTroopData() {
    stationed_.clear();
    available_.clear();
    for (const TroopBuildedBaseInfo& troop : players().getTroopBuildedVector()) {
        const bool ground = troop.type >= kFirstGroundType && troop.type <= kLastGroundType;
        if (ground && troop.stationUUID == troop.buildingUUID) available_.push_back(troop);
        if (troop.stationUUID == buildingUUID_) stationed_.push_back(troop);
    }
    groups_.clear();
    players().createTroopVector(available_, groups_);
}

void GarrisonTroopsUI::addExistingTroops() {
    const ScrollHandle pattern = layout_.panel("SoldierPanel").scroll("SoldierScrollView");
    engine::ScrollView* list = listOver(pattern, kTroopListAt);
    troopList_ = list;
    getTouchGroup()->addChild(list);

    const float height = pattern->getInnerSize().height;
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
        row->setPosition(static_cast<float>(i) * (card.width + kCardGap), height / 2 - card.height / 2);
        row.label("Title").show(troop.stringID);
        row.button("DeleteButton").setActive(false);
        row.image("person")->loadTexture(PlayerFactory::getSoldierLanderPath(groups_[i].troopType));
        row.label("LevelNum").showNumber(troop.level);
        row.label("Number").showNumber(static_cast<int64_t>(groups_[i].uuids.size()));
        row.image("person").onTap(Sound::Selected, [this, i] { garrisonCallback(i); });
        row.image("selected").onTap(Sound::Selected, [this, i] { garrisonCallback(i); });
        if (std::ssize(stationed_) < openNumber_) {
            row.image("normal").onTap(Sound::Selected, [this, i] { garrisonCallback(i); });
        }
        list->addChild(row);
    }
    list->setInnerSize({(card.width + kCardGap) * static_cast<float>(groups_.size()), height});
}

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
    notice->setPosition(static_cast<float>(openNumber_) * (width + kPlaceGap), kPlaceY);
    const Layout info = notice.image("ImageView_ShowInfo");
    info.label("Label_Name")->setVisible(false);
    info.label("Label_Note")
        .show(type == TroopsType::Garrison ? "STR_BUILDING_BUNKER" : "STR_BUILDING_ELECTROMAGNETIC_GUN");
    info.label("Label_Note_Level").showText(fmt::format("{}{}", needLevel_, text("STR_HINT_BUTTON_LEVEL")));
    info.image("ImageView_Patrol")->loadTexture("wbk/ui/common/ui_icon_tips.png");
    info.button("viewButton").setActive(false);
    places->addChild(notice);
    places->setInnerSize({static_cast<float>(openNumber_ + 1) * (width + kPlaceGap), 160});
}

void GarrisonTroopsUI::addGarrisonTroops() {
    const ScrollHandle pattern = layout_.panel("GarisonPanel").scroll("GarisonScrollview");
    engine::ScrollView* list = listOver(pattern, kStationedListAt);
    stationedList_ = list;
    getTouchGroup()->addChild(list);

    electroAddAttack_ = 0;
    engine::Size card;
    for (size_t j = 0; j < stationed_.size(); ++j) {
        const TroopBuildedBaseInfo& stationed = stationed_[j];
        const TroopInfo troop = players().getTroopTemplateFromMap(stationed.type);
        const Layout row = readLayout(kCardLayout);
        row->setName(fmt::format("Stationed{}", j));
        card = row->getContentSize();
        // A troop keeps its place, whatever places before it are empty.
        row->setPosition(static_cast<float>(std::max(stationed.position, 1) - 1) * (card.width + kPlaceGap), kPlaceY);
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
        {(card.width + kPlaceGap) * static_cast<float>(stationed_.size()), pattern->getInnerSize().height});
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
    if (std::ssize(stationed_) >= openNumber_) return showToast("STR_HINT_GRASSION_FULL");
    if (group >= groups_.size() || groups_[group].uuids.empty()) return;
    VQNet::CGStationTroopsData request;
    request.set_buildinguuid(buildingUUID_);
    request.set_uuid(groups_[group].uuids.front());
    request.set_location(static_cast<int>(stationed_.size()) + 1);
    send(request);
}

void GarrisonTroopsUI::garrisonHandleCallback(const VQNet::GCStationTroopsData& reply) {
    TroopBuildedBaseInfo troop;
    PlayerData::updateTroopBuildedBaseData(reply.troops(), troop);
    if (troop.stationUUID != buildingUUID_) return;
    players().updateLocalAllBaseTroop(players().getTroopBuildedVector(), troop);
    refreshLists();
}

void GarrisonTroopsUI::retreatCallback(size_t stationed) {
    if (stationed >= stationed_.size()) return;
    VQNet::CGRetreatTroopsData request;
    request.set_uuid(stationed_[stationed].uuid);
    send(request);
}

void GarrisonTroopsUI::retreateHandleCallback(const VQNet::GCRetreatTroopsData& reply) {
    const auto here = std::ranges::find(stationed_, reply.uuid(), &TroopBuildedBaseInfo::uuid);
    if (here == stationed_.end()) return;
    players().updateLocalRetreatTroop(players().getTroopBuildedVector(), *here);
    refreshLists();
}

void GarrisonTroopsUI::refreshLists() {
    initTroopData();
    for (engine::ScrollView* list : {stationedList_.get(), troopList_.get()}) {
        if (list) getTouchGroup()->removeChild(list);
    }
    addGarrisonTroops();
    addExistingTroops();
}
