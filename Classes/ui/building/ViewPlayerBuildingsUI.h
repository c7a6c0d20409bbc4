#pragma once

#include <string>
#include <string_view>

#include "ui/Layout.h"

class TileNode;

/// The bubble beside an object of a base that the player views or attacks: its name, level, hit points and attack,
/// and a commander's defence. The host owns one, places it by `getOffset` and shows or hides it.
class ViewPlayerBuildingsUI : public engine::Layer {
public:
    static ViewPlayerBuildingsUI* create() { return engine::make<ViewPlayerBuildingsUI>(); }
    bool init() override;

    // The figures as last shown; `setItem` and `setCommanderItem` set them and show them.
    int getLevelNum() const { return levelNum_; }
    void setLevelNum(int level) { levelNum_ = level; }
    const std::string& getBuildingName() const { return buildingName_; }
    void setBuildingName(std::string name) { buildingName_ = std::move(name); }
    int getCurrentHp() const { return currentHp_; }
    void setCurrentHp(int hp) { currentHp_ = hp; }
    int getCurrentAttack() const { return currentAttack_; }
    void setCurrentAttack(int attack) { currentAttack_ = attack; }
    int getCurrentDefense() const { return currentDefense_; }
    void setCurrentDefense(int defense) { currentDefense_ = defense; }

    /// A building or a troop; an empty text id reads "Name".
    void setItem(TileNode* node, int level, std::string_view nameTextId, int hp, int attack);
    void setCommanderItem(TileNode* node, std::string_view nameTextId, int hp, int attack, int defense);
    /// Added to the object's centre, it gives the bubble's place.
    engine::Vec2 getOffset() const;
    void setUIVisible(bool visible);

private:
    void initData();
    void showAttack(int attack);
    void remember(TileNode* node, std::string_view nameTextId);

    Layout layout_;
    engine::Weak<TileNode> object_;
    int levelNum_ = 0;
    std::string buildingName_;
    int currentHp_ = 0;
    int currentAttack_ = 0;
    int currentDefense_ = 0;
    engine::Vec2 levelLabelAt_;
    engine::Vec2 levelNumAt_;
};
