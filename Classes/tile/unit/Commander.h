#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/record/MechaRecords.h"
#include "tile/unit/PatrollingObject.h"
#include "tile/unit/Soldier.h"

class SkillBase;
struct ItemInfomation;

namespace engine {
class Label;
}

/// The hero unit: a soldier with energy (MP) that it earns by shooting, by being hit, by time and by the fall of
/// defenders, and spends on the skills of its mecha. The player orders it with `touchTileOrPoint` and aims its skills
/// with `touchSkillTarget`.
class Commander : public Soldier, public PatrollingObject {
public:
    static constexpr int kSkillSlots = 3;
    static constexpr int kDefaultMaxMp = 200;
    static constexpr int kDefenderViewRange = 10;

    static Commander* create(GridMapRender* render) { return engine::make<Commander>(render); }
    explicit Commander(GridMapRender* render);
    ~Commander() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    using Soldier::update;
    void update(float dt) override;
    bool initData(const TroopInfo* record = nullptr) override;
    /// Applies the mechas first, then every other item.
    void refreshEquip(const std::vector<std::shared_ptr<ItemInfomation>>& items);
    void AttachEquipProperties(const ItemInfomation& item);

    // Energy.
    float getBaseMp() const { return baseMp_; }
    /// Capped at the maximum; there is no lower bound.
    void setBaseMp(float mp) { baseMp_ = std::min(mp, static_cast<float>(maxMp_)); }
    void addBaseMp(float mp) { setBaseMp(baseMp_ + mp); }
    int getMaxMp() const { return maxMp_; }
    void setMaxMp(int mp) { maxMp_ = mp; }
    /// Once a second: the recovery of energy and hit points.
    void mpAndHpRecover(float dt);
    engine::Vec2 getCurHpPoint() const { return hpPoint_; }
    /// The gauge of the shield skill, under the HP bar; null until the first shield.
    HPUI* getShieldBar() const { return shieldBar_; }
    void setShieldBar(HPUI* bar) { shieldBar_ = bar; }

    // Orders.
    /// Walks to a point, or attacks or approaches an object.
    void touchTileOrPoint(TileNode* target, engine::Vec2 point);
    /// Aims the skill of a slot at an object or a point, and casts it once in range.
    void touchSkillTarget(TileNode* target, engine::Vec2 point, int slot);
    /// Casts the skill of a slot now; an empty slot or one without enough energy casts nothing.
    void createSkillFromIndex(int slot, TileNode* target, engine::Vec2 point);
    bool checkIsSkillRange() const;
    /// Whether a running skill keeps the commander standing.
    bool isHeldBySkill() const;

    // The mecha's skills.
    /// Null for an empty slot or one out of range.
    const MechaSkill* getSkillSlot(int slot) const;
    void setSkillSlot(int slot, std::optional<MechaSkill> skill);
    /// Makes the skill of an id; null for an id without one.
    static std::unique_ptr<SkillBase> createSkillFromId(int id);
    const std::vector<std::unique_ptr<SkillBase>>& getRunningSkills() const { return skills_; }
    void addSkillRange(int slot);
    void removeSkillRange();
    void showSkillTouchTip(int kind);
    void hideSkillTip();
    /// Every 0.2 s once a mecha is equipped: casts in range, and ends completed skills.
    void skillsHandle(float dt);

    // Combat.
    void searchTarget() override;
    void changeTarget() override;
    void checkAttackStatus() override;
    void attack() override;
    void hurt(const std::string& attackerUID, uint32_t value) override;
    int GetDefense() const override;
    void playFocus() override;

    float getDodge() const { return dodge_; }
    void setDodge(float dodge) { dodge_ = dodge; }
    float getAddHpOnDamage() const override { return addHpOnDamage_; }
    void setAddHpOnDamage(float fraction) { addHpOnDamage_ = fraction; }
    int getAddHpOnKill() const override { return addHpOnKill_; }
    void setAddHpOnKill(int hp) { addHpOnKill_ = hp; }
    int getAddHpOnHit() const { return addHpOnHit_; }
    void setAddHpOnHit(int hp) { addHpOnHit_ = hp; }
    int getRecoverHp() const { return recoverHp_; }
    void setRecoverHp(int hp) { recoverHp_ = hp; }
    int getHitRecoverHp() const { return hitRecoverHp_; }
    void setHitRecoverHp(int hp) { hitRecoverHp_ = hp; }
    float getReflectDamage() const override { return reflectDamage_; }
    void setReflectDamage(float fraction) { reflectDamage_ = fraction; }
    float getRecoverMp() const { return recoverMp_; }
    void setRecoverMp(float mp) { recoverMp_ = mp; }
    float getAddMp() const { return addMp_; }
    void setAddMp(float mp) { addMp_ = mp; }
    float getAttackMp() const { return attackMp_; }
    void setAttackMp(float divisor) { attackMp_ = divisor; }
    float getHurtMp() const { return hurtMp_; }
    void setHurtMp(float divisor) { hurtMp_ = divisor; }
    int getEquipType() const override { return equipType_; }
    void setEquipType(int type) { equipType_ = type; }
    bool getIsReplica() const { return isReplica_; }
    void setIsReplica(bool replica) { isReplica_ = replica; }
    int getCurrentSkillIndex() const { return currentSkillIndex_; }

    /// Fires the extra bullets of the multishot passive, when it rolls; part of every shot frame.
    void fireMultishot();
    // The patrol round the home base.
    void executePatrolMove() override { setState(UnitState::FindPath); }
    void stopPatrolMove() override {}
    void executePatrolIdle() override {}
    void stopPatrolIdle() override {}
    void calculatePatrolRange() override {}
    /// A point on the edge of the patrol rectangle, in tiles.
    engine::Vec2 getRandomPatrolBorderPoint() override;
    /// Round the base's buildings, within the building area; in tiles.
    engine::Rect getPatrolTileRect() const;
    std::vector<engine::Vec2> getPatrolTilePath() const { return {}; }

    /// Stores a passive of the mecha in its place; other skills are not passives.
    void addPassiveSkill(const MechaSkill* skill);
    /// The defender's ring of sight.
    void addViewRange();

    /// The first hit out of invisibility ends it, with a strong blow.
    void hitWhileInvisible(const std::string& enemyId);
    /// The energy that one normal shot earns, its bonuses included.
    float energyPerShot() const;

protected:
    void excuteDefault() override;
    void getMovePathPointList() override;
    void moveFinish() override;
    void onFrameEvent() override;
    void onMovementEvent(engine::MovementEvent event) override;

public:
    using Soldier::setAnimation;
    void setAnimation(Facing facing) override;
    void setAnimation(Facing facing, UnitState state) override;
    /// The casting animation of a skill slot when facing that way, and whether it plays mirrored.
    std::string getSkillAnimationName(int slot, Facing facing) const;
    bool getSkillAnimationFlipY(int slot, Facing facing) const;

protected:
private:
    static void placeTipPlate(engine::Label& tip);
    void addMpEvent(int value);
    void skillAttack();
    /// Whether the attacker must not search a target now.
    bool searchesNothing() const;
    void seekEnemy(bool standWhenNone);
    void stopWalkOrder();
    void attachMecha(const ItemInfomation& mecha);
    const MechaSkill* findPassive(int id) const;
    double skillPower(const MechaSkill& skill) const;
    /// True when the proc shot replaced the normal one.
    bool fireProcShot();
    /// The shot of the boosted attack animation, in place of the normal one.
    void fireBoostedShot();
    void detonateDeathBomb(float dt);
    void attachEquipment(const ItemInfomation& item);

    float dodge_ = 0;
    float addHpOnDamage_ = 0;
    int addHpOnKill_ = 0;
    int addHpOnHit_ = 0;
    int recoverHp_ = 0;
    int hitRecoverHp_ = 0;
    float reflectDamage_ = 0;
    int maxMp_ = kDefaultMaxMp;
    float recoverMp_ = 0;
    float addMp_ = 0;
    float attackMp_ = 0;
    float hurtMp_ = 0;
    int equipType_ = 0;
    std::vector<std::unique_ptr<SkillBase>> skills_;
    float baseMp_ = 0;
    float mpAccumulator_ = 0;
    int currentSkillIndex_ = 0;
    engine::Vec2 skillTargetPoint_;
    engine::Weak<TileNode> skillTarget_;
    std::array<std::optional<MechaSkill>, kSkillSlots> skillSlots_;
    bool isReplica_ = false;
    bool deathBombFired_ = false;
    /// Set when the boosted attack animation was rolled.
    bool boostedShot_ = false;
    float deathBombTimer_ = 0;
    /// The commander's animations are looked up by these; a mecha changes them.
    int animationTableId_ = 1;
    AllAnimationType animationType_ = AllAnimationType::Commander;
    engine::Weak<engine::Armature> skillRange_;
    engine::Ref<engine::Label> skillTip_;
    HPUI* shieldBar_ = nullptr;
};
