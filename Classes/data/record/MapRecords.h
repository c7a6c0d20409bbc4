#pragma once

#include <cstdint>
#include <string>

namespace VQNet {
class MapRemainData;
class RemainsInfoData;
class ResourceInfoData;
class StageInfoData;
}  // namespace VQNet

/// A crystal or gas deposit of the player's map.
struct ResourceInfoData {
    int resourceId = 0;
    std::string grid;
    std::string indexPicture;
    int acquisitionLimit = 0;
    int X = 0;
    int Y = 0;
    int resourceType = 0;  ///< 2 is gas
    int ordinal = 0;       ///< how many gas deposits the home base had placed when it stored this one

    static ResourceInfoData fromWire(const VQNet::ResourceInfoData& wire);
};

/// A removable obstacle on the player's map.
struct RemainsInfoData {
    std::string remainsUUID;
    int remainsId = 0;
    std::string remainsStringId;
    std::string grid;
    std::string indexPicture;
    int costCrystal = 0;
    int costGas = 0;
    int64_t costTime = 0;
    int rewardType = 0;
    int rewardAmount = 0;
    int rewardAmountMin = 0;
    int rewardAmountMax = 0;
    float rewardProbability = 0;
    int X = 0;
    int Y = 0;
    int64_t leftTime = 0;
    std::string type;

    static RemainsInfoData fromWire(const VQNet::RemainsInfoData& wire);
};

/// A piece of scenery in a stage.
struct MapRemainData {
    int X = 0;
    int Y = 0;
    std::string type;
    std::string icon;

    static MapRemainData fromWire(const VQNet::MapRemainData& wire);
};

/// One single-player stage on the stage map.
struct StageInfoMessage {
    int mapId = 0;
    int stageType = 0;  ///< a StageType
    int id = 0;
    std::string name;
    std::string filename;
    int fogNumber = 0;
    int refreshNum = 0;
    std::string levelMap;
    int levelSpecifications = 0;
    std::string levelIcon;
    int levelFloor = 0;
    std::string theBox;
    int64_t leftTime = 0;
    int level = 0;
    int crystal = 0;
    int gas = 0;
    int prestige = 0;

    static StageInfoMessage fromWire(const VQNet::StageInfoData& wire);
};
