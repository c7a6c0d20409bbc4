#pragma once

#include <map>
#include <string>

#include "data/Lookup.h"
#include "data/record/BuildingRecords.h"

/// Building records by uuid. The first record of a uuid stays.
class BuildingData {
public:
    void updateBuildingCommonDetailInfo(const CommonBuildingDetailInfo& building) {
        buildings_.emplace(building.buildingUUID, building);
    }
    /// An empty record for an unknown uuid.
    CommonBuildingDetailInfo getCommonBuildingDetailInfo(const std::string& uuid) const {
        return copyOrEmpty(findValue(buildings_, uuid));
    }
    void clearMap() { buildings_.clear(); }

private:
    std::map<std::string, CommonBuildingDetailInfo> buildings_;
};
