/*
 * Copies shop data from protobuf messages into plain structs, so code that uses the records needs
 * only the forward declarations and not the generated header. Each conversion returns a new record
 * by value that keeps no link to the message. Nothing is checked on the way: a field that the
 * sender left out arrives as its protobuf default, and the record can't tell that from a sent
 * value.
 */
#include "data/record/StoreRecords.h"

#include "net/data/Common.pb.h"

GoodsInfo GoodsInfo::fromWire(const VQNet::GoodsInfoData& wire) {
    GoodsInfo record;
    record.id = wire.id();
    record.goodsType = wire.goodstype();
    record.classification = wire.classification();
    record.indexID = wire.indexid();
    record.costCrystal = wire.costcrystal();
    record.costGas = wire.costgas();
    record.energy = wire.energy();
    record.buildTime = wire.buildtime();
    record.nameStringID = wire.namestringid();
    record.descStringID = wire.descstringid();
    record.num = wire.num();
    record.totalNum = wire.totalnum();
    record.icon = wire.icon();
    return record;
}

StoreResourceInfo StoreResourceInfo::fromWire(const VQNet::StoreResourceInfoData& wire) {
    StoreResourceInfo record;
    record.id = wire.id();
    record.name = wire.name();
    record.stringID = wire.stringid();
    record.itemIcon = wire.itemicon();
    record.type = wire.type();
    // The cost goes over as sent; no discount is applied to it here.
    record.cost = wire.cost();
    record.resourceType = wire.resourcetype();
    record.resourceNum = wire.resourcenum();
    record.itemID = wire.itemid();
    record.isLimit = wire.islimit();
    record.limitNum = wire.limitnum();
    record.isDiscount = wire.isdiscount();
    record.discount = wire.discount();
    record.isRecommendBuy = wire.isrecommendbuy();
    record.extraResouse = wire.extraresouse();
    record.leftNum = wire.leftnum();
    record.quality = wire.quality();
    record.itemType = wire.itemtype();
    record.descStringID = wire.descstringid();
    record.itemNum = wire.itemnum();
    record.batch = wire.batch();
    return record;
}

StoreBuildingsInfo StoreBuildingsInfo::fromWire(const VQNet::StoreBuildingsInfoData& wire) {
    StoreBuildingsInfo record;
    record.id = wire.id();
    record.name = wire.name();
    record.builingType = wire.builingtype();
    record.itemsIcon = wire.itemsicon();
    record.type = wire.type();
    record.isDiscount = wire.isdiscount();
    record.discount = wire.discount();
    record.maxBuildingNum = wire.maxbuildingnum();
    record.currentBuildingNum = wire.currentbuildingnum();
    record.levelLimit = wire.levellimit();
    // Copied, not worked out from the two counts above, so the three agree only if the message
    // does.
    record.isToMax = wire.istomax();
    record.needLevel = wire.needlevel();
    // An absent nested message reads as protobuf's default instance, so this needs no presence
    // test.
    record.buildingInfo = CommonBuildingInfo::fromWire(wire.buildinginfo());
    return record;
}
