#pragma once

#include <string>
#include <vector>

#include "data/table/TableCell.h"
#include "engine/core/Geometry.h"

/// One level of a unit. Battles use the server's figures, not these.
struct CommonPlayerData {
    int id = 0;
    std::string name;
    std::string description;
    engine::Size gridSize;
    int level = 0;
    TableColumns columns;  ///< from column 5 on
};

using BattleDroidsData = CommonPlayerData;
using MechanicalWorkerData = CommonPlayerData;

/// One kind of deposit.
struct ResourcesData {
    int id = 0;
    std::string name;
    std::string description;
    engine::Size gridSize;
    std::string picture;
    TableColumns columns;  ///< from column 5 on
};

using RemainsData = ResourcesData;

/// One row of the store table.
struct ShopData {
    int id = 0;
    int type = 0;
    int subType = 0;
    int indexId = 0;  ///< for type 2, the building id
    int costCrystal = 0;
    int costGas = 0;
    int energy = 0;
    int buildingTime = 0;
    int upperLimit = 0;

    std::pair<int, int> typeAndIndex() const { return {type, indexId}; }
    std::pair<int, int> idAndSubType() const { return {id, subType}; }
};

/// The packaged tables that GameData answers for. Lookups give null when they find nothing; what they give is good
/// until its table is read again.
class GameTables {
public:
    enum class JsonDataType {
        Resources = 10,
        Remains = 11,
        Bullet = 12,
        HugeLocke = 14,
        MachineGunner = 15,
        MechaSoldier = 16,
        BattleDroids = 17,
        MechanicalWorker = 18,
        Store = 19,
    };
    static constexpr int kLastLevel = -1;

    /// True when the file was there and parsed.
    bool readProperty(JsonDataType type);
    void readAllPlayerData();
    void readResourceRemainsData();

    // These read their table first when it is empty.
    const CommonPlayerData* getHugeLockeData(int level) { return unitLevel(JsonDataType::HugeLocke, level); }
    const CommonPlayerData* getMachineGunnerData(int level) { return unitLevel(JsonDataType::MachineGunner, level); }
    const CommonPlayerData* getMechaSoldierData(int level) { return unitLevel(JsonDataType::MechaSoldier, level); }
    const BattleDroidsData* getBattleDroidsData(int level) { return unitLevel(JsonDataType::BattleDroids, level); }
    const MechanicalWorkerData* getMechanicalWorkerData(int level) {
        return unitLevel(JsonDataType::MechanicalWorker, level);
    }
    /// Only the three infantry kinds have a table.
    const CommonPlayerData* getCommonSoldierData(uint32_t templateId, int level);
    const std::vector<ResourcesData>& getResourcesData();
    const std::vector<RemainsData>& getRemainsData();
    /// Answers only for JsonDataType::Resources, with the whole list.
    const std::vector<ResourcesData>* getData(JsonDataType type, int id);

    const std::vector<ShopData>& getAllShopTypeData();
    const ShopData* getShopData(int id);
    const ShopData* getShopData(int type, int indexId);
    std::vector<ShopData> getShopTypeData(int type);
    std::vector<ShopData> getShopSubTypeData(int id, int subType);

private:
    const CommonPlayerData* unitLevel(JsonDataType type, int level);

    std::map<JsonDataType, std::vector<CommonPlayerData>> units_;
    std::vector<ResourcesData> resources_;
    std::vector<RemainsData> remains_;
    std::vector<ShopData> shop_;
};
