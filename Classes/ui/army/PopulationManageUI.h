#pragma once

#include <string>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/BaseUI.h"

class GameUI;
class GridMapRender;

namespace VQNet {
class GCDestroyTroopsData;
}  // namespace VQNet

/// The space station's screen for dismissing troops at home: pick a kind, choose how many with the slider, destroy
/// and confirm. The freed population shows as the count times the kind's space.
class PopulationManageUI : public BaseUI {
public:
    static PopulationManageUI* create() { return engine::make<PopulationManageUI>(); }
    bool init() override;

    GameUI* getGameUIDelegate() const { return host_; }
    void setGameUIDelegate(GameUI* host) { host_ = host; }
    const std::string& getBuildingName() const { return buildingName_; }
    void setBuildingName(std::string name) { buildingName_ = std::move(name); }
    GridMapRender* getGridMapRenderDelegate() const { return map_; }
    void setGridMapRenderDelegate(GridMapRender* map) { map_ = map; }

    void initTroopData();
    void initData(std::string_view layoutPath);
    void addPerson();
    void setCloseButton(std::function<void()> close);

private:
    void addSlider(int zOrder);
    void chooseKind(int index);
    void sliderChanged(float value);
    void openConfirmation();
    void closeConfirmation();
    void destroy();
    void destroyHandleCallback(const VQNet::GCDestroyTroopsData& reply);
    void removeFromMap(const std::string& uuid);
    void resetChoice();

    Layout layout_;
    Layout confirmation_;
    GameUI* host_ = nullptr;
    GridMapRender* map_ = nullptr;
    std::string buildingName_;
    std::vector<TroopBuildedBaseInfo> home_;
    std::vector<localTroopData> homeKinds_;
    std::vector<Layout> cards_;
    engine::Weak<engine::ScrollView> list_;
    engine::Weak<engine::Slider> slider_;
    engine::Weak<engine::Label> valueLabel_;
    int selectedKind_ = -1;
    int shownValue_ = 0;
};
