#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "tile/Observable.h"

namespace engine {
class Armature;
}

/// Something that can be shot at. Its death tells no observer: attackers poll `TileNode::getIsDie`.
class AbstractAttacked : public Observable {
public:
    /// A weapon's hit. The attacker may have left the map; `value` may carry `kCriticalHitFlag`.
    virtual void hurt(const std::string& /*attackerUID*/, uint32_t /*value*/) {}
    /// A skill's hit, which knows no defence, critical hit, reflection or healing.
    virtual void skillHurt(const std::string& /*attackerUID*/, uint32_t /*value*/) {}

    virtual engine::Rect getCollisionRect() const { return {}; }
    /// Where bullets aim, in the map world's space.
    virtual engine::Vec2 getAttackedPoint() const { return {}; }

    virtual void die() {}
    virtual void dieNotify() {}

    virtual void setHitEffect(const std::string& /*name*/) {}
    virtual engine::Armature* getHitEffectArmature() const { return nullptr; }
    virtual void setHitEffectVisible(bool /*visible*/) {}
};

/// Something that shoots.
class AbstractAttack : public Observer {
public:
    virtual void searchTarget() {}
    virtual void changeTarget() {}

    /// Appends the names of bones that bullets start from.
    virtual void setFirePointId(std::initializer_list<std::string_view> /*bones*/) {}
    /// Those bones in the map world's space.
    virtual std::vector<engine::Vec2> getFirePointList() const { return {}; }

    virtual void attack() {}
    virtual void attack(AbstractAttacked* /*target*/) {}
    /// Called at every tick of the shooter's bullet manager.
    virtual void runAttackAnimation() {}
    virtual uint32_t getAttackBulletId() const { return 0; }
};
