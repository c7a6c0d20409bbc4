#pragma once

#include <string>
#include <vector>

namespace VQNet {
class MechaBuffData;
class MechaSkillData;
}  // namespace VQNet

/// The definition of one mecha skill.
struct MechaSkill {
    int id = 0;
    std::string skillName;
    std::string nameStringID;
    std::string skillIcon;
    std::string releaseEffectDown;
    std::string releaseEffectUp;
    float releaseTime = 0;
    std::string isFollowing;
    std::string skillEffectDown;
    std::string skillEffectUp;
    std::string skillTime;
    std::string impactEffect1;
    std::string impactEffect2;
    std::string skillDescribe;
    std::string describeStringID;
    int typeWay = 0;
    std::string skillObject;
    int castingDistance = 0;
    float probability = 0;
    std::string userNumber;
    int effectRange = 0;
    int quoteBuffID = 0;
    int bulletID = 0;
    float engineryCoefficient = 0;  ///< how strongly the Function property scales it
    int duration = 0;
    int levelNeed = 0;
    int costEnergy = 0;
    float skillDelay = 0;
    int damage = 0;
    float attack = 0;
    float attackSpeed = 0;
    float moveSpeed = 0;
    int absorbDamage = 0;
    float reduceDamage = 0;
    int sustainedRecovery = 0;
    int copyPuppet = 0;
    float puppetProperties = 0;
    int deathBomb = 0;
    float addEvasion = 0;
    int calculaType = 0;  ///< 2 scales linearly

    static MechaSkill fromWire(const VQNet::MechaSkillData& wire);
};

/// The definition of one buff.
struct MechaBuff {
    int id = 0;
    std::string buffName;
    std::string buffEffect;  ///< effect animation, or the word null
    int buffObject = 0;
    int effectStacking = 0;
    int duration = 0;  ///< seconds
    float engineryCoefficient = 0;
    int stagnation = 0;  ///< not 0: the target stands still
    int damage = 0;      ///< a second

    static MechaBuff fromWire(const VQNet::MechaBuffData& wire);
};

/// How a screen prints a property line.
enum class PropertyFormat {
    WholeNumber = 0,
    OneDecimal = 1,
    Percentage = 2,
    TargetType = 3,
};

/// One line of a property or skill panel.
struct PropertyData {
    std::string name;  ///< localized
    float value = 0;
    PropertyFormat kind = PropertyFormat::WholeNumber;
    float sum = 0;  ///< what equipment or scaling adds
};

/// A skill as its card shows it.
struct SkillProperty {
    int id = 0;
    std::string name;
    std::string icon;
    std::string description;
    std::vector<PropertyData> lines;
};
