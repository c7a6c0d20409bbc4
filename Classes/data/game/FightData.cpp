/*
 * Collects the uuids of troops sent and lost in a battle, then derives counts and population from
 * the player's army. Those derivations look troops up by uuid, so they must run before
 * removeDieSoldier deletes them. The uuids are held in sets, so a troop reported twice counts
 * once.
 */
#include "data/game/FightData.h"

#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "engine/core/Log.h"

namespace {

// Matches the word anywhere in the uuid, in lower case only.
bool isCommander(const std::string& uuid) {
    return uuid.find("commander") != std::string::npos;
}

PlayerData& army() {
    return *GameData::shareInstance()->getPlayerData();
}

/// The troop type of each of the uuids that still is a built troop.
std::vector<int> troopTypesOf(const std::set<std::string>& uuids) {
    std::vector<int> types;
    for (const std::string& uuid : uuids) {
        const TroopBuildedBaseInfo troop = army().getTroopBuildierFromMap(uuid);
        // A lookup without a match is recognised by its empty uuid and skipped. Types repeat, one
        // entry for each troop.
        if (!troop.uuid.empty()) types.push_back(troop.type);
    }
    return types;
}

}  // namespace

FightData::~FightData() {
    engine::log("FightData release!");
}

void FightData::addFightGain() {
    gain_ = {.crystal = 5000, .gas = 3000, .prestige = 5, .items = {}, .rate = 0.5f};
}

void FightData::clear() {
    // Keeps the item list and sets the other figures to zero; the fixed ones return only through
    // addFightGain.
    gain_ = {.items = std::move(gain_.items)};
    destroyedBuildings_ = 0;
    retreated_ = false;
    sent_.clear();
    lost_.clear();
    lostByType_.clear();
}

void FightData::addSendTroop(const std::string& uuid) {
    if (!isCommander(uuid)) sent_.insert(uuid);
}

void FightData::addLostTroop(const std::string& uuid) {
    if (!isCommander(uuid)) lost_.insert(uuid);
}

void FightData::caculateLostTroop() {
    // Starting afresh lets this run twice without doubling, but also drops counts added by hand.
    // Lost troops of types 2, 2 and 5 give 2:2 and 5:1.
    lostByType_.clear();
    for (const int type : troopTypesOf(lost_)) addLostTroopCount(type, 1);
    engine::log("m_mTroopCount:%d", lost_.size());
}

const std::map<int, int>& FightData::getLostTroopCount() const {
    engine::log("m_mTroopCount size:%lu", lostByType_.size());
    return lostByType_;
}

int FightData::getLostTroopTotalNum() const {
    int total = 0;
    for (const auto& [type, count] : lostByType_) total += count;
    return total;
}

int FightData::getLostPopulationTotalNum() const {
    int population = 0;
    for (const int type : troopTypesOf(lost_)) population += army().getTroopTemplateFromMap(type).provideSpace;
    return population;
}

void FightData::removeDieSoldier() {
    for (const std::string& uuid : lost_) army().removeTroopInfo(uuid);
    // Taken by reference, so that the erasure reaches the stored buildings and not a copy.
    for (CommonBuildingDetailInfo& building : GameData::shareInstance()->getOwnBuildingData()) {
        if (GameData::getBuildingEumFromId(building.buildingId) != BuildingEum::LANDER) continue;
        std::erase_if(building.troops,
                      [this](const TroopBuildedBaseInfo& troop) { return lost_.contains(troop.uuid); });
    }
}
