/*
 * Numbers the properties as they are stored in the Profile and sent to clients, since Player casts
 * these values to int for both. Changing a number would orphan the values already saved under it.
 */
#pragma once

namespace standin {

/// The keys of character, commander and item properties.
enum class Property {
    Level = 1000,

    CommanderLevel = 2000,
    Life = 2001,
    Attack = 2002,
    Shield = 2003,
    SkillPower = 2004,
    AttackInterval = 2005,
    AttackRange = 2006,
    MoveSpeed = 2007,
    CommanderExperience = 2017,
    CommanderExperienceNeeded = 2018,
    FirstSkill = 2019,
    WeaponType = 2023,
    ArmorType = 2024,
    FightMark = 2025,
    InLegion = 2026,
    MayMailLegion = 2027,
    Bullet = 2028,
    CriticalChance = 2038,
    CriticalDamage = 2039,
    // Player::hasFinishedTutorial() holds from 12 upwards; a player for whom this was never set
    // reads 0 and has not finished.
    TutorialGroup = 2046,
    TroopAttackBonus = 2048,
    TroopLifeBonus = 2049,
    TutorialStep = 2051,
    GuideMask = 2059,

    Stars = 3002,
    Gas = 3004,
    Crystal = 3005,
    Titanium = 3006,
    Atoms = 3007,
    Energy = 3008,
    Honor = 3009,
    Experience = 3010,
    LevelStartExperience = 3011,
    NextLevelExperience = 3012,
    Rank = 3013,
    Prestige = 3014,
    CenterDemand = 3027,
    RatingReward = 3030,
    BountyUnlocked = 3031,
    BountyState = 3033,
    BountyChallenges = 3034,
};

}  // namespace standin
