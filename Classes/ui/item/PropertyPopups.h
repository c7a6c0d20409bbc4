#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/Layout.h"

/// A sheet of the nine fixed combat values of a piece or of the commander, in a layout of its own. It takes every
/// touch, and one outside its box removes it.
class PropertySheet : public engine::Layer {
public:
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
    int getMoveSpeed() const { return moveSpeed_; }
    void setMoveSpeed(int value) { moveSpeed_ = value; }
    int getAttackDistance() const { return attackDistance_; }
    void setAttackDistance(int value) { attackDistance_ = value; }
    /// 0 ground units, 1 air units.
    int getGoalType() const { return goalType_; }
    void setGoalType(int value) { goalType_ = value; }
    /// 0 to 4: single target, range, line, area, splash.
    int getHurtType() const { return hurtType_; }
    void setHurtType(int value) { hurtType_ = value; }

protected:
    /// The caption and number labels of a line, in the order attack, life, protection, function, attack speed,
    /// attack distance, move speed; then the captions of the target and damage types.
    struct LineNames {
        std::array<std::pair<const char*, const char*>, 7> lines;
        const char* goalCaption;
        const char* hurtCaption;
    };

    /// The box that keeps the sheet open, from the touch group's position.
    explicit PropertySheet(engine::Rect keepOpen) : keepOpen_(keepOpen) {}

    /// Holds the layout in a touch group at `at`, on a clear layer as large as the window.
    void holdLayout(Layout layout, engine::Vec2 at);
    /// Writes every caption and value; a target or damage type out of range leaves its label as laid out.
    void writeProperties(const LineNames& names) const;

    Layout layout_;

private:
    engine::Rect keepOpen_;
    engine::Node* group_ = nullptr;
    int attack_ = 0;
    int hp_ = 0;
    int protect_ = 0;
    int function_ = 0;
    int attackSpeed_ = 0;
    int moveSpeed_ = 0;
    int attackDistance_ = 0;
    int goalType_ = 0;
    int hurtType_ = 0;
};

/// A full sheet of an equipment piece's fixed combat properties, with equip, intensify and dismantle buttons. No
/// screen opens it: the item cards serve the item screens.
class EquipmentPropertyUI : public PropertySheet {
public:
    using Handler = std::function<void()>;

    static EquipmentPropertyUI* create() { return engine::make<EquipmentPropertyUI>(); }
    EquipmentPropertyUI() : PropertySheet({{-20, -40}, {564, 355}}) {}

    const std::string& getTitleName() const { return title_; }
    void setTitleName(std::string title) { title_ = std::move(title); }
    int getButtonTag() const { return buttonTag_; }
    void setButtonTag(int tag) { buttonTag_ = tag; }

    void initData();
    void setPropertyText();
    void setDressButton(Handler handler);
    void setIntensifyButton(Handler handler);
    void setDismantleButton(Handler handler);
    void setButtonUnvisible(Handler handler);

private:
    void bind(const char* name, const char* title, Handler handler) const;

    std::string title_;
    int buttonTag_ = 0;
};

/// A short sheet of attack and life with their changes. No screen opens it; only its close button removes it.
class ItemPropertyUI : public engine::Layer {
public:
    using Handler = std::function<void()>;

    static ItemPropertyUI* create() { return engine::make<ItemPropertyUI>(); }
    bool init() override;

    const std::string& getTitleName() const { return title_; }
    void setTitleName(std::string title) { title_ = std::move(title); }
    int getAttackNum() const { return attack_; }
    void setAttackNum(int value) { attack_ = value; }
    int getAttackChange() const { return attackChange_; }
    void setAttackChange(int value) { attackChange_ = value; }
    int getHpNum() const { return hp_; }
    void setHpNum(int value) { hp_ = value; }
    int getHpChange() const { return hpChange_; }
    void setHpChange(int value) { hpChange_ = value; }
    int getButtonTag() const { return buttonTag_; }
    void setButtonTag(int tag) { buttonTag_ = tag; }

    void initData(engine::Vec2 point);
    void setPropertyText();
    void setEnchantingProperty();
    void setCloseButton();
    void setDressButton(Handler handler);
    void setIntensifyButton(Handler handler);
    void setDismantleButton(Handler handler);
    void setIntensifyButtonUnvisible();
    void setButtonUnvisible(Handler handler);

private:
    void bind(const char* name, const char* title, Handler handler) const;
    void showChange(const char* number, const char* icon, int change) const;

    Layout layout_;
    std::string title_;
    int attack_ = 0;
    int attackChange_ = 0;
    int hp_ = 0;
    int hpChange_ = 0;
    int buttonTag_ = 0;
};
