#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/ObjectMessage.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Node.h"
#include "tile/CombatRoles.h"
#include "tile/ObjectTypes.h"

class GridMap;
class GridMapRender;
enum class BuildingEum : int32_t;
enum class PlayerEnum : int32_t;

/// Everything that lives on the map: a node that is target and attacker at once and carries a block of stats.
/// The map world finds it by its UID.
class TileNode : public engine::Node, public AbstractAttacked, public AbstractAttack, public ObjectMessage {
public:
    /// The UID of an object that the map world does not know yet.
    static constexpr std::string_view kUnboundUID = "objectUID";

    using engine::Node::update;
    using Observer::update;

    // The map.
    GridMapRender* getMapRender() const { return mapRender_; }
    GridMap* getGridMap() const { return gridMap_; }
    /// Stores the map world, which outlives its objects, and its map model.
    void setMapRender(GridMapRender* render);
    /// Registers the object with the map world under this UID.
    void bindUID(const std::string& uid);
    bool isBound() const { return objectUID_ != kUnboundUID; }

    /// Objects with a greater value are drawn first.
    virtual float getSortValue() const { return 0; }
    bool operator<(const TileNode* other) const { return getSortValue() < other->getSortValue(); }
    virtual engine::Vec2 getCenterPoint() const { return {}; }
    virtual engine::Vec2 getAttackedCheckPoint() const { return {}; }
    virtual engine::Rect getTouchRect() const { return {}; }
    virtual void removeFloor() {}

    // Armatures.
    engine::Armature* getArmature() const { return armature_; }
    engine::Armature* getbaseArmature() const { return baseArmature_; }
    /// Makes this the main armature and reads its sort and HP points.
    virtual void addArmature(engine::Armature* armature, int z);
    virtual void removeArmature();
    /// Adds the ground plate beneath the main armature.
    void addBaseArmature(engine::Armature* armature, int z);
    void removeBaseArmature();
    /// The present position of the bone of that name, in this node's space; zero without one.
    engine::Vec2 getSortPoint() const { return getBonePoint("SortPoint", this).value_or(engine::Vec2()); }
    engine::Vec2 getHPPoint() const { return getBonePoint("HPPoint", this).value_or(engine::Vec2()); }
    virtual void setAnimation(int /*index*/) {}
    virtual void runActionWithState(int /*state*/, int /*direction*/) {}

    // Loading in the background.
    /// The loader's word that every file of that description has arrived.
    virtual void asyncJsonCompleted(const std::string& /*description*/) {}
    bool getIsAsyncLoading() const { return asyncLoading_; }
    void setIsAsyncLoading(bool loading) { asyncLoading_ = loading; }
    bool getIsAsyncLoaded() const { return asyncLoaded_; }
    void setIsAsyncLoaded(bool loaded) { asyncLoaded_ = loaded; }
    bool isWaitingForArmature() const { return asyncLoading_ && !asyncLoaded_; }
    int getPendingLoads() const { return pendingLoads_; }
    void setPendingLoads(int count) { pendingLoads_ = count; }

    // The focus marker, which hides itself when it has played.
    virtual void Focus(bool flag);
    virtual void playFocus();
    virtual void Unfocus();

    // Damage. These only set the is-die flag; a subclass runs its own death afterwards.
    void hurt(const std::string& attackerUID, uint32_t value) override;
    void skillHurt(const std::string& attackerUID, uint32_t value) override;
    /// Weapon and armour types do not change the damage.
    static int getWeaponAndArmorHurt(int damage, int /*weaponType*/, int /*armorType*/) { return damage; }

    // What only commanders have.
    virtual float getReflectDamage() const { return 0; }
    virtual float getAddHpOnDamage() const { return 0; }
    virtual int getAddHpOnKill() const { return 0; }
    virtual int getEquipType() const { return 0; }

    // Identity.
    ObjectCampType getCampType() const { return camp_; }
    void setCampType(ObjectCampType camp) { camp_ = camp; }
    ObjectClassType getClassType() const { return class_; }
    void setClassType(ObjectClassType type) { class_ = type; }
    bool isBuilding() const { return class_ == OBJECT_CLASS_BUILDING; }
    bool isCommander() const { return class_ == OBJECT_CLASS_COMMANDER; }
    ObjectMotionMode getMotionMode() const { return motionMode_; }
    void setMotionMode(ObjectMotionMode mode) { motionMode_ = mode; }
    /// A `BuildingEum` for a building, a `PlayerEnum` for a unit.
    int getTypeEnum() const { return typeEnum_; }
    void setTypeEnum(int type) { typeEnum_ = type; }
    void setTypeEnum(BuildingEum kind) { typeEnum_ = static_cast<int>(kind); }
    void setTypeEnum(PlayerEnum kind) { typeEnum_ = static_cast<int>(kind); }
    bool isKind(BuildingEum kind) const { return isBuilding() && typeEnum_ == static_cast<int>(kind); }
    bool isKind(PlayerEnum kind) const { return !isBuilding() && typeEnum_ == static_cast<int>(kind); }
    const std::string& getObjectUID() const { return objectUID_; }
    void setObjectUID(std::string uid) { objectUID_ = std::move(uid); }
    const std::string& getObjectName() const { return objectName_; }
    void setObjectName(std::string name) { objectName_ = std::move(name); }
    /// The animation that the object wants to be playing.
    const std::string& getActionName() const { return actionName_; }
    void setActionName(std::string name) { actionName_ = std::move(name); }
    /// The footprint in tiles.
    engine::Size getSize() const { return size_; }
    virtual void setSize(engine::Size size) { size_ = size; }
    float getAttackRadius() const { return attackRadius_; }
    void setAttackRadius(float radius) { attackRadius_ = radius; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }

    // Condition. Buildings and units hide the plain state behind state machines of their own.
    ObjectMainState getMainState() const { return mainState_; }
    void setMainState(ObjectMainState state) { mainState_ = state; }
    int getState() const { return state_; }
    void setState(int state) { state_ = state; }
    bool getIsDie() const { return isDie_; }
    void setIsDie(bool dead) { isDie_ = dead; }
    /// A stopped object no longer acts.
    bool getStopEffect() const { return stopEffect_; }
    void setStopEffect(bool stopped) { stopEffect_ = stopped; }
    bool getIsInvisible() const { return isInvisible_; }
    void setIsInvisible(bool invisible) { isInvisible_ = invisible; }
    bool getIsLanding() const { return isLanding_; }
    void setIsLanding(bool landing) { isLanding_ = landing; }
    bool getCanFocus() const { return canFocus_; }
    void setCanFocus(bool can) { canFocus_ = can; }
    /// Set while an attack animation has not fired its bullet yet.
    bool getShotPending() const { return shotPending_; }
    void setShotPending(bool pending) { shotPending_ = pending; }

    // Hit points. The attached ones are a shield, which is used up first.
    int getBaseHp() const { return baseHp_; }
    void setBaseHp(int hp) { baseHp_ = hp; }
    int getAttachHp() const { return attachHp_; }
    void setAttachHp(int hp) { attachHp_ = hp; }
    int GetHp() const { return baseHp_ + attachHp_; }
    int getMaxHp() const { return maxHp_; }
    void setMaxHp(int hp) { maxHp_ = hp; }

    // Attack. Attached attack, speed and attack speed are bonuses, as fractions of the base value.
    uint32_t getBaseAttack() const { return baseAttack_; }
    void setBaseAttack(uint32_t attack) { baseAttack_ = attack; }
    float getAttachAttack() const { return attachAttack_; }
    void setAttachAttack(float bonus) { attachAttack_ = bonus; }
    uint32_t GetAttack() const;
    /// Seconds between attacks.
    float getBaseAttackSpeed() const { return baseAttackSpeed_; }
    void setBaseAttackSpeed(float seconds) { baseAttackSpeed_ = seconds; }
    float getAttachAttackSpeed() const { return attachAttackSpeed_; }
    void setAttachAttackSpeed(float bonus) { attachAttackSpeed_ = bonus; }
    float GetAttackSpeed() const { return baseAttackSpeed_ / (attachAttackSpeed_ + 1); }
    float getBaseAttackRange() const { return baseAttackRange_; }
    void setBaseAttackRange(float range) { baseAttackRange_ = range; }
    AttackType getCurAttackType() const { return attackType_; }
    void setCurAttackType(AttackType type) { attackType_ = type; }
    /// Takes the server's "0", "1" or "0;1"; any other text changes nothing.
    void setAttackType(std::string_view text);
    int getWeaponType() const { return weaponType_; }
    void setWeaponType(int type) { weaponType_ = type; }
    uint32_t getCurBulletId() const { return curBulletId_; }
    void setCurBulletId(uint32_t id) { curBulletId_ = id; }
    /// Skill power.
    int getBaseSp() const { return baseSp_; }
    void setBaseSp(int sp) { baseSp_ = sp; }
    float getFatalProbability() const { return fatalProbability_; }
    void setFatalProbability(float chance) { fatalProbability_ = chance; }
    float getFatalDamage() const { return fatalDamage_; }
    void setFatalDamage(float factor) { fatalDamage_ = factor; }
    float getAddDamage() const { return addDamage_; }
    void setAddDamage(float fraction) { addDamage_ = fraction; }
    /// The fraction of the target's hit points that every hit takes on top.
    float getReduceHp() const { return reduceHp_; }
    void setReduceHp(float fraction) { reduceHp_ = fraction; }

    // Defence.
    int getBaseDefense() const { return baseDefense_; }
    void setBaseDefense(int defense) { baseDefense_ = defense; }
    int getAttachDefense() const { return attachDefense_; }
    void setAttachDefense(int defense) { attachDefense_ = defense; }
    /// The attached defence counts for commanders only.
    virtual int GetDefense() const { return baseDefense_; }
    int getArmorType() const { return armorType_; }
    void setArmorType(int type) { armorType_ = type; }
    float getReduceDamage() const { return reduceDamage_; }
    void setReduceDamage(float fraction) { reduceDamage_ = fraction; }

    // Speed, in pixels a second.
    float getBaseSpeed() const { return baseSpeed_; }
    void setBaseSpeed(float speed) { baseSpeed_ = speed; }
    float getAttachSpeed() const { return attachSpeed_; }
    void setAttachSpeed(float bonus) { attachSpeed_ = bonus; }
    float GetSpeed() const { return (attachSpeed_ + 1) * baseSpeed_; }

protected:
    static constexpr int kDefaultArmorType = 4;

    /// The object of that UID on this map, or null.
    TileNode* findObject(const std::string& uid) const;

    /// A bone of the main armature in the space of `space`, or of the window when that is null.
    std::optional<engine::Vec2> getBonePoint(std::string_view bone, const engine::Node* space) const;
    /// A bone in the map world's space; the object's position when there is none.
    engine::Vec2 getBoneInMap(std::string_view bone) const;
    /// Those bones in the map world's space, less any that lie on (0, 0).
    std::vector<engine::Vec2> getBonesInMap(const std::vector<std::string>& bones) const;

    /// Draws whether a commander's hit is critical, and raises `value` if so. Nobody else hits critically.
    static bool rollCriticalHit(const TileNode* attacker, uint32_t& value);
    /// What is left of a hit after the attacker's bonuses and the own reduction. The attacker may be null.
    int applyDamageModifiers(const TileNode* attacker, int damage) const;

    /// Shows the focus marker, if there is one, and plays that movement.
    void showFocus(std::string_view movement, engine::Loop loop = engine::Loop::Once);

    GridMapRender* mapRender_ = nullptr;
    GridMap* gridMap_ = nullptr;
    engine::Armature* armature_ = nullptr;
    engine::Armature* baseArmature_ = nullptr;
    engine::Armature* focusArmature_ = nullptr;
    /// The bones as they stood when the armature was added.
    engine::Vec2 sortPoint_;
    engine::Vec2 hpPoint_;

private:
    void absorb(int damage);
    void reflectDamage(TileNode& attacker, int damage);
    void healOnHit(int damage, bool killed);
    void showFlyingNumber(const std::string& text, bool critical, float scale);
    void showHit(uint32_t value, int damage);
    static void flyingStringFinished(engine::Node* node);
    void onFocusMovementEvent(engine::MovementEvent event);

    ObjectCampType camp_ = OBJECT_CAMP_NONE;
    ObjectClassType class_ = OBJECT_CLASS_NONE;
    ObjectMotionMode motionMode_ = MOTION_MODE_GROUND;
    int typeEnum_ = 0;
    std::string objectUID_{kUnboundUID};
    std::string objectName_ = "Name";
    std::string actionName_;
    engine::Size size_;
    float attackRadius_ = 0;
    ObjectMainState mainState_ = ObjectMainState::None;
    int state_ = 0;
    int level_ = 1;

    int baseHp_ = 0;
    int attachHp_ = 0;
    int maxHp_ = 0;
    uint32_t baseAttack_ = 0;
    float attachAttack_ = 0;
    float baseAttackSpeed_ = 0;
    float attachAttackSpeed_ = 0;
    float baseAttackRange_ = 0;
    AttackType attackType_ = AttackType::None;
    int weaponType_ = 0;
    uint32_t curBulletId_ = 0;
    int baseSp_ = 0;
    float fatalProbability_ = 0;
    float fatalDamage_ = 1.5f;
    float addDamage_ = 0;
    float reduceHp_ = 0;
    int baseDefense_ = 0;
    int attachDefense_ = 0;
    int armorType_ = kDefaultArmorType;
    float reduceDamage_ = 0;
    float baseSpeed_ = 0;
    float attachSpeed_ = 0;

    int pendingLoads_ = 0;
    bool isDie_ = false;
    bool stopEffect_ = false;
    bool isInvisible_ = false;
    bool isLanding_ = false;
    bool canFocus_ = false;
    bool shotPending_ = false;
    bool asyncLoading_ = false;
    bool asyncLoaded_ = false;
};
