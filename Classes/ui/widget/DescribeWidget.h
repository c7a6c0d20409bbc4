#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Layout.h"

/// The small card beside something that the player tapped. The order of use is `create`, `initItemData`, the setters,
/// and one of the panels, which gives the card its size; then place its lower left corner and add it. It keeps inside
/// the window, and the next touch anywhere removes it and reaches nothing else.
class DescribeWidget : public engine::Layer {
public:
    enum class Resource { Crystal = 1, Gas = 2, Energy = 3, Population = 4 };
    /// What a research improves, as the server numbers it.
    enum SkillKind { kAttackSkill = 1, kLifeSkill = 2 };

    static DescribeWidget* create() { return engine::make<DescribeWidget>(); }
    bool init() override;
    void onEnter() override;
    bool handleTouchBegan(const engine::Touch& touch) override;

    void initItemData();
    /// For an owner that has more to do than to let its `Weak` expire.
    void setRemoveCallback(std::function<void()> callback) { removed_ = std::move(callback); }
    /// Removes the card and tells its owner.
    void removeCallback();

    // All texts are finished texts.
    void setTypeLabel(std::string caption) { typeLabel_ = std::move(caption); }
    void settypeNumber(std::string name) { typeNumber_ = std::move(name); }
    void setDescribeLabel(std::string description) { describeLabel_ = std::move(description); }
    void setImagePath(std::string path) { imagePath_ = std::move(path); }
    void setTitle(std::string title) { title_ = std::move(title); }
    int getHaveNumber() const { return haveNumber_; }
    void setHaveNumber(int count) { haveNumber_ = count; }
    void setNeedLevel(int level) { needLevel_ = level; }
    void setCurrentLevel(int level) { currentLevel_ = level; }
    void setCurrentNumber(int bonus) { currentNumber_ = bonus; }
    void setNextNumber(int bonus) { nextNumber_ = bonus; }
    void setmaxNumber(int bonus) { maxNumber_ = bonus; }

    /// A weapon or an armour: the type label, the type's name and the description.
    void setDescribePanel();
    /// Turns that panel into a smaller one with the description alone.
    void setUnvisible();
    /// A research material: its picture, title, description and how many the player has.
    void setSciencePanel();
    /// A research that is locked, under way, or at its top level.
    void setLackLevelPanel();
    void setCurrentLevelPanel(int kind);
    void setMaxPanel(int kind);
    /// The player's level and experience.
    void addDecribe();
    void addResourceDescribe(Resource kind);
    void addBuildingDescribe(std::string_view textId);

    /// Darkens the window behind the card while it is open. For a card that must cover part of a row of texts: the
    /// player reads the rest as set aside, rather than as texts that the card slices.
    void shadeWindow();

private:
    /// Shows an image of the layout as the card.
    ImageHandle showCard(std::string_view name);
    /// Adds a bare card whose children count from its lower left corner.
    engine::Node* addCard(std::string_view picture);
    /// Lays a sliced picture under a card's labels with one margin all round, and keeps it as what the card shows.
    void fitPlate(engine::Node& card, std::string_view picture);
    static float inkWidth(const engine::Label& label);
    void keepInWindow();
    void placeShade();

    Layout layout_;
    engine::ColorLayer* shade_ = nullptr;
    /// What a fitted card shows, in the widget's space; the whole content size otherwise.
    std::optional<engine::Rect> plate_;
    std::function<void()> removed_;
    std::string typeLabel_;
    std::string typeNumber_;
    std::string describeLabel_;
    std::string imagePath_;
    std::string title_;
    int haveNumber_ = 0;
    int needLevel_ = 0;
    int currentLevel_ = 0;
    int currentNumber_ = 0;
    int nextNumber_ = 0;
    int maxNumber_ = 0;
};
