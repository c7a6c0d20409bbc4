#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/record/BuildingRecords.h"
#include "ui/BaseUI.h"

class Building;
class GridMapRender;
namespace VQNet {
class GCChangeBuildingEnergyStateData;
}

/// Lists the base's buildings, but for the base centre, with a switch each that powers the building on or off. One
/// switch at a time waits for the server; the used energy is then the sum over the powered buildings listed.
class EnergyManageUI : public BaseUI {
public:
    static constexpr std::string_view kLayout = "wbk/ui/ui_energyStation.json";
    static constexpr std::string_view kRowLayout = "wbk/ui/ui_energyShow.json";

    static EnergyManageUI* create() { return engine::make<EnergyManageUI>(); }
    bool init() override;

    void initData();
    void setCloseButton(std::function<void()> close);
    void setGridMapRenderDelegate(GridMapRender* world) { world_ = world; }
    void setBuildingInfoVector(std::vector<CommonBuildingDetailInfo> records) { shown_ = std::move(records); }
    const std::vector<CommonBuildingDetailInfo>& getBuildingInfoVector() const { return shown_; }
    /// Keeps those that are listed, in the order in which they are shown.
    void setBuildingVector();
    void addBuild();

    void openEnergyCallback(size_t row);
    void closeEnergyCallback(size_t row);

private:
    void switchPower(size_t row, bool on);
    /// The buildings of the map whose record has the uuid.
    std::vector<Building*> buildingsOf(const std::string& buildingUUID) const;
    /// What a building's power adds to the base's totals, or takes from them.
    static void countPower(const CommonBuildingDetailInfo& building, bool on);
    void energyStateHandleCallback(const VQNet::GCChangeBuildingEnergyStateData& reply);
    /// Notes a row's new state, and counts the used energy again.
    void updateBuildingVector(const std::string& buildingUUID, int energyState);
    void showSwitch(size_t row);

    Layout layout_;
    std::vector<CommonBuildingDetailInfo> shown_;
    std::vector<Layout> rows_;
    engine::Weak<GridMapRender> world_;
    /// The row whose switch waits for the server, and the way it was switched.
    std::optional<size_t> waiting_;
    bool waitingOn_ = false;
};
