/*
 * Turns the skill and buff definitions that arrive as protobuf messages into plain records. The
 * two conversions are independent of each other: a skill refers to its buff by number only, and
 * nothing here resolves that number. Values are copied as sent, without scaling or range checks.
 */
#include "data/record/MechaRecords.h"

#include "net/data/Skill.pb.h"

// Some members that look like flags or numbers, such as isFollowing, skillTime and userNumber, are
// text in the record. They are not parsed here, so a reader that needs a number has to convert
// them and deal with empty text.
MechaSkill MechaSkill::fromWire(const VQNet::MechaSkillData& wire) {
    MechaSkill record;
    record.id = wire.id();
    record.skillName = wire.skillname();
    record.nameStringID = wire.namestringid();
    record.skillIcon = wire.skillicon();
    record.releaseEffectDown = wire.releaseeffectdown();
    record.releaseEffectUp = wire.releaseeffectup();
    record.releaseTime = wire.releasetime();
    record.isFollowing = wire.isfollowing();
    record.skillEffectDown = wire.skilleffectdown();
    record.skillEffectUp = wire.skilleffectup();
    record.skillTime = wire.skilltime();
    record.impactEffect1 = wire.impacteffect1();
    record.impactEffect2 = wire.impacteffect2();
    record.skillDescribe = wire.skilldescribe();
    record.describeStringID = wire.describestringid();
    record.typeWay = wire.typeway();
    record.skillObject = wire.skillobject();
    record.castingDistance = wire.castingdistance();
    record.probability = wire.probability();
    record.userNumber = wire.usernumber();
    record.effectRange = wire.effectrange();
    // Only the id is copied. No MechaBuff is looked up, so a skill can be converted before its
    // buff is known, and the reader has to handle an id without a match.
    record.quoteBuffID = wire.quotebuffid();
    record.bulletID = wire.bulletid();
    record.engineryCoefficient = wire.enginerycoefficient();
    record.duration = wire.duration();
    record.levelNeed = wire.levelneed();
    record.costEnergy = wire.costenergy();
    record.skillDelay = wire.skilldelay();
    record.damage = wire.damage();
    record.attack = wire.attack();
    record.attackSpeed = wire.attackspeed();
    record.moveSpeed = wire.movespeed();
    record.absorbDamage = wire.absorbdamage();
    record.reduceDamage = wire.reducedamage();
    record.sustainedRecovery = wire.sustainedrecovery();
    record.copyPuppet = wire.copypuppet();
    record.puppetProperties = wire.puppetproperties();
    record.deathBomb = wire.deathbomb();
    record.addEvasion = wire.addevasion();
    record.calculaType = wire.calculatype();
    return record;
}

MechaBuff MechaBuff::fromWire(const VQNet::MechaBuffData& wire) {
    MechaBuff record;
    record.id = wire.id();
    record.buffName = wire.buffname();
    // May be the literal word null instead of an animation, and that word is passed on unchanged.
    // Testing for empty text alone does not catch it.
    record.buffEffect = wire.buffeffect();
    record.buffObject = wire.buffobject();
    record.effectStacking = wire.effectstacking();
    record.duration = wire.duration();
    record.engineryCoefficient = wire.enginerycoefficient();
    record.stagnation = wire.stagnation();
    record.damage = wire.damage();
    return record;
}
