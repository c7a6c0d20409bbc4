#pragma once

#include "ui/Layout.h"

/// The commander's base and special properties on one sheet beside a point. No screen opens it: the commander
/// screen's Detail tab lists the totals. A touch outside its box removes it.
class CommanderPropertyUI : public engine::Layer {
public:
    static CommanderPropertyUI* create() { return engine::make<CommanderPropertyUI>(); }
    bool init() override;
    bool handleTouchBegan(const engine::Touch& touch) override;

    int getAttackNum() const { return attack_; }
    void setAttackNum(int value) { attack_ = value; }
    int getHpNum() const { return hp_; }
    void setHpNum(int value) { hp_ = value; }
    int getProtectNum() const { return protect_; }
    void setProtectNum(int value) { protect_ = value; }
    int getFunctionNum() const { return function_; }
    void setFunctionNum(int value) { function_ = value; }
    int getAttackSpeed() const { return attackSpeed_; }
    void setAttackSpeed(int value) { attackSpeed_ = value; }
    int getAttackDistance() const { return attackDistance_; }
    void setAttackDistance(int value) { attackDistance_ = value; }
    int getMoveSpeed() const { return moveSpeed_; }
    void setMoveSpeed(int value) { moveSpeed_ = value; }
    int getGoalType() const { return goalType_; }
    void setGoalType(int value) { goalType_ = value; }
    int getHurtType() const { return hurtType_; }
    void setHurtType(int value) { hurtType_ = value; }

    /// Places the sheet beside `point`, in window space.
    void initData(engine::Vec2 point);
    void setPropertyText();

private:
    Layout layout_;
    engine::Node* group_ = nullptr;
    int attack_ = 0;
    int hp_ = 0;
    int protect_ = 0;
    int function_ = 0;
    int attackSpeed_ = 0;
    int attackDistance_ = 0;
    int moveSpeed_ = 0;
    int goalType_ = 0;
    int hurtType_ = 0;
};
