/*
 * Fills two kinds of property sheet from numbers the caller sets beforehand. The caller creates a
 * sheet, sets its values and button tag, lets initData load the layout, then writes the text and
 * binds the buttons. Text and button methods look their widgets up in layout_, so they have to
 * follow initData. Values are turned into label text at the moment of writing, so a setter called
 * later shows after another write. The equipment sheet closes on a touch outside its box, while
 * the shorter sheet waits for its close button.
 */
#include "ui/item/PropertyPopups.h"

#include <array>

#include "engine/scene/Director.h"

namespace {

constexpr engine::Color kLoss{220, 20, 60};
constexpr engine::Color kGain{124, 252, 0};

engine::TouchGroup* addGroup(engine::Node& parent, const Layout& layout, engine::Vec2 at) {
    engine::TouchGroup* group = engine::TouchGroup::create();
    group->setPosition(at);
    group->addChild(layout);
    parent.addChild(group);
    return group;
}

}  // namespace

bool PropertySheet::init() {
    listenForTouches(0, engine::Swallow::Yes);
    return true;
}

// group_ stays null until this runs; handleTouchBegan needs it to know where the sheet stands.
void PropertySheet::holdLayout(Layout layout, engine::Vec2 at) {
    layout_ = layout;
    engine::ColorLayer* clear = engine::ColorLayer::create(engine::colors::clear);
    clear->setContentSize(engine::windowSize());
    group_ = addGroup(*clear, layout_, at);
    addChild(clear);
}

// The box moves with the touch group. In a 1136 x 640 window the equipment sheet's group stands at
// (88, 0), so its box runs from x 68 to 632 and from y -40 to 315. Removal comes after the last
// use of a member, since it may end the sheet's life.
bool PropertySheet::handleTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 at = group_ ? group_->getPosition() : engine::Vec2{};
    const engine::Rect box{at + keepOpen_.origin, keepOpen_.size};
    if (!box.contains(touch.location)) removeFromParent();
    return true;
}

void PropertySheet::writeProperties(const LineNames& names) const {
    layout_.label("BaseLabel").show("STR_BASE_PROPERTY");
    layout_.label("SpecialLabel").show("STR_SPECIAL_PROPERTY");
    const std::array<std::pair<const char*, int>, 7> values{{
        {"STR_POPUP_ATK", attack_},
        {"STR_POPUP_HP", hp_},
        {"STR_POPUP_FUNCTION", protect_},
        {"STR_HINT_ATTACK_TYPE", function_},
        {"STR_POPUP_ATTACK_SPEED", attackSpeed_},
        {"STR_POPUP_ATTACK_DISTANCE", attackDistance_},
        {"STR_POPUP_MOVE_SPEED", moveSpeed_},
    }};
    // Values and label names are paired by position alone, so both lists must keep the same order.
    // The sixth pair, for instance, receives the attack distance although the equipment sheet's
    // labels there are called AttackType.
    for (size_t i = 0; i < values.size(); ++i) {
        layout_.label(names.lines[i].first).show(values[i].first);
        layout_.label(names.lines[i].second).showText(std::to_string(values[i].second));
    }
    layout_.label(names.goalCaption).show("STR_POPUP_TARGET_TYPE");
    if (goalType_ == 0) layout_.label("GoalTypeNum").show("STR_POPUP_GROUND_UNITS");
    if (goalType_ == 1) layout_.label("GoalTypeNum").show("STR_POPUP_AIR_UNITS");
    layout_.label(names.hurtCaption).show("STR_POPUP_DAMAGE_TYPE");
    static constexpr std::array<const char*, 5> kHurt{"STR_HINT_MONOMER_DAMAGE", "STR_HINT_RANGE_DAMAGE",
                                                      "STR_HINT_LINEAR_DAMAGE", "STR_HINT_AREA_DAMAGE",
                                                      "STR_HINT_SPLASH_DAMAGE"};
    if (hurtType_ >= 0 && hurtType_ < static_cast<int>(kHurt.size()))
        layout_.label("HurtTypeNum").show(kHurt[hurtType_]);
}

void EquipmentPropertyUI::initData() {
    // The design size is 960 x 640, and half of what the window has beyond it becomes the offset,
    // which centres the sheet.
    holdLayout(readLayout("wbk/ui/ui_itemPropertyUI.json"),
               {(engine::windowSize().width - 960) / 2, (engine::windowSize().height - 640) / 2});
}

void EquipmentPropertyUI::setPropertyText() {
    layout_.label("Title").showText(title_);
    writeProperties({{{{"AttackLabel", "AttackNumber"},
                       {"HpLabel", "HpNumber"},
                       {"ProtectLabel", "ProtectNumber"},
                       {"FunctionLabel", "FunctionNumber"},
                       {"AttackSpeed", "AttackSpeedNum"},
                       {"AttackType", "AttackTypeNum"},
                       {"MoveSpeed", "MoveSpeedNum"}}},
                     "GoalType",
                     "HurtType"});
}

// The tag is read here, so setButtonTag has to come before the button is set. A button that was
// switched off stays off, because this does not activate it.
void EquipmentPropertyUI::bind(const char* name, const char* title, Handler handler) const {
    const ButtonHandle button = layout_.button(name);
    button.show(title);
    button->setTag(buttonTag_);
    button.onTap(Sound::Selected, std::move(handler));
}

void EquipmentPropertyUI::setDressButton(Handler handler) {
    bind("DressButton", "STR_BUTTON_DRESS", std::move(handler));
}

void EquipmentPropertyUI::setIntensifyButton(Handler handler) {
    bind("IntensifyButton", "STR_BUTTON_STRENGTHENING", std::move(handler));
}

void EquipmentPropertyUI::setDismantleButton(Handler handler) {
    bind("DismantleButton", "STR_BUTTON_DISMANTLE", std::move(handler));
}

void EquipmentPropertyUI::setButtonUnvisible(Handler handler) {
    layout_.button("DressButton").setActive(false);
    layout_.button("DismantleButton").setActive(false);
    bind("IntensifyButton", "STR_BUTTON_STRENGTHENING", std::move(handler));
}

bool ItemPropertyUI::init() {
    listenForTouches(0, engine::Swallow::Yes);
    return true;
}

void ItemPropertyUI::initData(engine::Vec2 point) {
    layout_ = readLayout("wbk/ui/ui_equipPropertyUI.json");
    addGroup(*this, layout_, {point.x + 444, point.y - 500});
}

// A change of 0 counts as a gain: it reads "0" in green with the upward arrow. A loss carries its
// own minus sign from the number, and a gain gets no plus sign.
void ItemPropertyUI::showChange(const char* number, const char* icon, int change) const {
    const LabelHandle label = layout_.label(number);
    label.showText(std::to_string(change));
    label->setColor(change < 0 ? kLoss : kGain);
    layout_.image(icon)->loadTexture(change < 0 ? "wbk/ui/common/ui_icon_arrow_down.png"
                                                : "wbk/ui/common/ui_icon_arrow_up.png");
}

void ItemPropertyUI::setPropertyText() {
    const Layout panel = layout_.image("ImageView_22");
    panel.label("Title").showText(title_);
    panel.label("AttackLabel").show("STR_POPUP_ATTACK");
    panel.label("AttackNumber").showText(std::to_string(attack_));
    showChange("AttackChange", "AttackChangeIcon", attackChange_);
    panel.label("HpLabel").show("STR_POPUP_LIFE");
    panel.label("HpNumber").showText(std::to_string(hp_));
    showChange("HpChange", "HpChangeIcon", hpChange_);
}

void ItemPropertyUI::setEnchantingProperty() {
    const ScrollHandle scroll = layout_.scroll("EnchantingScrollview");
    scroll->setDirection(engine::ScrollView::Direction::Horizontal);
    const float width = scroll->getInnerSize().width;
    constexpr int kRows = 4;
    for (int i = 0; i < kRows; ++i) {
        const Layout row = readLayout("wbk/ui/ui_enchantingItem.json");
        const engine::Size size = row->getContentSize();
        // The content height depends on the row's height, which is known once the first row is
        // loaded. It must be set before the rows are placed against it.
        if (i == 0) scroll->setInnerSize({width, (size.height + 2) * kRows});
        row->setAnchorPoint({0, 0});
        // Rows run downwards from the top, flush with the right edge. With rows 60 high the step
        // is 62 and the content 248, so the first row's bottom is at 188 and the fourth's at 2.
        row->setPosition(
            {width - size.width, (size.height + 2) * kRows - size.height - static_cast<float>(i) * (size.height + 2)});
        row.label("AttackLabel").show("STR_ENERGY_ATTACK");
        scroll->addChild(row);
    }
}

void ItemPropertyUI::setCloseButton() {
    layout_.button("DeleteButton").onTap(Sound::Close, [this] { removeFromParent(); });
}

// Unlike the equipment sheet's version, this switches the button on, so binding a button brings it
// back after one of the hiding methods.
void ItemPropertyUI::bind(const char* name, const char* title, Handler handler) const {
    const ButtonHandle button = layout_.button(name);
    button.setActive(true);
    button.show(title);
    button->setTag(buttonTag_);
    button.onTap(Sound::Selected, std::move(handler));
}

void ItemPropertyUI::setDressButton(Handler handler) {
    bind("DressButton", "STR_BUTTON_DRESS", std::move(handler));
}

void ItemPropertyUI::setIntensifyButton(Handler handler) {
    bind("IntensifyButton", "STR_BUTTON_STRENGTHENING", std::move(handler));
}

void ItemPropertyUI::setDismantleButton(Handler handler) {
    bind("DismantleButton", "STR_BUTTON_DISMANTLE", std::move(handler));
}

void ItemPropertyUI::setIntensifyButtonUnvisible() {
    layout_.button("IntensifyButton").setActive(false);
}

void ItemPropertyUI::setButtonUnvisible(Handler handler) {
    layout_.button("DressButton").setActive(false);
    layout_.button("DismantleButton").setActive(false);
    bind("IntensifyButton", "STR_BUTTON_DISMANTLE", std::move(handler));
}
