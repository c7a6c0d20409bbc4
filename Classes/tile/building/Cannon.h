#pragma once

#include <array>
#include <string>
#include <vector>

#include "tile/building/DefenseBuilding.h"

/// A turret that turns through sixteen directions and is switched between ground and air targets.
/// Direction 0 faces down the screen, and the numbers rise clockwise.
class Cannon : public DefenseBuilding {
public:
    using DefenseBuilding::attack;
    using DefenseBuilding::setAnimation;

    static constexpr int kDirections = 16;

    struct Facing {
        std::string movement;
        bool mirrored = false;
    };
    using Facings = std::array<Facing, kDirections>;
    /// The art holds half a turn; the other half is its mirror image. Directions beyond the names stay empty.
    static Facings fullTurn(const std::vector<std::string>& halfTurn);

    static Cannon* create() { return engine::make<Cannon>(); }
    Cannon() : DefenseBuilding(BuildingEum::CANNON) { setFirePointId({"FirePoint"}); }

    bool initProperty() override;
    void onExit() override;
    /// 0 aims at the ground, anything else at the air.
    void setAttackState(int state) override;
    void setAnimation(int direction) override;
    void attack() override;
    uint32_t getAttackBulletId() const override { return getCurBulletId(); }
    void setCurrentDirection(engine::Vec2 point) override;
    int getAttackDirection() const override { return targetDirection_; }

    /// The directions that the turret passes on its way to the target direction, that one included.
    std::vector<int> getAnimationIndexs() const;
    void showDeribsAnimation() { show({debrisName_}); }

protected:
    void excuteNormal() override { scheduleIdleAnimation(); }
    void updateLevel() override;
    void cancelUpgrade() override { scheduleIdleAnimation(); }
    void destroy() override;
    void showAttack() override { showAttackAnimation(); }

private:
    struct ModeFacings {
        Facings idle;
        Facings attack;
    };

    void initAnimationList();
    bool aimsAtAir() const { return record_.attackState != 0; }
    const ModeFacings& facings() const { return aimsAtAir() ? air_ : ground_; }
    void loadAmmunition();
    void show(const Facing& facing);
    void showAttackAnimation();
    void showDeathAnimation();

    void scheduleIdleAnimation();
    void stopScheduleAllAnimation();
    void ShowIdleAnimation();
    void startIdleAnimation();
    void roation();

    ModeFacings ground_;
    ModeFacings air_;
    std::string deathName_;
    std::string debrisName_;
    int direction_ = 0;
    int targetDirection_ = 0;
    bool rotateDown_ = false;
    std::vector<int> turn_;
    size_t turnStep_ = 0;
};
