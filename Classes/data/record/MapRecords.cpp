/*
 * Copies map and stage messages from their protobuf form into plain structs, one field at a time.
 * Each conversion starts from a default-constructed record, overwrites its members from the
 * message and returns it by value, so no state is shared and the calls can come in any order.
 * Nothing is checked or clamped on the way. A field that the message leaves unset reads as its
 * protobuf default.
 */
#include "data/record/MapRecords.h"

#include "net/data/Resource.pb.h"
#include "net/data/Stage.pb.h"

// Does not set ordinal, which is no part of the copy: it stays 0 until the code that stores the
// deposit fills it in.
ResourceInfoData ResourceInfoData::fromWire(const VQNet::ResourceInfoData& wire) {
    ResourceInfoData record;
    record.resourceId = wire.resourceid();
    record.grid = wire.grid();
    record.indexPicture = wire.indexpicture();
    record.acquisitionLimit = wire.acquisitionlimit();
    record.X = wire.x();
    record.Y = wire.y();
    record.resourceType = wire.resourcetype();
    return record;
}

RemainsInfoData RemainsInfoData::fromWire(const VQNet::RemainsInfoData& wire) {
    RemainsInfoData record;
    record.remainsUUID = wire.remainsuuid();
    record.remainsId = wire.remainsid();
    record.remainsStringId = wire.remainsstringid();
    record.grid = wire.grid();
    record.indexPicture = wire.indexpicture();
    record.costCrystal = wire.costcrystal();
    record.costGas = wire.costgas();
    record.costTime = wire.costtime();
    record.rewardType = wire.rewardtype();
    record.rewardAmount = wire.rewardamount();
    record.rewardAmountMin = wire.rewardamountmin();
    record.rewardAmountMax = wire.rewardamountmax();
    record.rewardProbability = wire.rewardprobability();
    record.X = wire.x();
    record.Y = wire.y();
    record.leftTime = wire.lefttime();
    record.type = wire.type();
    return record;
}

MapRemainData MapRemainData::fromWire(const VQNet::MapRemainData& wire) {
    MapRemainData record;
    record.X = wire.x();
    record.Y = wire.y();
    record.type = wire.type();
    record.icon = wire.icon();
    return record;
}

StageInfoMessage StageInfoMessage::fromWire(const VQNet::StageInfoData& wire) {
    StageInfoMessage record;
    record.mapId = wire.mapid();
    // Kept as a bare number, so a value that matches no StageType enumerator gets through and
    // readers must cope with it.
    record.stageType = wire.stagetype();
    record.name = wire.name();
    record.filename = wire.filename();
    record.fogNumber = wire.fognumber();
    record.refreshNum = wire.refreshnum();
    record.levelMap = wire.levelmap();
    record.levelSpecifications = wire.levelspecifications();
    record.levelIcon = wire.levelicon();
    record.levelFloor = wire.levelfloor();
    record.theBox = wire.thebox();
    record.leftTime = wire.lefttime();
    record.level = wire.level();
    record.crystal = wire.crystal();
    record.gas = wire.gas();
    record.prestige = wire.prestige();
    // The cast makes the conversion to int explicit; only values within the range of int come
    // through unchanged.
    record.id = static_cast<int>(wire.id());
    return record;
}
