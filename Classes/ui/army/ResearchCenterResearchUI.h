#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/BaseUI.h"

class DescribeWidget;
class GridMapRender;

namespace VQNet {
class GCClickUpgradeResearchCenterData;
}  // namespace VQNet

/// The research centre's screen: a card a line of research, and the chosen line's panel with its level, the troops
/// that it improves and the two materials that its next level takes.
class ResearchCenterResearchUI : public BaseUI {
public:
    /// Opened by the research centre's menu, over the base.
    static constexpr int kFromMenu = 0;
    /// Opened by the inventory, over itself.
    static constexpr int kFromInventory = 1;

    static ResearchCenterResearchUI* create() { return engine::make<ResearchCenterResearchUI>(); }
    bool init() override;

    const std::string& getBuildingUUID() const { return buildingUUID_; }
    void setBuildingUUID(std::string uuid) { buildingUUID_ = std::move(uuid); }
    int getBuildingLevel() const { return buildingLevel_; }
    void setBuildingLevel(int level) { buildingLevel_ = level; }
    int getObjectTag() const { return objectTag_; }
    void setObjectTag(int tag) { objectTag_ = tag; }
    GridMapRender* getGridMapRenderDelegate() const { return map_; }
    void setGridMapRenderDelegate(GridMapRender* map) { map_ = map; }

    void setButton(std::function<void()> close);
    void setText();
    void setData();
    void setUpgradePanel(int index);
    void updateResearchInfoVector();

    static std::string getUpdateIconPath(int type);
    static std::string getDisableIconPath(int type);
    /// The level in the art name that the research gives a troop; 1 when it names none.
    static int getTroopAnimationIndex(int troopId, const struct ScienceInfoData& science);

private:
    /// One material that the next level takes; a missing or malformed entry is no material.
    struct Material {
        int templateId = 0;
        int needed = 0;
        int owned = 0;
        std::string name;
        bool isShort() const { return owned < needed; }
    };

    void viewUpdateInformationCallback(int index);
    void markCard(int index);
    void upgradeCallback(int index);
    void upgradeHandleCallback(const VQNet::GCClickUpgradeResearchCenterData& reply);
    void showMaterial(const Material& material, const char* picture, const char* frame, const char* count,
                      const char* name);
    void reloadTroopArt();
    void viewPropCallback(engine::Widget& tapped, const Material& material);

    Layout layout_;
    engine::Weak<engine::ScrollView> cards_;
    std::vector<ButtonHandle> cardButtons_;
    std::vector<ScienceInfoData> sciences_;
    std::vector<Material> materials_;
    GridMapRender* map_ = nullptr;
    std::string buildingUUID_;
    int buildingLevel_ = 0;
    int objectTag_ = kFromMenu;
    int askedIndex_ = 0;
    bool requestAllowed_ = true;
    engine::Weak<DescribeWidget> detail_;
};
