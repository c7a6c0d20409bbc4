#pragma once

#include "net/data/Troops.pb.h"
#include "server/core/Player.h"
#include "server/services/Holdings.pb.h"

namespace standin {

/// Refuses if the player has no such unit.
Unit& ownUnit(Player player, const std::string& uuid);
/// Adds a unit at the building that trains its type. Checks nothing and pushes nothing.
Unit& addUnit(Player player, int type, const Building& home);
/// Uuids that the player does not own are skipped. Slots that fall empty are closed up.
void removeUnits(Player player, const google::protobuf::RepeatedPtrField<std::string>& uuids);
/// Puts a unit into a lander: in the slot of its type, or else in the next one. Does not check the room.
void boardLander(Player player, Unit& unit, const Building& lander);
/// Numbers a building's slots from 1 again, keeping their order.
void closeUpSlots(Player player, const std::string& station);

int populationUsed(Player player);
/// The space that the units in a building take.
int spaceUsedIn(Player player, const Building& station);

bool isUnlocked(Player player, const balance::Troop& troop);
int researchLevel(Player player, const balance::Research& line);
/// The materials that the next level takes.
balance::Goods researchPrice(Player player, const balance::Research& line);
/// The research centre level that the next level needs.
int centerLevelForResearch(Player player, const balance::Research& line);

VQNet::TroopBuildedBaseInfoData describeUnit(const Unit& unit);
/// A troop type without anybody's research, as a stage's defenders have it.
VQNet::TroopInfoData describeTroop(const balance::Troop& troop);
VQNet::TroopInfoData describeTroop(Player player, const balance::Troop& troop);
VQNet::GCAllTemplateTroopsData describeTroopTypes(Player player);
VQNet::ScienceInfoData describeResearch(Player player, const balance::Research& line);
google::protobuf::RepeatedPtrField<VQNet::ScienceInfoData> describeAllResearch(Player player);

}  // namespace standin
