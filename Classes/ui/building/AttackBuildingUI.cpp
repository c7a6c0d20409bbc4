/*
 * Fills one shared dialog layout for building information and upgrade views. `initData` loads the
 * layout and shows the sub-panels that `mode_` asks for, so the mode has to be set before it and
 * the methods that write to widgets come after it. Plain setters just store values; `setText`,
 * `setEnergyLabel` and the panel methods later copy them into widgets, so a value stored after its
 * panel was filled stays unseen. In the upgrade modes an action queued by `initData` finally
 * restacks the visible rows and puts the costs under them.
 */
#include "ui/building/AttackBuildingUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/BuildingFactory.h"
#include "core/EffectFactory.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/record/Kinds.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Actions.h"
#include "ui/building/BuildingInfoUI.h"
#include "util/FontName.h"
#include "util/Time.h"

namespace {

constexpr float kPatrolGap = 17;
constexpr float kCollectorGap = 16;
constexpr float kSkillGap = 15;
constexpr float kAttackPanelDrop = 100;
/// From the foot of the lowest value row to the middle of the cost line.
constexpr float kCostsUnderRows = 30;
/// Half the tallest cost picture.
constexpr float kCostLineHalf = 16;
constexpr float kScienceDrop = 180;
constexpr float kPatrolScale = 0.7f;
// Slots are numbered from 1, matching the widget names `ImageView_Work_1` to `ImageView_Work_5`.
constexpr int kCollectorSlots = 5;
constexpr engine::Vec2 kPatrolAnchor{0.5f, 0.7f};
constexpr const char* kPatrolPicture = "wbk/ui/common/Building_PatrolAircraft_xunluoji_01.png";

/// "3;7" reads as "3-7".
std::string shownRange(const std::string& range) {
    // Text without a separator, or with nothing before it, comes back unchanged: "5" stays "5" and
    // ";7" stays ";7". Just the first separator is replaced.
    const size_t split = range.find(';');
    if (split == std::string::npos || split == 0) return range;
    return range.substr(0, split) + "-" + range.substr(split + 1);
}

// Whole numbers lose their decimals: 2.0 reads "2", while 1.5 reads "1.5".
std::string shownSeconds(float seconds) {
    return seconds != std::floor(seconds) ? fmt::format("{:.1f}", seconds) : fmt::format("{:.0f}", seconds);
}

}  // namespace

void AttackBuildingUI::initData() {
    loadFrame("wbk/ui/ui_buildingInfoUpgrade.json", Frame::Dimmed);
    addBackdropEffects("BackGround", "Building");
    // Hiding these four up front lets each case below name just the panels it wants.
    for (const char* panel : {"Panel_AttackInfo", "InformationPanel", "Panel_Upgrade", "Panel_PatrolAircraftUpgrade"}) {
        layout_.widget(panel).setPresent(false);
    }
    switch (mode_) {
        case Mode::CombatUpgrade:
            layout_.widget("Panel_AttackInfo").setPresent(true);
            layout_.widget("Panel_Upgrade").setPresent(true);
            break;
        case Mode::Upgrade:
            layout_.widget("InformationPanel").setPresent(true);
            layout_.widget("Panel_Upgrade").setPresent(true);
            break;
        case Mode::Information: layout_.widget("InformationPanel").setPresent(true); break;
        case Mode::PatrolInformation:
            layout_.widget("Panel_PatrolAircraftInfo").setPresent(true);
            layout_.widget("InformationPanel").setPresent(true);
            break;
        case Mode::PatrolUpgrade:
            layout_.widget("Panel_PatrolAircraftUpgrade").setPresent(true);
            layout_.widget("Panel_Upgrade").setPresent(true);
            break;
        // Hides row C's value and caption, which the layout calls `WorkerNum` and `PersonLabel`.
        case Mode::WithoutRowC:
            layout_.label("WorkerNum")->setVisible(false);
            layout_.label("PersonLabel")->setVisible(false);
            break;
        // This mode is meant to be set after loading, when the panels have been chosen; it then
        // affects the figures in `rowText` and `setEnergyLabel`.
        case Mode::ShowGains: break;
    }
    // A storage's or a laboratory's information ends with its description: the frame ends there too.
    if (mode_ == Mode::Information) closeUpWhenShown("BackGround", "InformationPanel");
    // What the next level costs reads right under what it brings, as on the other upgrade panels.
    if (mode_ == Mode::CombatUpgrade || mode_ == Mode::Upgrade || mode_ == Mode::PatrolUpgrade)
        runAction(engine::act::call([this] { standCostsUnderRows(); }));
}

// Works in two coordinate systems: positions are in layout units, while the bounds used for
// measuring are in world units. `unit` converts between them. The rows are restacked first, then
// the block is centred, and the costs follow from the final foot.
void AttackBuildingUI::standCostsUnderRows() {
    std::vector<engine::Widget*> rows;
    for (const char* name : {"RowA", "RowB", "RowC", "EnergyIcon"}) {
        engine::Widget* row = layout_.widget(name).get();
        // The energy icon counts as a fourth row. What `setText`, `setThreeTextUnVisible` or
        // `setEnergyLabel` has hidden takes no space.
        if (row->isVisible()) rows.push_back(row);
    }
    // Everything below relies on `rows.front()` existing.
    if (rows.empty()) return;
    // The rows that show close up under the first, one step apart, where a hidden row leaves a hole.
    std::ranges::sort(rows, std::greater{}, [](const engine::Widget* row) { return row->getPositionY(); });
    // The layout's own spacing, read before any row moves. Hidden rows keep their positions, so
    // this holds even when row B is not shown. With A at 300 and B at 260 the step is 40, and an
    // energy row at 180 that follows A directly moves up to 260.
    const float step = layout_.widget("RowA")->getPositionY() - layout_.widget("RowB")->getPositionY();
    for (size_t i = 1; i < rows.size(); ++i)
        rows[i]->setPositionY(rows.front()->getPositionY() - static_cast<float>(i) * step);
    const engine::Widget& frame = *layout_.widget("BackGround");
    // World units per layout unit, so a frame 600 high that covers 900 in the world gives 1.5.
    const float unit = frame.getWorldBounds().size.height / frame.getContentSize().height;
    // The highest and lowest edges have to be measured after the restacking above, since they
    // describe the rows' new places.
    float top = rows.front()->getWorldBounds().maxY();
    float foot = rows.front()->getWorldBounds().minY();
    for (const engine::Widget* row : rows) {
        top = std::max(top, row->getWorldBounds().maxY());
        foot = std::min(foot, row->getWorldBounds().minY());
    }
    // Rows and costs stand together at the height of the picture's middle, as the information view has its rows,
    // unless the switched-off warning holds that band.
    const bool warned = layout_.has("LackEnergyLabel") && layout_.widget("LackEnergyLabel")->isVisible();
    if (!warned) {
        // World height halfway between the top of the building's picture and the foot of the level
        // number.
        const float middle = (layout_.widget("Building")->getWorldBounds().maxY() +
                              layout_.widget("LevelNum")->getWorldBounds().minY()) /
                             2;
        // The foot of the whole block includes the cost line that is still to be placed: 30 units
        // down to its middle and 16 more to its lower edge, 46 in all.
        const float blockFoot = foot - (kCostsUnderRows + kCostLineHalf) * unit;
        const float shift = middle - (top + blockFoot) / 2;
        // The block may move down but not up. With a unit of 1, a top of 400 and a foot of 280,
        // the block's foot is 234 and its middle 317; for a target of 300 the shift is -17.
        if (shift < 0) {
            // Dividing by `unit` turns the world shift into layout units for the rows, while
            // `foot` is a world height and takes the shift as it is.
            for (engine::Widget* row : rows) row->setPositionY(row->getPositionY() + shift / unit);
            foot += shift;
        }
    }
    // The costs are placed in the upgrade panel's own coordinates, so the world foot is converted
    // first. Just the height is used, which is why x can be 0.
    const float line = layout_.widget("Panel_Upgrade")->convertToNodeSpace({0, foot}).y - kCostsUnderRows;
    for (const char* cost : {"ClockIcon", "ImageView_Crystal", "ImageView_Gas"})
        layout_.widget(cost)->setPositionY(line);
}

// Both buttons get the same handler, so either one closes the view.
void AttackBuildingUI::setCloseButton(const Handler& close) {
    bindClose({"CloseButton", "Button_2028"}, close);
}

// Uses the stored scale, and for a cannon also the level, so both have to be set beforehand.
void AttackBuildingUI::setImage(int buildingTypeId, std::string_view movement, engine::Vec2 anchor) {
    showBuilding("ImageView_Building", buildingTypeId, buildingScale_, movement, anchor);
    if (KindMaps::getBuildingEumFromId(static_cast<uint32_t>(buildingTypeId)) != BuildingEum::CANNON) return;

    // The turret stands on a base of its own.
    engine::Armature* base =
        BuildingFactory::shareInstance()->createBuildingArmature(static_cast<uint32_t>(buildingTypeId), getLevelNum());
    // Without a base armature the turret is still shown, just with nothing under it.
    if (!base) return;
    base->setScale(buildingScale_);
    base->play("base_01");
    // The holder carries the downward offset of 25, which leaves the armature's own position
    // alone. The z-order of -1 puts it behind the turret.
    engine::ImageView* holder = engine::ImageView::create();
    holder->setPosition(0, -25);
    holder->addChild(base);
    layout_.image("ImageView_Building")->addChild(holder, -1);
}

// Turns a stored row into what `showRow` displays, according to the current mode. Halving touches
// the current value alone: 80 with a gain of 10 reads as a red 40, and the gain stays 10.
AttackBuildingUI::RowText AttackBuildingUI::rowText(const Row& row, bool halved, std::string unit) const {
    RowText text{.value = halved ? row.current / 2 : row.current};
    if (halved) text.valueColor = dialog::kRed;
    if (mode_ == Mode::ShowGains) {
        text.gain = row.gain();
        // A negative gain brings its own minus sign, so the plus is left out.
        text.withPlus = row.gain() >= 0;
    } else if (mode_ == Mode::Information && row.bonus > 0) {
        text.gain = row.bonus;
    }
    text.unit = std::move(unit);
    text.unitColor = mode_ == Mode::ShowGains ? dialog::kGreen : dialog::kCyan;
    return text;
}

// Reads `mode_` through `rowText`, so `ShowGains` has to be set before this runs for the gains to
// appear. The widget names mislead: row A is `BloodLabel` with `BloodNum`, row B is
// `PersonLimitLabel` with `PersonNum`, and row C is `PersonLabel` with `WorkerNum`.
void AttackBuildingUI::setText() {
    layout_.label("Title").showText(titleLableText_);
    layout_.label("Level")->setFontName(FontName::getEnglishFont());
    showLevel(getLevelNum());
    layout_.label("BloodLabel").showText(bloodLableText_);
    layout_.label("PersonLimitLabel").showText(engryLableText_);
    layout_.label("PersonLabel").showText(attackLableText_);
    // Hiding `RowB` and `RowC` as well as their texts matters for the upgrade view, where
    // `standCostsUnderRows` counts the visible rows.
    if (isResearchCenter_) {
        for (const char* name :
             {"PersonLabel", "PersonLimitLabel", "ImageView_1750", "PersonNum", "WorkerNum", "RowB", "RowC"}) {
            layout_.widget(name)->setVisible(false);
        }
    }

    // Row A keeps its "+" before a falling gain.
    RowText rowA = rowText(rowA_, false, {});
    rowA.withPlus = true;
    showRow("BloodNum", rowA);
    // Rows B and C are halved by separate flags, so one can be red while the other keeps its full
    // value.
    showRow("PersonNum", rowText(rowB_, isCloseEnergy_, isPatroAirCraft_ ? text("STR_HINT_SECONDS") : std::string()));
    showRow("WorkerNum", rowText(rowC_, isReduceResource_, isResourceAdd_ ? perHour() : std::string()));
}

// `nextEnergy` matters in `ShowGains` alone, where the difference is shown: 10 now and 12 next
// reads "10+2". In other modes the label is just "10".
void AttackBuildingUI::setEnergyLabel(int energy, int nextEnergy) {
    // Zero hides the icon whatever `nextEnergy` is, and the hidden icon then drops out of the rows
    // that `standCostsUnderRows` stacks.
    if (energy == 0) {
        layout_.image("EnergyIcon")->setVisible(false);
        return;
    }
    layout_.image("EnergyIcon")->setVisible(true);
    const LabelHandle label = layout_.label("EnergyLabel");
    label->setZOrder(10);
    label.showNumber(mode_ == Mode::ShowGains ? fmt::format("{}+{}", energy, nextEnergy - energy)
                                              : std::to_string(energy));
    // In the rows' value colour and size, like the figures above it.
    label->setColor(dialog::kCyan);
    label->setFontSize(dialog::kRowFontSize);
}

// Hides the row picture, the caption and the value one by one, as the caption and value are looked
// up as widgets of their own.
void AttackBuildingUI::setThreeTextUnVisible() {
    layout_.widget("RowC")->setVisible(false);
    layout_.label("PersonLabel")->setVisible(false);
    layout_.label("WorkerNum")->setVisible(false);
    // The energy row closes up under the rows that are left, rather than standing two rows below them.
    layout_.widget("EnergyIcon")->setPosition(layout_.widget("RowC")->getPosition());
}

void AttackBuildingUI::setInformationPanel() {
    const Layout panel = layout_.widget("InformationPanel");
    // `show` takes a text id and looks it up, while `showText` takes words that are already
    // finished, like the stored description.
    panel.label("Describe").show("STR_POPUP_DETAILED_INFORMATION");
    panel.label("TextAreaOne").showText(describleLabelText_);
}

// Without `move` the panel is expected to be visible already, as `CombatUpgrade` leaves it. The
// attack speed, range and target values have to be stored before the call.
void AttackBuildingUI::setAttackInfoPanel(bool move) {
    const Layout panel = layout_.widget("Panel_AttackInfo");
    if (move) {
        panel.setPresent(true);
        layout_.widget("MakePanel")->setVisible(false);
        // The drop is relative to where the panel stands now, so a second call with `move` would
        // lower it by another 100.
        panel->setPosition(panel->getPosition() - engine::Vec2(0, kAttackPanelDrop));
    }
    panel.label("Label_Describe_Note").show("STR_BASE_PROPERTY");

    // The three property rows use the same child names, so each label is looked up inside its own
    // row rather than in the whole layout.
    const Layout speed = panel.widget("ImageView_AttackSpeed");
    speed.label("Label_Name").show("STR_POPUP_ATTACK_SPEED");
    speed.label("Label_Unit").show("STR_HINT_SECONDS");
    speed.label("Label_Value").showNumber(shownSeconds(attackSpeedValue_));
    const Layout range = panel.widget("ImageView_AttackRange");
    range.label("Label_Name").show("STR_POPUP_ATTACK_RANGE");
    range.label("Label_Unit").show("STR_POPUP_GRID");
    range.label("Label_Value").showNumber(shownRange(attackRangeValue_));
    const Layout targets = panel.widget("ImageView_TargetKind");
    targets.label("Label_Name").show("STR_POPUP_TARGET_TYPE");
    if (targetKindValue_ == kGroundTargets) {
        targets.label("Label_Value").show("STR_BUTTON_ATTACK_GROUND");
    } else if (targetKindValue_ == kAirTargets) {
        targets.label("Label_Value").show("STR_BUTTON_ATTACK_AIR");
    } else {
        targets.label("Label_Value")
            .showText(fmt::format("{} {}", text("STR_BUTTON_ATTACK_GROUND"), text("STR_BUTTON_ATTACK_AIR")));
    }
}

// The costs and the time are copied into the panel here, so they have to be stored before this
// call.
void AttackBuildingUI::setUpgradePanel(Handler upgrade) {
    showUpgradeCosts(layout_.widget("Panel_Upgrade"));
    const ButtonHandle button = layout_.widget("Panel_Upgrade").button("Button_Upgrade");
    button.show("STR_BUTTON_UPGRADE");
    dialog::bindGlowing(button, Sound::Buy, std::move(upgrade));
}

void AttackBuildingUI::showUpgradeCosts(const Layout& panel) {
    panel.label("Label_Time").showText(Time::getTimeString(upgradeCostTime_));
    const ImageHandle crystal = panel.image("ImageView_Crystal");
    const ImageHandle gas = panel.image("ImageView_Gas");
    // Each resource has its own slot when both are needed. With crystal alone, the gas slot is
    // hidden.
    if (upgradeCostCrystal_ != 0 && upgradeCostGas_ != 0) {
        crystal.label("Label_CrystalNum").showNumber(upgradeCostCrystal_);
        gas.label("Label_GasNum").showNumber(upgradeCostGas_);
    } else if (upgradeCostCrystal_ != 0) {
        crystal.label("Label_CrystalNum").showNumber(upgradeCostCrystal_);
        gas->setVisible(false);
    } else {
        // The crystal slot shows the gas.
        crystal->loadTexture("wbk/ui/common/ui_icon_gas.png");
        crystal.label("Label_CrystalNum").showNumber(upgradeCostGas_);
        gas->setVisible(false);
    }
}

// Builds one card per science in a horizontal strip. Tapping a card's picture opens that science's
// description through `viewInfomationCallback`.
void AttackBuildingUI::setSkillPanel() {
    layout_.widget("InformationPanel").setPresent(false);
    const Layout panel = layout_.widget("upgradePanel");
    panel.setPresent(true);
    panel.label("describeSkill").show("STR_POPUP_LOCK_SKILL");
    const ScrollHandle list = panel.scroll("skillScrollView");
    list->setDirection(engine::ScrollView::Direction::Horizontal);

    const auto& sciences = GameData::shareInstance()->getPlayerData()->getScienceVector();
    // Kept outside the loop because the strip's total width needs it afterwards. With no sciences
    // it stays 0 and the strip gets no width.
    float rowWidth = 0;
    for (size_t index = 0; index < sciences.size(); ++index) {
        const Layout row = readLayout("wbk/ui/ui_flySoldierItem.json");
        // A card taller than the strip shrinks to it, so that its title stays in view.
        const float fit = std::min(1.0f, list->getContentSize().height / row->getContentSize().height);
        row->setScale(fit);
        rowWidth = row->getContentSize().width * fit;
        // Uses the scaled width, as the unscaled one would leave wider gaps between shrunken
        // cards. At a width of 100 the cards start at 0, 115 and 230.
        row->setPosition(index * (rowWidth + kSkillGap), 0);
        list->addChild(row);
        row.label("number")->setVisible(false);
        row.widget("ViewIcon")->setVisible(false);
        row.label("Title").show(sciences[index].nameStringID);
        const ImageHandle picture = row.image("Soldier");
        picture->loadTexture(fmt::format("wbk/ui/icon/researchcenter/{}.png", sciences[index].scienceIcon));
        picture->setTag(static_cast<int>(index));
        // The tap handler outlives this loop, so it keeps its own copy of the text id instead of a
        // reference into the player's data.
        const std::string description = sciences[index].describeStringID;
        picture.onTap(Sound::Selected, [this, picture, description] { viewInfomationCallback(*picture, description); });
    }
    // One gap is counted for each card, the last included, so three cards 100 wide make a strip of
    // 345.
    list->setInnerSize({sciences.size() * (rowWidth + kSkillGap), list->getInnerSize().height});
}

void AttackBuildingUI::viewInfomationCallback(const engine::Node& picture, const std::string& description) {
    describe(picture, description, kScienceDrop);
}

void AttackBuildingUI::setGasCollectionPanel() {
    const Layout panel = layout_.widget("Panel_DescribleInfo");
    // These belong to the shared description panel but have no use beside a plain text, so they
    // are hidden before the text is filled in.
    for (const char* name : {"PersonLimitLoadingBar", "PersonLoadingbar", "LevelNum", "Level", "ImageView_Note"}) {
        panel.widget(name)->setVisible(false);
    }
    panel.label("Label_Describe_Note").show("STR_POPUP_DETAILED_INFORMATION");
    panel.label("TextArea_Describle").showText(describleLabelText_);
}

// Lists the aircraft the base has, followed by one card for each level that unlocks another.
// `patrolVertor_` and `patrolLevelVertor_` have to be filled first.
void AttackBuildingUI::setPatrolAircraftPanel() {
    // The skill strip shares this layout, so its touches are switched off to leave them to the
    // patrol list.
    layout_.widget("upgradePanel")->setTouchEnabled(false);
    layout_.widget("skillScrollView")->setTouchEnabled(false);
    const ScrollHandle list = layout_.widget("Panel_PatrolAircraftInfo").scroll("ScrollView_Patrol");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    // Two aircraft and the unlock levels 5 and 8 make four cards. Cards 0 and 1 show aircraft;
    // card 3 reads entry 3 - 2 = 1 of the levels, which is 8.
    const size_t rows = patrolVertor_.size() + patrolLevelVertor_.size();
    float width = 0;
    for (size_t index = 0; index < rows; ++index) {
        const Layout row = readLayout("wbk/ui/ui_patrolAircraftItem.json");
        const engine::Size size = row->getContentSize();
        width = size.width;
        // Centres the card in the strip's height and lowers it by 5: a strip of 200 and a card of
        // 150 give 100 - 75 - 5 = 20.
        row->setPosition(index * (size.width + kPatrolGap), list->getInnerSize().height / 2 - size.height / 2 - 5);
        list->addChild(row);
        const Layout info = row.widget("ImageView_ShowInfo");
        const ImageHandle picture = info.image("ImageView_Patrol");
        if (index < patrolVertor_.size()) {
            info.label("Label_Name")->setVisible(true);
            info.label("Label_Name").show(patrolVertor_[index].stringID);
            picture->loadTexture(kPatrolPicture);
            picture->setAnchorPoint(kPatrolAnchor);
            picture->setScale(kPatrolScale);
            info.label("Label_Note")->setVisible(false);
            const ButtonHandle view = info.button("viewButton");
            view->setTag(static_cast<int>(index));
            // The index is captured by value, because the loop variable is gone by the time of the
            // tap. The callback checks it against the aircraft list again.
            view.onTap(Sound::Selected, [this, index] { viewPatrolInfoCallback(index); });
            continue;
        }
        const int level = patrolLevelVertor_[index - patrolVertor_.size()];
        info.label("Label_Note")->setVisible(true);
        info.label("Label_Note").show("STR_BUILDING_PATROL_AIRCRAFT");
        info.label("Label_Note_Level").showText(fmt::format("{}{}", level, text("STR_HINT_BUTTON_LEVEL")));
        picture->loadTexture("wbk/ui/common/ui_icon_tips.png");
        info.label("Label_Name")->setVisible(false);
        // A card for an aircraft that is still locked has no details to open.
        info.button("viewButton").setActive(false);
    }
    list->setInnerSize({rows * width + rows * kPatrolGap, list->getInnerSize().height});
}

// `noteLabelText_` and `addPatrolNumLabelText_` have to be stored beforehand.
void AttackBuildingUI::setPatrolAircraftUpgradePanel() {
    const Layout panel = layout_.widget("Panel_PatrolAircraftUpgrade");
    panel.widget("ImageView_Note").label("Label_Note_Info")->setVisible(true);
    panel.widget("ImageView_Note").label("Label_Note_Info").showText(noteLabelText_);
    panel.widget("ImageView_Patrol").label("Label_Patrol").showText(addPatrolNumLabelText_);
    const ButtonHandle view = panel.button("ViewButton");
    view->setTag(0);
    // The view button shows the first aircraft as an example of the kind. With an empty list the
    // callback returns without opening anything.
    view.onTap(Sound::Selected, [this] { viewPatrolInfoCallback(0); });
    layout_.widget("upgradePanel")->setTouchEnabled(false);
    layout_.widget("skillScrollView")->setTouchEnabled(false);
}

// Puts a still picture where `setImage` would show an animated building, with the same stored
// scale.
void AttackBuildingUI::setPatrolAirplaneImage(std::string_view path, engine::Vec2 anchor) {
    const ImageHandle picture = layout_.image("ImageView_Building");
    picture->loadTexture(path);
    picture->setAnchorPoint(anchor);
    picture->setScale(buildingScale_);
}

/// A base may have no aircraft at all, so the index is checked.
void AttackBuildingUI::viewPatrolInfoCallback(size_t index) {
    // A second tap is ignored while another view covers this one, so details do not pile up.
    if (index >= patrolVertor_.size() || isCovered()) return;
    const TroopInfo& aircraft = patrolVertor_[index];
    BuildingInfoUI* info = BuildingInfoUI::create();
    // The kind is set before `initData` and the values after it, since the layout has to be loaded
    // before there are widgets to fill.
    info->setIsPatroInfo(true);
    info->initData(BuildingInfoUI::kLayout);
    info->setTitle(text(aircraft.stringID));
    info->setBarTextTwo(text("STR_POPUP_ATK"));
    info->setText();
    info->setLevelNum(aircraft.level);
    info->setCurrentNumA(aircraft.hp);
    info->setCurrentNumB(aircraft.attack);
    info->setNum();
    info->setEnergyLabel(aircraft.energy);
    info->setWorkerTextUnVisible();
    info->setMoveSpeed(aircraft.speed);
    info->setAttackSpeedNum(aircraft.attackRate);
    info->setAttackRangeNum(std::to_string(aircraft.range));
    info->setGoalType(aircraft.attackTypes);
    info->setMakePanel();
    // The description was looked up when this panel got it.
    info->setPanelText(describleLabelText_);
    info->setPatrolAirplaneImage(kPatrolPicture, kPatrolAnchor);
    // Closing the details removes just the cover, and this panel is there again underneath.
    info->setCloseButton([this] { uncover(); });
    coverWith(info);
}

// Reuses the patrol strip and its card layout for collectors. Of `workVertor_` just the size
// counts here: each entry adds one identical collector card, and the unlock levels follow.
void AttackBuildingUI::setStoreInfoPanel() {
    const ScrollHandle list = layout_.widget("Panel_PatrolAircraftInfo").scroll("ScrollView_Patrol");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    const size_t rows = workVertor_.size() + workLevelVertor_.size();
    float width = 0;
    for (size_t index = 0; index < rows; ++index) {
        const Layout row = readLayout("wbk/ui/ui_patrolAircraftItem.json");
        width = row->getContentSize().width;
        row->setPosition(index * (width + kCollectorGap) - 4, 0);
        list->addChild(row);
        const Layout info = row.widget("ImageView_ShowInfo");
        const ImageHandle picture = info.image("ImageView_Patrol");
        if (index < workVertor_.size()) {
            info.label("Label_Name").show("STR_POPUP_COLLECT_WORKER");
            engine::Armature* collector = PlayerFactory::shareInstance()->createMechanicalWorkerArmature(1);
            // If no armature could be made, the card stays in the list with its name and no
            // figure.
            if (collector) {
                collector->setAnchorPoint({0.5f, 0.55f});
                picture->addChild(collector);
            }
            info.label("Label_Note")->setVisible(false);
            continue;
        }
        info.label("Label_Note").showText(noteLabelText_);
        // Locked cards start after the collectors, so the collector count is subtracted to get the
        // position in `workLevelVertor_`.
        info.label("Label_Note_Level")
            .showText(fmt::format("{}{}", workLevelVertor_[index - workVertor_.size()], text("STR_HINT_BUTTON_LEVEL")));
        picture->loadTexture("wbk/ui/common/ui_icon_tips.png");
        info.label("Label_Name")->setVisible(false);
        info.button("viewButton").setActive(false);
    }
    list->setInnerSize({rows * width + rows * kCollectorGap, list->getInnerSize().height});
}

// Slots up to `collectWorkerNum_` show a collector and the rest a note. A count of 2 fills slots 1
// and 2 and leaves 3 to 5 with the note; a count above 5 fills all five.
void AttackBuildingUI::setCollectWorkerPanel() {
    const Layout panel = layout_.widget("Panel_Worker");
    for (int slot = 1; slot <= kCollectorSlots; ++slot) {
        const Layout place = panel.widget(fmt::format("ImageView_Work_{}", slot));
        if (slot > collectWorkerNum_) {
            // The stored title doubles as the note of an empty slot, so it has to be set before
            // this call.
            place.label("Label_Note_Info").showText(titleLableText_);
            place.label("Label_Note_Uint").show("STR_HINT_BUTTON_LEVEL");
            continue;
        }
        place.label("Label_Note_Info")->setVisible(false);
        place.label("Label_Work_Name")->setVisible(true);
        const ImageHandle image = place.image("ImageView_Work_Image");
        image->setVisible(true);
        if (engine::Armature* collector = PlayerFactory::shareInstance()->createMechanicalWorkerArmature(1)) {
            collector->setScale(1.5f);
            collector->setAnchorPoint({0.5f, 0.58f});
            image->addChild(collector);
        }
    }
}

void AttackBuildingUI::showRequirement(std::string_view words) {
    // A layout without the upgrade panel has no button to stand beside, so the words are dropped.
    if (!layout_.has("Panel_Upgrade")) return;
    const ButtonHandle button = layout_.widget("Panel_Upgrade").button("Button_Upgrade");
    showRequirementBeside(*button.get(), words, RequirementPlace::AboveButton);
}
