/*
 * Fills the upgrade window of a building: what it costs, how its figures rise, and either a
 * description, its attack figures or the buildings it unlocks. Costs, time and captions are stored
 * in members first and `setData` then writes them out, so their setters come before it. The lower
 * part holds one panel at a time: the calls for attack figures and unlocks hide the information
 * panel before they show their own. Optional rows are fitted by moving bands of the layout, which
 * makes the order of those calls matter. Unlock entries are converted from wire messages and
 * become tappable pictures.
 */
#include "ui/building/BuildingUpgradeUI.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <utility>

#include "data/table/TextReader.h"
#include "net/data/Building.pb.h"
#include "ui/building/DialogParts.h"
#include "ui/widget/MoreMarks.h"

namespace {

constexpr float kUnlockGap = 20;
constexpr float kUnlockTop = 15;
constexpr float kUnlockHeight = 175;
constexpr float kUnlockIconScale = 0.7f;
constexpr float kDescriptionDrop = 170;
// How far the costs move down to make room when the protected share takes a row under the others.
constexpr float kCostDrop = 38;

/// The shop's picture of each building kind, by its server type id.
std::string_view shopIconOf(int typeId) {
    // Ids 2 to 22 have an entry, and 5 and 6 share one picture. The array size is fixed at 21, so
    // a new row needs the count raised too.
    static constexpr std::array<std::pair<int, std::string_view>, 21> kIcons{{
        {2, "Icon_Store_SpaceStation.png"},
        {3, "Icon_Store_EnergyStation.png"},
        {4, "Icon_Store_CrystalWarehouse.png"},
        {5, "Icon_Store_GasStorage.png"},
        {6, "Icon_Store_GasStorage.png"},
        {7, "Icon_Store_MachineryFactory.png"},
        {8, "Icon_Store_SpacecraftCenter.png"},
        {9, "Icon_Store_Starrygate.png"},
        {10, "Icon_Store_ResearchCenter.png"},
        {11, "Icon_Store_MysteriousBase.png"},
        {12, "Icon_Store_InterfaceLocation.png"},
        {13, "Icon_Store_Bunker.png"},
        {14, "Icon_Store_Cannon.png"},
        {15, "Icon_Store_AntiaircraftMissile.png"},
        {16, "Icon_Store_DestructionCannon.png"},
        {17, "Icon_Store_ElectromagneticGun.png"},
        {18, "Icon_Store_PatrolAircraft.png"},
        {19, "Icon_Store_Radar.png"},
        {20, "Icon_Store_protective.png"},
        {21, "Icon_Store_Lander.png"},
        {22, "Icon_Store_Doctor.png"},
    }};
    for (const auto& [type, file] : kIcons) {
        if (type == typeId) return file;
    }
    // An empty name tells `fillUnlockRow` to keep the picture that its layout came with.
    return {};
}

}  // namespace

// Reads `grid` as width, semicolon, height, and keeps the result in `gridSize`: "3;4" splits at 1
// and gives 3 by 4. Text that is too short, has no semicolon or fails to parse on either side
// leaves `gridSize` as it was.
engine::Size SimpleBuildingInfo::getGridSize() {
    if (grid.size() <= 2) return gridSize;
    const size_t split = grid.find(';');
    if (split == std::string::npos) return gridSize;
    int width = 0;
    int height = 0;
    // Figures at the front are enough: "4x" reads as 4, while a blank or a letter in front fails.
    // The end is passed explicitly because the first half is not closed by a null character.
    const auto readInto = [](std::string_view figures, int& value) {
        const auto [end, failure] = std::from_chars(figures.data(), figures.data() + figures.size(), value);
        return failure == std::errc() && end != figures.data();
    };
    const std::string_view text(grid);
    if (readInto(text.substr(0, split), width) && readInto(text.substr(split + 1), height)) {
        gridSize = {static_cast<float>(width), static_cast<float>(height)};
    }
    return gridSize;
}

SimpleBuildingInfo SimpleBuildingInfo::fromWire(const VQNet::SimpleBuildingInfoData& wire) {
    // The values follow the order in which the struct declares its fields; swapping two fields of
    // the same type would silently swap their texts.
    SimpleBuildingInfo kind{wire.buildingtype(), wire.grid(), wire.icon(), wire.namestringid(),
                            wire.describestringid()};
    // Called for its effect: it fills `gridSize` from the text, and the result is not needed.
    kind.getGridSize();
    return kind;
}

UnlockBuildingInfo UnlockBuildingInfo::fromWire(const VQNet::UnlockBuildingInfoData& wire) {
    return {SimpleBuildingInfo::fromWire(wire.simplebuildinginfodata()), wire.unlocknum()};
}

void BuildingUpgradeUI::initData() {
    loadFrame("wbk/ui/ui_buildingUpgrade.json", Frame::Dimmed);
    addBackdropEffects("BackGound", "BuildBg");
}

void BuildingUpgradeUI::setBloodLabel(std::string caption) {
    bloodLabel_ = std::move(caption);
    layout_.label("BloodLabel").showText(bloodLabel_);
}

void BuildingUpgradeUI::setCloseButton(const Handler& close) {
    bindClose({"ExitButton", "Button_349"}, close);
}

void BuildingUpgradeUI::setData(std::string_view title, int buildingTypeId, Handler upgrade) {
    layout_.label("Title").showText(title);
    showBuilding("Building", buildingTypeId, animationScale_, animationName_, pictureAnchor_);

    const ButtonHandle button = layout_.button("UpgradeButton");
    button.show("STR_BUTTON_UPGRADE");
    dialog::bindGlowing(button, Sound::Buy, std::move(upgrade));
    upgradeButton_ = button.get();

    showCost("CrystalLabel", "CrystalIcon", crystalNum_);
    showCost("GasLabel", "GasIcon", gasNum_);
    layout_.label("Time_Clone").showText(upgradeTime_);
    layout_.label("BloodLabel").showText(bloodLabel_);
    layout_.label("EnergyOccupyLabel").showText(energyOccupyLabel_);
    layout_.label("PersonLabel").showText(personLabel_);
    showRows();

    layout_.label("expLabel").show("STR_HINT_EXP");
    layout_.label("addexp").showNumber(fmt::format("+{}", getExpNumber()));
    layout_.label("addexp")->setColor(dialog::kGreen);
    layout_.label("expLabel")->setVisible(false);
    layout_.label("addexp")->setVisible(false);
}

void BuildingUpgradeUI::showCost(std::string_view label, std::string_view icon, int cost) {
    if (cost == 0) {
        layout_.image(icon)->setVisible(false);
        return;
    }
    layout_.label(label).showNumber(cost);
}

/// Row A always shows its gain; rows B and C only a gain above 0, and row C no "+" for less.
void BuildingUpgradeUI::showRows() {
    showRow("AddBlood", {.value = rowA_.current, .gain = rowA_.gain()});
    const auto rising = [](const Row& row) { return row.gain() > 0 ? std::optional(row.gain()) : std::nullopt; };
    showRow("AddEnergy", {.value = rowB_.current, .gain = rising(rowB_)});
    showRow("AddPerson",
            {.value = rowC_.current, .gain = rising(rowC_), .unit = isEnergyStation_ ? perHour() : std::string()});
}

// Shows the use now and the rise to the next level: 10 and 14 read as 10+4. With a use of 0 the
// band's picture is hidden instead.
void BuildingUpgradeUI::setEnergyLabel(int energy, int nextEnergy) {
    if (energy == 0) {
        layout_.image("EnergyIcon")->setVisible(false);
        return;
    }
    const LabelHandle label = layout_.label("EnergyLabel");
    label.showNumber(fmt::format("{}+{}", energy, nextEnergy - energy));
    // In the rows' value colour and size, like the figures above it.
    label->setColor(dialog::kCyan);
    label->setFontSize(dialog::kRowFontSize);
}

// Call it after `setProtectText` when both apply: the branch looks at whether the protection row
// is visible yet. Call it once, for a second run would put the energy band where the protection
// row already stands.
void BuildingUpgradeUI::setWorkerTextUnVisible() {
    // The bands under the rows close up under the rows that remain.
    const engine::Vec2 rowC = layout_.widget("RowC")->getPosition();
    const ImageHandle protect = layout_.image("ProtectRow");
    if (protect->isVisible()) {
        // Energy takes the protection row's old place, so it has to move before that row does.
        layout_.image("EnergyIcon")->setPosition(protect->getPosition());
        protect->setPosition(rowC);
    } else {
        layout_.image("EnergyIcon")->setPosition(rowC);
    }
    layout_.widget("RowC")->setVisible(false);
    layout_.label("PersonLabel")->setVisible(false);
    layout_.label("AddPerson")->setVisible(false);
}

// Moves bands relative to where they stand, so a second call would push them down again.
void BuildingUpgradeUI::setProtectText(float share, float nextShare) {
    // The share takes the energy band's place under the rows; the band and the costs move down one row's step.
    const ImageHandle row = layout_.image("ProtectRow");
    row->setVisible(true);
    const ImageHandle energy = layout_.image("EnergyIcon");
    // The distance between two neighbouring rows, taken from the layout: with row B at 200 and row
    // C at 160 it is 40, and an energy band at 120 goes to 80. Heights grow upward, hence the
    // subtraction.
    const float step = layout_.widget("RowB")->getPositionY() - layout_.widget("RowC")->getPositionY();
    energy->setPositionY(energy->getPositionY() - step);
    for (const std::string_view cost : {"CrystalIcon", "GasIcon", "ClockIcon"}) {
        const ImageHandle icon = layout_.image(cost);
        icon->setPositionY(icon->getPositionY() - kCostDrop);
    }
    const LabelHandle caption = layout_.label("ProtectLabel");
    caption->setVisible(true);
    caption.show("STR_POPUP_PROTECTED");
    caption->setColor(dialog::kGreen);
    const LabelHandle percent = layout_.label("ProtectPercent");
    // Shares are fractions: 0.2 now and 0.25 next give 20%+5.
    percent.showNumber(fmt::format("{:.0f}%+{:.0f}", share * 100, (nextShare - share) * 100));
    // One figure, in the rows' value colour, as the energy use below it.
    percent->setColor(dialog::kCyan);
}

void BuildingUpgradeUI::setInformationPanel() {
    layout_.label("DescribeTitle").show("STR_POPUP_DETAILED_INFORMATION");
    layout_.label("DescribeText").show(describeId_);
}

// Attack speed, range and target type must be in their members before this runs, as each is read
// once and written to its label.
void BuildingUpgradeUI::setDescribePanel() {
    layout_.widget("InformationPanel")->setVisible(false);
    const Layout panel = layout_.widget("MakePanel");
    panel->setVisible(true);
    layout_.label("BaseProperty").show("STR_BASE_PROPERTY");

    const Layout speed = panel.widget("AttackSpeedPic");
    speed.label("AttackSpeedLabel").show("STR_POPUP_ATTACK_SPEED");
    speed.label("Seconds").show("STR_HINT_SECONDS");
    speed.label("AttackSpeedNum").showNumber(fmt::format("{:.1f}", attackSpeedNum_));
    const Layout range = panel.widget("AttackRangePic");
    range.label("AttackRangeLabel").show("STR_POPUP_ATTACK_RANGE");
    range.label("Units").show("STR_POPUP_GRID");
    range.label("AttackRangeNum").showNumber(attackRangeNum_);
    const Layout goal = panel.widget("GoalTypePic");
    goal.label("GoalTypeLabel").show("STR_POPUP_TARGET_TYPE");
    // Another attack type keeps the layout's text.
    if (const std::string_view targets = targetsTextId(goalType_); !targets.empty()) {
        goal.label("GoalTypeNum").show(targets);
    }
}

// Builds one row for each entry of `unlocks_`, which must be filled first. The layout named by
// `rowLayout` has to hold the widgets that `fillUnlockRow` looks up by name.
void BuildingUpgradeUI::addUnlockBuild(std::string_view caption, std::string_view rowLayout) {
    layout_.widget("InformationPanel")->setVisible(false);
    const Layout panel = layout_.widget("LockBuildPanel");
    panel->setVisible(true);
    panel.label("Describe").showText(caption);
    layout_.scroll("BuildingTroopsScrollview")->setTouchEnabled(false);

    const ScrollHandle list = panel.scroll("LockBuildScrollview");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    float rowWidth = 0;
    for (size_t index = 0; index < unlocks_.size(); ++index) {
        const Layout row = readLayout(rowLayout);
        const engine::Size size = row->getContentSize();
        rowWidth = size.width;
        row->setPosition(index * (size.width + kUnlockGap), list->getInnerSize().height - size.height - kUnlockTop);
        list->addChild(row);
        fillUnlockRow(row, unlocks_[index]);
        row.image("Soldier")->setTag(static_cast<int>(index));
        row.image("bgView")->setTag(static_cast<int>(index));
    }
    // Three rows of 100 give 360, which includes a gap after the last one; `markMore` is told of
    // it as the trailing gap.
    list->setInnerSize({unlocks_.size() * (rowWidth + kUnlockGap), kUnlockHeight});
    markMore(*list, {.trailingGap = kUnlockGap});
    evenUnlockNames(*list);
}

void BuildingUpgradeUI::evenUnlockNames(engine::Node& list) {
    // A long name shrinks to its cell; the others then take its size, so that the row reads in one size of letters.
    std::vector<engine::Label*> names;
    float scale = 1;
    for (const auto& child : list.getChildren()) {
        auto* name = dynamic_cast<engine::Label*>(child->getChildByName("UnlockName"));
        if (!name || name->getText().empty()) continue;
        const float room = name->getStyle().maxWidth;
        // The limit is lifted to learn how wide the name would be at full size, then put back; 0
        // stands for no limit.
        name->setMaxWidth(0);
        const float natural = name->getContentSize().width;
        name->setMaxWidth(room);
        // The tightest name decides: 125 wide in a room of 100 gives 0.8, and a font of 20 becomes
        // 16 in each row.
        if (room > 0 && natural > room) scale = std::min(scale, room / natural);
        names.push_back(name);
    }
    if (scale >= 1) return;
    for (engine::Label* name : names) name->setFontSize(name->getStyle().fontSize * scale);
}

void BuildingUpgradeUI::fillUnlockRow(const Layout& row, const UnlockBuildingInfo& unlock) {
    const ImageHandle icon = row.image("Soldier");
    icon->setScale(kUnlockIconScale);
    if (const std::string_view file = shopIconOf(unlock.building.buildingType); !file.empty()) {
        icon->loadTexture(fmt::format("wbk/ui/icon/shop/{}", file));
    }
    row.label("Title").show(unlock.building.nameStringID);
    row.label("Title")->setVisible(false);
    // The picture alone does not say which building it is: its name stands on the cell's foot.
    row.label("UnlockName").show(unlock.building.nameStringID);
    row.label("Number").showNumber(unlock.unLockNum);
    // A count of 1 is left out, as the picture already stands for one.
    row.label("Number")->setVisible(unlock.unLockNum > 1);
    row.button("Button_29").setActive(false);

    // Copied, so that the tap handlers do not depend on the entry in `unlocks_` to which `unlock`
    // refers.
    const std::string description = unlock.building.describeStringID;
    for (const ImageHandle& picture : {icon, row.image("bgView")}) {
        picture.onTap([this, picture, description] { describe(*picture, description, kDescriptionDrop); });
    }
}

// Looks the button up by name, so it needs the layout that `initData` loads but not a call of
// `setData`.
void BuildingUpgradeUI::showRequirement(std::string_view words) {
    showRequirementBeside(*layout_.button("UpgradeButton").get(), words, RequirementPlace::LeftOfButton);
}
