/*
 * Builds the shop's entries by copying each row of the store table and adding text and an image to
 * the building offers. The first shareInstance call fills the list, and the lookups then search it
 * linearly. The single-item lookups point into that list, so another readAllItem leaves such
 * pointers dangling, while the list lookups return copies.
 */
#include "data/game/ShopFactory.h"

#include "data/Lookup.h"
#include "data/game/GameData.h"
#include "data/table/BuildingDataParse.h"

namespace {

constexpr int kBuildingOffer = 2;

void describeBuilding(ShopItem& item) {
    // An index without a building leaves the name and description empty; the image is set either
    // way.
    if (const auto* building = BuildingDataParse::shareInstance()->getBuildingInfoData(item.indexId)) {
        item.name = building->name;
        item.description = building->description;
    }
    item.imageFile = "scenario_surface_gas_none_001.png";
}

}  // namespace

ShopFactory* ShopFactory::shareInstance() {
    static ShopFactory factory;
    // A static initialiser runs once, so later calls skip the table; it must follow the factory
    // that it fills.
    [[maybe_unused]] static const bool isFilled = factory.init();
    return &factory;
}

bool ShopFactory::init() {
    readAllItem();
    return true;
}

void ShopFactory::readAllItem() {
    items_.clear();
    for (const ShopData& row : GameData::shareInstance()->getAllShopTypeData()) {
        ShopItem& item = items_.emplace_back();
        static_cast<ShopData&>(item) = row;
        if (item.type == kBuildingOffer) describeBuilding(item);
    }
}

const ShopItem* ShopFactory::getItem(int id) const {
    return findFirst(items_, id, &ShopItem::id);
}

const ShopItem* ShopFactory::getItemWithTypeIdx(int type, int indexId) const {
    return findFirst(items_, std::pair(type, indexId), &ShopItem::typeAndIndex);
}

std::vector<ShopItem> ShopFactory::getItemsWithType(int type) const {
    return findAll(items_, type, &ShopItem::type);
}

std::vector<ShopItem> ShopFactory::getItemsWithTypeSubType(int id, int subType) const {
    return findAll(items_, std::pair(id, subType), &ShopItem::idAndSubType);
}
