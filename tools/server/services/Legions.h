#pragma once

#include "server/core/Player.h"
#include "server/services/Legions.pb.h"

namespace standin {

/// Positions within a legion, and how it takes new members.
enum LegionPosition { kLegatus = 1, kAdjutant = 2, kDiplomat = 3, kElite = 4, kMember = 5 };
enum JoinType { kFreeJoin = 1, kJoinOnApproval = 2, kJoinClosed = 3 };

/// Null outside a legion. The pointer is good until the request or tick in hand ends.
LegionRecord* legionOf(Player player);
LegionRecord* findLegion(World& world, const std::string& uuid);
/// How many members a legion of the level may have.
int populationAt(int level);
/// Null for a non-member.
LegionMember* memberOf(LegionRecord& legion, Player player);

/// The template id of a technology type at a level.
int technologyId(int type, int level);
/// The record that lists and chat lines show, with the members counted and the technologies reached.
VQNet::LegionInfoData summaryOf(const LegionRecord& legion);
/// The legion with its members, as its own page shows it to `viewer`.
VQNet::GCViewLegionData viewOf(World& world, const LegionRecord& legion, Player viewer);
VQNet::LegionMemberInfoData describeMember(Player player, int position, int64_t joinedAt, int contributed);

/// Makes the player a member, pushes the change, and drops all the player's applications.
void enlist(Player player, LegionRecord& legion, LegionPosition position);

}  // namespace standin
