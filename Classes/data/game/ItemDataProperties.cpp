/*
 * Works out the numbers behind the property and skill displays. Equipment and commander properties
 * go into one table with a fixed line order, where a line gets its name and format when a property
 * is set. Equipment values mostly add up, so initPropertyData has to run before a fresh total,
 * while commander values overwrite. getDetailData then copies the used lines in table order. The
 * skill card does not touch the table and is derived from the skill and the totals passed in.
 */
#include <cmath>
#include <span>

#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/table/TextReader.h"

namespace {

namespace Key = PropertyKey;

constexpr float kPerMille = 1000;
constexpr float kPercent = 100;

/// The key of each line of the property table. The line between the basic and the special properties has none.
constexpr std::array<int, ItemData::kPropertyLines> kLineKeys = {
    Key::Life,           Key::Attack,          Key::Shield,          Key::Function,       Key::AttackSpeed,
    Key::AttackDistance, Key::MoveSpeed,       Key::LifeOnKill,      Key::LifeOnHit,      Key::LifeRestore,
    Key::RestoreOnHit,   Key::MechaEnergy,     Key::EnergyRecovery,  Key::EnergyBonus,    0,
    Key::AddedHurt,      Key::LifeDamage,      Key::LifeReduction,   Key::FatalChance,    Key::FatalDamage,
    Key::DefenceBonus,   Key::ReflectedDamage, Key::DamageReduction, Key::EquipmentDrops, Key::ExperienceGain};
// Index of the 0 entry in kLineKeys. The two must move together, since this index also divides
// whole numbers from percentages and splits the table in getDetailData.
constexpr size_t kTargetLine = 14;

constexpr int kLinearScaling = 2;
constexpr float kDiminishingExponent = 0.9f;
constexpr int kWeakeningSkillId = 4110001;

size_t lineOf(int key) {
    // A key that is not listed gives kPropertyLines, one past the last line, so it must be ruled
    // out before indexing.
    return static_cast<size_t>(std::ranges::find(kLineKeys, key) - kLineKeys.begin());
}

void appendUsedLines(std::span<const PropertyData> table, std::vector<PropertyData>& lines) {
    for (const PropertyData& line : table) {
        // Either number is enough to keep a line, and negative ones count as used.
        if (line.sum != 0 || line.value != 0) lines.push_back(line);
    }
}

/// 1 ground, 2 air, 3 both; 0 for any other text.
float targetValue(const std::string& attackTypes) {
    // The text is compared as a whole, so "1;0" gives 0 although it names the same two types as
    // "0;1".
    if (attackTypes == "0") return 1;
    if (attackTypes == "1") return 2;
    return attackTypes == "0;1" ? 3 : 0;
}

/// Collects the effect lines of a skill card, leaving out the effects that the skill does not have.
struct SkillLines {
    float scaled;  ///< what the commander's Function adds to each effect
    // The default lets a card be started from the scaled part alone.
    std::vector<PropertyData> lines = {};

    void addAmount(std::string_view textId, int amount) {
        if (amount != 0)
            lines.push_back({text(textId), static_cast<float>(amount), PropertyFormat::OneDecimal, scaled});
    }

    void addShare(std::string_view textId, float share) {
        // Shares are fractions shown as percentages: 0.25 becomes 25. The scaled part gets the
        // same factor so that both numbers are in one unit.
        if (share != 0)
            lines.push_back({text(textId), share * kPercent, PropertyFormat::Percentage, scaled * kPercent});
    }

    void addStrike(float extraShare, float attack) {
        if (extraShare == 0) return;
        // The share comes on top of the full attack: 0.5 with an attack of 200 shows 300. The
        // scaled part is a share as well and is multiplied by the attack too.
        lines.push_back(
            {text("STR_POPUP_ATK"), (extraShare + 1) * attack, PropertyFormat::OneDecimal, scaled * attack});
    }
};

}  // namespace

void ItemData::initPropertyData() {
    // Names and formats stay, which does not show, because lines with two zeros are left out of
    // the details.
    for (PropertyData& line : properties_) line.value = line.sum = 0;
}

PropertyData& ItemData::labelledLine(int key, PropertyFormat format) {
    // at() throws for a key without a line. setPropertyData returns before that can happen, and
    // the keys handled in setCommanderPropertyData are all in the table.
    PropertyData& line = properties_.at(lineOf(key));
    line.name = HumanData::getText(key).value_or("");
    line.kind = format;
    return line;
}

void ItemData::setPropertyData(const KeyValuesData& property, float attackBonus, float shieldBonus,
                               float attackSpeedBonus, float moveSpeedBonus) {
    using enum PropertyFormat;
    const auto [key, value] = property;
    const size_t index = lineOf(key);
    // Leaves out unlisted keys and the gap, which getDetailData fills by itself.
    if (index == kTargetLine || index == kPropertyLines) return;

    // Lines before the gap start as whole numbers and later ones as percentages; the cases below
    // change the format where neither fits.
    PropertyData& line = labelledLine(key, index < kTargetLine ? WholeNumber : Percentage);
    switch (key) {
        // Pieces add up, each with its bonus applied: 100 with a bonus of 200 per mille adds 120.
        case Key::Attack: line.sum += value * (1 + attackBonus / kPerMille); break;
        case Key::Shield: line.sum += value * (1 + shieldBonus / kPerMille); break;
        case Key::AttackSpeed:
            line.kind = OneDecimal;
            line.sum = 0;
            // Not a total: the last value other than 0 wins. The bonus divides, so a higher one
            // gives a smaller number: 1500 with a bonus of 250 gives 1.5 / 1.25 = 1.2.
            if (value != 0) line.value = (value / kPerMille) / (1 + attackSpeedBonus / kPerMille);
            break;
        case Key::AttackDistance:
            if (value != 0) line.value = value;
            break;
        case Key::MoveSpeed:
            // The sum holds only the bonus part beside the plain value: 200 with a bonus of 100
            // per mille gives value 200 and sum 20.
            line.sum = value * (moveSpeedBonus / kPerMille);
            if (value != 0) line.value = value;
            break;
        case Key::EnergyRecovery:
            // Energy a second comes per mille.
            line.kind = TargetType;
            line.sum += value / kPerMille;
            break;
        default: line.sum += value;
    }
}

void ItemData::setCommanderPropertyData(const KeyValuesData& property, float lifeBonus, float attackBonus,
                                        float attackSpeedBonus, float moveSpeedBonus) {
    using enum PropertyFormat;
    const auto [key, value] = property;
    switch (key) {
        // This bonus is a fraction and is not divided by 1000: 1000 with 0.2 gives 1200. Passing a
        // per mille number here would inflate the result.
        case Key::Life: labelledLine(key, WholeNumber).value = value * (1 + lifeBonus); break;
        case Key::Attack: labelledLine(key, WholeNumber).value = value * (1 + attackBonus); break;
        case Key::Shield:
        case Key::Function:
        case Key::AttackDistance: labelledLine(key, WholeNumber).value = value; break;
        case Key::AttackSpeed: {
            PropertyData& line = labelledLine(key, OneDecimal);
            line.value = value / kPerMille;
            // The bonus stays apart from the value instead of being worked into it as for
            // equipment: 1500 with a bonus of 200 gives value 1.5 and sum 0.3.
            line.sum = value * (attackSpeedBonus / kPerMille) / kPerMille;
            break;
        }
        case Key::MoveSpeed: {
            PropertyData& line = labelledLine(key, WholeNumber);
            line.value = value;
            line.sum = value * (moveSpeedBonus / kPerMille);
            break;
        }
        case Key::FatalChance:
        case Key::FatalDamage: labelledLine(key, Percentage).value = value; break;
        // Other keys are ignored and leave their lines as they were.
        default: break;
    }
}

std::vector<PropertyData> ItemData::getDetailData(const std::string& attackTypes) const {
    const std::span<const PropertyData> table = properties_;
    std::vector<PropertyData> lines;
    appendUsedLines(table.first(kTargetLine), lines);
    // An unknown text gives 0, and the target line is then left out.
    if (const float target = targetValue(attackTypes); target != 0) {
        lines.push_back({text("STR_POPUP_TARGET_TYPE"), target, PropertyFormat::TargetType, 0});
    }
    // Starts one past the gap, so the table's own entry there is never copied.
    appendUsedLines(table.subspan(kTargetLine + 1), lines);
    return lines;
}

SkillProperty ItemData::getSkillProperty(const MechaSkill& skill, float function, float attack) {
    // The exponent flattens growth: a function of 1000 counts as 1000 when linear and as about 501
    // otherwise, before the coefficient. A negative function would give NaN with the fractional
    // exponent.
    const float exponent = skill.calculaType == kLinearScaling ? 1 : kDiminishingExponent;
    SkillLines card{std::pow(function, exponent) * skill.engineryCoefficient};

    card.addAmount("STR_HINT_HURT", skill.damage);
    // For this one skill the attack field is shown as a plain share; for others it is a strike
    // based on the commander's attack.
    if (skill.id == kWeakeningSkillId) {
        card.addShare("STR_HINT_SUB_ATTACK", skill.attack);
    } else {
        card.addStrike(skill.attack, attack);
    }
    // The sign picks the text and stays in the number: -0.2 gives the SUB text with -20. A 0 also
    // picks that text, but addShare then drops the line.
    card.addShare(skill.attackSpeed > 0 ? "STR_HINT_ADD_ATTACKSPEED" : "STR_HINT_SUB_ATTACKSPEED", skill.attackSpeed);
    card.addShare(skill.moveSpeed > 0 ? "STR_HINT_ADD_MOVESPEED" : "STR_HINT_SUB_MOVESPEED", skill.moveSpeed);
    card.addAmount("STR_HINT_ABSORB_HURT", skill.absorbDamage);
    card.addShare("STR_HINT_REDUCE_HURT", skill.reduceDamage);
    card.addAmount("STR_HINT_SUSTAINED_RECOVERY", skill.sustainedRecovery);
    card.addShare("STR_HINT_PUPPET_PROPERTY", skill.puppetProperties);
    card.addShare("STR_HINT_ADD_EVASION", skill.addEvasion);
    return {skill.id, skill.skillName, skill.skillIcon, skill.skillDescribe, std::move(card.lines)};
}
