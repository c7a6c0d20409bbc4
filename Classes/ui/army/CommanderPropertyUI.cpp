#include "ui/army/CommanderPropertyUI.h"

#include <array>
#include <string>
#include <tuple>

#include "engine/scene/Director.h"

bool CommanderPropertyUI::init() {
    listenForTouches(0, engine::Swallow::Yes);
    return true;
}

void CommanderPropertyUI::initData(engine::Vec2 point) {
    layout_ = readLayout("wbk/ui/ui_commanderPropertyUI.json");
    engine::ColorLayer* clear = engine::ColorLayer::create(engine::colors::clear);
    clear->setContentSize(engine::windowSize());
    engine::TouchGroup* group = engine::TouchGroup::create();
    group->setPosition({point.x + 130, point.y - 20});
    group->addChild(layout_);
    clear->addChild(group);
    addChild(clear);
    group_ = group;
}

bool CommanderPropertyUI::handleTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 at = group_ ? group_->getPosition() : engine::Vec2{};
    const engine::Rect box{{at.x, at.y + 10}, {420, 320}};
    if (!box.contains(touch.location)) removeFromParent();
    return true;
}

void CommanderPropertyUI::setPropertyText() {
    layout_.label("BaseLabel").show("STR_BASE_PROPERTY");
    layout_.label("SpecialLabel").show("STR_SPECIAL_PROPERTY");
    const std::array<std::tuple<const char*, const char*, const char*, int>, 7> lines{{
        {"AttackLabel", "STR_POPUP_ATK", "AttackNumber", attack_},
        {"HpLabel", "STR_POPUP_HP", "HpNumber", hp_},
        {"ProtectLabel", "STR_POPUP_FUNCTION", "ProtectNumber", protect_},
        {"FuntionLabel", "STR_HINT_ATTACK_TYPE", "FuntionNumber", function_},
        {"SpeedLabel", "STR_POPUP_ATTACK_SPEED", "SpeedNumber", attackSpeed_},
        {"DistanceLabel", "STR_POPUP_ATTACK_DISTANCE", "DistanceNumber", attackDistance_},
        {"MoveLabel", "STR_POPUP_MOVE_SPEED", "MoveNumber", moveSpeed_},
    }};
    for (const auto& [caption, id, number, value] : lines) {
        layout_.label(caption).show(id);
        layout_.label(number).showText(std::to_string(value));
    }
    layout_.label("GoalTypeLabel").show("STR_POPUP_TARGET_TYPE");
    if (goalType_ == 0) layout_.label("GoalTypeNum").show("STR_POPUP_GROUND_UNITS");
    if (goalType_ == 1) layout_.label("GoalTypeNum").show("STR_POPUP_AIR_UNITS");
    layout_.label("HurtTypeLabel").show("STR_POPUP_DAMAGE_TYPE");
    static constexpr std::array<const char*, 5> kHurt{"STR_HINT_MONOMER_DAMAGE", "STR_HINT_RANGE_DAMAGE",
                                                      "STR_HINT_LINEAR_DAMAGE", "STR_HINT_AREA_DAMAGE",
                                                      "STR_HINT_SPLASH_DAMAGE"};
    if (hurtType_ >= 0 && hurtType_ < static_cast<int>(kHurt.size()))
        layout_.label("HurtTypeNum").show(kHurt[hurtType_]);
}
