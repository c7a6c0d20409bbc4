#include "data/record/BuildingRecords.h"

#include "data/record/Convert.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/data/Common.pb.h"
#include "util/TypeCast.h"

namespace {

constexpr int kUpgradeExperience = 30;

/// The two wire records of a building name their common fields alike.
template <class Wire>
void fillCommonFields(CommonBuildingInfo& record, const Wire& wire) {
    record.buildingUUID = wire.buildinguuid();
    record.buildingId = wire.buildingid();
    record.namestringID = wire.namestringid();
    record.descstringID = wire.descstringid();
    record.level = wire.level();
    record.icon = wire.icon();
    record.HP = wire.hp();
    record.HPNext = wire.hpnext();
    record.HPMax = wire.hpmax();
    record.energy = wire.energy();
    record.energyNext = wire.energynext();
    record.energyMax = wire.energymax();
    record.costCrystal = wire.costcrystal();
    record.costGas = wire.costgas();
    record.levelTime = wire.leveltime();
    record.energyState = wire.energystate();
    record.leftLevelUpTime = wire.leftleveluptime();
    record.X = wire.x();
    record.Y = wire.y();
    record.grid = wire.grid();
    record.attackState = wire.attackstate();
    record.isMaxLevel = wire.ismaxlevel();
    parseGridSize(record.grid, record.gridSize);
}

bool parseAttackRange(const CommonBuildingDetailInfo& building) {
    constexpr size_t kShortestPair = 3;
    const std::vector<int> numbers = TypeCast::string2IntVector(building.attackRange, ";");
    if (building.attackRange.size() < kShortestPair) {
        building.minAttackRange = 0;
        building.maxAttackRange = numbers.empty() ? 0 : numbers[0];
        return true;
    }
    if (numbers.size() < 2) {
        engine::log("attackRange parse error!");
        return false;
    }
    building.minAttackRange = numbers[0];
    building.maxAttackRange = numbers[1];
    return true;
}

}  // namespace

engine::Size CommonBuildingInfo::getGridSize() const {
    parseGridSize(grid, gridSize);
    return gridSize;
}

CommonBuildingInfo CommonBuildingInfo::fromWire(const VQNet::CommonBuildingInfoData& wire) {
    CommonBuildingInfo record;
    fillCommonFields(record, wire);
    return record;
}

int CommonBuildingDetailInfo::getMinAttackRange() const {
    return parseAttackRange(*this) ? minAttackRange : 0;
}

int CommonBuildingDetailInfo::getMaxAttackRange() const {
    return attackRange.empty() || parseAttackRange(*this) ? maxAttackRange : 0;
}

void CommonBuildingDetailInfo::fill(const VQNet::CommonBuildingDetailInfoData& wire) {
    timeStampMs = engine::nowMs();
    fillCommonFields(*this, wire);
    groundBulletIndex = wire.groundbulletindex();
    skyBulletIndex = wire.skybulletindex();
    population = wire.population();
    haveWorkers = wire.haveworkers();
    attack = wire.attack();
    attackSpeed = wire.attackspeed();
    attackRange = wire.attackrange();
    damageType = wire.damagetype();
    attackType = wire.attacktype();
    energyRestriction = wire.energyrestriction();
    energyReserves = wire.energyreserves();
    makeQueue = wire.makequeue();
    populationTop = wire.populationtop();
    space = wire.space();
    spacePeople = wire.spacepeople();
    recoveryTime = wire.recoverytime();
    troopNum = wire.troopnum();
    searchTimesEveryDay = wire.searchtimeseveryday();
    reserves = wire.reserves();
    crystalIncrease = wire.crystalincrease();
    animationIndex = wire.animationindex();
    addSpace = wire.addspace();
    workerTop = wire.workertop();
    crystalProtect = wire.crystalprotect();
    gasProtect = wire.gasprotect();
    newSoldiers = wire.newsoldiers();
    protectProportion = wire.protectproportion();
    searchNumber = wire.searchnumber();
    exploreRange = wire.explorerange();
    searchTotle = wire.searchtotle();
    limit = wire.limit();
    patrolDistance = wire.patroldistance();
    demandLevel = wire.demandlevel();
    my_space = wire.my_space();
    weaponType = wire.weapontype();
    armoType = wire.armotype();
    defenseValue = wire.defensevalue();
    type = wire.type();
    levelFloor = wire.levelfloor();
    crystalYield = wire.crystalyield();
    gasYield = wire.gasyield();
    state = wire.state();
    leftSpeedUpTime = wire.leftspeeduptime();
    HPAdd = wire.hpadd();
    AtkAdd = wire.atkadd();
    landerIndex = static_cast<int>(wire.landerindex());
    troopInfoData = allFromWire<TroopInfo>(wire.troopinfodata());
    levelInfo.assign(wire.levelinfo().begin(), wire.levelinfo().end());
    troops = allFromWire<TroopBuildedBaseInfo>(wire.troops());
    expNumber = kUpgradeExperience;
    parseAttackRange(*this);
}

void CommonBuildingDetailInfo::fill(const CommonBuildingDetailInfo& other) {
    *this = other;
    parseGridSize(grid, gridSize);
    parseAttackRange(*this);
}

void CommonBuildingDetailInfo::fill(const CommonBuildingInfo& common) {
    const engine::Size previousSize = gridSize;
    CommonBuildingInfo::operator=(common);
    gridSize = previousSize;
    parseGridSize(grid, gridSize);
}

CommonBuildingDetailInfo CommonBuildingDetailInfo::fromWire(const VQNet::CommonBuildingDetailInfoData& wire) {
    CommonBuildingDetailInfo building;
    building.fill(wire);
    return building;
}
