/*
 * Fills a building's information panel with its picture, level, value rows and description and, on
 * request, attack values or the troops aboard a lander. The setters store figures and finished
 * texts; initData loads the layout, and the show operations then write the stored values into
 * widgets looked up by name, so they need the layout first. Drawing the rows and the building is
 * left to BuildingPanel.
 */
#include "ui/building/BuildingInfoUI.h"

#include <fmt/format.h>

#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/table/TextReader.h"
#include "ui/army/SoldierInfoViewUI.h"
#include "util/FontName.h"

namespace {

constexpr size_t kLanderSlots = 4;
constexpr float kSlotGap = 17;
constexpr int kSlotZ = 3;
constexpr float kTroopScale = 0.8f;

}  // namespace

// Set isPatroInfo_ before this call, as it is read here for both the frame and the closing up. The
// closing up is only queued here, so rows hidden or panels shown afterwards by the other
// operations still count when it measures.
void BuildingInfoUI::initData(std::string_view layoutPath) {
    loadFrame(layoutPath, isPatroInfo_ ? Frame::Nested : Frame::Dimmed);
    addBackdropEffects("BackGround", "BaseBuilding");
    // Without attack values or a troop list the description closes up under the values, and the frame under it.
    if (!isPatroInfo_) closeUpWhenShown("BackGround", "DescriptionPanel");
}

void BuildingInfoUI::setCloseButton(const Handler& close) {
    bindClose({"CloseButton", "Button_214"}, close);
}

void BuildingInfoUI::setText() {
    layout_.label("Title").showText(title_);
    layout_.label("Level")->setFontName(FontName::getEnglishFont());
    layout_.label("BloodLabel").show("STR_POPUP_HP");
    layout_.label("PersonLimitLabel").showText(barTextTwo_);
    layout_.label("PersonLabel").showText(barTextThree_);
}

void BuildingInfoUI::setNum() {
    showLevel(getLevelNum());
    // A bonus of zero or less comes back empty from shownBonus, and the row then shows the bare
    // value without a plus sign.
    showRow("BloodNum", {.value = rowA_.current, .gain = rowA_.shownBonus()});
    showRow("PersonNum", {.value = rowB_.current, .gain = rowB_.shownBonus()});
    layout_.label("WorkerNum").showNumber(currentLabel_);
}

void BuildingInfoUI::setImage(int buildingTypeId, std::string_view movement) {
    showBuilding("BaseCenter", buildingTypeId, animationScale_, movement, pictureAnchor_);
}

void BuildingInfoUI::setPatrolAirplaneImage(std::string_view path, engine::Vec2 anchor) {
    const ImageHandle picture = layout_.image("BaseCenter");
    picture->loadTexture(path);
    picture->setAnchorPoint(anchor);
}

void BuildingInfoUI::setPanel(std::string_view descriptionTextId) {
    setPanelText(text(descriptionTextId));
}

void BuildingInfoUI::setPanelText(std::string_view description) {
    layout_.label("Describe").show("STR_POPUP_DETAILED_INFORMATION");
    layout_.label("Label_167").showText(description);
}

void BuildingInfoUI::setEnergyLabel(int energy) {
    // With zero the icon is hidden and the label is not written at all.
    if (energy == 0) {
        layout_.image("energyIcon")->setVisible(false);
        return;
    }
    const LabelHandle label = layout_.label("energyLabel");
    label.showNumber(energy);
    // In the rows' value colour, like the figures above it.
    label->setColor(dialog::kCyan);
}

void BuildingInfoUI::setWorkerTextUnVisible() {
    layout_.widget("RowC")->setVisible(false);
    layout_.label("PersonLabel")->setVisible(false);
    layout_.label("WorkerNum")->setVisible(false);
}

void BuildingInfoUI::setMakePanel() {
    const Layout panel = layout_.widget("MakePanel");
    panel->setVisible(true);
    panel.label("AttackSpeed").show("STR_POPUP_ATTACK_SPEED");
    panel.label("AttackDistance").show("STR_POPUP_ATTACK_RANGE");
    panel.label("GoalType").show("STR_POPUP_TARGET_TYPE");
    // One decimal and the unit, so 2.4 reads as 2.4 followed by the seconds text. For a nested
    // view the last line of this method overwrites it with a whole number without a unit, here 2.
    panel.label("attackSpeedNum").showText(fmt::format("{:.1f}{}", attackSpeedNum_, text("STR_HINT_SECONDS")));
    // The unit's text brings its own blank.
    panel.label("AttackDistanceNumber").showText(attackRangeNum_ + text("STR_POPUP_GRID"));
    // Any type but ground or air alone reads as both.
    const std::string_view targets = targetsTextId(goalType_);
    panel.label("GoalTypeNumber")
        .show(targets.empty() || goalType_ == kAllTargets ? "STR_POPUP_GROUND_AIR_UNITS" : targets);
    if (!isPatroInfo_) return;

    layout_.image("ImageView_217")->setVisible(true);
    panel.label("MoveSpeed")->setVisible(true);
    panel.label("MoveSpeed").show("STR_POPUP_MOVE_SPEED");
    panel.label("Label_220")->setVisible(true);
    panel.label("Label_220").showNumber(moveSpeed_);
    panel.label("attackSpeedNum").showNumber(fmt::format("{:.0f}", attackSpeedNum_));
}

void BuildingInfoUI::setLanderPanel() {
    layout_.widget("MakePanel")->setTouchEnabled(false);
    const PlayerData* player = GameData::shareInstance()->getPlayerData();
    PlayerData::BuiltTroops aboard;
    // The troops are picked by their station, so setLanderBuildingUUID has to come before this
    // call.
    for (const TroopBuildedBaseInfo& troop : player->getTroopBuildedVector()) {
        if (troop.stationUUID == landerBuildingUUID_) aboard.push_back(troop);
    }
    std::vector<localTroopData> groups;
    const std::vector<TroopInfo> troops = player->createTroopVector(aboard, groups);

    const Layout panel = layout_.widget("LanderPanel");
    panel->setVisible(true);
    const ScrollHandle list = panel.scroll("LanderScrollView");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    for (size_t slot = 0; slot < kLanderSlots; ++slot) {
        const bool taken = slot < groups.size();
        const Layout row =
            taken ? makeTroopSlot(groups[slot].troopType, groups[slot].count) : readLayout("wbk/ui/ui_openItem.json");
        // Slots run left to right by their own width plus the gap: with a width of 100, slot 2
        // stands at 2 * 117 = 234.
        row->setPosition(slot * (row->getContentSize().width + kSlotGap), 0);
        list->addChild(row);
        // groups and troops are read by the same index, so the second test guards against a
        // shorter troops list; such a slot still shows its group, but its button gets no handler
        // here.
        if (!taken || slot >= troops.size()) continue;
        const ButtonHandle detail = row.button("DeleteButton");
        detail->setTag(static_cast<int>(slot));
        // Captured as a copy, because troops is a local that is gone when the button is tapped.
        const TroopInfo troop = troops[slot];
        detail.onTap(Sound::Selected, [this, troop] { viewInformationCallback(troop); });
    }
}

Layout BuildingInfoUI::makeTroopSlot(int troopType, int count) {
    const Layout row = readLayout("wbk/ui/ui_person_item.json");
    const TroopInfo troop = GameData::shareInstance()->getPlayerData()->getTroopTemplateFromMap(troopType);
    row.label("Title").show(troop.stringID);
    row.label("Title")->setZOrder(kSlotZ);
    const ButtonHandle detail = row.button("DeleteButton");
    detail->loadTextures("wbk/ui/common/ui_btn_detail_normal.png", "wbk/ui/common/ui_btn_detail_selected.png");
    detail->setZOrder(kSlotZ);
    const ImageHandle person = row.image("person");
    person->setTouchEnabled(false);
    person->setScale(kTroopScale);
    person->loadTexture(PlayerFactory::getSoldierLanderPath(troopType));
    row.label("Level")->setVisible(false);
    row.label("LevelNum")->setVisible(false);
    const LabelHandle number = row.label("Number");
    number.showNumber(count);
    number->setColor(dialog::kWhite);
    number->setPosition(20, 15);
    return row;
}

void BuildingInfoUI::viewInformationCallback(const TroopInfo& troop) {
    constexpr std::string_view kView = "SoldierView";
    // The name marks an open view: a further tap while one is up does nothing, so two never stack.
    if (getChildByName(kView)) return;
    SoldierInfoViewUI* view = SoldierInfoViewUI::create();
    view->setName(std::string(kView));
    view->setTroop(troop);
    // The panel's own widgets give way to the view while it shows.
    view->setReturnButton([this, kView] {
        // The view is found again by name and not through a captured pointer, so one that has
        // already gone is passed over.
        if (engine::Node* shown = getChildByName(kView)) shown->removeFromParent();
        layout_.setPresent(true);
    });
    // The view is added to this panel and not to layout_, so hiding the layout does not hide it.
    // cover_ is not set, so isCovered does not report this view.
    layout_.setPresent(false);
    addChild(view);
}

void BuildingInfoUI::setProtectedText(float share) {
    const LabelHandle caption = layout_.label("ProtectLabel");
    caption->setVisible(true);
    caption.show("STR_POPUP_PROTECTED");
    // A share of 0.256 gives 25.6 and shows as 26%.
    layout_.label("ProtectPercent").showNumber(fmt::format("{:.0f}%", share * 100));
}
