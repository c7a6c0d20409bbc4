/*
 * Keeps four linked standings of a player: the level, the commander's level, the rank and the
 * fight mark. Player experience is a running total compared with cumulative thresholds, whereas
 * commander experience starts again from the surplus at each level. Rank is derived from prestige
 * alone, and its position in the book is also its bonus in per cent. A change of commander level
 * or rank reaches the fight mark through updateStanding, which computes it from the same records
 * that the client is sent. Callers that change prestige or worn equipment have to call
 * updateStanding themselves.
 */
#include "server/services/Career.h"

#include <algorithm>

#include "balance/Texts.h"
#include "server/services/Bag.h"

namespace standin {
namespace {

using balance::at;

// A rank bonus of 3 per cent stands in the commander's properties as 30.
constexpr int kPerMillePerPercent = 10;
constexpr int kCriticalChance = 50;
constexpr int kCriticalDamage = 1500;
/// The commander's needed experience at the last level.
constexpr int kNoNextLevel = -1;

// The running total at which a level begins. With costs of 100 and 200 for the first two levels,
// level 1 begins at 0, level 2 at 100 and level 3 at 300.
int totalExperienceFor(const balance::Progress& progress, int level) {
    int total = 0;
    for (int passed = 1; passed < level; ++passed) total += at(progress.experience(), passed);
    return total;
}

// Moves both thresholds along with the level, since gainExperience compares against the stored
// ones. Experience itself is left alone. At the last level the upper threshold still needs a cost
// entry for that level.
void enterLevel(Player player, int level) {
    const balance::Progress& progress = player.catalog().progress();
    player.set(Property::Level, level);
    player.set(Property::LevelStartExperience, totalExperienceFor(progress, level));
    player.set(Property::NextLevelExperience, totalExperienceFor(progress, level + 1));
}

void enterCommanderLevel(Player player, int level) {
    const balance::Book& book = player.catalog().book();
    // The last level has no next cost to look up, so the marker takes its place.
    const bool last = level >= book.progress().levels();
    player.set(Property::CommanderLevel, level);
    player.set(Property::CommanderExperienceNeeded, last ? kNoNextLevel : at(book.commander().experience(), level));
}

// Counts the ranks within reach and steps back one: thresholds of 0, 100 and 300 with a prestige
// of 150 give index 1. This relies on ranks in ascending order of prestige and on the first being
// within reach, because callers use the result as an index.
int rankIndex(Player player) {
    const auto reached = [prestige = player.get(Property::Prestige)](const balance::Rank& rank) {
        return rank.prestige() <= prestige;
    };
    return static_cast<int>(std::ranges::count_if(player.catalog().book().rank(), reached)) - 1;
}

// A weighted sum in which properties without a weight count for nothing: Life 100 and Attack 20
// make 100 + 200 = 300.
int markOf(const google::protobuf::RepeatedPtrField<VQNet::KeyAndValueData>& properties) {
    static const std::map<Property, int> kWeights = {
        {Property::Life, 1}, {Property::Attack, 10}, {Property::Shield, 30}, {Property::SkillPower, 8}};
    int mark = 0;
    for (const VQNet::KeyAndValueData& property : properties) {
        const auto weight = kWeights.find(static_cast<Property>(property.key()));
        if (weight != kWeights.end()) mark += weight->second * property.value();
    }
    return mark;
}

/// What intensifying adds to a worn piece, as the client counts it: aptitude times growth times level, per property.
google::protobuf::RepeatedPtrField<VQNet::KeyAndValueData> intensifyGains(const VQNet::ItemInfoData& item) {
    google::protobuf::RepeatedPtrField<VQNet::KeyAndValueData> gains;
    // The two lists are paired by position, so the shorter one sets the limit.
    const int count = std::min(item.qualificationpropertie_size(), item.growthpropertie_size());
    for (int n = 0; n < count; ++n) {
        // Aptitude and growth are held in thousandths. Aptitude 2000, growth 1500 and level 10
        // give 2.0 * 1.5 * 10 * 0.4 = 12. Any fraction is cut off per property, not from the sum.
        const double gain = item.qualificationpropertie(n).value() / 1000.0 * item.growthpropertie(n).value() / 1000.0 *
                            item.level() * 0.4;
        VQNet::KeyAndValueData* line = gains.Add();
        line->set_key(item.qualificationpropertie(n).key());
        line->set_value(static_cast<int>(gain));
    }
    return gains;
}

/// The commander's own values and all that the worn pieces add to them, as the commander screen totals them.
int fightMark(Player player) {
    int mark = markOf(describeCommander(player).properties());
    for (const VQNet::ItemInfoData& item : describeWornItems(player)) {
        mark += markOf(item.basepropertie()) + markOf(item.randompropertie()) + markOf(intensifyGains(item));
    }
    return mark;
}

// The bonus must agree with rankBonusPercent: index 3 is 0.03 here and 3 there.
VQNet::CharacterRankData describeRank(const balance::Book& book, int index) {
    const balance::Rank& rank = book.rank(index);
    // The client shows a fraction: 0.05 is five per cent.
    const float bonus = static_cast<float>(index) / 100;
    VQNet::CharacterRankData record;
    record.set_id(rank.id());
    record.set_namestringid(nameId(rank));
    record.set_prestige(rank.prestige());
    record.set_addatk(bonus);
    record.set_addhp(bonus);
    record.set_resourceplundering(bonus);
    return record;
}

}  // namespace

// The order matters: enterLevel stores the start threshold that Experience is then read from, and
// the fight mark needs the commander's level in place.
void beginCareer(Player player, int level) {
    enterLevel(player, level);
    player.set(Property::Experience, player.get(Property::LevelStartExperience));
    enterCommanderLevel(player, level);
    player.set(Property::CommanderExperience, 0);
    updateStanding(player);
}

void gainExperience(Player player, int amount) {
    if (amount <= 0) return;
    const balance::Progress& progress = player.catalog().progress();
    // One point short of completing the last level, so the loop below cannot step past it. With
    // three levels costing 100, 200 and 300 the ceiling is 599.
    const int ceiling = totalExperienceFor(progress, progress.levels() + 1) - 1;
    const int held = player.get(Property::Experience);
    // Limiting the amount before adding also keeps a huge gain from overflowing the sum.
    player.set(Property::Experience, held + std::min(amount, ceiling - held));

    // enterLevel raises the threshold on each pass. With costs of 100, 200 and 300, a total of 350
    // passes 100 and then 300, and stops at level 3 below 600.
    while (player.get(Property::Experience) >= player.get(Property::NextLevelExperience)) {
        enterLevel(player, player.get(Property::Level) + 1);
        // The client unlocks screens only on the very step to their level, so none may be skipped.
        player.flushProperties();
        player.record(Deed::GainedLevel);
    }
}

// Experience here counts from the start of the current level. Holding 80 of 100 and gaining 100
// leaves 80 towards the level after.
void gainCommanderExperience(Player player, int amount) {
    if (amount <= 0) return;
    const int levelBefore = player.get(Property::CommanderLevel);
    // Asked afresh each time, because enterCommanderLevel changes the answer inside the loop.
    const auto needed = [player] { return player.get(Property::CommanderExperienceNeeded); };
    int held = player.get(Property::CommanderExperience) + amount;
    // The marker has to be ruled out first: it is negative, so the comparison alone would hold at
    // the last level too.
    while (needed() != kNoNextLevel && held >= needed()) {
        held -= needed();
        enterCommanderLevel(player, player.get(Property::CommanderLevel) + 1);
    }
    // At the last level the surplus is dropped.
    player.set(Property::CommanderExperience, needed() == kNoNextLevel ? 0 : held);

    const int gained = player.get(Property::CommanderLevel) - levelBefore;
    if (gained == 0) return;
    player.send(describeCommander(player));
    updateStanding(player);
    // One record carries the number of levels gained, unlike gainExperience, which records each
    // level by itself.
    player.record(Deed::GainedCommanderLevel, gained);
}

void updateStanding(Player player) {
    // The property holds the rank's id, not its index. The panels go out only when it changes.
    if (player.get(Property::Rank) != rankOf(player).id()) {
        player.set(Property::Rank, rankOf(player).id());
        player.send(describeRanks(player));
        player.send(describeCommander(player));
    }
    // Outside the condition, since equipment or the commander's level can change the mark while
    // the rank stays.
    player.set(Property::FightMark, fightMark(player));
}

const balance::Rank& rankOf(Player player) {
    return player.catalog().book().rank(rankIndex(player));
}

int rankBonusPercent(Player player) {
    return rankIndex(player);
}

VQNet::GCOpenCharacterPanelData describeRanks(Player player) {
    const balance::Book& book = player.catalog().book();
    VQNet::GCOpenCharacterPanelData panel;
    panel.mutable_characterdata()->set_uuid(std::to_string(player.id()));
    panel.mutable_characterdata()->set_level(player.get(Property::Level));
    *panel.mutable_characterrankdata() = describeRank(book, rankIndex(player));
    for (int index = 0; index < book.rank_size(); ++index)
        *panel.add_characterranklistdata() = describeRank(book, index);
    return panel;
}

VQNet::GCOpenCommanderPannelData describeCommander(Player player) {
    return describeCommander(player.catalog(), player.get(Property::CommanderLevel), rankBonusPercent(player));
}

// The level picks the entry from each table, so it must be one that the tables cover.
VQNet::GCOpenCommanderPannelData describeCommander(const balance::Catalog& catalog, int level, int bonusPercent) {
    const balance::Commander& commander = catalog.book().commander();
    const balance::Weapon& weapon = commander.weapon();
    VQNet::GCOpenCommanderPannelData panel;
    panel.set_name(commander.name());
    panel.set_namestringid(textIds(commander).name);
    panel.set_describe(commander.description());
    panel.set_describestringid(textIds(commander).description);
    panel.set_attacktype(weapon.targets());

    const std::pair<Property, int> properties[] = {
        {Property::CommanderLevel, level},
        {Property::Life, at(commander.hp(), level)},
        {Property::Attack, at(weapon.attack(), level)},
        {Property::Shield, at(commander.defense(), level)},
        {Property::SkillPower, at(commander.skill_power(), level)},
        {Property::AttackInterval, static_cast<int>(weapon.interval() * kSecond)},
        {Property::AttackRange, weapon.range()},
        {Property::MoveSpeed, commander.speed()},
        {Property::WeaponType, weapon.kind()},
        {Property::ArmorType, 1},
        {Property::Bullet, weapon.bullet()},
        {Property::CriticalChance, kCriticalChance},
        {Property::CriticalDamage, kCriticalDamage},
        {Property::TroopAttackBonus, bonusPercent * kPerMillePerPercent},
        {Property::TroopLifeBonus, bonusPercent * kPerMillePerPercent},
    };
    for (const auto& [key, value] : properties) addProperty(*panel.mutable_properties(), key, value);
    return panel;
}

// Appends without looking for the key, so adding one twice leaves two entries.
void addProperty(google::protobuf::RepeatedPtrField<VQNet::KeyAndValueData>& list, Property key, int value) {
    VQNet::KeyAndValueData& pair = *list.Add();
    pair.set_key(static_cast<int>(key));
    pair.set_value(value);
}

}  // namespace standin
