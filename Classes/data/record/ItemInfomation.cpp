/*
 * Builds item records from the server's item message, in two depths. `rewardFromWire` copies the
 * shared fields and the properties; `fromWire` calls it first and adds the rest. Both thus get the
 * five property groups, each kept twice: as a `HumanData` store and as a plain map read back from
 * that store.
 */
#include "data/record/ItemInfomation.h"

#include "data/game/HumanData.h"
#include "net/data/Common.pb.h"

namespace {

// Feeds each pair to both update methods of a new store. A group without pairs still yields a
// store, so the pointers set from here are never null.
std::shared_ptr<HumanData> propertyStore(const google::protobuf::RepeatedPtrField<VQNet::KeyAndValueData>& pairs) {
    auto store = std::make_shared<HumanData>();
    for (const auto& pair : pairs) {
        store->updateKeyAndValue(pair);
        store->updateKeyValueData(pair);
    }
    return store;
}

void fillProperties(ItemInfomation& item, const VQNet::ItemInfoData& wire) {
    item.baseHumanData = propertyStore(wire.basepropertie());
    item.randomHumanData = propertyStore(wire.randompropertie());
    item.qualificationHumanData = propertyStore(wire.qualificationpropertie());
    item.growthHumanData = propertyStore(wire.growthpropertie());
    item.skillHumanData = propertyStore(wire.skillpropertie());

    // The maps are read only after the stores are filled. Each record has its own maps, while its
    // copies share the stores, so a later change to a store shows in all copies but leaves their
    // maps as they were.
    item.basePropertie = item.baseHumanData->getKeyValueMap();
    item.randomPropertie = item.randomHumanData->getKeyValueMap();
    item.qualificationPropertie = item.qualificationHumanData->getKeyValueMap();
    item.growthPropertie = item.growthHumanData->getKeyValueMap();
    item.skillPropertie = item.skillHumanData->getKeyValueMap();
}

}  // namespace

// A field that reward lists need belongs here; one added to `fromWire` alone stays at its default
// in them. `sourceUUIDs` is left empty by both.
ItemInfomation ItemInfomation::rewardFromWire(const VQNet::ItemInfoData& wire) {
    ItemInfomation record;
    record.itemUUID = wire.itemuuid();
    record.templateId = wire.templateid();
    record.level = wire.level();
    record.num = wire.num();
    record.nameStringId = wire.namestringid();
    record.descStringId = wire.descstringid();
    record.itemType = wire.itemtype();
    record.itemDetailType = wire.itemdetailtype();
    record.icon = wire.icon();
    record.quality = wire.quality();
    record.bindType = wire.bindtype();
    record.levelLimit = wire.levellimit();
    record.maxNum = wire.maxnum();
    record.canDestroy = wire.candestroy();
    record.recoverNum = wire.recovernum();
    record.equipType = wire.equiptype();
    record.canUpgrade = wire.canupgrade();
    record.canMagic = wire.canmagic();
    record.stoneUUID = wire.stoneuuid();
    record.isInDress = wire.isindress();
    record.isEquiped = wire.isequiped();
    record.name = wire.name();
    record.describe = wire.describe();
    record.animationIndex = wire.animationindex();
    record.attackType = wire.attacktype();
    record.transformCost = wire.transformcost();
    record.gridNum = wire.gridnum();
    fillProperties(record, wire);
    return record;
}

ItemInfomation ItemInfomation::fromWire(const VQNet::ItemInfoData& wire) {
    ItemInfomation record = rewardFromWire(wire);
    // The reward record leaves this false, so it is set after that call.
    record.isClick = true;
    record.baseLevelLimit = wire.baselevellimit();
    record.sparType = wire.spartype();
    record.refreshAtom = wire.refreshatom();
    record.refreshItem = wire.refreshitem();
    record.refreshItemCount = wire.refreshitemcount();
    record.growth = wire.growth();
    record.star = wire.star();
    record.needDebris = wire.needdebris();
    return record;
}
