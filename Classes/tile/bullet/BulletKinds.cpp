/*
 * Chooses the bullet class for a data row, then lets each kind turn, show and land its picture in
 * its own way. The kinds do this by overriding moveEffect, playShootEffect and arrive, and hand
 * the cases that need nothing special back to Bullet. LineBullet has a second route as well:
 * startShoot swaps the per-frame update for a move action that ends in arrive and removeBullet.
 */
#include "tile/bullet/BulletKinds.h"

#include <cmath>

#include "data/game/GameData.h"
#include "engine/scene/Actions.h"
#include "util/GameMath.h"

using engine::Vec2;
namespace act = engine::act;

namespace {

/// How far a missile flies before it is clear of its launcher, in pixels along either axis.
constexpr float kLauncherClearance = 10;

float bearing(Vec2 from, Vec2 to) {
    return static_cast<float>(GameMath::PointPointToAngle(from, to));
}

/// The angle that turns `from` onto `to`, in radians, counter-clockwise positive, from -pi to pi.
float signedAngle(Vec2 from, Vec2 to) {
    // Cross product over dot product, so neither vector need be normalized. From (-1, 0) to (1, 1)
    // both are -1, which gives -135 degrees.
    return std::atan2(from.x * to.y - from.y * to.x, from.dot(to));
}

}  // namespace

Bullet* Bullet::create(TileNode& attacker, TileNode* target, uint32_t bulletId) {
    const BulletDataItem* row = GameData::shareInstance()->getBulletData(static_cast<int>(bulletId));
    // A missing row counts as Normal and unlisted types fall to the default, so an unknown id
    // still yields a bullet.
    switch (row ? static_cast<BulletType>(row->bulletType) : BulletType::Normal) {
        case BulletType::Line: return engine::make<LineBullet>(attacker, target, bulletId);
        case BulletType::Center: return engine::make<CenterBullet>(attacker, target, bulletId);
        case BulletType::Vertical: return engine::make<VerticalBullet>(attacker, target, bulletId);
        case BulletType::Arc: return engine::make<ArcBullet>(attacker, target, bulletId);
        case BulletType::Parabola: return engine::make<ParabolaBullet>(attacker, target, bulletId);
        default: return engine::make<NormalBullet>(attacker, target, bulletId);
    }
}

void NormalBullet::moveEffect(Vec2 next) {
    armature_->setRotation(bearing(startPoint_, targetPoint_));
    armature_->setPosition(next);
}

void VerticalBullet::moveEffect(Vec2 next) {
    armature_->setRotation(tumbleAngle());
    armature_->setPosition(next);
}

void ArcBullet::playShootEffect() {
    Bullet::playShootEffect();
    if (armature_) armature_->setVisible(false);
}

/// Turned by the signed angle from the left to its step, less a quarter turn: a step of (1, 1) turns it 135 degrees
/// clockwise, so that a picture drawn nose up points along (1, -1).
void ArcBullet::moveEffect(Vec2 next) {
    // The bullet must still stand at its previous position here, or the step would be zero.
    if (const Vec2 step = next - getPosition(); step.x != 0 && step.y != 0) {
        armature_->setRotation(engine::toDegrees(signedAngle(Vec2(-1, 0), step)) - 90);
        const Vec2 flown = armature_->getPosition() - startPoint_;
        // Either axis is enough: (11, 0) shows the missile, (8, 8) does not.
        if (std::abs(flown.x) > kLauncherClearance || std::abs(flown.y) > kLauncherClearance)
            armature_->setVisible(true);
    }
    armature_->setPosition(next);
}

void ParabolaBullet::arrive() {
    splashes() ? explode(targetPoint_, getIsSkillAtk()) : Bullet::arrive();
}

void LineBullet::playShootEffect() {
    if (!armature_) return;
    armature_->playByIndex(0, engine::Loop::Once);
    armatureWidth_ = armature_->getContentSize().width;
    moveEffect(startPoint_);
}

void LineBullet::moveEffect(Vec2) {
    // Art 100 pixels wide over a gap of 300 gets a scale of 3. The check avoids dividing by a
    // width not yet measured.
    if (armatureWidth_ > 0) armature_->setScaleX(startPoint_.distanceTo(targetPoint_) / armatureWidth_);
    armature_->setRotation(bearing(startPoint_, targetPoint_) - 90);
}

void LineBullet::arrive() {
    splashes() ? explode(targetPosition_, false) : Bullet::arrive();
}

void LineBullet::startShoot() {
    const Vec2 fullReach = (targetPoint_ - startPoint_).normalized() * (getAttackDistance() * kRangeUnit);
    moveWithPath(startPoint_, getPenetrate() != 0 ? startPoint_ + fullReach : targetPoint_);
}

void LineBullet::moveWithPath(Vec2 from, Vec2 to) {
    // With the update stopped, only the action moves the bullet. A path of 300 pixels at speed 150
    // takes 2 seconds.
    unscheduleUpdate();
    setPosition(from);
    runAction(act::sequence({act::moveTo(from.distanceTo(to) / getBaseSpeed(), to), act::call([this] {
                                 arrive();
                                 removeBullet();
                             })}));
}
