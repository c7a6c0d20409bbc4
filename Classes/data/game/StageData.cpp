/*
 * Finds a stage by map id and overwrites it in place, so its position in the list and pointers to
 * it stay valid.
 */
#include "data/game/StageData.h"

#include "data/Lookup.h"
#include "engine/core/Log.h"

StageInfoMessage* StageData::getStagetInfo(int mapId) {
    engine::log("StageInfoMessage statge mapID:%d", mapId);
    return findFirst(stages_, mapId, &StageInfoMessage::mapId);
}

void StageData::updateStageInfo(int mapId, const VQNet::StageInfoData& wire) {
    if (StageInfoMessage* stage = getStagetInfo(mapId)) *stage = StageInfoMessage::fromWire(wire);
}
