#pragma once

#include "tile/bullet/Bullet.h"

/// Flies straight, pointing from its start to its target.
class NormalBullet : public Bullet {
public:
    using Bullet::Bullet;

protected:
    void moveEffect(engine::Vec2 next) override;
};

/// Flies straight, pointing the way that it moves.
class CenterBullet : public Bullet {
public:
    using Bullet::Bullet;
};

/// Flies straight and tumbles.
class VerticalBullet : public Bullet {
public:
    using Bullet::Bullet;

protected:
    void moveEffect(engine::Vec2 next) override;
};

/// A missile on a flat arc. It shows only once it has left the launcher.
class ArcBullet : public Bullet {
public:
    using Bullet::Bullet;
    void playShootEffect() override;

protected:
    float lift() const override { return 0.2f; }
    void moveEffect(engine::Vec2 next) override;
};

/// A shell that is lobbed. With a blast radius it comes down where it was aimed, whatever its target does.
class ParabolaBullet : public VerticalBullet {
public:
    using VerticalBullet::VerticalBullet;

protected:
    float lift() const override { return 0.707f; }
    bool followsTarget() const override { return !splashes(); }
    void arrive() override;
};

/// A beam that stays at the fire point and is stretched to the target.
class LineBullet : public Bullet {
public:
    using Bullet::Bullet;
    void playShootEffect() override;

    /// Of the beam's art, unstretched.
    float getArmatureWidth() const { return armatureWidth_; }
    void setArmatureWidth(float width) { armatureWidth_ = width; }

    /// Flies by move actions instead: to the target or, when penetrating, the whole attack distance along that line.
    void startShoot();
    void moveWithPath(engine::Vec2 from, engine::Vec2 to);

protected:
    void moveEffect(engine::Vec2 next) override;
    void arrive() override;

private:
    float armatureWidth_ = 0;
};
