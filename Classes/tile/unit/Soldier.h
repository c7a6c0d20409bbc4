#pragma once

#include <optional>

#include "data/record/TroopRecords.h"
#include "data/table/AnimationData.h"
#include "tile/unit/Player.h"

class BulletManager;

/// The fighting unit: it finds an enemy, walks up to it and fires a bullet at each shot frame of its attack animation.
/// It only acts by itself while its main state is `Fighting` or `Skill`.
class Soldier : public Player {
public:
    static Soldier* create(GridMapRender* render) { return engine::make<Soldier>(render); }
    explicit Soldier(GridMapRender* render);
    ~Soldier() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    using Player::update;
    void update(float dt) override;
    /// The target has news: the soldier looks for another.
    void update(Observable* subject, void* data) override;

    /// Research and the owner's properties raise the values, so add the unit to its side first.
    bool initData(const TroopInfo* record = nullptr) override;
    const TroopInfo& getTroopInfo() const { return troop_; }

    // Animation.
    using Player::addArmature;
    using Player::setAnimation;
    void addArmature(engine::Armature* armature, int z) override;
    void asyncJsonCompleted(const std::string& description) override;
    void setAnimation(Facing facing) override { setAnimation(facing, getState()); }
    void setAnimation(Facing facing, UnitState state) override;

    // Targets.
    void searchTarget() override;
    /// The same, but the soldier stands when it finds none.
    void changeTarget() override;
    /// Checks five times a second that the target is still alive and in reach.
    virtual void checkAttackStatus();
    /// Takes up a target on the player's order.
    void focusFire(const TileNode& target);
    const std::string& getEnemyID() const { return enemyId_; }
    void setEnemyID(std::string uid) { enemyId_ = std::move(uid); }
    /// The target, dead or alive; null when there is none.
    TileNode* getEnemy() const;

    // Where to stand to attack, as a tile; (0, 0) for no particular one.
    engine::Vec2 getAttackStandPointOne(const TileNode* target) const;
    engine::Vec2 getAttackBuildingStandPointOne(const TileNode* target) const;
    engine::Vec2 getAttackPlayerStandPointOne(const TileNode* target) const;
    /// A second choice, which no target has.
    engine::Vec2 getAttackStandPointTwo(const TileNode* target) const;
    engine::Vec2 getAttackBuildingStandPointTwo(const TileNode*) const { return {}; }
    engine::Vec2 getAttackPlayerStandPointTwo(const TileNode*) const { return {}; }
    /// Goes straight to a point without looking for targets on the way. False for the own tile or a blocked one.
    bool forceMoveToTargetPoint(engine::Vec2 point);

    // Shooting.
    void attack() override;
    void attack(AbstractAttacked* target) override;
    /// Decides what follows an attack animation: the next one, a step aside, or another target.
    void runAttackAnimation1();
    void setFirePointId(std::initializer_list<std::string_view> bones) override;
    std::vector<engine::Vec2> getFirePointList() const override { return getBonesInMap(firePoints_); }
    uint32_t getAttackBulletId() const override { return getCurBulletId(); }
    uint32_t getAttackRange() const { return static_cast<uint32_t>(getBaseAttackRange()); }
    Facing getAttackDirection() const { return getCurrentDirection(); }
    BulletManager* getBulletManager() const { return bulletManager_; }

    void hurt(const std::string& attackerUID, uint32_t value) override;
    void skillHurt(const std::string& attackerUID, uint32_t value) override;

    int getViewRange() const { return viewRange_; }
    void setViewRange(int range) { viewRange_ = range; }
    bool getIsAutoAI() const { return isAutoAI_; }
    void setIsAutoAI(bool automatic) { isAutoAI_ = automatic; }
    /// Whether it was hit since its last search for a target.
    bool getIsAttacked() const { return isAttacked_; }
    void setIsAttacked(bool attacked) { isAttacked_ = attacked; }

    // Helping a comrade against its enemy.
    void requestAssist();
    void responseAssist(Soldier* comrade);
    void assistAttack();
    void finishAssistAttack();
    Soldier* getAssistedPlayer() const { return assisted_; }
    void setAssistedPlayer(Soldier* comrade) { assisted_ = comrade; }

    // The tiles round a target.
    /// -1, 0 or 1 on each axis: whether the soldier is before, alongside or after the target's footprint.
    engine::Vec2 getLocationDirection(const TileNode* target) const;
    /// The tiles that touch the footprint on the soldier's side.
    std::vector<engine::Vec2> getObjectSideTilePointes(const TileNode* target) const;
    /// One of the tiles that is not blocked; (0, 0) when all are.
    engine::Vec2 getRandomUnmarkHitPoint(std::vector<engine::Vec2> tiles) const;
    engine::Vec2 getObjectSideRandomTilePoint(const TileNode* target) const;
    /// A free tile on the soldier's side of the target, or else the usual stand point.
    engine::Vec2 caculateAttackStandPoint(const TileNode* target) const;

protected:
    void excuteDefault() override;
    bool updateDefault(float dt) override;
    void getMovePathPointList() override;
    void moveFinish() override;
    /// Any frame event of the armature is a shot.
    virtual void onFrameEvent();
    virtual void onMovementEvent(engine::MovementEvent event);

    /// The animation table's entry for a state; no name for a state without one.
    static DirectionAction findAnimation(UnitState state, Facing facing, int tableId, AllAnimationType type);
    static std::string getAnimationName(UnitState state, Facing facing, int tableId, AllAnimationType type);
    static bool getAnimationFlipY(UnitState state, Facing facing, int tableId, AllAnimationType type);
    /// The animation table numbers the directions differently.
    static SoldierDirection toTableDirection(Facing facing);
    void runAnimation(UnitState state, const std::string& name, bool flip);

    /// Whether it is dead or stopped.
    bool cannotAct() const { return getIsDie() || getStopEffect(); }
    /// Whether the main state is `Fighting` or `Assisting`.
    bool isInCombat() const;
    static bool isAttackable(const TileNode* target);
    bool isInAttackRange(const TileNode* target) const;
    /// Forgets the target ahead of a search.
    void dropTarget();
    /// Makes that the target, and attacks it or sets out for it.
    void engage(const TileNode& target);
    /// The stand point in pixels, or the target's position when there is none.
    engine::Vec2 getApproachPoint(const TileNode& target) const;
    /// Where the walk to the current target should lead; nothing without a target or outside combat.
    std::optional<engine::Vec2> getWalkTarget() const;
    /// Gives the hit-point bar the present hit points as its total.
    void resetHpBar(int hp);

    BulletManager* bulletManager_ = nullptr;
    /// Set for a walk during which the soldier looks for no target.
    bool forcedMove_ = false;

private:
    /// Null for a unit of no side, and when the nearest enemy cannot be named.
    TileNode* findEnemy(int defenderRange) const;
    /// True when the order has been carried out or given up.
    bool settleFocusOrder();
    bool canStandAt(engine::Vec2 point) const;
    void stepOutOfCrowd(const TileNode& enemy);
    int reduceByDefense(int damage) const;
    void applyResearch();
    void applyOwnerProperties();

    TroopInfo troop_;
    std::vector<std::string> firePoints_;
    std::string enemyId_;
    engine::Weak<Soldier> assisted_;
    int viewRange_ = 0;
    bool hasFocusOrder_ = false;
    bool isAutoAI_ = true;
    bool isAttacked_ = false;
};
