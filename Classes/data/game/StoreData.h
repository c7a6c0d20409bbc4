/*
 * Holds the shop's lists beside one pending record each for goods, buildings and resources. A
 * building offer arrives in two steps, conversion into the pending record and then an add call
 * that picks the list, whereas a resource offer is converted and appended in one. The set...Offers
 * methods bypass or repeat these steps for a whole reply and replace what was there.
 */
#pragma once

#include <string>
#include <vector>

#include "data/record/StoreRecords.h"

namespace VQNet {
// A declaration is enough for the reference parameters here, and it keeps the generated protobuf
// header out of the files that include this one.
class GCOpenStoreData;
}  // namespace VQNet

/// The offers of the building shop and the treasure store, and the platform's products.
class StoreData {
public:
    using BuildingOffers = std::vector<StoreBuildingsInfo>;

    /// Replaces the three lists of building offers with the reply's.
    void setBuildingOffers(const VQNet::GCOpenStoreData& reply);
    /// Converts into the pending building offer, which the three `add...BuildingData` append to their lists.
    void updateStoreBuildingsInfoData(const VQNet::StoreBuildingsInfoData& wire);
    // Copies the pending offer without clearing it, so each add needs its own
    // updateStoreBuildingsInfoData before it: one update followed by two adds stores the same
    // offer twice.
    void addReourceBuildingData() { resourceBuildings_.push_back(pendingBuilding_); }
    void addDefenseBuildingData() { defenceBuildings_.push_back(pendingBuilding_); }
    void addArmyBuildingData() { armyBuildings_.push_back(pendingBuilding_); }
    void clearStoreBuildingVector();

    /// Replaces the treasure store's offers with the reply's.
    void setResourceOffers(const VQNet::GCOpenStoreData& reply);
    /// Converts and appends.
    void updateStoreResourceInfoData(const VQNet::StoreResourceInfoData& wire);
    void clearStoreResourceVector() { resources_.clear(); }
    // Gives write access to the same vector that getStoreResourceVector shows read-only, so edits
    // change the store itself. Appending another offer may reallocate it and invalidate references
    // to its elements.
    std::vector<StoreResourceInfo>& getStoreResourceInofes() { return resources_; }

    // Goods have no list: each call overwrites the one before.
    void updateGoodsInfoData(const VQNet::GoodsInfoData& wire) { pendingGoods_ = GoodsInfo::fromWire(wire); }

    // Appends without looking for duplicates, so clearIAPInfo has to come before the products are
    // loaded again.
    void addInfo(const StoreProductInfo& product) { products_.push_back(product); }
    void clearIAPInfo() { products_.clear(); }
    const std::vector<StoreProductInfo>& getStoreProductInofes() const { return products_; }

    const BuildingOffers& getResourceBuildingVector() const { return resourceBuildings_; }
    // Takes the list by value, so a caller can move its own in without a copy; the pending offer
    // is not touched.
    void setResourceBuildingVector(BuildingOffers value) { resourceBuildings_ = std::move(value); }
    const BuildingOffers& getDefenseBuildingVector() const { return defenceBuildings_; }
    void setDefenseBuildingVector(BuildingOffers value) { defenceBuildings_ = std::move(value); }
    const BuildingOffers& getArmyBuildingVector() const { return armyBuildings_; }
    void setArmyBuildingVector(BuildingOffers value) { armyBuildings_ = std::move(value); }
    const std::vector<StoreResourceInfo>& getStoreResourceVector() const { return resources_; }
    void setStoreResourceVector(std::vector<StoreResourceInfo> value) { resources_ = std::move(value); }

    const GoodsInfo& getGoodsInfomation() const { return pendingGoods_; }
    void setGoodsInfomation(GoodsInfo value) { pendingGoods_ = std::move(value); }
    const StoreBuildingsInfo& getStoreBuildingInfomation() const { return pendingBuilding_; }
    void setStoreBuildingInfomation(StoreBuildingsInfo value) { pendingBuilding_ = std::move(value); }
    const StoreResourceInfo& getStoreResourceInfomation() const { return pendingResource_; }
    void setStoreResourceInfomation(StoreResourceInfo value) { pendingResource_ = std::move(value); }

    const std::string& getLocaleCountryCode() const { return countryCode_; }
    void setLocaleCountryCode(std::string value) { countryCode_ = std::move(value); }
    const std::string& getLocaleCurrencyCode() const { return currencyCode_; }
    void setLocaleCurrencyCode(std::string value) { currencyCode_ = std::move(value); }
    const std::string& getLocaleCurrencySymbol() const { return currencySymbol_; }
    void setLocaleCurrencySymbol(std::string value) { currencySymbol_ = std::move(value); }

private:
    GoodsInfo pendingGoods_;
    StoreBuildingsInfo pendingBuilding_;
    StoreResourceInfo pendingResource_;
    BuildingOffers resourceBuildings_;
    BuildingOffers defenceBuildings_;
    BuildingOffers armyBuildings_;
    std::vector<StoreResourceInfo> resources_;
    std::vector<StoreProductInfo> products_;
    // Stays "ca" until setLocaleCountryCode is called, while the currency code and symbol start
    // empty.
    std::string countryCode_ = "ca";
    std::string currencyCode_;
    std::string currencySymbol_;
};
