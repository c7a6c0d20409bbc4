// The commander: energy, orders and the casting of its mecha's skills.

#include "tile/unit/Commander.h"

#include <cmath>

#include "bus/EventManager.h"
#include "controller/skill/SkillBase.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tile/building/Building.h"
#include "tile/bullet/BulletManager.h"
#include "tutorial/TutorialStep.h"
#include "ui/host/TopEffectLayer.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"
#include "util/LabelPlate.h"
#include "util/TypeCast.h"

using engine::Vec2;

namespace {

// Interval in seconds of the recovery tick. The recovery amounts are added once a tick, so they
// count as amounts per second only while this stays 1.
constexpr float kRecoverSeconds = 1;
// Interval in seconds between two runs of skillsHandle. Skill updates, completion checks and the
// death bomb's delay can be no finer than this step.
constexpr float kSkillSeconds = 0.2f;
// Lower bound of an attacker's search radius, for a commander whose own attack range is shorter.
constexpr int kMinAttackerRange = 5;
constexpr int kDefenderStartMp = 100;
constexpr int kSkillRangeDepth = -1;
constexpr float kSkillRangePixels = 120;
constexpr float kTipFontSize = 30;
constexpr float kTipY = 80;
/// A commander of the opening battle earns this much more energy a shot.
constexpr float kTutorialShotMp = 20;

/// Skill kinds by what they are aimed at.
constexpr int kAimedAtPoint = 2;
constexpr int kAimedAtObject = 3;
/// The copy of the commander may run alongside another of its kind.
constexpr int kCopySkillId = 4107001;
constexpr int kMultishotId = 4102001;
constexpr int kProcShotId = 4114001;
constexpr int kBoostedShotId = 4108001;
constexpr int kDeathBombId = 4118001;
// Looked for among the running skills, not in the slots like the passives above, and fired from a
// frame event.
constexpr int kNextFrameShotId = 4130001;

// Null counts as not alive, so callers may pass the result of a search or of getEnemy() without
// testing it first.
bool isAlive(const TileNode* node) {
    return node && !node->getIsDie();
}

// The two main states in which the commander may look for enemies; elsewhere searchesNothing()
// holds the search back.
bool isInBattleScene() {
    const MainState state = MainScene::shareInstance()->getMainState();
    return state == MainState::Attack || state == MainState::Stage;
}

}  // namespace

// Registers the armature that addSkillRange later plays as the aiming ring, so it must be known
// before a skill is aimed.
Commander::Commander(GridMapRender* render) : Soldier(render) {
    engine::armatures::add("wbk/effect/UI_Battle_01.png", "wbk/effect/UI_Battle_01.plist",
                           "wbk/effect/UI_Battle_01.ExportJson");
}

// The tip hangs on the top effect layer and not under the commander, so it would stay on the
// screen if it were not taken down here.
Commander::~Commander() {
    hideSkillTip();
}

// Leaves the main state at None, which the first update() turns into a patrol unless an order or a
// found enemy has set another state by then.
bool Commander::init() {
    Soldier::init();
    setMainState(ObjectMainState::None);
    initPatrolData();
    setCanFocus(true);
    setClassType(OBJECT_CLASS_COMMANDER);
    return true;
}

// Starts only the recovery tick. The skill tick is scheduled by the first cast, in
// createSkillFromIndex, and onExit stops both.
void Commander::onEnter() {
    schedule(&Commander::mpAndHpRecover, kRecoverSeconds);
    Soldier::onEnter();
}

void Commander::onExit() {
    unschedule(&Commander::skillsHandle);
    unschedule(&Commander::mpAndHpRecover);
    Soldier::onExit();
}

// Fighting, Skill and Resting are left to the soldier's own update. A patrol moves on only in the
// home base. Whatever other state remains, such as None after init(), falls through to the end and
// starts a patrol.
void Commander::update(float dt) {
    Soldier::update(dt);
    const ObjectMainState state = getMainState();
    if (state == ObjectMainState::Fighting || state == ObjectMainState::Skill || state == ObjectMainState::Resting)
        return;
    if (state == ObjectMainState::Patrolling) {
        if (MainScene::shareInstance()->getMainState() != MainState::HomeBase) return;
        updatePatrol(dt);
        // The soldier's update walks only in a fight; a patrol walks too.
        Player::update(dt);
        return;
    }
    setMainState(ObjectMainState::Patrolling);
    startPatrol();
}

// ---- Set-up ----

bool Commander::initData(const TroopInfo* /*record*/) {
    // Sets the commander up from the player data and not from the record. The camp must be set
    // beforehand, because it decides which data, which energy rates and which equipment are taken.
    GameData* game = GameData::shareInstance();
    const bool isAttacker = getCampType() == OBJECT_CAMP_ATTACKER;
    setViewRange(kDefenderViewRange);
    setCurAttackType(AttackType::GroundAndAir);

    // An attacker reads its properties from one record and its level from another, while a
    // defender takes both from the same one. Either may be null: without an owner the property
    // table is skipped, and without a player the level is 1.
    const HumanData* owner = isAttacker ? game->getCommanderHumanData() : game->getPlayerHumanData();
    const HumanData* player = isAttacker ? game->getHumanData() : game->getPlayerHumanData();
    const int level = player ? player->getPropertyValues(PropertyKey::CommanderLevel) : 1;
    setLevel(level);
    // Basis of both energy divisors. At level 10 it is 21, so an attacker gets attackMp_ = 21 * 19
    // / 1.5 = 266, a defender 15.75, and both get hurtMp_ = 10.5. A larger divisor means less
    // energy for the same attack or damage.
    const float base = static_cast<float>(level) * 1.1f + 10;
    if (isAttacker) {
        EventManager::shareInstance()->regEvent(VarnokEventType::CommanderEnergyGain, this,
                                                [this](VarnokEventType, int value) { addMpEvent(value); });
        bindUID(isReplica_ ? "replicationCommander" : "commanderMe");
        attackMp_ = base * 19 / 1.5f;
    } else {
        bindUID("commanderEnemy");
        attackMp_ = base * 0.75f;
    }
    hurtMp_ = base * 0.5f;

    if (owner) {
        const std::map<int, int>& table = owner->getKeyValueMap();
        // Runs the setter only for a key that the table holds; a missing key leaves the present
        // value as it is.
        const auto apply = [&table](int key, auto setter) {
            if (const auto found = table.find(key); found != table.end()) setter(found->second);
        };
        // The plain base values have to be set before the two bonuses below, which read them back
        // and scale them.
        apply(2002, [this](int v) { setBaseAttack(v); });
        apply(2001, [this](int v) { setBaseHp(v); });
        apply(2003, [this](int v) { setBaseDefense(v); });
        apply(2004, [this](int v) { setBaseSp(v); });
        // The table holds thousandths here, so 250 becomes a probability of 0.25.
        apply(2038, [this](int v) { setFatalProbability(static_cast<float>(v) / 1000); });
        apply(2039, [this](int v) { setFatalDamage(static_cast<float>(v) / 1000); });
        // The bonus is in thousandths on top of the whole: a base attack of 200 with a bonus of
        // 250 becomes 200 * 1.25 = 250, cut to a whole number.
        apply(PropertyKey::CommanderAttackBonus, [this](int v) {
            setBaseAttack(static_cast<int>(static_cast<float>(getBaseAttack()) * (static_cast<float>(v) / 1000 + 1)));
        });
        apply(PropertyKey::CommanderLifeBonus, [this](int v) {
            setBaseHp(static_cast<int>(static_cast<float>(getBaseHp()) * (static_cast<float>(v) / 1000 + 1)));
        });
        apply(2005, [this](int v) { setBaseAttackSpeed(static_cast<float>(v) / 1000); });
        apply(2006, [this](int v) { setBaseAttackRange(static_cast<float>(v)); });
        apply(2007, [this](int v) { setBaseSpeed(static_cast<float>(v)); });
        setAttackType(owner->getCommanderData().attackType);
        apply(2023, [this](int v) { setWeaponType(v); });
        apply(2024, [this](int v) { setArmorType(v); });
        apply(2028, [this](int v) { setCurBulletId(static_cast<uint32_t>(v)); });
    }
    // Only a defender starts with energy given here and shows its sight as a ring on the ground.
    if (!isAttacker) {
        baseMp_ = kDefenderStartMp;
        addViewRange();
    }
    refreshEquip(isAttacker ? game->getAttackCommanderEquip() : game->getDefenseCommanderEquip());

    // Comes last, so that the maximum and the bar take the base life as the table, the bonus and
    // the equipment step have left it.
    setMaxHp(getBaseHp());
    resetHpBar(getBaseHp());
    return true;
}

// ---- Energy ----

void Commander::addMpEvent(int value) {
    setBaseMp(baseMp_ + static_cast<float>(value));
}

// Energy is handed over in whole points and the fraction is kept for later ticks. With recoverMp_
// at 0.4 the sum reaches 1.2 on the third tick: one point is added and 0.2 stays. Life is capped
// at its maximum.
void Commander::mpAndHpRecover(float /*dt*/) {
    mpAccumulator_ += recoverMp_;
    const float whole = std::floor(mpAccumulator_);
    setBaseMp(baseMp_ + whole);
    mpAccumulator_ -= whole;
    setBaseHp(std::min(getBaseHp() + recoverHp_, getMaxHp()));
}

// Energy for one ordinary shot. Up to attackMp_ the gain is attack / attackMp_, so an attack of
// 133 against 266 earns 0.5. Above it the divisor grows with the attack and flattens the gain: 532
// is divided by about 399.5 and earns about 1.33. addMp_ is added to either result.
float Commander::energyPerShot() const {
    const auto attack = static_cast<float>(GetAttack());
    const float divisor = attack <= attackMp_ ? attackMp_ : attack * 0.25f * attackMp_ / (attackMp_ - 1) + attackMp_;
    const float gain = (divisor > 0 ? attack / divisor : 0) + addMp_;
    // The opening battle lets the commander reach its first skill in a few shots.
    return isTutorialInGroup(TutorialGroup::OpeningBattle) ? gain + kTutorialShotMp : gain;
}

// The attached defence is a share of the base, not a number of points: 0 leaves the base as it is
// and 1 doubles it.
int Commander::GetDefense() const {
    return getBaseDefense() * (getAttachDefense() + 1);
}

void Commander::playFocus() {
    showFocus("ui_halo_character_01",
              getCampType() == OBJECT_CAMP_ATTACKER ? engine::Loop::Forever : engine::Loop::Once);
}

// ---- Damage ----

void Commander::hurt(const std::string& attackerUID, uint32_t value) {
    if (getIsDie()) return;

    // Marks the commander as attacked even when the hit is then dodged; seekEnemy clears the mark.
    setIsAttacked(true);
    const int before = getBaseHp();
    // A dodge_ of 0.2 avoids about one hit in five. The dodged hit goes on with a value of 0 and
    // returns, so it earns no energy and no recovery on being hit.
    if (dodge_ > GlobalUtils::getRandom01()) return Player::hurt(attackerUID, 0);

    Soldier::hurt(attackerUID, value);
    // Energy comes from the life really lost, not from the value that was sent. With hurtMp_ at
    // 10.5, a loss of 105 gives 10 points plus addMp_, capped at maxMp_.
    if (getBaseHp() < before && hurtMp_ > 0) {
        setBaseMp(std::min(baseMp_ + static_cast<float>(before - getBaseHp()) / hurtMp_ + addMp_,
                           static_cast<float>(maxMp_)));
    }
    // Recovery on being hit is only for a survivor, since it would otherwise give life back to a
    // dead commander. On death the map's pending skill execution is removed instead.
    if (!getIsDie()) {
        setBaseHp(std::min(getBaseHp() + hitRecoverHp_, getMaxHp()));
    } else if (mapRender_) {
        mapRender_->removeSkillExecute();
    }
}

// ---- Targets ----

bool Commander::searchesNothing() const {
    return !isInBattleScene();
}

// Shared search behind searchTarget and changeTarget; the flag tells whether the commander is to
// stand when nobody is found. The old enemy is dropped before the scene is checked, so outside a
// battle the call still clears the target.
void Commander::seekEnemy(bool standWhenNone) {
    if (cannotAct()) return;
    setEnemyID("");
    setIsAttacked(false);
    if (searchesNothing()) return;

    // A defender searches as far as its sight. An attacker uses its attack range cut to a whole
    // number, but at least 5: a range of 7.8 searches 7 and a range of 3 searches 5. A replica has
    // no limit.
    int radius = 0;
    if (getCampType() == OBJECT_CAMP_DEFENDER) {
        radius = getViewRange();
    } else if (getCampType() == OBJECT_CAMP_ATTACKER) {
        radius = isReplica_ ? GridMapRender::kUnlimitedRange
                            : std::max(kMinAttackerRange, static_cast<int>(getBaseAttackRange()));
    } else {
        return;
    }
    TileNode* enemy = mapRender_->searchEnemy(this, radius);
    if (!isAlive(enemy)) {
        if (standWhenNone) setState(UnitState::Stand);
        return;
    }

    setEnemyID(enemy->getObjectUID());
    // An attacker with a skill order keeps the Skill main state and only walks towards the new
    // enemy. When the call comes from changeTarget, a stop effect also holds back that walk.
    if (getCampType() == OBJECT_CAMP_ATTACKER && getMainState() == ObjectMainState::Skill) {
        if (!standWhenNone || !getStopEffect()) setState(UnitState::FindPath);
        return;
    }
    setMainState(ObjectMainState::Fighting);
    setState(isInAttackRange(enemy) ? UnitState::Attack : UnitState::FindPath);
}

void Commander::searchTarget() {
    seekEnemy(false);
}

void Commander::changeTarget() {
    seekEnemy(true);
}

// Keeps the fight in step with the enemy's movement and death. Nothing here breaks off a forced
// move, which must run to its end before the commander looks for targets again.
void Commander::checkAttackStatus() {
    TileNode* enemy = getEnemy();
    if (getCampType() == OBJECT_CAMP_ATTACKER) {
        if (getMainState() != ObjectMainState::Fighting) return;
        const bool moving = getState() == UnitState::Moving && !forcedMove_;
        // While invisible the attacker does not look for another target by itself; it only opens
        // fire when its walk brings the chosen enemy into range.
        if (getIsInvisible()) {
            if (enemy && moving && isInAttackRange(enemy)) setState(UnitState::Attack);
            return;
        }
        // There are three cases with a chosen enemy: it came into range during the walk, so
        // attack; it is gone or out of range during an attack, so search; it has died, so search.
        if (!getEnemyID().empty()) {
            if (moving && isAlive(enemy) && isInAttackRange(enemy)) return setState(UnitState::Attack);
            if (getState() == UnitState::Attack && (!enemy || !isInAttackRange(enemy))) return searchTarget();
            if (enemy && enemy->getIsDie()) return searchTarget();
        } else if (!forcedMove_) {
            searchTarget();
        }
        return;
    }
    // A defender replaces an enemy that died or left its range, but it does not pick its first one
    // here.
    if (getEnemyID().empty() || getMainState() != ObjectMainState::Fighting) return;
    if (!(isAlive(enemy) && isInAttackRange(enemy))) searchTarget();
}

// Turns towards the enemy before standing, so that the standing pose faces it, and then starts the
// shooting. The bullets themselves are fired from onFrameEvent.
void Commander::attack() {
    if (cannotAct() || getEnemyID().empty() || isHeldBySkill()) return;
    TileNode* enemy = getEnemy();
    if (!isAlive(enemy)) return;
    setCurrentDirection(enemy->getPosition());
    stand();
    bulletManager_->startShoot(enemy, GetAttackSpeed());
}

// The Skill state is the commander's own and leads to the cast; the soldier handles the other
// states.
void Commander::excuteDefault() {
    if (getState() == UnitState::Skill) return skillAttack();
    Soldier::excuteDefault();
}

// A patrol heads for a random point on the border of its area. In a fight or on the way to a skill
// the path leads to a point near the enemy, and if that walk cannot start, the forced move is
// given up so that targets are sought again.
void Commander::getMovePathPointList() {
    beginPathSearch();
    if (getMainState() == ObjectMainState::Patrolling) {
        followPath({getPosition(), getPosition(), gridMap_->tileToPixel(getRandomPatrolBorderPoint())});
        return;
    }
    const bool engaged = getMainState() == ObjectMainState::Fighting || getMainState() == ObjectMainState::Skill;
    const TileNode* enemy = getEnemy();
    if (engaged && enemy && !moveToTargetPoint(getApproachPoint(*enemy))) forcedMove_ = false;
}

// Decides what follows a finished walk. The forced flag is cleared first, because
// checkAttackStatus would not look for a target while it is set.
void Commander::moveFinish() {
    forcedMove_ = false;
    const TileNode* enemy = getEnemy();
    switch (getMainState()) {
        case ObjectMainState::Fighting:
        case ObjectMainState::Assisting:
            if (getEnemyID().empty()) {
                setState(UnitState::Stand);
            } else if (isAlive(enemy) && isInAttackRange(enemy)) {
                stand();
                setState(UnitState::Attack);
            } else {
                // The enemy died or moved away during the walk. Clearing its id lets
                // checkAttackStatus search afresh for an attacker.
                setEnemyID("");
                setState(UnitState::Stand);
            }
            break;
        // The walk served to bring a skill into reach, so its end leads to the cast. If
        // skillsHandle has already switched to the Skill state, nothing is started twice.
        case ObjectMainState::Skill:
            if (getState() != UnitState::Skill) {
                stand();
                setState(UnitState::Skill);
            }
            break;
        default:
            stand();
            setState(UnitState::Stand);
            break;
    }
    // The legs of a patrol are not reported as finished moves.
    if (getMainState() != ObjectMainState::Patrolling) notifyMoveFinished();
}

// Looks through the slots for a skill with this id and returns null when the mecha does not carry
// it. The pointer leads into the slot, so it must not be kept beyond a change of that slot.
const MechaSkill* Commander::findPassive(int id) const {
    for (const auto& slot : skillSlots_) {
        if (slot && slot->id == id) return &*slot;
    }
    return nullptr;
}

// The power grows more slowly than the base value: 100 to the power of 0.9 is about 63, so a
// coefficient of 2 gives about 126, and doubling the base value multiplies the power by only about
// 1.87.
double Commander::skillPower(const MechaSkill& skill) const {
    return std::pow(static_cast<double>(getBaseSp()), 0.9) * static_cast<double>(skill.engineryCoefficient);
}

// Fires extra bullets beside the normal shot when the chance comes up. With bounds of 2 and 5, a
// draw of 0.5 gives 2 + 0.5 * 3 = 3.5, cut to 3 shots.
void Commander::fireMultishot() {
    const MechaSkill* skill = findPassive(kMultishotId);
    if (!skill || skill->probability < GlobalUtils::getRandom01()) return;
    // The server's text holds the least and the most extra shots; one number is both, and none fires nothing.
    const std::vector<int> bounds = TypeCast::string2IntVector(skill->userNumber, ";");
    if (bounds.empty()) return;
    const int least = bounds.front();
    const int most = bounds.size() > 1 ? bounds[1] : least;
    const auto shots =
        static_cast<int>(static_cast<float>(least) + GlobalUtils::getRandom01() * static_cast<float>(most - least));
    const auto damage = static_cast<uint32_t>(static_cast<double>(skill->damage) + skillPower(*skill));
    for (int shot = 0; shot < shots; ++shot)
        bulletManager_->shootBullet(static_cast<uint32_t>(skill->bulletID), damage);
}

// Returns true when it has fired, and onFrameEvent then leaves out the ordinary shot. A missing
// passive or a failed chance returns false.
bool Commander::fireProcShot() {
    const MechaSkill* skill = findPassive(kProcShotId);
    if (!skill || skill->probability < GlobalUtils::getRandom01()) return false;
    // The extra attack stands only while this one bullet is launched. It must be taken off again
    // by the same amount, or it would pile up from shot to shot.
    setAttachAttack(getAttachAttack() + skill->attack);
    bulletManager_->shootBullet(static_cast<uint32_t>(skill->bulletID), 0, skill->quoteBuffID, getBaseSp(),
                                static_cast<float>(skill->effectRange));
    setAttachAttack(getAttachAttack() - skill->attack);
    return true;
}

// The flag is cleared before the passive is looked up, so one boost is spent on one frame event
// even when the slots do not hold the skill.
void Commander::fireBoostedShot() {
    boostedShot_ = false;
    const MechaSkill* skill = findPassive(kBoostedShotId);
    if (!skill) return;
    const auto bonus = static_cast<float>(static_cast<double>(skill->attack) + skillPower(*skill));
    setAttachAttack(getAttachAttack() + bonus);
    bulletManager_->shootBullet(0, 0, skill->quoteBuffID, getBaseSp(), 0);
    setAttachAttack(getAttachAttack() - bonus);
}

// Hurts the enemies around the place of death, once. It is called from skillsHandle, so the delay
// is counted in steps of about 0.2 seconds: a delay of 0.5 is passed on the third step, at about
// 0.6.
void Commander::detonateDeathBomb(float dt) {
    const MechaSkill* skill = findPassive(kDeathBombId);
    if (!getIsDie() || !skill || deathBombFired_) return;
    deathBombTimer_ += dt;
    if (deathBombTimer_ <= skill->skillDelay || !mapRender_) return;
    const auto damage = static_cast<uint32_t>(static_cast<double>(skill->damage) + skillPower(*skill));
    for (TileNode* enemy : mapRender_->searchEnemyArrayWithPoint(enemyCampOf(getCampType()), AttackType::GroundAndAir,
                                                                 getPosition(), skill->effectRange)) {
        enemy->skillHurt(getObjectUID(), damage);
    }
    // The flag keeps the later ticks from setting the bomb off again.
    deathBombFired_ = true;
    deathBombTimer_ = 0;
}

// Turns one frame event of the animation into shots. Multishot comes on top of the rest, while a
// boosted or a proc shot takes the place of the ordinary one and returns before its energy and
// life are earned.
void Commander::onFrameEvent() {
    if (getIsDie()) {
        bulletManager_->stopShoot();
        return;
    }
    setShotPending(false);
    fireMultishot();
    if (boostedShot_) return fireBoostedShot();
    if (fireProcShot()) return;
    // For a running skill with this id the bullet goes to the skill's own target, and the shooting
    // is stopped after it.
    if (getState() == UnitState::Skill) {
        for (const auto& skill : skills_) {
            if (skill->getId() != kNextFrameShotId) continue;
            const MechaSkill& record = skill->getRecord();
            bulletManager_->setTarget(skill->getSkillTarget());
            bulletManager_->shootBullet(static_cast<uint32_t>(record.bulletID),
                                        static_cast<uint32_t>(static_cast<double>(record.damage) + skillPower(record)));
            bulletManager_->stopShoot();
        }
    }
    // Only a real attack in a fight goes on to the ordinary shot with its energy and its life on
    // hit; an event from another pose ends here.
    if (getMainState() != ObjectMainState::Fighting || getState() != UnitState::Attack) return;

    bulletManager_->shootBullet();
    setBaseMp(std::min(baseMp_ + energyPerShot(), static_cast<float>(maxMp_)));
    setBaseHp(std::min(getBaseHp() + addHpOnHit_, getMaxHp()));
    if (getIsInvisible()) hitWhileInvisible(getEnemyID());
}

// After a skill animation the commander picks its next enemy, or stands if there is none. A forced
// move is left alone.
void Commander::onMovementEvent(engine::MovementEvent event) {
    Soldier::onMovementEvent(event);
    if (event == engine::MovementEvent::Complete && getState() == UnitState::Skill && !forcedMove_) changeTarget();
}

// ---- Orders ----

void Commander::stopWalkOrder() {
    // A walk that cannot start must not keep the commander from looking for targets.
    forcedMove_ = false;
}

// Carries out a tap: an enemy is attacked or approached, and a point, or a target of the
// commander's own camp, means a walk there. While a skill is holding the commander, the order is
// dropped.
void Commander::touchTileOrPoint(TileNode* target, Vec2 point) {
    if (isHeldBySkill()) return;
    if (target) {
        // A second tap on the enemy already under attack must not stop and restart the shooting.
        if (getState() == UnitState::Attack && target->getObjectUID() == getEnemyID()) return;
    } else {
        const Vec2 tile = gridMap_->pixelToTile(point);
        if (gridMap_->isPointMarkHit(static_cast<int>(tile.x), static_cast<int>(tile.y))) return;
    }
    if (getIsDie() || target == this) return;

    bulletManager_->stopShoot();
    setMainState(ObjectMainState::Fighting);
    if (target && target->getCampType() != getCampType()) {
        setEnemyID(target->getObjectUID());
        if (!target->getIsDie() && isInAttackRange(target)) return setState(UnitState::Attack);
        // For a target that has died, the order becomes a plain forced walk to where it lies. For
        // a living one the commander goes to an approach point and may attack as soon as it is in
        // range.
        forcedMove_ = target->getIsDie();
        if (target->getIsDie()) setEnemyID("");
        const Vec2 goal = target->getIsDie() ? target->getPosition() : getApproachPoint(*target);
        if (!moveToTargetPoint(goal)) stopWalkOrder();
        return;
    }
    setEnemyID("");
    // Set before the walk starts, so that checkAttackStatus does not turn the commander towards an
    // enemy on the way. Any failure to start takes it back.
    forcedMove_ = true;
    if (!moveToTargetPoint(point)) stopWalkOrder();
}

// Null stands for an index out of range, an empty slot and a slot whose skill has the id 0, so
// callers need just one test.
const MechaSkill* Commander::getSkillSlot(int slot) const {
    if (slot < 0 || slot >= kSkillSlots) return nullptr;
    const auto& skill = skillSlots_.at(static_cast<size_t>(slot));
    return skill && skill->id != 0 ? &*skill : nullptr;
}

void Commander::setSkillSlot(int slot, std::optional<MechaSkill> skill) {
    if (slot < 0 || slot >= kSkillSlots) return;
    skillSlots_.at(static_cast<size_t>(slot)) = std::move(skill);
}

// Takes the aim for the skill in a slot and either casts at once or walks into reach first. An
// object skill needs a living target of the right camp; a point skill accepts a null target.
void Commander::touchSkillTarget(TileNode* target, Vec2 point, int slot) {
    const MechaSkill* skill = getSkillSlot(slot);
    if (getIsDie() || !skill) return;
    if (!isAlive(target) && skill->typeWay == kAimedAtObject) return;
    if (skill->typeWay == kAimedAtObject) {
        // Kinds 2 to 5 demand a target of the commander's own camp, and kinds above 5 one of
        // another camp. One listed kind that does not fit refuses the order.
        for (const int kind : TypeCast::string2IntVector(skill->skillObject, ";")) {
            if (kind > 5 && target->getCampType() == getCampType()) return;
            if (kind >= 2 && kind <= 5 && target->getCampType() != getCampType()) return;
        }
    }

    // The slot, the target, the point and the main state must be stored before checkIsSkillRange()
    // is called, because it reads all of them.
    currentSkillIndex_ = slot;
    skillTarget_ = target;
    skillTargetPoint_ = point;
    setMainState(ObjectMainState::Skill);
    removeSkillRange();
    hideSkillTip();
    // Slot and code share one number: the slot is multiplied by 65536 and the code 5 lies below
    // it, so slot 2 sends 131077.
    postEvent(VarnokEventType::SkillButtonState, slot * 65536 + 5);
    if (checkIsSkillRange()) {
        stand();
        return setState(UnitState::Skill);
    }
    // Without an enemy to follow, the commander walks to the tapped point. An enemy is set as the
    // target instead, so that the path search leads to an approach point near it.
    if (!target || target->getCampType() == getCampType()) {
        setEnemyID("");
        moveToTargetPoint(point);
    } else {
        setEnemyID(target->getObjectUID());
        setState(UnitState::FindPath);
    }
}

// Distances are taken from centre to centre. For an object the target's attack radius is added to
// the reach: a casting distance of 6 and a radius of 1.5 allow 7.5 range units. A target that is
// gone is out of range.
bool Commander::checkIsSkillRange() const {
    const MechaSkill* skill = getSkillSlot(currentSkillIndex_);
    if (getMainState() != ObjectMainState::Skill || !skill) return false;
    const auto reach = static_cast<float>(skill->castingDistance);
    const Vec2 centre = getCenterPoint();
    if (skill->typeWay == kAimedAtPoint) return centre.distanceTo(skillTargetPoint_) < reach * kRangeUnit;
    const TileNode* target = skillTarget_;
    if (skill->typeWay == kAimedAtObject && target) {
        return centre.distanceTo(target->getCenterPoint()) < (reach + target->getAttackRadius()) * kRangeUnit;
    }
    return false;
}

bool Commander::isHeldBySkill() const {
    return std::any_of(skills_.begin(), skills_.end(), [](const auto& skill) { return skill->isHolding(); });
}

void Commander::skillAttack() {
    createSkillFromIndex(currentSkillIndex_, skillTarget_, skillTargetPoint_);
    postEvent(VarnokEventType::SkillButtonState, currentSkillIndex_ * 65536 + 5);
    hideSkillTip();
}

// Checks everything that can refuse the cast before any energy is taken: the slot, the energy, the
// ability to act, a running skill with the same id, and whether the id can be created.
void Commander::createSkillFromIndex(int slot, TileNode* target, Vec2 point) {
    if (completeTutorialStep(TutorialStep::AimSkill)) postEvent(VarnokEventType::CommanderSkillCreated, 10);

    // An empty slot, or an id without a skill, casts nothing and costs nothing.
    const MechaSkill* record = getSkillSlot(slot);
    if (!record || baseMp_ < static_cast<float>(record->costEnergy) || cannotAct()) return;
    if (record->id != kCopySkillId && std::any_of(skills_.begin(), skills_.end(),
                                                  [record](const auto& skill) { return skill->getId() == record->id; }))
        return;
    std::unique_ptr<SkillBase> skill = createSkillFromId(record->id);
    if (!skill) return;

    baseMp_ -= static_cast<float>(record->costEnergy);
    skill->setup(this, *record);
    // A point of exactly zero counts as not given when there is a target, whose centre is then
    // used.
    const Vec2 skillPoint = point == Vec2() && target ? target->getCenterPoint() : point;
    skill->setSkillPoint(skillPoint);
    skill->setSkillTarget(target);
    // The skill joins the list before it starts, so isHeldBySkill() and the check for a running id
    // already see it during StartSkill().
    SkillBase& started = *skills_.emplace_back(std::move(skill));
    started.StartSkill();
    // One tick serves the whole list, so a second skill must not schedule it again.
    if (!isScheduled(&Commander::skillsHandle)) schedule(&Commander::skillsHandle, kSkillSeconds);

    // A skill with a delay shows its casting pose and sets the stop effect, which skillsHandle
    // lifts once no skill is holding.
    if (record->skillDelay > 0) {
        if (record->typeWay == kAimedAtPoint || record->typeWay == kAimedAtObject) setCurrentDirection(skillPoint);
        setAnimation(getCurrentDirection(), UnitState::Skill);
        setStopEffect(true);
    }
}

void Commander::skillsHandle(float dt) {
    detonateDeathBomb(dt);
    // Tested on each tick during the walk, so the commander casts as soon as the skill reaches its
    // aim and not only at the end of the path.
    if (getMainState() == ObjectMainState::Skill && getState() == UnitState::Moving && checkIsSkillRange()) {
        stand();
        setState(UnitState::Skill);
    }

    bool holding = false;
    // Runs from back to front so that erasing is possible on the way. With three skills, erasing
    // the second returns the place of the third, and the next step back lands on the first.
    for (auto skill = skills_.end(); skill != skills_.begin();) {
        --skill;
        holding = holding || (*skill)->isHolding();
        // Death ends the running skills as well as completion does. StopSkill() must come before
        // the erase, which destroys the skill.
        if (getIsDie() || (*skill)->IsComplete()) {
            (*skill)->StopSkill();
            skill = skills_.erase(skill);
            hideSkillTip();
            removeSkillRange();
        } else {
            (*skill)->UpDate(dt);
        }
    }
    // A skill that was holding at the start of its turn still counts in this tick, even if it has
    // just been removed, so the return to the fight may come one tick later.
    if (holding || getIsDie()) return;

    setStopEffect(false);
    // The cast is over: the commander goes back to fighting and looks for a target, since it would
    // otherwise remain in the Skill state.
    if (getState() == UnitState::Skill) {
        stand();
        setMainState(ObjectMainState::Fighting);
        setState(UnitState::SearchTarget);
    }
}

// ---- Aiming aids ----

void Commander::addSkillRange(int slot) {
    const MechaSkill* skill = getSkillSlot(slot);
    if (!skill) return;
    if (!skillRange_) {
        auto* ring = engine::Armature::create("UI_Battle_01");
        ring->play("ui_skill_radius_01");
        addChild(ring, kSkillRangeDepth);
        skillRange_ = ring;
    }
    engine::Armature* ring = skillRange_;
    // Measured unscaled, so that a ring shown again for another skill takes that skill's distance.
    const float width = ring->getLocalBounds().size.width;
    // The picture is stretched to 120 pixels for each unit of casting distance: a distance of 5 on
    // a picture 300 wide gives a scale of 2. A width of 0 is skipped, as it cannot be divided by.
    if (width > 0) ring->setScale(static_cast<float>(skill->castingDistance) * kSkillRangePixels / width);
}

void Commander::removeSkillRange() {
    if (engine::Armature* ring = skillRange_) ring->removeFromParent();
    skillRange_.reset();
}

/// The tip would stand on whatever the battle draws there, so it has a dark plate of its own, as the other hints do.
void Commander::placeTipPlate(engine::Label& tip) {
    placeLabelPlate(tip, "TipPlate", {8, 12, 20, 190}, {14, 6});
}

void Commander::showSkillTouchTip(int kind) {
    if (!skillTip_) {
        skillTip_ = engine::Label::create("", FontName::getTextFont(), kTipFontSize);
        skillTip_->setName("put");
        // It stands on the bare battlefield, whatever lies there.
        skillTip_->setOutline(engine::colors::black, 2);
        // A line of guidance at the foot of the screen, which says what to tap, may take its place.
        skillTip_->setMeantOverlaps({"HintLine"});
    }
    skillTip_->setText(
        TextReader::shareInstance()->getText(kind == kAimedAtPoint ? "STR_SKILL_PUT_AREA" : "STR_SKILL_PUT_TARGET"));
    placeTipPlate(*skillTip_);
    if (TopEffectLayer* layer = MainScene::shareInstance()->getTopEffectLayer()) {
        // The place is the window's; the layer above the screens is scaled to the window about its centre.
        const engine::Size window = engine::Director::instance().getWindowSize();
        skillTip_->setPosition(layer->convertToNodeSpace({window.width / 2, kTipY}));
        // Taken off before it is added, so that a tip which is still showing is not added a second
        // time.
        layer->RemoveEffect(skillTip_);
        layer->AddSprite(skillTip_);
    }
}

void Commander::hideSkillTip() {
    if (skillTip_) skillTip_->removeFromParent();
}

// ---- The patrol ----

engine::Rect Commander::getPatrolTileRect() const {
    constexpr float kLoneMargin = 5;
    const engine::Rect area = gridMap_->getBuildingTileRect();
    const std::vector<Building*> buildings = mapRender_->getBuildinges();
    engine::Rect box = area;
    // Around a single building the box reaches 5 tiles from its centre each way. A building of 3
    // by 3 at tile (10, 10) has its centre at (11.5, 11.5), so the box runs from 6.5 to 16.5.
    if (buildings.size() == 1) {
        const Vec2 tile = gridMap_->pixelToTile(buildings.front()->getPosition());
        const engine::Size size = buildings.front()->getSize();
        const Vec2 centre = tile + Vec2(size.width / 2, size.height / 2);
        box = {centre - Vec2(kLoneMargin, kLoneMargin), {2 * kLoneMargin, 2 * kLoneMargin}};
    } else if (buildings.size() > 1) {
        // The limits start far outside the map, so the first building replaces them. Buildings at
        // (4, 4) of size 2 by 2 and at (10, 8) of size 3 by 3 give a box from (4, 4) to (13, 11).
        Vec2 low{1e9f, 1e9f};
        Vec2 high{-1e9f, -1e9f};
        for (const Building* building : buildings) {
            const Vec2 tile = gridMap_->pixelToTile(building->getPosition());
            low = {std::min(low.x, tile.x), std::min(low.y, tile.y)};
            high = {std::max(high.x, tile.x + building->getSize().width),
                    std::max(high.y, tile.y + building->getSize().height)};
        }
        box = {low, {high.x - low.x, high.y - low.y}};
    }
    const float right = std::min(box.maxX(), area.maxX());
    const float top = std::min(box.maxY(), area.maxY());
    return {box.origin, {right - box.origin.x, top - box.origin.y}};
}

Vec2 Commander::getRandomPatrolBorderPoint() {
    const engine::Rect range = getPatrolTileRect();
    setPatrolRange(range);
    const float u = GlobalUtils::getRandom01();
    switch (GlobalUtils::getRangeRandom(0, 3)) {
        case 0: return {range.origin.x, range.origin.y + u * range.size.height};
        case 1: return {range.origin.x + u * range.size.width, range.origin.y};
        case 2: return {range.maxX(), range.origin.y + u * range.size.height};
        default: return {range.origin.x + u * range.size.width, range.maxY()};
    }
}

// ---- Passives and the defender's sight ----

void Commander::addPassiveSkill(const MechaSkill* skill) {
    constexpr std::array kPassives = {kMultishotId, kBoostedShotId, kProcShotId, kDeathBombId, 4119001};
    if (!skill || std::find(kPassives.begin(), kPassives.end(), skill->id) == kPassives.end()) return;
    // The passives are read from the skill slots, where the mecha put them.
    engine::log("passive skill:%d", skill->id);
}

void Commander::addViewRange() {
    auto* ring = engine::Sprite::create("wbk/map/buildingMap/DefArea.png");
    // Without the picture the defender simply has no ring; its sight is not affected.
    if (!ring) return;
    // The ring is twice as wide as it is high, the range counting to both sides in the width but
    // only once in the height. Each axis is scaled from the picture's own size.
    const float width = static_cast<float>(2 * kDefenderViewRange * gridMap_->getTileWidth());
    const float height = static_cast<float>(kDefenderViewRange * gridMap_->getTileWidth());
    ring->setScaleX(width / ring->getContentSize().width);
    ring->setScaleY(height / ring->getContentSize().height);
    addChild(ring, kSkillRangeDepth);
}
