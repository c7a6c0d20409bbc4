/*
 * Keeps numbered properties in two forms, a map with the latest value of a key and a list in order
 * of arrival, beside records of the commander and of other players. Messages are converted as they
 * come in, and the getters only read what was stored. updateCommanderData feeds both forms from
 * one message. The label lookup uses a constant table and none of this state.
 */
#include "data/game/HumanData.h"

#include "data/Lookup.h"
#include "data/table/TextReader.h"
#include "net/data/Commander.pb.h"

namespace {

struct PropertyLabel {
    int key;
    std::string_view textId;
};

// Keys must be unique here because the lookup stops at the first match. Texts may repeat:
// AttackSpeed and AttackSpeedBonus share one.
constexpr PropertyLabel kLabels[] = {
    {PropertyKey::Life, "STR_POPUP_LIFE"},
    {PropertyKey::Attack, "STR_POPUP_ATTACK"},
    {PropertyKey::Shield, "STR_BUTTON_SHIELD"},
    {PropertyKey::Function, "STR_BUTTON_FUNCTION"},
    {PropertyKey::AttackSpeed, "STR_POPUP_ATTACK_SPEED"},
    {PropertyKey::AttackDistance, "STR_POPUP_ATTACK_DISTANCE"},
    {PropertyKey::MoveSpeed, "STR_POPUP_MOVE_SPEED"},
    {PropertyKey::LifeOnKill, "STR_HINT_LIFE_ONKILL"},
    {PropertyKey::LifeOnHit, "STR_HINT_LIFT_ONHIT"},
    {PropertyKey::LifeRestore, "STR_HINT_RESTORE_HP"},
    {PropertyKey::RestoreOnHit, "STR_HINT_HIT_RESTORE"},
    {PropertyKey::MechaEnergy, "STR_HINT_ENERGY"},
    {PropertyKey::EnergyRecovery, "STR_HINT_ENERGY_RECOVER"},
    {PropertyKey::EnergyBonus, "STR_ENERGY_ADD"},
    {PropertyKey::DamageType, "STR_POPUP_DAMAGE_TYPE"},
    {PropertyKey::AttackType, "STR_POPUP_ATTACK_TYPE"},
    {PropertyKey::AttackBonus, "STR_HINT_ATTACK_ADD"},
    {PropertyKey::AddedHurt, "STR_PROPERTY_ADD_HURT"},
    {PropertyKey::LifeDamage, "STR_HINT_LIFE_DAMAGE"},
    {PropertyKey::AttackSpeedBonus, "STR_POPUP_ATTACK_SPEED"},
    {PropertyKey::MoveSpeedBonus, "STR_POPUP_MOVE_SPEED"},
    {PropertyKey::LifeReduction, "STR_HINT_REDUCE_HP"},
    {PropertyKey::FatalChance, "STR_FATAL_PROBABITY"},
    {PropertyKey::FatalDamage, "STR_FATAL_DEMAGE"},
    {PropertyKey::DefenceBonus, "STR_HINT_ENHANCE_DEFENSE"},
    {PropertyKey::ReflectedDamage, "STR_HINT_REFLRCT_DEMAGE"},
    {PropertyKey::DamageReduction, "STR_HINT_DAMAGE_REDUCTION"},
    {PropertyKey::EquipmentDrops, "STR_HINT_EQUIPMENT_DROPS"},
    {PropertyKey::ExperienceGain, "STR_HINT_GAIN_EXP"},
};

}  // namespace

void HumanData::updateKeyAndValue(const VQNet::KeyAndValueData& pair) {
    properties_[pair.key()] = pair.value();
}

void HumanData::updateKeyValueData(const VQNet::KeyAndValueData& pair) {
    propertyList_.push_back(getKeyAndValues(pair));
}

void HumanData::updateCommanderData(const VQNet::GCOpenCommanderPannelData& commander) {
    commander_ = CommanderData::fromWire(commander);
    // The list has to be emptied first because updateKeyValueData only appends; otherwise a second
    // message would list its properties after the old ones. The map is not emptied, so a key that
    // this message leaves out keeps its earlier value.
    clearKeyVector();
    for (const auto& pair : commander.properties()) {
        updateKeyAndValue(pair);
        updateKeyValueData(pair);
    }
}

int HumanData::getPropertyValues(int key) const {
    return copyOrEmpty(findValue(properties_, key));
}

KeyValuesData HumanData::getKeyAndValues(const VQNet::KeyAndValueData& pair) {
    // A float holds whole numbers exactly only up to 16,777,216, so larger values may be rounded
    // in the list, while the map keeps an int.
    return {pair.key(), static_cast<float>(pair.value())};
}

void HumanData::updateHumanInfo(const VQNet::HumanBaseInfoData& player) {
    // Results add up over calls, duplicates included, until clearHumanVector is called.
    playersFound_.push_back(HumanBaseInfo::fromWire(player));
}

void HumanData::setViewHumanInfoData(const VQNet::GCViewHumanInfoData& reply) {
    viewedPlayer_ = ViewHumanInfoData::fromWire(reply);
}

std::optional<std::string> HumanData::getText(int key) {
    const PropertyLabel* label = findFirst(kLabels, key, &PropertyLabel::key);
    // No label is a normal answer, and labelledLine in ItemData turns it into an empty name.
    if (!label) return std::nullopt;
    return text(label->textId);
}
