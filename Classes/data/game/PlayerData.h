#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/record/CharacterRecords.h"
#include "data/record/TroopRecords.h"

namespace VQNet {
class WorkerBuildingData;
}  // namespace VQNet

/// The player's army and people: troop templates, built troops, research, military ranks and workers.
///
/// Lists keep every record in arrival order, maps keep the first record of a key, and a lookup that finds nothing
/// gives an empty record.
class PlayerData {
public:
    using BuiltTroops = std::vector<TroopBuildedBaseInfo>;

    // Conversions, for screens that keep records of their own.
    static void updateTroopData(const VQNet::TroopInfoData& wire, TroopInfo& troop) { troop.fill(wire); }
    static void updateTroopBuildedBaseData(const VQNet::TroopBuildedBaseInfoData& wire, TroopBuildedBaseInfo& troop);
    static void updateSimpleTroopData(const VQNet::SimpleTroopInfoData& wire, SimpleTroopInfo& entry);
    static void updateWorkerInfoData(const VQNet::WorkerInfoData& wire, WorkerInfo& worker) { worker.fill(wire); }
    static LanderSpaceData getLanderTroopData(const VQNet::LanderPannelBaseData& wire);
    static ScienceInfoData getScienceData(const VQNet::ScienceInfoData& wire);

    // Troop templates.
    void addTroopTemplate(const TroopInfo& troop) { templates_.push_back(troop); }
    void addTroopTemplateToMap(const TroopInfo& troop) { templatesByType_.emplace(troop.troopType, troop); }
    void clearTroopTemplates() { templates_.clear(); }
    void clearTroopTemplateMap() { templatesByType_.clear(); }
    const std::vector<TroopInfo>& getTroopTemplates() const { return templates_; }
    TroopInfo getTroopTemplateFromMap(int troopType) const;
    /// False, with `troop` untouched, when the type has no template.
    bool getTroopTemplateFromMap(int troopType, TroopInfo& troop) const;

    // Built troops, as the server lists them.
    void putTroopBuildedToVector(const TroopBuildedBaseInfo& troop) { built_.push_back(troop); }
    void putTroopBuildedToMap(const TroopBuildedBaseInfo& troop) { builtByUuid_.emplace(troop.uuid, troop); }
    /// Both of the above.
    void addBuiltTroop(const TroopBuildedBaseInfo& troop);
    void clearTroopBuilderVector() { built_.clear(); }
    void clearTroopBuildedMap() { builtByUuid_.clear(); }
    const BuiltTroops& getTroopBuildedVector() const { return built_; }
    TroopBuildedBaseInfo getTroopBuildierFromMap(const std::string& uuid) const;
    /// Forgets the troop both as built and as own.
    void removeTroopInfo(std::string uuid);

    /// Gives the troops of each group the group's slot. The built troops end up in uuid order.
    void updateLocalMoveTroop(const BuiltTroops& snapshot, const std::vector<localTroopData>& groups);
    /// Sends a troop home. When it was the last placed one of its type, the later slots move up.
    void updateLocalRetreatTroop(BuiltTroops snapshot, TroopBuildedBaseInfo retreating);
    /// Replaces the troop that has the same uuid.
    void updateLocalAllBaseTroop(BuiltTroops snapshot, const TroopBuildedBaseInfo& changed);

    // Own troops: each built troop joined with its template.
    void createAllTroop();
    void clearOwnTroops();
    const std::vector<TroopInfo>& getOwnTroopVector() const { return own_; }
    const std::map<std::string, TroopInfo>& getOwnTroopMap() const { return ownByUuid_; }
    const TroopInfo* getTroopInfoFromMap(const std::string& uuid) const;
    /// Always true. Without a template only the troop's uuid, position and buildings are set.
    bool getTroopInfoFromMap(const TroopBuildedBaseInfo& built, TroopInfo& troop) const;

    // Groups of one troop type. The forms without a list work on the own troops, deriving them when there are none.
    static void getTroopTypeSet(const std::vector<TroopInfo>& troops, std::set<int>& types);
    void getTroopTypeSet(std::set<int>& types);
    /// Adds the troops of the type to `group`; the last of them decides its position.
    static void getLocalTroop(const std::vector<TroopInfo>& troops, int troopType, localTroopData& group);
    void getLocalTroop(int troopType, localTroopData& group);
    /// Joins each built troop with its template, and appends one group for each type, in ascending order.
    std::vector<TroopInfo> createTroopVector(const BuiltTroops& built, std::vector<localTroopData>& groups) const;
    void getLocalTroopDataVector(std::vector<localTroopData>& groups);
    /// A copy of the group in another slot.
    static localTroopData getLocalTroopInfoData(localTroopData group, int position);

    // Research.
    void addScienceToVector(const ScienceInfoData& science) { science_.push_back(science); }
    void addScienceToMap(const ScienceInfoData& science) { scienceByType_.emplace(science.scienceType, science); }
    /// Both of the above.
    void addScience(const ScienceInfoData& science);
    /// Empties the map too.
    void clearScienceVector();
    /// Replaces the records of the finished research's type; an unknown type is not added.
    void updateLocalResearchData(std::vector<ScienceInfoData> snapshot, const VQNet::ScienceInfoData& finished);
    const std::vector<ScienceInfoData>& getScienceVector() const { return science_; }
    ScienceInfoData getScienceFromMap(int scienceType) const;
    /// The level that research has given a troop type; 1 when none names it.
    int getTroopLevel(int troopType) const;

    // The character and the military ranks.
    void updateCharacterData(const VQNet::CharacterData& wire) { character_ = Character::fromWire(wire); }
    void updateCharacterRankData(const VQNet::CharacterRankData& wire) { currentRank_ = CharacterRank::fromWire(wire); }
    void addCharacterRankToVector(const VQNet::CharacterRankData& wire);
    /// The ranks stay known by id.
    void clearCharacterVector() { ranks_.clear(); }
    const Character& getCharacterData() const { return character_; }
    const CharacterRank& getCurrentRankData() const { return currentRank_; }
    const std::vector<CharacterRank>& getCharacterVector() const { return ranks_; }
    CharacterRank getCharacterFromMap(int rankId) const;

    // Workers: those that walk the home base, and those that the worker screens list.
    void putWorkerToVector(const WorkerInfo& worker) { workers_.push_back(worker); }
    void putWorkerUIToVector(const WorkerInfo& worker) { listedWorkers_.push_back(worker); }
    void clearWorkerVector() { workers_.clear(); }
    void clearWorkerUIVector() { listedWorkers_.clear(); }
    const std::vector<WorkerInfo>& getWorkerVector() const { return workers_; }
    const std::vector<WorkerInfo>& getWorkerUIVector() const { return listedWorkers_; }
    /// Moves a worker to the building that the server names as its resting place.
    void updateWorkerBuildingUUID(const VQNet::WorkerBuildingData& wire);

    /// Empties all but the character and the ranks.
    void clearLoginData();

private:
    void replaceBuiltTroops(const BuiltTroops& troops);

    std::vector<TroopInfo> templates_;
    std::map<int, TroopInfo> templatesByType_;
    BuiltTroops built_;
    std::map<std::string, TroopBuildedBaseInfo> builtByUuid_;
    std::vector<TroopInfo> own_;
    std::map<std::string, TroopInfo> ownByUuid_;
    std::vector<ScienceInfoData> science_;
    std::map<int, ScienceInfoData> scienceByType_;
    Character character_;
    CharacterRank currentRank_;
    std::vector<CharacterRank> ranks_;
    std::map<int, CharacterRank> ranksById_;
    std::vector<WorkerInfo> workers_;
    std::vector<WorkerInfo> listedWorkers_;
};
