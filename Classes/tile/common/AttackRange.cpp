/*
 * Builds, scales and toggles the ring pictures that mark a building's range. initAttackRange runs
 * the steps in order: sprites, scales, position, then hiding. Both ranges must be set before it,
 * since they decide the sizes and whether there is an inner ring at all. The parent node keeps the
 * sprites alive and this object only holds them weakly, so the outer one is checked before use.
 */
#include "tile/common/AttackRange.h"

#include <cmath>
#include <numbers>

#include "core/GridMap.h"
#include "engine/core/Log.h"
#include "tile/building/Building.h"

using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr std::string_view kRingPicture = "wbk/map/buildingMap/DefArea.png";

}  // namespace

void AttackRange::initAttackRange(Building* building) {
    if (!engine::softAssert(building, "m_buildingDelegate must isn't null!")) return;
    addRangeSprite(building, kRingPicture, kRingPicture);
    const Size tile = building->getGridMap()->getTileSize();
    if (minSprite_) setRangeSpriteSize(minSprite_, getRangeScale(building->getSize(), tile, minRange_));
    setRangeSpriteSize(maxSprite_, getRangeScale(building->getSize(), tile, maxRange_));
    setRangeSpritePosition(building);
    setAttackRangeVisible(false);
}

void AttackRange::addRangeSprite(engine::Node* parent, std::string_view minPicture, std::string_view maxPicture) {
    // A second call keeps the existing sprites, but still adds an inner ring if a minimum range
    // has been set since.
    if (!maxSprite_) {
        maxSprite_ = Sprite::create(maxPicture);
        parent->addChild(maxSprite_);
    }
    if (minRange_ > 0 && !minSprite_) {
        minSprite_ = Sprite::create(minPicture);
        parent->addChild(minSprite_);
    }
}

void AttackRange::addRangeSprite(engine::Node* parent, Sprite* minSprite, Sprite* maxSprite) {
    if (!engine::softAssert(parent && maxSprite, "Parent and rangeSprite must is not null!")) return;
    minSprite_ = minSprite;
    maxSprite_ = maxSprite;
    parent->addChild(maxSprite);
    if (minRange_ > 0) parent->addChild(minSprite);
}

Vec2 AttackRange::getRangeScale(Size footprint, Size tile, int range) const {
    if (!engine::softAssert(maxSprite_, "m_rangeSprite must isn't null!")) return {};
    const auto reach = static_cast<float>(range);
    const float fromMiddle = footprint.width * 0.5f + reach;
    // A footprint 4 wide with range 10 gives 12 and 5, so the radius is 13. With tiles 100 wide
    // that makes about 919 pixels: the height of the ellipse, and half its width.
    const float radius = std::hypot(fromMiddle, reach * 0.5f);
    const float pixels = radius * tile.width * 0.5f * std::numbers::sqrt2_v<float>;
    // The outer picture is measured for both rings, which fits the inner one because
    // initAttackRange uses the same picture for both.
    const Size picture = maxSprite_->getContentSize();
    const Vec2 scale(2 * pixels / picture.width, pixels / picture.height);
    engine::log("range:%f totalSize:%f radius:%f scale:(%f,%f)\n", reach, fromMiddle, radius, scale.x, scale.y);
    return scale;
}

void AttackRange::setRangeSpriteSize(Sprite* sprite, Vec2 scale) const {
    if (!hasOuterRing() || !sprite) return;
    sprite->setScaleX(scale.x);
    sprite->setScaleY(scale.y);
}

void AttackRange::setRangeSpritePosition(const Building* building) {
    if (!building) return engine::log("Building delegate is null, set range spriet position error!");
    // A building 200 high puts both ring centres at (0, -100) in its own coordinates.
    const Vec2 middle(0, -building->getBounds().size.height / 2);
    if (minSprite_) minSprite_->setPosition(middle);
    if (maxSprite_) maxSprite_->setPosition(middle);
    engine::log("m_maxRangeSprite position:(%f, %f)", middle.x, middle.y);
}

void AttackRange::setAttackRangeVisible(bool visible) {
    if (!hasOuterRing()) return;
    if (minSprite_) minSprite_->setVisible(visible);
    maxSprite_->setVisible(visible);
}

bool AttackRange::hasOuterRing() const {
    return engine::softAssert(maxSprite_, "m_maxRangeSprite must isn't null!");
}
