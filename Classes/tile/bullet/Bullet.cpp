/*
 * Flies a projectile from its shooter to its target and deals the damage on arrival. init fixes
 * the start point, loads the table row and derives the flight time. Each update then either lands
 * the bullet or moves it one step along a path recomputed from the elapsed time. Subclasses shape
 * the flight through lift, followsTarget and moveEffect, and the landing through arrive. Shooter
 * and target are weak references, so what the hit needs from the shooter is copied at launch.
 */
#include "tile/bullet/Bullet.h"

#include <limits>

#include "controller/buff/BuffManager.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "tile/unit/Soldier.h"
#include "util/Chance.h"
#include "util/GameMath.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

// Stays in force when the table has no row for the bullet, so the flight time is still divided by
// a speed above zero.
constexpr float kDefaultSpeed = 200;
/// Radii in the table count only above this.
constexpr float kNoRadius = std::numeric_limits<float>::epsilon();

// Gives 0 for a null attacker as well, because the cast of a null pointer is null.
float troopAttackOf(const AbstractAttack* attacker) {
    const auto* soldier = dynamic_cast<const Soldier*>(attacker);
    return soldier ? static_cast<float>(soldier->getTroopInfo().attack) : 0;
}

}  // namespace

Bullet::Bullet(TileNode& attacker, TileNode* target, uint32_t bulletId)
    : attacker_(&attacker), target_(target), attackerUID_(attacker.getObjectUID()) {
    setMapRender(attacker.getMapRender());
    setCampType(attacker.getCampType());
    setCurAttackType(attacker.getCurAttackType());
    setCurBulletId(bulletId);
    setBaseSpeed(kDefaultSpeed);
}

bool Bullet::init() {
    const std::vector<Vec2> firePoints = attacker_->getFirePointList();
    startPoint_ = firePoints.empty() ? attacker_->getPosition() : firePoints.front();
    setPosition(startPoint_);
    aimed_ = target_;
    if (target_) {
        targetPoint_ = target_->getAttackedPoint();
        targetPosition_ = target_->getPosition();
    }
    // Needs both end points, as the flight time comes from their distance. It also calls the
    // virtual lift, which in the constructor would not reach a subclass's version.
    initTraceBullet();
    return true;
}

void Bullet::loadingBulletData(uint32_t bulletId) {
    const BulletDataItem* row = GameData::shareInstance()->getBulletData(static_cast<int>(bulletId));
    if (!engine::softAssert(row, "Bullet data must isn't null!")) return;
    row_ = *row;
    setBaseSpeed(static_cast<float>(row_.bulletSpeed));
}

// Chooses the acceleration that brings the height back to zero on arrival. A distance of 400 at
// speed 200 takes 2 seconds; a lift of 0.5 then gives an upward speed of 100 and an acceleration
// of -100. The time is not recomputed when the target moves, so the bullet in effect speeds up or
// slows down.
void Bullet::initTraceBullet() {
    loadingBulletData(getCurBulletId());
    needTime_ = startPoint_.distanceTo(targetPoint_) / getBaseSpeed();
    zSpeed_ = getBaseSpeed() * lift();
    accel_ = needTime_ > 0 ? -2 * zSpeed_ / needTime_ : 0;
}

void Bullet::onEnter() {
    scheduleUpdate();
    TileNode::onEnter();
}

void Bullet::onExit() {
    unscheduleUpdate();
    TileNode::onExit();
}

void Bullet::update(float dt) {
    if (target_) targetPosition_ = target_->getPosition();
    // Tested before any movement, so a bullet with no distance to cover lands at once, and
    // pointOnPath is reached only with a flight time above zero.
    if (pastTime_ >= needTime_) {
        arrive();
        return removeBullet();
    }
    // Without a target, or without its flying effect, a bullet waits where it is.
    if (!aimed_ || !armature_) return;
    trackTarget();
    const Vec2 next = pointOnPath();
    if (armature_) moveEffect(next);
    setPosition(next);
    // Counted after the move, so a step shows the time before dt. The bullet lands in a later
    // update, from the last point shown, which can be short of the target point.
    pastTime_ += dt;
}

// Once the target is dead or gone, the last target point stays and the bullet flies on to it.
void Bullet::trackTarget() {
    if (!target_ || target_->getIsDie()) {
        engine::log("enemy is die");
        engine::log("m_targetPoint:(%f, %f)", targetPoint_.x, targetPoint_.y);
    } else if (followsTarget()) {
        targetPoint_ = target_->getAttackedPoint();
    }
}

// A straight line between the end points plus the height of the arc. In the example at
// initTraceBullet, the height is 50 after 1 second and 0 after 2. A target that moves bends the
// whole line, since the start point stays fixed.
Vec2 Bullet::pointOnPath() const {
    const float height = (2 * zSpeed_ + pastTime_ * accel_) * 0.5f * pastTime_;
    return startPoint_ + (targetPoint_ - startPoint_) * (pastTime_ / needTime_) + Vec2(0, height);
}

void Bullet::moveEffect(Vec2 next) {
    // The angle runs from the bullet's old position to the next, so update must call setPosition
    // after this.
    armature_->setRotation(static_cast<float>(GameMath::PointPointToAngle(getPosition(), next)));
    armature_->setPosition(next);
}

// Halfway the angle is 95, or -95 to the left. A target straight above or below counts as left.
float Bullet::tumbleAngle() const {
    const float angle = 45 + 100 * pastTime_ / needTime_;
    return targetPoint_.x > startPoint_.x ? angle : -angle;
}

void Bullet::arrive() {
    // The hit may take the target off the map.
    TileNode* target = target_;
    if (target) hitTarget(*target, getBaseAttack(), isSkill_);
    // The buff is laid at the bullet's own position, whether or not there is still a target.
    if (buff_.id != 0) {
        BuffManager::shareInstance()->AddBuffToPosition(buff_.id, static_cast<float>(buff_.sp), getPosition(),
                                                        buff_.range, enemyCampOf(getCampType()));
    }
    if (!target || getHitEffectName().empty()) return;
    target->setHitEffect(getHitEffectName());
    target->setHitEffectVisible(true);
}

// Passes the shooter's id and not a pointer, so a hit still counts for a shooter that has left the
// map.
void Bullet::hitTarget(TileNode& target, uint32_t damage, bool asSkill) const {
    asSkill ? target.skillHurt(attackerUID_, damage) : target.hurt(attackerUID_, damage);
}

bool Bullet::splashes() const {
    return row_.blastRadius > kNoRadius;
}

// A base attack of 50 with a blastDamage of 0.75 gives 37, the fraction being cut off; a skill
// deals the full 50. The radius is cut to a whole number too, so 2.5 searches within 2.
void Bullet::explode(Vec2 centre, bool asSkill) {
    const auto splashDamage = static_cast<uint32_t>(static_cast<float>(getBaseAttack()) * row_.blastDamage);
    for (TileNode* victim : mapRender_->searchEnemyArrayWithPoint(enemyCampOf(getCampType()), getCurAttackType(),
                                                                  centre, static_cast<int>(row_.blastRadius))) {
        hitTarget(*victim, asSkill ? getBaseAttack() : splashDamage, asSkill);
    }
    if (!getHitEffectName().empty()) {
        mapRender_->AddEffectAndAddOnRender(
            PlayerFactory::shareInstance()->createBulletHitEffectArmature(getHitEffectName()), 0, EffectLayer::Sky,
            {std::trunc(centre.x), std::trunc(centre.y)});
    }
    GlobalUtils::playEffect(Sound::ArtilleryBoom);
}

void Bullet::removeBullet() {
    if (getCampType() == OBJECT_CAMP_ATTACKER) mapRender_->removeAttackerBullet(this);
    if (getCampType() == OBJECT_CAMP_DEFENDER) mapRender_->removeDefenderBullet(this);
    // The effect hangs on the map world, so it would not go away together with the bullet.
    removeArmature();
}

void Bullet::addSprite(std::string_view file) {
    sprite_ = engine::Sprite::create(file);
    addChild(sprite_);
}

engine::Rect Bullet::getCollisionRect() const {
    return sprite_ ? sprite_->getBoundingBox() : engine::Rect();
}

// A null argument leaves the present effect in place.
void Bullet::addEffectArmature(Node* render, engine::Armature* armature, int z) {
    if (!render || !armature) return;
    removeArmature();
    armature_ = armature;
    render->addChild(armature, z);
}

void Bullet::removeArmature() {
    // The member is cleared before the removal, so no pointer to a removed effect stays behind.
    if (armature_) std::exchange(armature_, nullptr)->removeFromParent();
}

void Bullet::setEffectPosition(Vec2 point) {
    if (armature_) armature_->setPosition(point);
}

void Bullet::playShootEffect() {
    if (armature_) armature_->playByIndex(0, engine::Loop::Forever);
}

float Bullet::getBlastDamageValue(const AbstractAttack* attacker) const {
    return troopAttackOf(attacker) * row_.blastDamage;
}

float Bullet::getConnectionAttackDamage(const AbstractAttack* attacker) const {
    return troopAttackOf(attacker) * row_.connectionAttackDamage;
}

// Each axis draws its own offset, so the points fill a square rather than a circle. With a range
// of 2, a fraction of 0.25 gives -1.
Vec2 Bullet::getShiftingAttackPoint(const AbstractAttacked& target) const {
    if (row_.shiftingRange <= kNoRadius) return target.getAttackedPoint();
    const auto scatter = [this] { return (2 * randomFraction() - 1) * row_.shiftingRange; };
    return gridMap_->tileToPixel(target.getAttackedPoint(), {scatter(), scatter()}, false);
}

// The square is centred on the target's tile: a blastRadius of 4 around tile (10, 10) starts at
// (8, 8) and is 4 tiles wide, so the radius serves as the full side here.
engine::Rect Bullet::getBlastRadiusRect(const AbstractAttacked& target) const {
    if (row_.shiftingRange <= kNoRadius) return {};
    const Vec2 corner = gridMap_->pixelToTile(target.getAttackedPoint()) - Vec2(row_.blastRadius, row_.blastRadius) / 2;
    return {gridMap_->tileToPixel(corner), gridMap_->getTileSize() * row_.blastRadius};
}
