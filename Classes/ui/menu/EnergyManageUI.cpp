/*
 * Shows a two-line, sideways scrolling list of building cards and switches their power through the
 * server. The records must be set, then filtered and sorted, before the cards are built, since the
 * cards, their tap handlers and the waiting switch refer to a record by its index. A tap passes
 * the checks of the open or close callback, switchPower notes it and asks for the change, and the
 * matching reply then updates the records, the buildings on the map, the user's totals and the
 * card's switch.
 */
#include "ui/menu/EnergyManageUI.h"

#include <algorithm>
#include <map>

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "net/data/Building.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"
#include "ui/building/DialogParts.h"
#include "ui/widget/MoreMarks.h"

namespace {

/// The server's type id of the base centre, which is always powered.
constexpr int kBaseCentreTypeId = 1;
constexpr float kColumnGap = 11;
constexpr float kRowGap = 5;
constexpr float kPictureScale = 0.7f;
/// The height of a card's energy figure when no supply line stands under it.
constexpr float kLoneFigureY = 104;
constexpr engine::Color kUpgradingColor{255, 255, 0};
constexpr float kUpgradingSize = 20;
constexpr int kUpgradingZ = 5;
constexpr std::string_view kBusySwitch = "wbk/ui/common/ui_btn_off_gray.png";

/// The shop's picture of a kind, by its server type id; none for the kinds that the shop does not sell.
std::string_view iconOf(int buildingId) {
    static const std::map<int, std::string_view> icons{
        {2, "SpaceStation"},
        {4, "CrystalWarehouse"},
        {5, "GasStorage"},
        {6, "GasStorage"},
        {7, "MachineryFactory"},
        {8, "SpacecraftCenter"},
        {9, "Starrygate"},
        {10, "ResearchCenter"},
        {12, "InterfaceLocation"},
        {13, "Bunker"},
        {14, "Cannon"},
        {15, "AntiaircraftMissile"},
        {16, "DestructionCannon"},
        {17, "ElectromagneticGun"},
        {18, "PatrolAircraft"},
        {19, "Radar"},
        {20, "protective"},
        {21, "Lander"},
        {22, "Doctor"},
    };
    const auto icon = icons.find(buildingId);
    return icon == icons.end() ? std::string_view() : icon->second;
}

// A time left other than zero means an upgrade is running; addBuild greys the switches by it, and
// both callbacks refuse a tap by it.
bool isUpgrading(const CommonBuildingDetailInfo& record) {
    return record.leftLevelUpTime != 0;
}

}  // namespace

bool EnergyManageUI::init() {
    makeModal();
    dimBackground();
    onReply(MessageId::ChangeBuildingEnergyStateReply, this, &EnergyManageUI::energyStateHandleCallback);
    return true;
}

void EnergyManageUI::initData() {
    layout_ = loadFitted(kLayout);
    layout_.label("Title").show("STR_POPUP_ENERGY_MANAGEMENT");
    layout_.label("Describe").show("STR_HINT_PROMPT_A");
}

void EnergyManageUI::setCloseButton(std::function<void()> close) {
    layout_.button("CloseButton").onTap(Sound::Close, close);
    layout_.button("Button_57").onTap(Sound::Close, close);
}

// Must run before addBuild, for erasing or sorting afterwards would leave the cards' indexes
// pointing at other records. For example, type 4 level 2, type 2 level 3 and type 4 level 1 become
// type 4 level 1, type 4 level 2, type 2 level 3 by the first sort, and type 2 level 3, type 4
// level 1, type 4 level 2 by the second.
void EnergyManageUI::setBuildingVector() {
    std::erase_if(shown_,
                  [](const CommonBuildingDetailInfo& record) { return record.buildingId == kBaseCentreTypeId; });
    // By type, and within a type by level; the second sort keeps the first's order among equals.
    std::ranges::stable_sort(shown_, {}, &CommonBuildingDetailInfo::level);
    std::ranges::stable_sort(shown_, {}, &CommonBuildingDetailInfo::buildingId);
}

void EnergyManageUI::addBuild() {
    const ScrollHandle list = layout_.scroll("EnergyScrollView");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    const float height = list->getInnerSize().height;
    rows_.clear();
    engine::Size rowSize;
    for (size_t j = 0; j < shown_.size(); ++j) {
        const CommonBuildingDetailInfo& record = shown_[j];
        const Layout row = readLayout(kRowLayout);
        row->setName(fmt::format("EnergyRow{}", j));
        rowSize = row->getContentSize();
        // The cards fill a column of two before the next one: index 0 is top left, 1 below it, 2
        // at the top of the second column, 5 at the bottom of the third.
        const auto column = static_cast<float>(j / 2);
        const auto line = static_cast<float>(j % 2);
        // Positions count upwards, so the first line is measured down from the full height. With a
        // height of 400 and cards 180 high, the lines stand at 220 and 35.
        row->setPosition(column * (rowSize.width + kColumnGap),
                         height - rowSize.height - line * (rowSize.height + kRowGap));
        row.label("LevelNumber").showNumber(fmt::format("LV{}", record.level));
        row.label("Title").show(record.namestringID);
        // A kind that the shop has no picture of keeps the row's own.
        if (const std::string_view icon = iconOf(record.buildingId); !icon.empty()) {
            row.image("Building")->loadTexture(fmt::format("wbk/ui/icon/shop/Icon_Store_{}.png", icon));
        }
        row.image("Building")->setScale(kPictureScale);
        row.label("EnergyLabel").showNumber(record.energy);
        // A reactor says what it gives under what it draws; a card of a user alone has its one figure at mid height.
        const bool supplies = record.energyRestriction > 0;
        for (const char* name : {"SupplyCaption", "SupplyIcon"}) row.widget(name)->setVisible(supplies);
        if (supplies) {
            row.label("SupplyLabel").showNumber(record.energyRestriction);
        } else {
            for (const char* name : {"UseCaption", "ImageView"}) row.widget(name)->setPositionY(kLoneFigureY);
        }
        const LabelHandle upgrading = row.label("Upgrading");
        if (isUpgrading(record)) {
            upgrading.show("STR_BUILDING_UPGRADE");
            upgrading->setColor(kUpgradingColor);
            upgrading->setFontSize(kUpgradingSize);
            upgrading->setZOrder(kUpgradingZ);
            upgrading->setPosition(rowSize.width / 2, rowSize.height / 2);
            // Both pictures of each switch turn grey, but the switch keeps its tap handler, and
            // the callbacks answer with a toast.
            for (const char* name : {"CloseButton", "OpenButton"})
                row.button(name)->loadTextures(kBusySwitch, kBusySwitch);
        } else {
            upgrading->setVisible(false);
        }
        // The switches carry their row's index, as the row's other controls do.
        row.button("CloseButton")->setTag(static_cast<int>(j));
        row.button("OpenButton")->setTag(static_cast<int>(j));
        row.button("CloseButton").onTap(Sound::Selected, [this, j] { closeEnergyCallback(j); });
        row.button("OpenButton").onTap(Sound::Selected, [this, j] { openEnergyCallback(j); });
        list->addChild(row);
        rows_.push_back(row);
        showSwitch(j);
    }
    // Rounds up, so a last column with one card still gets its width: 5 cards make 3 columns, 4
    // make 2, and an empty list has width 0.
    const auto columns = static_cast<float>((shown_.size() + 1) / 2);
    list->setInnerSize({(rowSize.width + kColumnGap) * columns, height});
    markMore(*list, {.trailingGap = kColumnGap});
}

// Draws the switch from the record's state, so the state must be updated before the call. Any
// state but powered shows the open switch.
void EnergyManageUI::showSwitch(size_t j) {
    const bool powered = shown_[j].energyState == EnergyState::Powered;
    const Layout& row = rows_[j];
    // The open switch lies on the close switch, which stays in sight under it without a title.
    const ButtonHandle close = row.button("CloseButton");
    close.setActive(true);
    // While the open switch covers it, the close switch must not take the tap.
    close->setTouchEnabled(powered);
    powered ? close.show("STR_BUTTON_CLOSE") : close.showText("");
    row.button("OpenButton").setActive(!powered);
    row.button("OpenButton").show("STR_BUTTON_OPEN");
}

void EnergyManageUI::openEnergyCallback(size_t j) {
    if (j >= shown_.size()) return;
    if (isUpgrading(shown_[j])) return showToast("STR_HINT_ENERGY_MANAGE");
    // A need equal to the user's energy number still passes; only a greater one is refused.
    // Closing has no such check.
    if (shown_[j].energy > UserData::shareInstance()->getEnergyNum()) return showToast("STR_HINT_LACK_RESOURCE");
    switchPower(j, true);
}

void EnergyManageUI::closeEnergyCallback(size_t j) {
    if (j >= shown_.size()) return;
    if (isUpgrading(shown_[j])) return showToast("STR_HINT_ENERGY_MANAGE");
    switchPower(j, false);
}

std::vector<Building*> EnergyManageUI::buildingsOf(const std::string& buildingUUID) const {
    std::vector<Building*> found;
    if (!world_) return found;
    for (Building* building : world_->getBuildinges()) {
        if (building->getCommonBuildingDetailInfo().buildingUUID == buildingUUID) found.push_back(building);
    }
    return found;
}

void EnergyManageUI::switchPower(size_t j, bool on) {
    // This tests whether an index is held, not its value, so a wait on row 0 also blocks a second
    // switch.
    if (waiting_) return;
    waiting_ = j;
    // The reply handler takes the direction from here, not from the reply.
    waitingOn_ = on;
    // A building on the map notes which way it was switched, for the server need not echo it; one that is not
    // there is switched all the same.
    const std::vector<Building*> buildings = buildingsOf(shown_[j].buildingUUID);
    if (!buildings.empty()) return buildings.front()->requestPower(on);
    VQNet::CGChangeBuildingEnergyStateData request;
    request.set_buildinguuid(shown_[j].buildingUUID);
    request.set_open(on);
    send(MessageId::ChangeBuildingEnergyState, request);
}

void EnergyManageUI::energyStateHandleCallback(const VQNet::GCChangeBuildingEnergyStateData& reply) {
    // A reply that no switch waits for, or one about another building, is dropped and leaves the
    // wait as it is.
    if (!waiting_ || shown_[*waiting_].buildingUUID != reply.buildinguuid()) return;
    const size_t j = *std::exchange(waiting_, std::nullopt);
    if (waitingOn_) {
        for (Building* building : buildingsOf(reply.buildinguuid())) {
            building->powerOn(false);
            // Counted after powerOn, because the radar's case passes on the state held in the
            // building's record.
            countPower(building->getCommonBuildingDetailInfo(), true);
        }
        updateBuildingVector(reply.buildinguuid(), EnergyState::Powered);
    } else {
        updateBuildingVector(reply.buildinguuid(), EnergyState::SwitchedOff);
        for (Building* building : buildingsOf(reply.buildinguuid())) {
            building->powerOff();
            countPower(building->getCommonBuildingDetailInfo(), false);
        }
    }
    showSwitch(j);
}

// The summed totals change by the difference between on and off, with the same amount both ways,
// so switching off and on again ends where it began. A storage that yields 100 loses 50 and later
// gets 50 back.
void EnergyManageUI::countPower(const CommonBuildingDetailInfo& building, bool on) {
    // A switched-off storage yields half.
    UserData* user = UserData::shareInstance();
    switch (GameData::getBuildingEumFromId(building.buildingId)) {
        case BuildingEum::RADAR: user->setRadarEnergyState(building.energyState); break;
        case BuildingEum::SPACE_STATION:
            on ? user->addMaxPerson(building.populationTop) : user->subMaxPerson(building.populationTop);
            break;
        case BuildingEum::GAS_STORAGE:
            on ? user->addGasYieldNumber(building.gasYield / 2) : user->subGasYieldNumber(building.gasYield / 2);
            break;
        case BuildingEum::CRYSTAL_STORAGE:
            on ? user->addCrystalYieldNumber(building.crystalYield / 2)
               : user->subCrystalYieldNumber(building.crystalYield / 2);
            break;
        default: break;
    }
}

void EnergyManageUI::updateBuildingVector(const std::string& buildingUUID, int energyState) {
    for (CommonBuildingDetailInfo& record : shown_) {
        if (record.buildingUUID == buildingUUID) record.energyState = energyState;
    }
    // The used energy is the sum over the powered rows.
    UserData* user = UserData::shareInstance();
    // Starting from zero keeps repeated switches from piling up in the sum. With powered rows of
    // 10 and 20 and a third of 15 switched off, the result is 30; the base centre was filtered out
    // and takes no part.
    user->setBuildingEnergy(0);
    for (const CommonBuildingDetailInfo& record : shown_) {
        if (record.energyState == EnergyState::Powered) user->addBuildingEnergy(record.energy);
    }
}
