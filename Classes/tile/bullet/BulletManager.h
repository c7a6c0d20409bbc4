#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

class AbstractAttacked;
class Bullet;
class TileNode;

/// A shooter's child node that repeats its attack on a timer and makes its bullets.
class BulletManager : public engine::Node {
public:
    static BulletManager* create(TileNode* shooter) { return engine::make<BulletManager>(shooter); }
    explicit BulletManager(TileNode* shooter) : shooter_(shooter) {}

    /// Calls the shooter's `runAttackAnimation` every `interval` seconds. Starting again keeps the running beat.
    void startShoot(AbstractAttacked* target, float interval, float delay = 0);
    void stopShoot();
    TileNode* getTarget() const;
    /// Aims the next bullets without starting the timer.
    void setTarget(AbstractAttacked* target);

    /// Fires one bullet at the target, and yields it; null when there is no bullet id. An id of 0 means the shooter's
    /// own. A `skillAttack` replaces the shooter's attack and hits as a skill. A buff is dropped where the bullet
    /// lands.
    /// Without a living target the bullet never reaches the map.
    Bullet* shootBullet(uint32_t bulletId = 0, uint32_t skillAttack = 0, int buffId = 0, int buffSp = 0,
                        float buffRange = 0);
    /// Takes a bullet of this shooter off the map.
    void removeBullet(Bullet* bullet);
    /// The flight kind of the last bullet; -1 when its id had no row.
    int getBulletType() const { return bulletType_; }

    /// Plays the sound of that shooter's weapon.
    static void playAttackEffectWithTileNode(const TileNode& shooter);

private:
    void addBullet();
    Bullet* createBullet(uint32_t bulletId);
    void putOnMap(Bullet& bullet) const;
    void addEffect(Bullet& bullet) const;
    void logDeadTarget(const Bullet& bullet) const;

    TileNode* shooter_;
    engine::Weak<TileNode> target_;
    int bulletType_ = -1;
};
