#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/building/BuildingPanel.h"

namespace VQNet {
class SimpleBuildingInfoData;
class UnlockBuildingInfoData;
}  // namespace VQNet

/// One building kind, as the server describes it in a list.
struct SimpleBuildingInfo {
    int buildingType = 0;  ///< the server's type id
    std::string grid;      ///< the footprint, "width;height"
    std::string icon;
    std::string nameStringID;
    std::string describeStringID;
    engine::Size gridSize = {};

    /// Reads `grid` into `gridSize`, which a text without two numbers leaves as it was.
    engine::Size getGridSize();
    static SimpleBuildingInfo fromWire(const VQNet::SimpleBuildingInfoData& wire);
};

/// A building that the next level of the base centre allows.
struct UnlockBuildingInfo {
    SimpleBuildingInfo building;
    int unLockNum = 0;  ///< how many more may be built

    static UnlockBuildingInfo fromWire(const VQNet::UnlockBuildingInfoData& wire);
};

/// What a building's next level costs and brings. The order of use is `create`, `initData`, the setters, `setData`, and
/// one of the three lower panels.
class BuildingUpgradeUI : public BuildingPanel {
public:
    static BuildingUpgradeUI* create() { return engine::make<BuildingUpgradeUI>(); }

    void initData();
    void setCloseButton(const Handler& close);

    // The captions of rows A, B and C, as finished texts.
    /// Row A's caption shows at once, for a panel that is never given its figures.
    void setBloodLabel(std::string caption);
    void setEnergyOccupyLabel(std::string caption) { energyOccupyLabel_ = std::move(caption); }
    void setPersonLabel(std::string caption) { personLabel_ = std::move(caption); }
    /// Row C is a rate per hour.
    bool getIsEnergyStation() const { return isEnergyStation_; }
    void setIsEnergyStation(bool station) { isEnergyStation_ = station; }

    void setCrystalNum(int cost) { crystalNum_ = cost; }
    void setGasNum(int cost) { gasNum_ = cost; }
    void setUpgradeTime(std::string duration) { upgradeTime_ = std::move(duration); }
    float getAnimationScale() const { return animationScale_; }
    void setAnimationScale(float scale) { animationScale_ = scale; }
    void setAnimationName(std::string movement) { animationName_ = std::move(movement); }
    void setPictureAnchor(engine::Vec2 anchor) { pictureAnchor_ = anchor; }
    int getBuildingID() const { return buildingID_; }
    void setBuildingID(int typeId) { buildingID_ = typeId; }

    const std::string& getDescribeId() const { return describeId_; }
    void setDescribeId(std::string textId) { describeId_ = std::move(textId); }
    void setAttackSpeedNum(float seconds) { attackSpeedNum_ = seconds; }
    void setAttackRangeNum(std::string range) { attackRangeNum_ = std::move(range); }
    void setGoalType(std::string attackType) { goalType_ = std::move(attackType); }
    const std::vector<UnlockBuildingInfo>& getUnlockBuildingInfoVector() const { return unlocks_; }
    void setUnlockBuildingInfoVector(std::vector<UnlockBuildingInfo> unlocks) { unlocks_ = std::move(unlocks); }

    /// Shows the level; `setLevelNum` chooses the picture.
    void setCurrentLevel(int level) { showLevel(level); }
    /// Shows the finished title, the picture, the costs and the rows, and binds the Upgrade button.
    void setData(std::string_view title, int buildingTypeId, Handler upgrade);
    void setEnergyLabel(int energy, int nextEnergy);
    /// Hides row C.
    void setWorkerTextUnVisible();
    /// Says, beside the Upgrade button, which level the next one still needs.
    void showRequirement(std::string_view words);
    /// Takes the protected shares, from 0 to 1.
    void setProtectText(float share, float nextShare);

    // The lower panels: the description, the attack properties, or the unlocked buildings under a finished caption.
    void setInformationPanel();
    void setDescribePanel();
    void addUnlockBuild(std::string_view caption, std::string_view rowLayout);

    /// Null before `setData`.
    engine::Button* getUpgradeButton() const { return upgradeButton_; }

private:
    void showCost(std::string_view label, std::string_view icon, int cost);
    void showRows();
    static void evenUnlockNames(engine::Node& list);
    void fillUnlockRow(const Layout& row, const UnlockBuildingInfo& unlock);

    engine::Weak<engine::Button> upgradeButton_;
    std::string bloodLabel_;
    std::string energyOccupyLabel_;
    std::string personLabel_;
    bool isEnergyStation_ = false;
    int crystalNum_ = 0;
    int gasNum_ = 0;
    std::string upgradeTime_;
    float animationScale_ = 1;
    std::string animationName_;
    engine::Vec2 pictureAnchor_{0.5f, 0.5f};
    int buildingID_ = 0;
    std::string describeId_;
    float attackSpeedNum_ = 0;
    std::string attackRangeNum_;
    std::string goalType_;
    std::vector<UnlockBuildingInfo> unlocks_;
};
