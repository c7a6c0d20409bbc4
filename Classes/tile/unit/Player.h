#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tile/TileNode.h"

class HPUI;
struct TroopInfo;

/// What a unit is doing. Workers give the numbers from 8 on meanings of their own.
enum class UnitState {
    Unset = -1,
    Stand = 1,
    FindPath = 3,
    FollowPath = 4,
    Moving = 5,
    Arrived = 6,
    Dead = 7,
    Attack = 8,
    SearchTarget = 9,
    ChangeTarget = 10,
    Skill = 11,
    Assist = 12,
};

/// Where a unit looks, as seen on the screen.
enum class Facing { None = 0, DownLeft = 1, Left = 2, UpLeft = 3, DownRight = 4, Right = 5, UpRight = 6 };

/// The base of everything that walks or flies: a state machine, movement along path points at a constant speed, a
/// facing, the hit effect and death.
class Player : public TileNode {
public:
    using MoveFinishCallback = std::function<void(Player*)>;

    static constexpr int kArmatureDepth = 1;

    static Player* create(GridMapRender* render) { return engine::make<Player>(render); }
    explicit Player(GridMapRender* render) { setMapRender(render); }

    void onEnter() override;
    void onExit() override;
    using TileNode::update;
    void update(float dt) override;

    /// Takes the unit's values from a troop record, or without one from the template of its type.
    virtual bool initData(const TroopInfo* /*record*/ = nullptr) { return true; }
    /// The troop template's id, and the troop type.
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    const std::string& getUUID() const { return uuid_; }
    void setUUID(std::string uuid) { uuid_ = std::move(uuid); }

    UnitState getState() const { return unitState_; }
    UnitState getPreviousState() const { return previousState_; }
    /// Runs the state's entry action, also when it is the current one. A dead unit stays dead.
    void setState(UnitState state);
    virtual void stand() { setAnimation(facing_); }

    // Walking.
    /// Walks round the buildings to a point. False, and the unit stands, when that is its own tile or out of reach.
    virtual bool moveToTargetPoint(engine::Vec2 point);
    /// To walk a route of one's own: clear, add the points, the unit's position first, and enter `FollowPath`.
    void clearPathPoint();
    void manualaddPathPoint(engine::Vec2 point);
    const std::vector<engine::Vec2>& getPathPoints() const { return pathPoints_; }
    /// Called at the end of every walk from now on, but not for one that could not start.
    void addMoveFinishCallback(MoveFinishCallback callback) { moveFinished_ = std::move(callback); }
    bool getIsFinishSearchPath() const { return isFinishSearchPath_; }
    void setIsFinishSearchPath(bool finished) { isFinishSearchPath_ = finished; }
    engine::Vec2 getVelocity() const { return velocity_; }
    /// The bearing is in degrees, clockwise from straight up.
    void setVelocity(float speed, float bearing);

    Facing getCurrentDirection() const { return facing_; }
    /// Turns towards a point.
    void setCurrentDirection(engine::Vec2 point);

    // Animation.
    using TileNode::addArmature;
    void addArmature(std::string_view name, int z);
    /// Swaps the armature, when there is one, for that of another troop template.
    void addNewArmature(int templateId, int level);
    void setAnimation(int direction) final { setAnimation(static_cast<Facing>(direction)); }
    /// Plays the animation of the current state, or of the given one.
    virtual void setAnimation(Facing /*facing*/) {}
    virtual void setAnimation(Facing /*facing*/, UnitState /*state*/) {}
    void playFocus() override { showFocus("ui_halo_character_01"); }

    // The unit as a map object and a target.
    float getSortValue() const override;
    engine::Vec2 getCenterPoint() const override { return getPosition(); }
    engine::Vec2 getAttackedCheckPoint() const override { return getTile(); }
    engine::Vec2 getAttackedPoint() const override { return getBoneInMap("AttackPoint"); }
    engine::Rect getTouchRect() const override;
    engine::Rect getCollisionRect() const override;

    /// A hit on a dead unit does nothing.
    void hurt(const std::string& attackerUID, uint32_t value) override;
    void die() override;
    void dieNotify() override;
    /// Shows the hit-point bar for a while, and lets a unit without hit points die.
    void upDateHpUi();
    HPUI* getHpUI() const { return hpBar_; }
    /// Makes the map object of that UID an observer of this unit.
    void AddHpObserver(const std::string& uid);

    void setHitEffect(const std::string& name) override;
    engine::Armature* getHitEffectArmature() const override { return hitEffect_; }
    void setHitEffectVisible(bool visible) override;

protected:
    /// The entry action of the states from `Attack` on.
    virtual void excuteDefault() {}
    /// Runs first in every frame; true ends the frame's work.
    virtual bool updateDefault(float /*dt*/) { return false; }
    /// The entry action of `FindPath`: decides where to go and starts the walk.
    virtual void getMovePathPointList() { isFinishSearchPath_ = true; }
    /// The entry action of `Moving`.
    virtual void move() {}
    /// The entry action of `Arrived`.
    virtual void moveFinish();

    engine::Vec2 getTile() const;
    /// Starts along these points, of which the first is the unit's position.
    void followPath(std::vector<engine::Vec2> points);
    /// Empties the route at the start of a search for a new one.
    void beginPathSearch();
    void notifyMoveFinished();
    /// Mirrors the armature, or takes the mirror off.
    void setMirrored(bool mirrored);

    /// A worker sets these directly, to change neither its animation nor its errand.
    UnitState unitState_ = UnitState::Unset;
    Facing facing_ = Facing::DownLeft;
    /// Only soldiers have one.
    HPUI* hpBar_ = nullptr;

private:
    void setCurPathPoint();
    void moveWithDt(float dt);

    int id_ = 0;
    int type_ = 0;
    std::string uuid_;
    UnitState previousState_ = UnitState::Unset;

    std::vector<engine::Vec2> pathPoints_;
    /// The point to walk to next; the first is where the walk began.
    size_t pathIndex_ = 1;
    bool isFinishSearchPath_ = false;
    float segmentSeconds_ = 0;
    float walkedSeconds_ = 0;
    engine::Vec2 velocity_;
    MoveFinishCallback moveFinished_;

    engine::Armature* hitEffect_ = nullptr;
};
