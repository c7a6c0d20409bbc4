#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/record/MechaRecords.h"
#include "data/table/TextReader.h"
#include "net/data/Skill.pb.h"
#include "tests/support/FreshGame.h"

// The mecha skills that the server sends at login: the list that battles and screens walk, and the map by id from which
// a skill's card is drawn.
namespace {

using testing::ElementsAre;

struct Skill {
    int id;
    const char* name;
    int damage;
};

VQNet::GCAllMechaSkillData skillList(const std::vector<Skill>& skills) {
    VQNet::GCAllMechaSkillData push;
    for (const Skill& skill : skills) {
        VQNet::MechaSkillData& record = *push.add_mechaskilldata();
        record.set_id(skill.id);
        record.set_skillname(skill.name);
        record.set_damage(skill.damage);
    }
    return push;
}

std::vector<std::string> namesOf(const std::vector<MechaSkill>& skills) {
    std::vector<std::string> names;
    for (const MechaSkill& skill : skills) names.push_back(skill.skillName);
    return names;
}

class MechaSkills : public testing::Test {
protected:
    FreshGame fresh_;
    GameData& store_ = *GameData::shareInstance();
    ItemData& bag_ = *store_.getAllItemData();
};

// The list is the last one sent; the map keeps the first definition of every id it was ever sent.
TEST_F(MechaSkills, AReSentListChangesTheListButNotTheMap) {
    store_.setMechaSkillData(skillList({{4101001, "Barrage", 10}, {4102001, "Bulwark", 0}}));
    EXPECT_THAT(namesOf(bag_.getMechaVector()), ElementsAre("Barrage", "Bulwark"));
    EXPECT_EQ(bag_.getSkillFromMap(4101001).skillName, "Barrage");

    store_.setMechaSkillData(skillList({{4101001, "Barrage II", 20}, {4103001, "Overload", 5}}));
    EXPECT_THAT(namesOf(bag_.getMechaVector()), ElementsAre("Barrage II", "Overload"));
    EXPECT_EQ(bag_.getMechaVector().front().damage, 20);
    const MechaSkill kept = bag_.getSkillFromMap(4101001);
    EXPECT_EQ(kept.skillName, "Barrage");
    EXPECT_EQ(kept.damage, 10);
    EXPECT_EQ(bag_.getSkillFromMap(4102001).skillName, "Bulwark") << "a skill no longer listed stays known";
    EXPECT_EQ(bag_.getSkillFromMap(4103001).skillName, "Overload");
    EXPECT_EQ(bag_.getSkillFromMap(4199001).id, 0) << "an unknown id gives an empty record";
}

// Leaving the game empties the skill list and the buffs, and leaves the skills known by id.
TEST_F(MechaSkills, ClearingTheLoginsDataEmptiesTheListAndKeepsTheMap) {
    store_.setMechaSkillData(skillList({{4101001, "Barrage", 10}}));
    VQNet::GCAllMechaBuffData buffs;
    buffs.add_mechabuffdata()->set_id(4201001);
    store_.setMechaBuffData(buffs);
    ASSERT_EQ(bag_.getBuffFromMap(4201001).id, 4201001);

    store_.clearAllData();
    EXPECT_TRUE(bag_.getMechaVector().empty());
    EXPECT_EQ(bag_.getSkillFromMap(4101001).skillName, "Barrage");
    EXPECT_TRUE(bag_.getBuffVector().empty());
    EXPECT_EQ(bag_.getBuffFromMap(4201001).id, 0);
}

struct Line {
    std::string name;
    float value;
    PropertyFormat kind;
    float sum;
};

void expectLines(const SkillProperty& card, const std::vector<Line>& lines) {
    ASSERT_EQ(card.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].name);
        EXPECT_EQ(card.lines[i].name, text(lines[i].name));
        EXPECT_NEAR(card.lines[i].value, lines[i].value, 1e-3);
        EXPECT_EQ(card.lines[i].kind, lines[i].kind);
        EXPECT_NEAR(card.lines[i].sum, lines[i].sum, 1e-2);
    }
}

// A skill's card scales by the caster's power, linearly for a skill of calculation type 2 and by its 0.9th power
// otherwise, times the skill's coefficient.
TEST_F(MechaSkills, TheCardScalesTheSkillByThePower) {
    MechaSkill skill;
    skill.id = 4101001;
    skill.skillName = "Barrage";
    skill.skillIcon = "Icon_Skill_1";
    skill.skillDescribe = "Shells rain.";
    skill.damage = 50;
    skill.engineryCoefficient = 10;
    skill.calculaType = 2;
    const SkillProperty linear = ItemData::getSkillProperty(skill, 4, 1);
    EXPECT_EQ(linear.id, 4101001);
    EXPECT_EQ(linear.name, "Barrage");
    EXPECT_EQ(linear.icon, "Icon_Skill_1");
    EXPECT_EQ(linear.description, "Shells rain.");
    expectLines(linear, {{"STR_HINT_HURT", 50, PropertyFormat::OneDecimal, 40}});

    skill.calculaType = 1;
    expectLines(ItemData::getSkillProperty(skill, 4, 1),
                {{"STR_HINT_HURT", 50, PropertyFormat::OneDecimal, 10 * std::pow(4.0f, 0.9f)}});
}

// Every effect that a skill has makes one line, in a fixed order; a share shows in hundredths, and a speed's sign picks
// its words.
TEST_F(MechaSkills, TheCardListsEachEffectOnceInItsOrder) {
    MechaSkill skill;
    skill.id = 4104001;
    skill.engineryCoefficient = 2;
    skill.calculaType = 2;
    skill.damage = 30;
    skill.attackSpeed = 0.25f;
    skill.moveSpeed = -0.5f;
    skill.absorbDamage = 120;
    skill.reduceDamage = 0.2f;
    skill.sustainedRecovery = 15;
    skill.puppetProperties = 0.6f;
    skill.addEvasion = 0.05f;
    // Power 3 and coefficient 2: P = 6.
    expectLines(ItemData::getSkillProperty(skill, 3, 1),
                {
                    {"STR_HINT_HURT", 30, PropertyFormat::OneDecimal, 6},
                    {"STR_HINT_ADD_ATTACKSPEED", 25, PropertyFormat::Percentage, 600},
                    {"STR_HINT_SUB_MOVESPEED", -50, PropertyFormat::Percentage, 600},
                    {"STR_HINT_ABSORB_HURT", 120, PropertyFormat::OneDecimal, 6},
                    {"STR_HINT_REDUCE_HURT", 20, PropertyFormat::Percentage, 600},
                    {"STR_HINT_SUSTAINED_RECOVERY", 15, PropertyFormat::OneDecimal, 6},
                    {"STR_HINT_PUPPET_PROPERTY", 60, PropertyFormat::Percentage, 600},
                    {"STR_HINT_ADD_EVASION", 5, PropertyFormat::Percentage, 600},
                });

    skill.attackSpeed = -0.25f;
    skill.moveSpeed = 0.5f;
    const SkillProperty swapped = ItemData::getSkillProperty(skill, 3, 1);
    ASSERT_EQ(swapped.lines.size(), 8u);
    EXPECT_EQ(swapped.lines[1].name, text("STR_HINT_SUB_ATTACKSPEED"));
    EXPECT_EQ(swapped.lines[2].name, text("STR_HINT_ADD_MOVESPEED"));
    EXPECT_TRUE(ItemData::getSkillProperty(MechaSkill{}, 3, 1).lines.empty()) << "no effect, no line";
}

// The attack line belongs to three skills: two strike harder by the factor, one weakens the target by a share.
TEST_F(MechaSkills, TheAttackLineIsAStrikeOrAWeakening) {
    MechaSkill skill;
    skill.engineryCoefficient = 1;
    skill.calculaType = 2;
    skill.attack = 0.5f;
    for (const int strike : {4108001, 4111001}) {
        SCOPED_TRACE(strike);
        skill.id = strike;
        expectLines(ItemData::getSkillProperty(skill, 8, 3), {{"STR_POPUP_ATK", 4.5f, PropertyFormat::OneDecimal, 24}});
    }
    skill.id = 4110001;
    skill.attack = 0.2f;
    expectLines(ItemData::getSkillProperty(skill, 8, 3),
                {{"STR_HINT_SUB_ATTACK", 20, PropertyFormat::Percentage, 800}});
}

}  // namespace
