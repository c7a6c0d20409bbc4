#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

class Building;

/// The rings on the ground that show a defence's minimum and maximum range. Their sprites are children of the building.
class AttackRange : public engine::Object {
public:
    static AttackRange* create() { return engine::make<AttackRange>(); }

    // In range units. Without a minimum there is no inner ring.
    int getMinRange() const { return minRange_; }
    void setMinRange(int range) { minRange_ = range; }
    int getMaxRange() const { return maxRange_; }
    void setMaxRange(int range) { maxRange_ = range; }

    /// Adds the rings to the building unless it has them, sizes and places them, and hides them.
    void initAttackRange(Building* building);
    void setAttackRangeVisible(bool visible);

    void addRangeSprite(engine::Node* parent, std::string_view minPicture, std::string_view maxPicture);
    void addRangeSprite(engine::Node* parent, engine::Sprite* minSprite, engine::Sprite* maxSprite);
    /// The scale that makes the picture an ellipse of that range around a footprint.
    engine::Vec2 getRangeScale(engine::Size footprint, engine::Size tile, int range) const;
    void setRangeSpriteSize(engine::Sprite* sprite, engine::Vec2 scale) const;
    void setRangeSpritePosition(const Building* building);

private:
    bool hasOuterRing() const;

    int minRange_ = 0;
    int maxRange_ = 0;
    engine::Weak<engine::Sprite> minSprite_;
    engine::Weak<engine::Sprite> maxSprite_;
};
