#pragma once

#include <string>

#include "data/record/BuildingRecords.h"

namespace VQNet {
class GoodsInfoData;
class StoreBuildingsInfoData;
class StoreResourceInfoData;
}  // namespace VQNet

struct GoodsInfo {
    int id = 0;
    int goodsType = 0;
    int classification = 0;
    int indexID = 0;
    int costCrystal = 0;
    int costGas = 0;
    int energy = 0;
    int buildTime = 0;
    std::string nameStringID;
    std::string descStringID;
    int num = 0;
    int totalNum = 0;
    std::string icon;

    static GoodsInfo fromWire(const VQNet::GoodsInfoData& wire);
};

/// An offer of the building shop.
struct StoreBuildingsInfo {
    int id = 0;
    std::string name;
    int builingType = 0;  ///< the server's type id
    std::string itemsIcon;
    int type = 0;
    bool isDiscount = false;
    float discount = 0;
    CommonBuildingInfo buildingInfo;  ///< at level 1
    int maxBuildingNum = 0;
    int currentBuildingNum = 0;
    bool levelLimit = false;  ///< the base centre is too low
    bool isToMax = false;
    int needLevel = 0;

    static StoreBuildingsInfo fromWire(const VQNet::StoreBuildingsInfoData& wire);
};

/// An offer of the treasure store.
struct StoreResourceInfo {
    int id = 0;
    std::string name;
    std::string stringID;
    std::string itemIcon;
    int type = 0;  ///< its tab
    int cost = 0;
    int resourceType = 0;  ///< 2 crystal, 3 gas
    int resourceNum = 0;
    std::string itemID;
    bool isLimit = false;
    int limitNum = 0;
    bool isDiscount = false;
    float discount = 0;
    bool isRecommendBuy = false;
    int extraResouse = 0;  ///< bonus star stones
    int leftNum = 0;
    int quality = 0;
    int itemType = 0;
    std::string descStringID;
    int itemNum = 0;
    bool batch = false;

    static StoreResourceInfo fromWire(const VQNet::StoreResourceInfoData& wire);
};

/// A product of the platform's store.
struct StoreProductInfo {
    std::string productId;
    float price = 0;
    std::string currencyCode;
    std::string currencySymbol;
};
