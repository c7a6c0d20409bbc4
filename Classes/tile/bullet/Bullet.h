#pragma once

#include <cstdint>
#include <string>

#include "data/table/BulletData.h"
#include "tile/TileNode.h"

namespace engine {
class Sprite;
}

/// How a bullet flies: the bullet table's `bulletType`.
enum class BulletType : int { Normal = 0, Line = 1, Center = 2, Vertical = 3, Arc = 4, Parabola = 5 };

/// A projectile. It flies from its shooter's first fire point to its target in a time fixed at launch, follows the
/// target while that lives, and hits on arrival. Shooter and target may both leave the map meanwhile.
///
/// Its armature is the flying effect, which is a child of the map world and not of the bullet.
class Bullet : public TileNode {
public:
    /// What a bullet leaves where it lands.
    struct Buff {
        int id = 0;  ///< 0 for none
        int sp = 0;
        float range = 0;
    };

    /// The bullet of that row of the table, of the flight kind that the row asks for. The target may be null.
    static Bullet* create(TileNode& attacker, TileNode* target, uint32_t bulletId);
    Bullet(TileNode& attacker, TileNode* target, uint32_t bulletId);
    bool init() override;

    void onEnter() override;
    void onExit() override;
    using TileNode::update;
    void update(float dt) override;
    float getSortValue() const override { return getPositionY() + sortPoint_.y; }
    engine::Rect getCollisionRect() const override;

    void addSprite(std::string_view file);
    engine::Sprite* getSprite() const { return sprite_; }
    /// Replaces the flying effect.
    void addEffectArmature(engine::Node* render, engine::Armature* armature, int z);
    engine::Armature* getEffectArmature() const { return armature_; }
    void setEffectPosition(engine::Vec2 point);
    virtual void playShootEffect();
    void removeArmature() override;
    /// Takes the bullet and its effect off the map.
    void removeBullet();

    // The row of the table. Without one, the names are empty and the numbers 0.
    int getId() const { return row_.id; }
    int getBulletType() const { return row_.bulletType; }
    const std::string& getEffectName() const { return row_.animationIndex; }
    const std::string& getHitEffectName() const { return row_.effectIndex; }
    int getPenetrate() const { return row_.penetrate; }
    float getAttackDistance() const { return row_.range; }
    float getOffsetRange() const { return row_.shiftingRange; }
    float getBlastRadius() const { return row_.blastRadius; }
    int getConnectionAttack() const { return row_.connectionAttack; }
    static float getMaxDistance() { return 2800; }

    // The flight.
    engine::Vec2 getStartPoint() const { return startPoint_; }
    engine::Vec2 getTargetPoint() const { return targetPoint_; }
    TileNode* getAttacker() const { return attacker_; }
    TileNode* getAttackedPlayer() const { return target_; }
    const std::string& getAttackerUID() const { return attackerUID_; }
    float getNeedTime() const { return needTime_; }
    float getPastTime() const { return pastTime_; }
    float getZSpeed() const { return zSpeed_; }
    float getAccel() const { return accel_; }

    // The hit. Its damage is the bullet's base attack.
    bool getIsSkillAtk() const { return isSkill_; }
    void setIsSkillAtk(bool skill) { isSkill_ = skill; }
    const Buff& getBuff() const { return buff_; }
    void setBuff(Buff buff) { buff_ = buff; }

    /// A soldier's splash and chain damage by its troop record; 0 for any other attacker.
    float getBlastDamageValue(const AbstractAttack* attacker) const;
    float getConnectionAttackDamage(const AbstractAttack* attacker) const;
    /// The target's attacked point, scattered by up to the row's shifting range.
    engine::Vec2 getShiftingAttackPoint(const AbstractAttacked& target) const;
    /// The zero rectangle for a bullet that does not scatter.
    engine::Rect getBlastRadiusRect(const AbstractAttacked& target) const;

protected:
    /// The upward speed at launch, as a fraction of the flying speed.
    virtual float lift() const { return 0; }
    virtual bool followsTarget() const { return true; }
    /// Turns the effect, which exists, and takes it to the bullet's next point.
    virtual void moveEffect(engine::Vec2 next);
    virtual void arrive();

    bool splashes() const;
    /// Hits every enemy within the blast radius of `centre`, in place of the target alone.
    void explode(engine::Vec2 centre, bool asSkill);
    /// From 45 to 145 degrees over the flight, or the other way round when flying to the left.
    float tumbleAngle() const;

    engine::Vec2 startPoint_;
    engine::Vec2 targetPoint_;
    /// Where the target stood when it was last seen.
    engine::Vec2 targetPosition_;

private:
    void loadingBulletData(uint32_t bulletId);
    void initTraceBullet();
    void trackTarget();
    engine::Vec2 pointOnPath() const;
    void hitTarget(TileNode& target, uint32_t damage, bool asSkill) const;

    BulletDataItem row_;
    engine::Weak<TileNode> attacker_;
    engine::Weak<TileNode> target_;
    /// Launched at a target. A target freed in flight still leaves the bullet to finish its flight to the last point.
    bool aimed_ = false;
    std::string attackerUID_;
    float needTime_ = 0;
    float pastTime_ = 0;
    float zSpeed_ = 0;
    float accel_ = 0;
    bool isSkill_ = false;
    Buff buff_;
    engine::Sprite* sprite_ = nullptr;
};
