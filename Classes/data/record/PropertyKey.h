#pragma once

/// The numbered properties of a player, a commander or an item. The server may send any key, so keys are plain
/// integers and these names convert to them.
namespace PropertyKey {
enum : int {
    PlayerLevel = 1000,
    CommanderLevel = 2000,

    Life = 2001,
    Attack = 2002,
    Shield = 2003,
    Function = 2004,
    AttackSpeed = 2005,  ///< thousandths of a second
    AttackDistance = 2006,
    MoveSpeed = 2007,
    LifeOnKill = 2008,
    LifeOnHit = 2009,
    LifeRestore = 2010,
    RestoreOnHit = 2011,
    MechaEnergy = 2012,
    EnergyRecovery = 2013,
    EnergyBonus = 2014,
    DamageType = 2015,
    AttackType = 2016,

    CommanderExp = 2017,
    CommanderExpNeeded = 2018,
    FirstSkill = 2019,
    SecondSkill = 2020,
    ThirdSkill = 2021,
    WeaponType = 2023,
    ArmourType = 2024,
    FightMark = 2025,
    InLegion = 2026,
    CanSendLegionMail = 2027,
    IntensifyMaterial = 2031,  ///< a mecha's: not 0 when intensifying it also takes material

    // Per mille, up to ExperienceGain.
    AttackBonus = 2032,
    AddedHurt = 2033,
    LifeDamage = 2034,
    AttackSpeedBonus = 2035,
    MoveSpeedBonus = 2036,
    LifeReduction = 2037,
    FatalChance = 2038,
    FatalDamage = 2039,
    DefenceBonus = 2040,
    ReflectedDamage = 2041,
    DamageReduction = 2042,
    EquipmentDrops = 2043,
    ExperienceGain = 2044,

    FinishedTutorialGroup = 2046,
    CommanderAttackBonus = 2048,  ///< per mille
    CommanderLifeBonus = 2049,    ///< per mille
    FinishedTutorialStep = 2051,
    FinishedGuideMask = 2059,

    StarStones = 3002,
    Gas = 3004,
    Crystal = 3005,
    Titanium = 3006,
    Energy = 3008,
    Experience = 3010,
    ExperienceAtLevelStart = 3011,
    ExperienceAtNextLevel = 3012,
    MilitaryRank = 3013,
    Prestige = 3014,
    BaseUpgradeLevel = 3027,  ///< the commander level that the next base-centre upgrade needs
    CommentReward = 3030,
    BountyUnlocked = 3031,
    BountyState = 3033,
    BountyChallenges = 3034,
};
}  // namespace PropertyKey
