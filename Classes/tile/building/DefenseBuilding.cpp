/*
 * Drives the fight of a shooting building through its state: a periodic check finds an enemy and
 * sets Attack, attack() starts the bullet manager, and the frame events of the animation release
 * the bullets. The enemy is remembered by id and looked up anew at each use, so one that has died
 * or left the map is simply no longer found. init() has to come before initProperty(), which uses
 * the range object made there. The tile-based range tests at the end keep no state and do not
 * touch the current enemy.
 */
#include "tile/building/DefenseBuilding.h"

#include <algorithm>
#include <limits>

#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "engine/core/Log.h"
#include "main/MainScene.h"
#include "tile/bullet/BulletManager.h"
#include "tile/common/AttackRange.h"
#include "tile/unit/Soldier.h"
#include "tutorial/TutorialStep.h"
#include "util/GameMath.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kTargetCheckSeconds = 0.2f;

// Widens a rectangle on all four sides; a negative margin shrinks it. A 3x3 footprint at (10, 10)
// becomes 7x7 at (8, 8) with margin 2, and 1x1 at (11, 11) with margin -1.
Rect grown(const Rect& tiles, int margin) {
    const auto by = static_cast<float>(margin);
    return {tiles.minX() - by, tiles.minY() - by, tiles.size.width + 2 * by, tiles.size.height + 2 * by};
}

/// The tiles that a defence covers.
struct TileReach {
    TileReach(const DefenseBuilding& defence, int inset) {
        const Rect footprint(defence.getTilePoint(), defence.getSize());
        outer = grown(footprint, defence.getMaxAttackRange());
        // A minimum range makes the blind spot larger than the footprint, and the inset is then
        // ignored.
        inner = grown(footprint, defence.getMinAttackRange() == 0 ? -inset : defence.getMinAttackRange());
    }
    bool contains(Vec2 tile) const { return outer.contains(tile) && !inner.contains(tile); }

    Rect outer;
    Rect inner;
};

int actionOf(BuildingState state) {
    switch (state) {
        case BuildingState::Ruin: return BuildingAnimation::Debris;
        case BuildingState::Attack: return BuildingAnimation::Attack;
        case BuildingState::Destroyed: return BuildingAnimation::Death;
        default: return BuildingAnimation::Idle;
    }
}

}  // namespace

DefenseBuilding::~DefenseBuilding() {
    engine::log("Release DefenseBuilding!");
}

bool DefenseBuilding::init() {
    if (!StandardBuilding::init()) return false;
    // Other methods use both objects without a null test, so they are made before anything else
    // can run.
    attackRange_ = AttackRange::create();
    bulletManager_ = BulletManager::create(this);
    addChild(bulletManager_);
    return true;
}

bool DefenseBuilding::initProperty() {
    StandardBuilding::initProperty();
    setWeaponType(record_.weaponType);
    setBaseAttackRange(static_cast<float>(record_.maxAttackRange));
    // The bonus may be negative: 20 with -30 gives 0 here, where a cast of -10 to an unsigned
    // number would give a huge attack.
    const int attack = std::max(GameMath::addSaturated(record_.attack, record_.AtkAdd), 0);
    // Without power the attack is halved and rounded down, so 25 becomes 12.
    setBaseAttack(static_cast<uint32_t>(record_.energyState == EnergyState::Powered ? attack : attack / 2));
    attackRange_->setMinRange(record_.minAttackRange);
    attackRange_->setMaxRange(record_.maxAttackRange);
    attackRange_->initAttackRange(this);
    return true;
}

void DefenseBuilding::onEnter() {
    // Outside battle the check is never scheduled here, so the building does not start looking for
    // enemies on entering the scene.
    if (inBattle()) schedule(&DefenseBuilding::checkAttackStatus, kTargetCheckSeconds);
    StandardBuilding::onEnter();
}

void DefenseBuilding::onExit() {
    stopCheckingAttackStatus();
    StandardBuilding::onExit();
}

void DefenseBuilding::update(float dt) {
    if (!isInactive()) StandardBuilding::update(dt);
}

void DefenseBuilding::update(Observable* subject, void*) {
    // Subjects that cannot be attacked are ignored.
    if (auto* target = dynamic_cast<AbstractAttacked*>(subject)) attack(target);
}

void DefenseBuilding::addArmature(engine::Armature* armature, int z) {
    StandardBuilding::addArmature(armature, z);
    // Each armature added needs its own listener. After a change of art the building would
    // otherwise play its attack without firing.
    armature->setFrameListener([this](const std::string&) { onFrameEvent(); });
}

void DefenseBuilding::destroy() {
    StandardBuilding::destroy();
    bulletManager_->stopShoot();
}

void DefenseBuilding::Focus(bool flag) {
    // A dead building shows no range. Losing the focus with a false flag does not hide it either;
    // Unfocus does that.
    if (getIsDie()) return;
    StandardBuilding::Focus(flag);
    if (flag) selectedHandler();
}

void DefenseBuilding::Unfocus() {
    StandardBuilding::Unfocus();
    unselectedHandler();
}

void DefenseBuilding::showRange(bool visible) {
    // Up to the Created state the range is neither shown nor hidden.
    if (getState() > BuildingState::Created) attackRange_->setAttackRangeVisible(visible);
}

// Covers an empty id, an id that finds no object, and an enemy that has died; callers need only
// test for null.
TileNode* DefenseBuilding::getLivingEnemy() const {
    TileNode* enemy = enemyId_.empty() ? nullptr : mapRender_->getGameObject(enemyId_);
    return enemy && !enemy->getIsDie() ? enemy : nullptr;
}

bool DefenseBuilding::isInRange(TileNode& enemy) {
    return mapRender_->checkBuildingIsAttackRange(this, &enemy);
}

// An enemy that is alive and in range is kept, even if another has come nearer. Once it is lost,
// shooting stops before the search, so no bullets follow the old target.
void DefenseBuilding::checkAttackStatus(float) {
    if (getIsDie()) return;
    if (getState() == BuildingState::Attack && !enemyId_.empty()) {
        if (TileNode* enemy = getLivingEnemy(); enemy && isInRange(*enemy)) return;
        bulletManager_->stopShoot();
    }
    searchTarget();
}

void DefenseBuilding::searchTarget() {
    // Cleared first, so that an empty id after the call means nothing was found; the idle turn of
    // Cannon relies on this.
    enemyId_.clear();
    isAttacked_ = false;
    // Has to precede the search, which reads the range from the record.
    if (isTutorialInGroup(TutorialGroup::OpeningBattle)) setMaxAttackRange(static_cast<int>(getBaseAttackRange()));

    const TileNode* enemy = mapRender_->searchEnemy(this, getAttackRange());
    if (!enemy || enemy->getIsDie() || !enemy->isBound()) return setState(BuildingState::Normal);
    // Stored before the state changes, so that an attack begun by the change can look the enemy
    // up.
    enemyId_ = enemy->getObjectUID();
    engine::log("m_enemy object name:%s id:%s", enemy->getObjectName(), enemyId_);
    setState(BuildingState::Attack);
}

void DefenseBuilding::attack() {
    TileNode* enemy = getLivingEnemy();
    // An invisible enemy is not shot at, but its id is kept, so the attack can go on when it shows
    // itself.
    if (!enemy || enemy->getIsInvisible()) return;
    engine::log("DefenseBuilding AttackRate:%f", getAttackRate());
    // Aim first, so that the turret already faces the enemy when shooting starts.
    setCurrentDirection(enemy->getPosition());
    bulletManager_->startShoot(enemy, getAttackRate());
}

// Shoots at the given target without testing its range or visibility, and leaves enemyId_ as it
// is.
void DefenseBuilding::attack(AbstractAttacked* target) {
    if (!target) return;
    setCurrentDirection(target->getAttackedPoint());
    bulletManager_->startShoot(target, getAttackRate());
}

void DefenseBuilding::runAttackAnimation() {
    if (isInactive()) return;
    if (getState() == BuildingState::Attack) {
        // The last animation was cut short or has no frame event, so its bullet is still owed.
        if (getShotPending()) bulletManager_->shootBullet();
        // Marks a bullet as owed before the animation plays; onFrameEvent clears the mark when it
        // fires.
        setShotPending(true);
        if (TileNode* enemy = getLivingEnemy(); enemy && isInRange(*enemy) && !enemy->getIsInvisible()) {
            setCurrentDirection(enemy->getPosition());
            return showAttack();
        }
    }
    // Reached when the building is not attacking, or its enemy is dead, gone, out of range or
    // invisible.
    setState(BuildingState::Normal);
}

void DefenseBuilding::onFrameEvent() {
    // Events from idle or death animations must not fire a bullet.
    if (getState() != BuildingState::Attack) return;
    setShotPending(false);
    bulletManager_->shootBullet();
}

void DefenseBuilding::setFirePointId(std::initializer_list<std::string_view> bones) {
    // Adds to the list, so points from an earlier call remain.
    firePoints_.insert(firePoints_.end(), bones.begin(), bones.end());
}

void DefenseBuilding::setAnimation(int direction) {
    setAnimation(direction, actionOf(getState()));
}

void DefenseBuilding::setAnimation(int, int action) {
    if (record_.buildingId != 0) showAction(animationName(action));
}

bool DefenseBuilding::checkEnemyIsRange(const Soldier* soldier, int inset) const {
    return soldier && TileReach(*this, inset).contains(gridMap_->pixelToTile(soldier->getPosition()));
}

// Walks through the tiles of the outer rectangle row by row and returns the nearest attacking
// soldier, or null if there is none. A 3x3 footprint with a maximum range of 5 means 13 x 13 = 169
// tiles.
Soldier* DefenseBuilding::checkRangeEnemy(int inset) const {
    const TileReach reach(*this, inset);
    const Vec2 centre = getAttackedCheckPoint();
    Soldier* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int row = 0; row < static_cast<int>(reach.outer.size.height); ++row) {
        for (int column = 0; column < static_cast<int>(reach.outer.size.width); ++column) {
            const Vec2 tile = reach.outer.origin + Vec2(column, row);
            auto* soldier =
                reach.contains(tile) ? dynamic_cast<Soldier*>(mapRender_->findNodeWithTilePoint(tile)) : nullptr;
            if (!soldier || soldier->getCampType() != OBJECT_CAMP_ATTACKER) continue;
            // Measured to the soldier's own position, not to the tile where the scan met it.
            const float distance = centre.distanceTo(gridMap_->pixelToTile(soldier->getPosition()));
            // Strictly less, so at equal distance the soldier found first stays the choice.
            if (distance < nearestDistance) {
                nearest = soldier;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}
