// A soldier's set-up, animation and wounds.

#include "tile/unit/Soldier.h"

#include <algorithm>

#include "bus/EventManager.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/PlayerData.h"
#include "engine/core/Log.h"
#include "tile/bullet/BulletManager.h"
#include "ui/widget/HPUI.h"
#include "util/TypeCast.h"

using engine::Loop;

namespace {

constexpr float kTargetCheckSeconds = 0.2f;
constexpr int kHpBarDepth = 10;
constexpr int kResearchRaisesAttack = 1;
constexpr int kEnergyForDefender = 1;

// A state without a row in the table yields nothing; findAnimation then returns an empty name, and
// runAnimation leaves the running animation alone.
std::optional<AllAnimationState> toTableState(UnitState state) {
    switch (state) {
        case UnitState::Stand: return AllAnimationState::Idle;
        case UnitState::Moving: return AllAnimationState::Move;
        case UnitState::Attack: return AllAnimationState::Attack;
        case UnitState::Dead: return AllAnimationState::Death;
        default: return std::nullopt;
    }
}

/// What one line of research adds to a troop type.
int researchBonus(const ScienceInfoData& science, int troopType) {
    const std::vector<int> types = TypeCast::string2IntVector(science.troopsType, ";");
    const std::vector<int> bonuses = TypeCast::string2IntVector(science.improveNumerical, ";");
    int total = 0;
    // The two lists are paired by position: types "1;3" with bonuses "10;20" give type 3 a bonus
    // of 20. A type listed twice gets both, and entries without a partner are ignored.
    for (size_t i = 0; i < std::min(types.size(), bonuses.size()); ++i) {
        if (types[i] == troopType) total += bonuses[i];
    }
    return total;
}

}  // namespace

Soldier::Soldier(GridMapRender* render) : Player(render) {
    setMainState(ObjectMainState::Fighting);
}

Soldier::~Soldier() {
    engine::log("Soldier die name:%s uid:%s", getObjectName(), getObjectUID());
}

bool Soldier::init() {
    setCanFocus(true);
    setClassType(OBJECT_CLASS_SOLDIER);
    // onFrameEvent uses the manager without a check, so it has to exist before an armature can
    // report a shot.
    bulletManager_ = BulletManager::create(this);
    addChild(bulletManager_);
    setFirePointId({"FirePoint"});
    engine::log("Soldier HP:%d\n", GetHp());
    return true;
}

void Soldier::onEnter() {
    schedule(&Soldier::checkAttackStatus, kTargetCheckSeconds);
    Player::onEnter();
}

void Soldier::onExit() {
    unschedule(&Soldier::checkAttackStatus);
    Player::onExit();
}

void Soldier::update(float dt) {
    // In other main states walking and updateDefault pause, but the unit state is kept.
    // checkAttackStatus runs on its own schedule and is not held back here.
    if (getMainState() == ObjectMainState::Fighting || getMainState() == ObjectMainState::Skill) Player::update(dt);
}

void Soldier::setFirePointId(std::initializer_list<std::string_view> bones) {
    // Appends, so a later call adds bones to the FirePoint set in init instead of replacing it.
    for (const std::string_view bone : bones) firePoints_.emplace_back(bone);
}

bool Soldier::initData(const TroopInfo* record) {
    const PlayerData* army = GameData::shareInstance()->getPlayerData();
    if (!army) return false;

    engine::log("Soldier id:%d, type:%d\n", getId(), getType());
    // The type must be set beforehand, even with a record, because applyResearch matches research
    // against getType. The values are written afresh from the record, so a second call does not
    // stack the bonuses.
    troop_ = record ? *record : army->getTroopTemplateFromMap(getType());
    setId(troop_.id);
    setBaseHp(troop_.hp);
    setBaseSpeed(static_cast<float>(troop_.speed));
    setBaseAttack(troop_.attack);
    // Research adds flat amounts and must precede the owner's factor, which multiplies them too:
    // 100 with 20 from research and a factor of 1.25 becomes 150, against 145 the other way round.
    applyResearch();
    applyOwnerProperties();

    setBaseAttackRange(static_cast<float>(troop_.range));
    setBaseAttackSpeed(troop_.attackRate);
    setAttackType(troop_.attackTypes);
    setWeaponType(troop_.weaponType);
    setArmorType(troop_.armoType);
    setCurBulletId(troop_.bulletIndex);
    // Taken after both raises, so that the unit starts with full hit points and a full bar.
    setMaxHp(getBaseHp());
    resetHpBar(getBaseHp());
    return true;
}

void Soldier::applyResearch() {
    GameData* game = GameData::shareInstance();
    // Attackers use the player's own research; every other camp uses that of the viewed player.
    const bool isOwn = getCampType() == OBJECT_CAMP_ATTACKER;
    for (const ScienceInfoData& science :
         isOwn ? game->getPlayerData()->getScienceVector() : game->getViewedPlayerScienceInfo()) {
        if (!science.unlock) continue;
        const int bonus = researchBonus(science, getType());
        if (science.addEffect == kResearchRaisesAttack) {
            setBaseAttack(getBaseAttack() + bonus);
        } else {
            // Every effect other than kResearchRaisesAttack counts as hit points. A line that does
            // not list this troop type adds 0.
            setBaseHp(getBaseHp() + bonus);
        }
    }
}

void Soldier::applyOwnerProperties() {
    const GameData* game = GameData::shareInstance();
    const HumanData* owner =
        getCampType() == OBJECT_CAMP_ATTACKER ? game->getCommanderHumanData() : game->getPlayerHumanData();
    if (!owner) return;

    const auto raised = [owner](auto value, int key) {
        // Properties are in thousandths: 250 gives a factor of 1.25. The result is cut to a whole
        // number, so 33 becomes 41.
        const float factor = static_cast<float>(owner->getPropertyValues(key)) / 1000 + 1;
        return static_cast<int>(static_cast<float>(value) * factor);
    };
    setBaseAttack(raised(getBaseAttack(), PropertyKey::CommanderAttackBonus));
    setBaseHp(raised(getBaseHp(), PropertyKey::CommanderLifeBonus));
}

void Soldier::resetHpBar(int hp) {
    // initData may run before the first armature has brought the bar; addArmature then sets the
    // total when it creates the bar.
    if (!hpBar_) return;
    hpBar_->setTotalHP(hp);
    hpBar_->updateHP(hp);
}

void Soldier::addArmature(engine::Armature* armature, int z) {
    Player::addArmature(armature, z);
    // The bar is made with the first armature and survives later swaps, while the listeners below
    // belong to the armature and are set on each new one.
    if (!hpBar_) {
        hpBar_ = HPUI::create();
        addChild(hpBar_, kHpBarDepth);
        hpBar_->setHP();
        hpBar_->setPosition(hpPoint_);
        hpBar_->setVisible(false);
        resetHpBar(GetHp());
    }
    armature->setFrameListener([this](const std::string&) { onFrameEvent(); });
    armature->setMovementListener([this](engine::MovementEvent event, const std::string&) { onMovementEvent(event); });
}

void Soldier::asyncJsonCompleted(const std::string& /*description*/) {
    setIsAsyncLoaded(true);
    const auto kind = static_cast<PlayerEnum>(getTypeEnum());
    engine::Armature* armature = PlayerFactory::shareInstance()->createAsyncLoadOkArmature(kind, getLevel());
    if (!armature) return;

    addArmature(armature, kArmatureDepth);
    // The attack may have begun during loading. Its rhythm depends on the Complete event of an
    // armature, which could not come until now, so it is started here.
    if (getState() == UnitState::Attack) runAttackAnimation1();
    // setAnimation stored just the name while the armature was missing; this plays it.
    if (!getActionName().empty())
        armature->play(getActionName(), getActionName() == "work_01" ? Loop::Forever : Loop::AsData);
}

SoldierDirection Soldier::toTableDirection(Facing facing) {
    switch (facing) {
        case Facing::Left: return SoldierDirection::Left;
        case Facing::UpLeft: return SoldierDirection::LeftUp;
        case Facing::DownRight: return SoldierDirection::RightDown;
        case Facing::Right: return SoldierDirection::Right;
        case Facing::UpRight: return SoldierDirection::RightUp;
        // Takes DownLeft and also None, so a unit without a valid facing still finds an animation.
        default: return SoldierDirection::LeftDown;
    }
}

DirectionAction Soldier::findAnimation(UnitState state, Facing facing, int tableId, AllAnimationType type) {
    const std::optional<AllAnimationState> tableState = toTableState(state);
    if (!tableState) return {};
    return AnimationData::shareInstance()->getDirectionAction(tableId, type, *tableState, AnimationSubState::None,
                                                              toTableDirection(facing));
}

std::string Soldier::getAnimationName(UnitState state, Facing facing, int tableId, AllAnimationType type) {
    return findAnimation(state, facing, tableId, type).name;
}

bool Soldier::getAnimationFlipY(UnitState state, Facing facing, int tableId, AllAnimationType type) {
    return findAnimation(state, facing, tableId, type).flipped;
}

void Soldier::setAnimation(Facing facing, UnitState state) {
    const DirectionAction action = findAnimation(state, facing, troop_.troopType, AllAnimationType::Unit);
    setActionName(action.name);
    if (!isWaitingForArmature()) runAnimation(state, action.name, action.flipped);
}

void Soldier::runAnimation(UnitState state, const std::string& name, bool flip) {
    if (!armature_) return;
    // Comes before the test for an empty name, so the mirror is updated even when the running
    // animation stays.
    setMirrored(flip);
    if (name.empty()) return;

    // Read before play, which starts the new animation and would lose the old position.
    const int frame = armature_->getCurrentFrame();
    // Attack and death have to end, because onMovementEvent waits for Complete to choose the next
    // attack or to take the dead soldier off the map.
    const bool endsByItself = state == UnitState::Attack || state == UnitState::Dead || state == UnitState::Skill;
    // An attached attack speed of 0.5 plays the attack at 1.5 times the pace. Other states set it
    // back to 1, or a walk after the attack would be hurried as well.
    armature_->setSpeed(state == UnitState::Attack ? 1 + getAttachAttackSpeed() : 1);
    armature_->play(name, endsByItself ? Loop::AsData : Loop::Forever);
    // A turn in the middle of a walk keeps the step cycle.
    if (state == UnitState::Moving && frame < armature_->getFrameCount()) armature_->goToFrame(frame);
}

void Soldier::onFrameEvent() {
    setShotPending(false);
    bulletManager_->shootBullet();
}

void Soldier::onMovementEvent(engine::MovementEvent event) {
    if (event != engine::MovementEvent::Complete) return;

    if (getState() == UnitState::Attack) {
        runAttackAnimation1();
    } else if (getState() == UnitState::Dead) {
        mapRender_->removeDieTileNode(this);
    }
}

// Defence absorbs a share of the damage that grows with defence but stays below the whole, and a
// higher level makes the share smaller. With damage 100, defence 40 and level 5 the divisor is 2 +
// 2 + 4 = 8, the absorbed part 200 / 8 = 25, and 75 remains.
int Soldier::reduceByDefense(int damage) const {
    constexpr float kDefenseWeight = 0.05f;
    constexpr float kBaseDivisor = 4;
    const int defense = GetDefense();
    if (defense <= 0) return damage;

    const int halfLevel = getLevel() / 2;
    const float divisor = static_cast<float>(defense) * kDefenseWeight + static_cast<float>(halfLevel) + kBaseDivisor;
    // Multiplied in 64 bits because large values overflow an int: 100000 times 30000 is 3 billion.
    const float absorbed = static_cast<float>(int64_t{damage} * defense) * kDefenseWeight / divisor;
    return static_cast<int>(static_cast<float>(damage) - absorbed);
}

void Soldier::hurt(const std::string& attackerUID, uint32_t value) {
    if (getIsDie()) return;

    isAttacked_ = true;
    const TileNode* attacker = findObject(attackerUID);
    const bool critical = rollCriticalHit(attacker, value);
    const int damage = applyDamageModifiers(attacker, std::max(reduceByDefense(static_cast<int>(value)), 0));
    // The flag travels inside the damage number, so it is added after defence and modifiers, which
    // must work on the bare damage.
    Player::hurt(attackerUID, damage + (critical ? kCriticalHitFlag : 0));
    // The soldier was alive on entry, so being dead here means this hit killed it, and the energy
    // is posted once.
    if (getIsDie() && getCampType() == OBJECT_CAMP_DEFENDER)
        postEvent(VarnokEventType::CommanderEnergyGain, kEnergyForDefender);
}

void Soldier::skillHurt(const std::string& attackerUID, uint32_t value) {
    if (getIsDie()) return;

    isAttacked_ = true;
    Player::skillHurt(attackerUID, value);
    // Player::hurt does this for ordinary hits. Here the call shows the bar and moves a soldier
    // with less than 1 hit point to Dead.
    upDateHpUi();
}
