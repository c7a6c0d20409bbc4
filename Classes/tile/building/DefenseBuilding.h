#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tile/building/StandardBuilding.h"

class AttackRange;
class BulletManager;
class Soldier;

/// A building that shoots. In battle it looks for an enemy five times a second, keeps it while it is in range, and
/// fires one bullet at every frame event of its attack animation. In the home base it only shows its range.
class DefenseBuilding : public StandardBuilding {
public:
    using Building::addArmature;
    using TileNode::update;

    ~DefenseBuilding() override;
    bool init() override;
    bool initProperty() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    /// Turns on the object that sent word.
    void update(Observable* subject, void* data) override;
    void addArmature(engine::Armature* armature, int z) override;
    void Focus(bool flag) override;
    void Unfocus() override;
    void selectedHandler() override { showRange(true); }
    void movedHandler() override { showRange(true); }
    void unselectedHandler() override { showRange(false); }

    // Targeting.
    virtual void checkAttackStatus(float dt);
    /// Ends the periodic check, and with it the search for enemies.
    void stopCheckingAttackStatus() { unschedule(&DefenseBuilding::checkAttackStatus); }
    void searchTarget() override;
    void changeTarget() override { searchTarget(); }
    void attack() override;
    void attack(AbstractAttacked* target) override;
    void runAttackAnimation() override;
    bool isContinueAttack() const { return true; }
    /// Range tests on tile rectangles. Without a minimum range the footprint, less `inset`, is the blind spot.
    bool checkEnemyIsRange(const Soldier* soldier, int inset) const;
    Soldier* checkRangeEnemy(int inset) const;

    // Shooting.
    void setFirePointId(std::initializer_list<std::string_view> bones) override;
    std::vector<engine::Vec2> getFirePointList() const override { return getBonesInMap(firePoints_); }
    uint32_t getAttackBulletId() const override { return static_cast<uint32_t>(record_.groundBulletIndex); }
    BulletManager* getBulletManager() const { return bulletManager_; }
    /// Turns towards a point of the map world.
    virtual void setCurrentDirection(engine::Vec2 /*point*/) {}
    virtual int getCurrentDirection() const { return 1; }
    virtual int getAttackDirection() const { return 0; }
    /// Plays the animation of the present state. Unlike other buildings, a defence takes a direction here.
    void setAnimation(int direction) override;
    /// Plays a `BuildingAnimation`.
    virtual void setAnimation(int direction, int action);

    // Ranges count in range units and live in the record.
    int getMinAttackRange() const { return record_.minAttackRange; }
    void setMinAttackRange(int range) { record_.minAttackRange = range; }
    int getMaxAttackRange() const { return record_.maxAttackRange; }
    void setMaxAttackRange(int range) { record_.maxAttackRange = range; }
    int getAttackRange() const { return getMaxAttackRange(); }
    int getAttack() const { return record_.attack; }
    /// Seconds between shots.
    float getAttackRate() const { return record_.attackSpeed; }
    const std::string& getEnemyID() const { return enemyId_; }
    void setEnemyID(std::string uid) { enemyId_ = std::move(uid); }
    bool getIsAttacked() const { return isAttacked_; }
    void setIsAttacked(bool attacked) { isAttacked_ = attacked; }
    uint32_t getCurAttack() const { return curAttack_; }
    void setCurAttack(uint32_t attack) { curAttack_ = attack; }

    /// What the building's panels last heard from the server. None of it affects a fight.
    struct MenuFigures {
        uint32_t attack = 0;
        uint32_t attackNext = 0;
        uint32_t attackMax = 0;
        float attackSpeed = 0;
        std::string attackRange;
        uint32_t damageType = 0;
        std::string attackType;
        float helpFriend = 0;
    };
    MenuFigures& getMenuFigures() { return menuFigures_; }

protected:
    using StandardBuilding::StandardBuilding;

    void destroy() override;
    /// Shows one shot at the enemy; its frame event fires the bullet.
    virtual void showAttack() { setAnimation(getCurrentDirection()); }
    bool isInactive() const { return getStopEffect() || getIsDie(); }

    BulletManager* bulletManager_ = nullptr;

private:
    void onFrameEvent();
    /// The enemy when it is on the map and alive.
    TileNode* getLivingEnemy() const;
    bool isInRange(TileNode& enemy);
    void showRange(bool visible);

    engine::Ref<AttackRange> attackRange_;
    std::vector<std::string> firePoints_;
    std::string enemyId_;
    MenuFigures menuFigures_;
    uint32_t curAttack_ = 0;
    bool isAttacked_ = false;
};
