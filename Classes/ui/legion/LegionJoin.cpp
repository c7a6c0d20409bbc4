/*
 * Works out from the player's properties and the legion's record whether a join may go out, and
 * builds the request that names the legion by its uuid.
 */
#include "ui/legion/LegionJoin.h"

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/LegionData.h"
#include "net/data/Legion.pb.h"

namespace {

enum JoinType { kFreeJoin = 1, kJoinOnApproval = 2, kJoinClosed = 3 };

}  // namespace

JoinAnswer answerToJoin(const LegionInfoMessage& legion) {
    GameData& game = *GameData::shareInstance();
    const HumanData& human = *game.getHumanData();
    if (human.getPropertyValues(PropertyKey::InLegion) == 1) return {"STR_QUIT_CURRENT_LEGION"};
    // Prestige equal to the limit is enough: with a limit of 500, 500 passes and 499 is refused.
    if (human.getPropertyValues(PropertyKey::Prestige) < legion.prestigeLimit) return {"STR_HINT_LACK_PRESTIGE"};
    // A legion at its level's maximum is already full: with room for 30, 30 members refuse the
    // join and 29 let it go on.
    if (legion.pupulation >= game.getLegionData()->getPopulationMaxWithLevel(legion.level)) {
        return {"STR_HINT_LEGION_NUMBER_FULL"};
    }
    switch (legion.applyLimit) {
        case kFreeJoin: return {nullptr, true, false};
        case kJoinOnApproval: return {nullptr, true, true};
        case kJoinClosed: return {"STR_HINT_NO_ONE_JOIN"};
        default: return {};
    }
}

VQNet::CGApplyLegionData applicationFor(const LegionInfoMessage& legion) {
    VQNet::CGApplyLegionData request;
    request.set_legionuuid(legion.legionUUID);
    return request;
}
