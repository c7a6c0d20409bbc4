#pragma once

#include <string_view>

#include "tile/building/DefenseBuilding.h"

/// Fires from one of four slits, and can hold a garrison.
class Bunker : public DefenseBuilding {
public:
    using DefenseBuilding::setAnimation;
    using DefenseBuilding::update;

    static Bunker* create() { return engine::make<Bunker>(); }
    Bunker() : DefenseBuilding(BuildingEum::BUNKER) { setFirePointId({"FirePoint"}); }

    void setCurrentDirection(engine::Vec2 point) override;
    int getAttackDirection() const override { return direction_; }
    void setAnimation(int direction, int action) override;
    void update(Observable* subject, void* data) override;
    void addCreateUI() override;

protected:
    void showAttack() override { setAnimation(getAttackDirection()); }

private:
    int direction_ = 1;
};

/// Shoots at aircraft only.
class AirDefenseMissile : public DefenseBuilding {
public:
    static AirDefenseMissile* create() { return engine::make<AirDefenseMissile>(); }
    AirDefenseMissile() : DefenseBuilding(BuildingEum::AIR_DEFENSE_MISSILE) {
        setFirePointId({"FirePoint1", "FirePoint2"});
    }

    uint32_t getAttackBulletId() const override { return static_cast<uint32_t>(record_.skyBulletIndex); }
    void runAttackAnimation() override;
};

/// The mortar. It keeps its enemy from shot to shot, without the range checks in between.
class DestructionHugeCannon : public DefenseBuilding {
public:
    static DestructionHugeCannon* create() { return engine::make<DestructionHugeCannon>(); }
    DestructionHugeCannon() : DefenseBuilding(BuildingEum::DESTRUCTION_HUGE_CANNON) { setFirePointId({"FirePoint"}); }

    void checkAttackStatus(float dt) override;
    /// Takes "min;max" or the maximum alone; a text without a number changes nothing.
    void setAttackRange(const std::string& text);
};

/// The one defence that falls silent without power, where the others only hit half as hard.
class ElectromagneticGun : public DefenseBuilding {
public:
    using DefenseBuilding::attack;
    using DefenseBuilding::update;

    static ElectromagneticGun* create() { return engine::make<ElectromagneticGun>(); }
    ElectromagneticGun() : DefenseBuilding(BuildingEum::ELECTRO_MAGNETIC_GUN) { setFirePointId({"FirePoint"}); }

    void checkAttackStatus(float dt) override;
    void attack() override;
    void runAttackAnimation() override;
    void setCurrentDirection(engine::Vec2 point) override;
    int getCurrentDirection() const override { return direction_; }
    void update(Observable* subject, void* data) override;

private:
    int direction_ = 1;
};
