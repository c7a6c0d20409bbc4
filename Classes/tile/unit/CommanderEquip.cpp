// What the commander's mecha and equipment add to it.

#include <cmath>

#include "controller/skill/SkillBase.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/record/ItemInfomation.h"
#include "engine/io/Files.h"
#include "tile/unit/Commander.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"

namespace {

// The slot number is added to FirstSkill, so slot 2 asks for the sub-state two places after it.
// The skill sub-states must therefore stay consecutive in the enum, in slot order.
DirectionAction skillAnimation(int tableId, AllAnimationType animationType, int slot, SoldierDirection direction) {
    const auto subState = static_cast<AnimationSubState>(static_cast<int>(AnimationSubState::FirstSkill) + slot);
    return AnimationData::shareInstance()->getDirectionAction(tableId, animationType, AllAnimationState::Skill,
                                                              subState, direction);
}

constexpr int kMechaDetailType = 5;
constexpr int kEvasionSkillId = 4119001;
constexpr float kSkillSeconds = 0.2f;

using Table = std::map<int, int>;

/// Runs `apply` with the value of a key, when the table has it.
template <class Apply>
void with(const Table& table, int key, Apply apply) {
    if (const auto found = table.find(key); found != table.end()) apply(found->second);
}

// A missing key counts as 0, so sums can add it without a check; use `with` where a missing key
// must leave the old value standing.
int valueOr0(const Table& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? 0 : found->second;
}

// Turns a table's whole number into a fraction: 250 becomes 0.25.
float perMille(int value) {
    return static_cast<float>(value) / 1000;
}

/// The mecha kind by the template id; 0 for none.
int equipTypeOf(int templateId) {
    // The last three digits are the index and the rest is the family: 3504003 splits into 3504 and
    // 3, which gives kind 4, while 3504005 gives 0. Index 0 counts for family 3501 but not for
    // 3502 to 3506.
    constexpr int kFamily = 1000;
    const int family = templateId / kFamily;
    const int index = templateId % kFamily;
    if (family == 3501 && index <= 4) return 1;
    if (family >= 3502 && family <= 3506 && index >= 1 && index <= 4) return family - 3500;
    return 0;
}

}  // namespace

// Null items are skipped. The bonuses are added onto the present stats and nothing is cleared
// here, so a second call with the same items counts them twice unless the stats were reset in
// between.
void Commander::refreshEquip(const std::vector<std::shared_ptr<ItemInfomation>>& items) {
    for (const auto& item : items) {
        if (item && item->itemDetailType == kMechaDetailType) AttachEquipProperties(*item);
    }
    for (const auto& item : items) {
        if (item && item->itemDetailType != kMechaDetailType) AttachEquipProperties(*item);
    }
    // Evasion comes last because its power grows with the base Sp, which is complete only after
    // every item has been added. With Sp 100, a coefficient of 0.001 and addEvasion 0.05, the
    // power is 100^0.9 * 0.001, about 0.063, and the dodge rises by about 0.113.
    for (const auto& slot : skillSlots_) {
        if (!slot || slot->id != kEvasionSkillId) continue;
        const double power = std::pow(static_cast<double>(getBaseSp()), 0.9) * slot->engineryCoefficient;
        dodge_ += static_cast<float>(static_cast<double>(slot->addEvasion) + power);
    }
}

void Commander::AttachEquipProperties(const ItemInfomation& item) {
    if (item.itemDetailType == kMechaDetailType) return attachMecha(item);
    attachEquipment(item);
}

void Commander::attachMecha(const ItemInfomation& mecha) {
    // An unknown template keeps the kind that was set before.
    if (const int type = equipTypeOf(mecha.templateId); type != 0) equipType_ = type;
    const Table& random = mecha.randomPropertie;
    const Table& base = mecha.basePropertie;
    with(random, 2022, [this](int v) { animationTableId_ = v; });
    animationType_ = AllAnimationType::Mecha;
    schedule(&Commander::skillsHandle, kSkillSeconds);

    // A name that fails this check leaves the present armature in place, while the rest of the
    // mecha still applies.
    if (engine::files::isPlainName(mecha.animationIndex)) {
        // The animation data has to be loaded before an armature can be created from it by name.
        PlayerFactory::shareInstance()->loadingEquipAnimation(mecha.animationIndex);
        if (armature_) armature_->removeFromParent();
        addArmature(engine::Armature::create(mecha.animationIndex), kArmatureDepth);
    }

    // From here to the bullet id, the mecha's values replace the commander's own, and a missing
    // key keeps the old one. The attack speed is per mille (1500 becomes 1.5); range and speed are
    // taken as they are.
    with(random, 2005, [this](int v) { setBaseAttackSpeed(perMille(v)); });
    with(random, 2006, [this](int v) { setBaseAttackRange(static_cast<float>(v)); });
    with(random, 2007, [this](int v) { setBaseSpeed(static_cast<float>(v)); });
    if (!mecha.attackType.empty()) setAttackType(mecha.attackType);
    with(random, 2023, [this](int v) { setWeaponType(v); });
    with(random, 2024, [this](int v) { setArmorType(v); });
    with(random, 2028, [this](int v) { setCurBulletId(static_cast<uint32_t>(v)); });
    // Unlike the values above, these four are added to what the commander already has.
    setBaseAttack(getBaseAttack() + valueOr0(base, 2002));
    setBaseDefense(getBaseDefense() + valueOr0(base, 2003));
    setBaseHp(getBaseHp() + valueOr0(base, 2001));
    setBaseSp(getBaseSp() + valueOr0(base, 2004));

    const Table& skills = mecha.skillPropertie;
    const int ids[kSkillSlots] = {valueOr0(skills, 2019), valueOr0(skills, 2020), valueOr0(skills, 2021)};
    for (const MechaSkill& skill : GameData::shareInstance()->getAllItemData()->getMechaVector()) {
        for (int slot = 0; slot < kSkillSlots; ++slot) {
            // A missing slot key yields id 0, so the test against 0 keeps a record with that id
            // out of an empty slot. A slot without a matching record keeps its former content, and
            // when two slots name the same id only the first is filled.
            if (skill.id != 0 && skill.id == ids[slot]) {
                skillSlots_.at(static_cast<size_t>(slot)) = skill;
                break;
            }
        }
    }
    // Empty slots offer nothing.
    for (const auto& slot : skillSlots_) {
        // The pointer goes to the commander's own copy in the slot, not to the record in the item
        // data.
        if (slot) addPassiveSkill(&*slot);
    }
}

void Commander::attachEquipment(const ItemInfomation& item) {
    const Table& base = item.basePropertie;
    const Table& random = item.randomPropertie;
    // Integer division: a bonus below 1000 per mille multiplies by one.
    const int attackFactor = valueOr0(random, 2032) / 1000 + 1;
    const int defenseFactor = valueOr0(random, 2040) / 1000 + 1;
    // The factor multiplies only the item's own base value, neither the commander's attack nor the
    // flat bonus. With base 50, 1500 under 2032 and a flat 10, the factor is 1500 / 1000 + 1 = 2
    // and the attack rises by 50 * 2 + 10 = 110.
    setBaseAttack(getBaseAttack() + valueOr0(base, 2002) * attackFactor + valueOr0(random, 2002));
    setBaseDefense(getBaseDefense() + valueOr0(base, 2003) * defenseFactor + valueOr0(random, 2003));
    setBaseHp(getBaseHp() + valueOr0(base, 2001) + valueOr0(random, 2001));
    setBaseSp(getBaseSp() + valueOr0(base, 2004) + valueOr0(random, 2004));

    // Returns the old value plus the per mille bonus, so 150 adds 0.15 and a missing key changes
    // nothing.
    const auto addFraction = [&random](int key, float value) { return value + perMille(valueOr0(random, key)); };
    setFatalProbability(addFraction(2038, getFatalProbability()));
    setFatalDamage(addFraction(2039, getFatalDamage()));
    setAddDamage(addFraction(2033, getAddDamage()));
    setReduceDamage(addFraction(2042, getReduceDamage()));
    // The energy is capped at the maximum, so whatever an item gives beyond that is lost.
    with(random, 2012, [this](int v) { addBaseMp(static_cast<float>(v)); });
    recoverMp_ = addFraction(2013, recoverMp_);
    addMp_ = addFraction(2014, addMp_);
    setAttachAttackSpeed(addFraction(2035, getAttachAttackSpeed()));
    setAttachSpeed(addFraction(2036, getAttachSpeed()));
    setReduceHp(addFraction(2037, getReduceHp()));
    addHpOnDamage_ = addFraction(2034, addHpOnDamage_);
    addHpOnKill_ += valueOr0(random, 2008);
    addHpOnHit_ += valueOr0(random, 2009);
    // Recovery is kept in whole points, and the fraction is dropped at each item: 2500 adds 2.
    recoverHp_ = static_cast<int>(static_cast<float>(recoverHp_) + perMille(valueOr0(random, 2010)));
    hitRecoverHp_ += valueOr0(random, 2011);
    reflectDamage_ = addFraction(2041, reflectDamage_);

    // Separators alone name no stones, so there is nothing to split or look up.
    if (item.stoneUUID == ";;") return;
    const ItemData& bag = *GameData::shareInstance()->getAllItemData();
    for (const std::string& uuid : TypeCast::string2StringVector(item.stoneUUID, ";")) {
        // Empty parts are unused sockets in a partly filled list, such as the middle one of
        // "a;;b".
        if (uuid.empty()) continue;
        const ItemRef stone = bag.getItemFromMap(uuid);
        // A stone that the item data does not hold gives no bonus.
        if (!stone) continue;
        const Table& stoneBase = stone->basePropertie;
        const Table& stoneRandom = stone->randomPropertie;
        // Stones add plain amounts: the item's attack and defence factors do not reach them, and
        // only the keys read here count.
        setBaseAttack(getBaseAttack() + valueOr0(stoneBase, 2002));
        setBaseDefense(getBaseDefense() + valueOr0(stoneBase, 2003));
        setBaseHp(getBaseHp() + valueOr0(stoneBase, 2001));
        setBaseSp(getBaseSp() + valueOr0(stoneBase, 2004));
        setFatalProbability(getFatalProbability() + perMille(valueOr0(stoneRandom, 2038)));
        setFatalDamage(getFatalDamage() + perMille(valueOr0(stoneRandom, 2039)));
        setAddDamage(getAddDamage() + perMille(valueOr0(stoneRandom, 2033)));
        setReduceDamage(getReduceDamage() + perMille(valueOr0(stoneRandom, 2042)));
        recoverMp_ += perMille(valueOr0(stoneRandom, 2013));
        with(stoneRandom, 2012, [this](int v) { addBaseMp(static_cast<float>(v)); });
        setAttachAttackSpeed(getAttachAttackSpeed() + perMille(valueOr0(stoneRandom, 2035)));
        recoverHp_ = static_cast<int>(static_cast<float>(recoverHp_) + perMille(valueOr0(stoneRandom, 2010)));
    }
}

void Commander::setAnimation(Facing facing) {
    constexpr int kBoostedShotId = 4108001;
    const MechaSkill* boosted = findPassive(kBoostedShotId);
    // The roll is made each time an attack animation is set through this overload; a probability
    // of 0.3 succeeds about three times in ten.
    if (boosted && getState() == UnitState::Attack && boosted->probability >= GlobalUtils::getRandom01()) {
        // Must be set before the call below, which reads it to choose the slot.
        boostedShot_ = true;
        return setAnimation(facing, UnitState::Skill);
    }
    setAnimation(facing, getState());
}

void Commander::setAnimation(Facing facing, UnitState state) {
    if (isWaitingForArmature()) return;
    if (state != UnitState::Skill) {
        const DirectionAction action = findAnimation(state, facing, animationTableId_, animationType_);
        return runAnimation(state, action.name, action.flipped);
    }
    // Keeps the index within the slots, so that -1 becomes 0 and 3 becomes 2.
    int slot = std::clamp(currentSkillIndex_, 0, kSkillSlots - 1);
    // A boosted shot plays the animation of the slot that holds the passive, not that of the skill
    // last cast.
    if (boostedShot_) {
        for (int each = 0; each < kSkillSlots; ++each) {
            if (skillSlots_.at(static_cast<size_t>(each)) && skillSlots_.at(static_cast<size_t>(each))->id == 4108001)
                slot = each;
        }
    }
    runAnimation(UnitState::Skill, getSkillAnimationName(slot, facing), getSkillAnimationFlipY(slot, facing));
}

// Reads the same table entry as getSkillAnimationFlipY, so name and mirroring fit together only
// when both are asked with the same slot and facing.
std::string Commander::getSkillAnimationName(int slot, Facing facing) const {
    return skillAnimation(animationTableId_, animationType_, slot, toTableDirection(facing)).name;
}

bool Commander::getSkillAnimationFlipY(int slot, Facing facing) const {
    return skillAnimation(animationTableId_, animationType_, slot, toTableDirection(facing)).flipped;
}
