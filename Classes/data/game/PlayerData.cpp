/*
 * Keeps the player's troops, sciences, ranks and workers, several of them both as a list and as a
 * map for lookup by key. Both forms hold their own copies, so a change has to reach the two. The
 * local updates do this by editing a snapshot or the map and rebuilding from it. The own troops
 * are derived from the built ones by laying each troop's identity over the template of its type.
 */
#include "data/game/PlayerData.h"

#include "data/Lookup.h"
#include "engine/core/Log.h"
#include "net/data/Troops.pb.h"
#include "net/data/Worker.pb.h"
#include "util/TypeCast.h"

namespace {

constexpr int kNotPlaced = 0;
constexpr int kUnresearchedLevel = 1;

// Adds one group per troop type, in ascending order of type. Groups already in the list stay, so
// callers pass an empty one unless they want to add to it.
void appendGroups(const std::vector<TroopInfo>& troops, std::vector<localTroopData>& groups) {
    std::set<int> types;
    PlayerData::getTroopTypeSet(troops, types);
    for (const int type : types) PlayerData::getLocalTroop(troops, type, groups.emplace_back());
}

/// The slot that falls empty when the troop leaves, or kNotPlaced.
int slotFreedBy(const TroopBuildedBaseInfo& leaving, const PlayerData::BuiltTroops& troops) {
    // Troops of one type share a slot, so it falls empty only if a single troop of that type is
    // placed. If two are placed, the count is 2 and the slot stays taken. A troop missing from the
    // list frees nothing.
    const TroopBuildedBaseInfo* listed = findFirst(troops, leaving.uuid, &TroopBuildedBaseInfo::uuid);
    const auto placedOfType = std::ranges::count_if(troops, [&](const TroopBuildedBaseInfo& troop) {
        return troop.type == leaving.type && troop.position != kNotPlaced;
    });
    return listed && placedOfType == 1 ? listed->position : kNotPlaced;
}

}  // namespace

void PlayerData::updateTroopBuildedBaseData(const VQNet::TroopBuildedBaseInfoData& wire, TroopBuildedBaseInfo& troop) {
    troop = TroopBuildedBaseInfo::fromWire(wire);
}

void PlayerData::updateSimpleTroopData(const VQNet::SimpleTroopInfoData& wire, SimpleTroopInfo& entry) {
    entry = SimpleTroopInfo::fromWire(wire);
}

LanderSpaceData PlayerData::getLanderTroopData(const VQNet::LanderPannelBaseData& wire) {
    return LanderSpaceData::fromWire(wire);
}

ScienceInfoData PlayerData::getScienceData(const VQNet::ScienceInfoData& wire) {
    return ScienceInfoData::fromWire(wire);
}

TroopInfo PlayerData::getTroopTemplateFromMap(int troopType) const {
    return copyOrEmpty(findValue(templatesByType_, troopType));
}

// Leaves the caller's troop untouched when the type has no template.
bool PlayerData::getTroopTemplateFromMap(int troopType, TroopInfo& troop) const {
    const TroopInfo* found = findValue(templatesByType_, troopType);
    if (found) troop = *found;
    return found != nullptr;
}

void PlayerData::addBuiltTroop(const TroopBuildedBaseInfo& troop) {
    putTroopBuildedToMap(troop);
    putTroopBuildedToVector(troop);
}

// The stored troops are cleared before the given ones are read, so the argument must not be the
// stored list itself. The local updates below take their snapshot by value for this reason.
void PlayerData::replaceBuiltTroops(const BuiltTroops& troops) {
    clearTroopBuilderVector();
    clearTroopBuildedMap();
    for (const TroopBuildedBaseInfo& troop : troops) addBuiltTroop(troop);
}

TroopBuildedBaseInfo PlayerData::getTroopBuildierFromMap(const std::string& uuid) const {
    return copyOrEmpty(findValue(builtByUuid_, uuid));
}

// The uuid is taken by value because a caller may pass the one inside an entry erased here; a
// reference to it would dangle after the first removal.
void PlayerData::removeTroopInfo(std::string uuid) {
    ownByUuid_.erase(uuid);
    eraseFirst(own_, uuid, &TroopInfo::UUID);
    eraseFirst(built_, uuid, &TroopBuildedBaseInfo::uuid);
    builtByUuid_.erase(uuid);
}

void PlayerData::updateLocalMoveTroop(const BuiltTroops& /*snapshot*/, const std::vector<localTroopData>& groups) {
    for (const localTroopData& group : groups) {
        for (const std::string& uuid : group.uuids) {
            // Positions are written to the map alone. Unknown uuids are skipped, and troops in no
            // group keep their position.
            if (TroopBuildedBaseInfo* troop = findValue(builtByUuid_, uuid)) troop->position = group.position;
        }
    }
    // Rebuilds the list from the map to bring the two into line, so the list takes on the map's
    // order.
    built_.clear();
    for (const auto& [uuid, troop] : builtByUuid_) built_.push_back(troop);
}

void PlayerData::updateLocalRetreatTroop(BuiltTroops snapshot, TroopBuildedBaseInfo retreating) {
    // Has to be worked out before the loop, which clears the position it depends on.
    const int freedSlot = slotFreedBy(retreating, snapshot);
    for (TroopBuildedBaseInfo& troop : snapshot) {
        if (troop.uuid == retreating.uuid) {
            troop.position = kNotPlaced;
            troop.stationUUID = troop.buildingUUID;
        } else if (freedSlot != kNotPlaced && troop.position > freedSlot) {
            // Closes the gap. If slot 2 of 1, 2 and 3 falls empty, the troops in slot 3 move to 2
            // while slot 1 and unplaced troops, at 0, stay.
            --troop.position;
        }
    }
    replaceBuiltTroops(snapshot);
}

// Replaces the troop with the same uuid; if there is none, the list is stored as given and nothing
// is added.
void PlayerData::updateLocalAllBaseTroop(BuiltTroops snapshot, const TroopBuildedBaseInfo& changed) {
    for (TroopBuildedBaseInfo& troop : snapshot) {
        if (troop.uuid == changed.uuid) troop = changed;
    }
    replaceBuiltTroops(snapshot);
}

void PlayerData::createAllTroop() {
    clearOwnTroops();
    for (const TroopBuildedBaseInfo& built : built_) {
        TroopInfo& troop = own_.emplace_back();
        getTroopInfoFromMap(built, troop);
        // The map receives a copy, so this must follow the filling of the troop.
        ownByUuid_.emplace(troop.UUID, troop);
    }
}

void PlayerData::clearOwnTroops() {
    own_.clear();
    ownByUuid_.clear();
}

const TroopInfo* PlayerData::getTroopInfoFromMap(const std::string& uuid) const {
    return findValue(ownByUuid_, uuid);
}

bool PlayerData::getTroopInfoFromMap(const TroopBuildedBaseInfo& built, TroopInfo& troop) const {
    // The template comes first because it overwrites the whole record, including the fields set
    // below. Without a template those four fields are still set and the rest of the caller's troop
    // stays.
    getTroopTemplateFromMap(built.type, troop);
    troop.UUID = built.uuid;
    troop.position = built.position;
    troop.buildingUUID = built.buildingUUID;
    troop.stationUUID = built.stationUUID;
    return true;
}

void PlayerData::getTroopTypeSet(const std::vector<TroopInfo>& troops, std::set<int>& types) {
    for (size_t i = 0; i < troops.size(); ++i) {
        engine::log("troopType %d:%d", i, troops[i].troopType);
        types.insert(troops[i].troopType);
    }
}

void PlayerData::getTroopTypeSet(std::set<int>& types) {
    // Builds the own troops only when there are none. A list already made is used as it is, so
    // call createAllTroop after changing the built troops.
    if (own_.empty()) createAllTroop();
    getTroopTypeSet(own_, types);
}

// Adds to the group it is given, so start with an empty one. Three troops of the type give a count
// of 3 and three uuids; the position is that of the last one.
void PlayerData::getLocalTroop(const std::vector<TroopInfo>& troops, int troopType, localTroopData& group) {
    for (const TroopInfo& troop : troops) {
        if (troop.troopType != troopType) continue;
        group.troopType = troopType;
        group.position = troop.position;
        group.uuids.push_back(troop.UUID);
        ++group.count;
    }
}

void PlayerData::getLocalTroop(int troopType, localTroopData& group) {
    if (own_.empty()) createAllTroop();
    getLocalTroop(own_, troopType, group);
}

// Works from the given troops alone and leaves the own troops unchanged. The result has the same
// order as the input.
std::vector<TroopInfo> PlayerData::createTroopVector(const BuiltTroops& built,
                                                     std::vector<localTroopData>& groups) const {
    std::vector<TroopInfo> troops;
    for (const TroopBuildedBaseInfo& troop : built) getTroopInfoFromMap(troop, troops.emplace_back());
    appendGroups(troops, groups);
    return troops;
}

void PlayerData::getLocalTroopDataVector(std::vector<localTroopData>& groups) {
    if (ownByUuid_.empty()) createAllTroop();
    appendGroups(own_, groups);
}

localTroopData PlayerData::getLocalTroopInfoData(localTroopData group, int position) {
    group.position = position;
    return group;
}

void PlayerData::addScience(const ScienceInfoData& science) {
    addScienceToMap(science);
    addScienceToVector(science);
}

void PlayerData::clearScienceVector() {
    science_.clear();
    scienceByType_.clear();
}

void PlayerData::updateLocalResearchData(std::vector<ScienceInfoData> snapshot,
                                         const VQNet::ScienceInfoData& finished) {
    // Clearing first is possible because the snapshot is a separate copy. A finished science whose
    // type isn't in the snapshot is not added.
    clearScienceVector();
    for (ScienceInfoData& science : snapshot) {
        if (science.scienceType == finished.sciencetype()) science = getScienceData(finished);
        addScience(science);
    }
}

ScienceInfoData PlayerData::getScienceFromMap(int scienceType) const {
    return copyOrEmpty(findValue(scienceByType_, scienceType));
}

// A science lists troop types and art names in parallel, and the level is read from the name. With
// types "11;12" and names "a_1;b_3", type 12 is at index 1, so the number comes from "b_3". The
// first science that lists the type decides; a type in none is at level 1.
int PlayerData::getTroopLevel(int troopType) const {
    for (const ScienceInfoData& science : science_) {
        const std::vector<int> types = TypeCast::string2IntVector(science.variableTroopsType, ";");
        const std::vector<std::string> artNames = TypeCast::string2StringVector(science.troopsIndex, ";");
        // The shorter list sets the limit, so a type without an art name is passed over.
        for (size_t i = 0; i < std::min(types.size(), artNames.size()); ++i) {
            if (types[i] == troopType) return TypeCast::str2NameStruct(artNames[i], "_").number;
        }
    }
    return kUnresearchedLevel;
}

void PlayerData::addCharacterRankToVector(const VQNet::CharacterRankData& wire) {
    const CharacterRank& rank = ranks_.emplace_back(CharacterRank::fromWire(wire));
    // For a repeated id the map keeps the first rank, while the list receives both.
    ranksById_.emplace(rank.id, rank);
}

CharacterRank PlayerData::getCharacterFromMap(int rankId) const {
    return copyOrEmpty(findValue(ranksById_, rankId));
}

void PlayerData::updateWorkerBuildingUUID(const VQNet::WorkerBuildingData& wire) {
    for (WorkerInfo& worker : workers_) {
        if (worker.workerUUID == wire.uuid()) worker.buildingUUID = wire.relaxbuildinguuid();
    }
}

void PlayerData::clearLoginData() {
    clearOwnTroops();
    clearScienceVector();
    // Replacing with an empty list clears the built troops in both the list and the map.
    replaceBuiltTroops({});
    clearTroopTemplates();
    clearTroopTemplateMap();
    clearWorkerUIVector();
    clearWorkerVector();
}
