/*
 * Copies troops, workers, research and lander figures from protobuf messages into plain structs.
 * The two largest records, TroopInfo and WorkerInfo, do their copying in fill, which can also
 * refresh an existing object; their fromWire merely fills a new one. The other records are built
 * directly in fromWire. Values go over unchecked, so a field that the message lacks overwrites the
 * old value with the protobuf default.
 */
#include "data/record/TroopRecords.h"

#include "data/record/Convert.h"
#include "net/data/Common.pb.h"
#include "net/data/Troops.pb.h"

SimpleScienceInfo SimpleScienceInfo::fromWire(const VQNet::SimpleScienceData& wire) {
    SimpleScienceInfo record;
    record.scienceId = wire.scienceid();
    record.add = wire.add();
    record.addNext = wire.addnext();
    return record;
}

// Suits both new and existing troops: members that the message doesn't carry keep their values.
// The rest are replaced without a merge, so the initial isOpen of true and genusType of -1 last
// only until the first fill.
void TroopInfo::fill(const VQNet::TroopInfoData& wire) {
    UUID = wire.uuid();
    id = wire.id();
    name = wire.name();
    troopType = wire.trooptype();
    animationIndex = wire.animationindex();
    level = wire.level();
    attack = wire.attack();
    hp = wire.hp();
    range = wire.range();
    attackRate = wire.attackrate();
    speed = wire.speed();
    attackTypes = wire.attacktypes();
    costcrystal = wire.costcrystal();
    costgas = wire.costgas();
    energy = wire.energy();
    provideSpace = wire.providespace();
    workersCosttime = wire.workerscosttime();
    unLockLevel = wire.unlocklevel();
    bulletIndex = wire.bulletindex();
    damageType = wire.damagetype();
    weaponType = wire.weapontype();
    armoType = wire.armotype();
    spaceType = wire.spacetype();
    addAttack = wire.addattack();
    addHP = wire.addhp();
    isOpen = wire.isopen();
    position = wire.position();
    grid = wire.grid();
    stringID = wire.stringid();
    describeStringID = wire.describestringid();
    describe = wire.describe();
    genusType = wire.genustype();
    X = static_cast<float>(wire.x());
    Y = static_cast<float>(wire.y());
    // Replaces the whole list, so filling a troop twice doesn't double its research bonuses.
    science = allFromWire<SimpleScienceInfo>(wire.science());
}

TroopInfo TroopInfo::fromWire(const VQNet::TroopInfoData& wire) {
    TroopInfo troop;
    troop.fill(wire);
    return troop;
}

StationTroopInfo StationTroopInfo::fromWire(const VQNet::StationTroopInfoData& wire) {
    StationTroopInfo record;
    record.buildingUUID = wire.buildinguuid();
    // The building's uuid is kept only on the outer record. The troop's own buildingUUID and
    // stationUUID stay empty, because fill doesn't touch them.
    record.troopInfoData.fill(wire.troopinfodata());
    return record;
}

TroopBuildedBaseInfo TroopBuildedBaseInfo::fromWire(const VQNet::TroopBuildedBaseInfoData& wire) {
    TroopBuildedBaseInfo record;
    record.uuid = wire.uuid();
    record.type = wire.type();
    record.position = wire.position();
    record.buildingUUID = wire.buildinguuid();
    record.stationUUID = wire.stationuuid();
    return record;
}

SimpleTroopInfo SimpleTroopInfo::fromWire(const VQNet::SimpleTroopInfoData& wire) {
    SimpleTroopInfo record;
    record.troopType = wire.trooptype();
    record.icon = wire.icon();
    record.num = wire.num();
    record.id = wire.id();
    record.workersCosttime = wire.workerscosttime();
    record.name = wire.name();
    return record;
}

LanderSpaceData LanderSpaceData::fromWire(const VQNet::LanderPannelBaseData& wire) {
    LanderSpaceData record;
    record.buildingUUID = wire.buildinguuid();
    record.currentSpace = wire.currentspace();
    record.maxSpace = wire.maxspace();
    record.currentTroopNum = wire.currenttroopnum();
    record.maxTroopNum = wire.maxtroopnum();
    return record;
}

// The message class has the same name as this record, so the VQNet qualifier is what tells source
// from result.
ScienceInfoData ScienceInfoData::fromWire(const VQNet::ScienceInfoData& wire) {
    ScienceInfoData record;
    record.uuid = wire.uuid();
    record.id = wire.id();
    record.scienceName = wire.sciencename();
    record.nameStringID = wire.namestringid();
    record.scienceDescribe = wire.sciencedescribe();
    record.describeStringID = wire.describestringid();
    record.scienceIcon = wire.scienceicon();
    record.scienceType = wire.sciencetype();
    record.level = wire.level();
    record.propID = wire.propid();
    record.neeLevel = wire.neelevel();
    record.addEffect = wire.addeffect();
    // This list and improveNumerical stay joined text; nothing here checks that they have equally
    // many items.
    record.troopsType = wire.troopstype();
    record.improveNumerical = wire.improvenumerical();
    record.isMax = wire.ismax();
    record.unlock = wire.unlock();
    record.nextNeedLevel = wire.nextneedlevel();
    record.nextLevelIcon = wire.nextlevelicon();
    record.variableTroopsType = wire.variabletroopstype();
    record.troopsIndex = wire.troopsindex();
    return record;
}

// Parses the text again on each call, because grid is a public member and may have changed since
// fill. The result goes through the mutable gridSize, so even a const call writes to the worker.
// When the text can't be read, the caller gets the last good size.
engine::Size WorkerInfo::getGridSize() const {
    parseGridSize(grid, gridSize);
    return gridSize;
}

void WorkerInfo::fill(const VQNet::WorkerInfoData& wire) {
    workerUUID = wire.workeruuid();
    buildingUUID = wire.buildinguuid();
    buildingNameStringId = wire.buildingnamestringid();
    friendUUID = wire.frienduuid();
    friendNameStringId = wire.friendnamestringid();
    workerId = wire.workerid();
    nameStringId = wire.namestringid();
    descStringId = wire.descstringid();
    grid = wire.grid();
    icon = wire.icon();
    speed = wire.speed();
    buildSpeed = wire.buildspeed();
    helpFriend = wire.helpfriend();
    type = wire.type();
    leftBuildTime = wire.leftbuildtime();
    moveSpeed = wire.movespeed();
    fromBuildingUUID = wire.frombuildinguuid();
    resourceIndex = wire.resourceindex();
    remainsUUID = wire.remainsuuid();
    crystalCollectSpeed = wire.crystalcollectspeed();
    gasCollectSpeed = wire.gascollectspeed();
    crystalCarryingamount = wire.crystalcarryingamount();
    gasCarryingamount = wire.gascarryingamount();
    buildingBuildTime = wire.buildingbuildtime();
    // Has to come after grid is assigned, or it would parse the previous text. It keeps gridSize
    // up to date for code that reads the member directly.
    parseGridSize(grid, gridSize);
}

WorkerInfo WorkerInfo::fromWire(const VQNet::WorkerInfoData& wire) {
    WorkerInfo worker;
    worker.fill(wire);
    return worker;
}
