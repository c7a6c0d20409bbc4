/*
 * Keeps the player's own buildings, deposits and remains, and the base or stage being viewed or
 * attacked. Own records sit in plain vectors that are searched by uuid or id, and a change to
 * something unknown is ignored or reported as false. Replies about another base overwrite parts of
 * viewed_ together with the viewed player's properties and items. Visits and stages share
 * setBattleTarget, and a stage then adds the parts that only it fills.
 */
#include "data/Lookup.h"
#include "data/game/BuildingData.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/record/Convert.h"
#include "net/data/Building.pb.h"
#include "net/data/Commander.pb.h"
#include "net/data/Radar.pb.h"
#include "net/data/Stage.pb.h"

namespace {

// Applies the pairs in order and clears nothing itself, so a caller that wants no leftovers must
// empty the store first.
void setProperties(HumanData& store, const google::protobuf::RepeatedPtrField<VQNet::KeyAndValueData>& pairs) {
    for (const auto& pair : pairs) store.updateKeyAndValue(pair);
}

}  // namespace

CommonBuildingInfo GameData::getCommonBuildingInfo(const VQNet::CommonBuildingInfoData& wire) {
    return CommonBuildingInfo::fromWire(wire);
}

void GameData::getCommonBuildingDetailInfo(CommonBuildingDetailInfo& record,
                                           const VQNet::CommonBuildingDetailInfoData& wire) {
    record.fill(wire);
}

void GameData::getCommonBuildingDetailInfo(CommonBuildingDetailInfo& record, const CommonBuildingDetailInfo& other) {
    record.fill(other);
}

// The pointer leads into the vector, so adding, erasing or clearing own buildings can invalidate
// it. Use it at once and don't keep it.
CommonBuildingDetailInfo* GameData::findOwnBuilding(const std::string& uuid) {
    return findFirst(ownBuildings_, uuid, &CommonBuildingDetailInfo::buildingUUID);
}

void GameData::addOwnBuildingData(const VQNet::CommonBuildingDetailInfoData& wire) {
    ownBuildings_.push_back(CommonBuildingDetailInfo::fromWire(wire));
}

void GameData::setBuildingData(const VQNet::CommonBuildingDetailInfoData& wire) {
    // A new store each time, so pointers from an earlier getBuildingData call end here. The list
    // of own buildings is not touched.
    lastBuilding_ = std::make_unique<BuildingData>();
    lastBuilding_->updateBuildingCommonDetailInfo(CommonBuildingDetailInfo::fromWire(wire));
}

bool GameData::updateOwnBuildingData(const VQNet::CommonBuildingDetailInfoData& wire) {
    CommonBuildingDetailInfo* building = findOwnBuilding(wire.buildinguuid());
    // Refills the record where it stands, so its place in the list is kept. An unknown building is
    // not added; the caller learns of it from the result.
    if (building) building->fill(wire);
    return building != nullptr;
}

void GameData::cancelOwnBuildingData(const VQNet::GCCancelUpgradeBuildingData& reply) {
    CommonBuildingDetailInfo* building = findOwnBuilding(reply.buildinguuid());
    if (!building) return;
    // Level 0 marks a first construction, so cancelling removes the record. A building at level 3
    // stays at 3 and only its upgrade timer goes to 0. The pointer must not be used after the
    // erase.
    if (building->level == 0) {
        eraseFirst(ownBuildings_, reply.buildinguuid(), &CommonBuildingDetailInfo::buildingUUID);
    } else {
        building->leftLevelUpTime = 0;
    }
}

void GameData::updateBuildingTime(const std::string& uuid, int64_t leftLevelUpTime, int64_t leftSpeedUpTime) {
    if (CommonBuildingDetailInfo* building = findOwnBuilding(uuid)) {
        building->leftLevelUpTime = leftLevelUpTime;
        building->leftSpeedUpTime = leftSpeedUpTime;
    }
}

void GameData::updateBuildingEnergyState(const std::string& uuid, int state) {
    if (CommonBuildingDetailInfo* building = findOwnBuilding(uuid)) building->energyState = state;
}

void GameData::updateBuildingPosition(const std::string& uuid, int x, int y) {
    for (CommonBuildingDetailInfo& building : ownBuildings_) {
        // Goes on after a match, so every record with this uuid is moved, while the other updates
        // change just the one that findOwnBuilding returns.
        if (building.buildingUUID != uuid) continue;
        building.X = x;
        building.Y = y;
    }
}

bool GameData::isHaveBuildBuilding(BuildingEum kind) const {
    // The level is not looked at, so a building still under its first construction counts too.
    return std::ranges::any_of(ownBuildings_, [kind](const CommonBuildingDetailInfo& building) {
        return getBuildingEumFromId(building.buildingId) == kind;
    });
}

void GameData::addOwnResourceInfo(const VQNet::ResourceInfoData& wire, int ordinal) {
    // The ordinal comes from the caller and is written to the stored record after the conversion.
    ownDeposits_.emplace_back(ResourceInfoData::fromWire(wire)).ordinal = ordinal;
}

void GameData::clearOwnResourceInfo(int resourceId) {
    eraseFirst(ownDeposits_, resourceId, &ResourceInfoData::resourceId);
}

void GameData::addOwnRemainInfo(const VQNet::RemainsInfoData& wire) {
    ownRemains_.push_back(RemainsInfoData::fromWire(wire));
}

void GameData::clearOwnRemainInfo(int remainsId) {
    eraseFirst(ownRemains_, remainsId, &RemainsInfoData::remainsId);
}

void GameData::setViewOtherBaseCenter(const VQNet::GCViewOtherBaseCenterData& reply) {
    // Only the buildings and properties change here; troops, science and remains keep their last
    // values.
    viewed_.buildings = allFromWire<CommonBuildingDetailInfo>(reply.buildinginfodata());
    setProperties(*viewedProperties_, reply.commanderdata());
}

void GameData::setViewCommanderData(const VQNet::GCViewCommanderData& reply) {
    setProperties(*viewedProperties_, reply.commanderdata());
    viewedItems_->replaceCells(reply.iteminfodata());
}

/// A player's base and a stage describe their defence with the same fields.
template <class Reply>
void GameData::setBattleTarget(const Reply& reply) {
    viewed_.buildings = allFromWire<CommonBuildingDetailInfo>(reply.buildinginfodata());
    viewed_.stationedTroops = allFromWire<StationTroopInfo>(reply.stationtroopinfodata());
    viewed_.science = allFromWire<ScienceInfoData>(reply.science());
    // Must come before the new pairs are applied, or keys that this target doesn't send would keep
    // the previous target's values.
    viewedProperties_->clearMap();
    setProperties(*viewedProperties_, reply.commanderdata());
    viewedProperties_->updateCommanderData(reply.commander());
    viewedItems_->replaceCells(reply.iteminfodata());
    setWillGainData(reply.gain());
}

void GameData::setVisitHumanData(const VQNet::GCVisitHumanData& reply) {
    setBattleTarget(reply);
}

void GameData::setStageDetailData(const VQNet::GCStageDetailInfoData& reply) {
    setBattleTarget(reply);
    // Only a stage fills the troops, the remains and the treasure box; setVisitHumanData leaves
    // them as they are.
    viewed_.troops = allFromWire<TroopInfo>(reply.troop());
    viewed_.remains = allFromWire<MapRemainData>(reply.mapremain());
    treasureBox_ = TreasureBox::fromWire(reply.box());
}
