#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/TroopRecords.h"
#include "engine/anim/Armature.h"
#include "ui/building/BuildingPanel.h"

/// The information or the upgrade view of the kinds that share one layout for both. The order of use is `create`,
/// `setCurrentOperateType`, `initData`, the setters, `setImage`, the sub-panels, `Mode::ShowGains` for an upgrade, and
/// last `setText` and `setEnergyLabel`.
class AttackBuildingUI : public BuildingPanel {
public:
    /// Chooses the sub-panels that `initData` shows, and the gains that `setText` shows.
    enum class Mode {
        CombatUpgrade = 0,
        Upgrade = 1,
        /// Rows A and B show their bonuses.
        Information = 2,
        PatrolInformation = 3,
        PatrolUpgrade = 4,
        WithoutRowC = 5,
        /// Set after `initData`: the rows show what the next level adds.
        ShowGains = 6,
    };

    static AttackBuildingUI* create() { return engine::make<AttackBuildingUI>(); }

    Mode getCurrentOperateType() const { return mode_; }
    void setCurrentOperateType(Mode mode) { mode_ = mode; }
    void initData();
    void setCloseButton(const Handler& close);

    // Finished texts: the title, the captions of rows A, B and C, and the description.
    const std::string& getTitleLableText() const { return titleLableText_; }
    void setTitleLableText(std::string title) { titleLableText_ = std::move(title); }
    const std::string& getBloodLableText() const { return bloodLableText_; }
    void setBloodLableText(std::string caption) { bloodLableText_ = std::move(caption); }
    const std::string& getEngryLableText() const { return engryLableText_; }
    void setEngryLableText(std::string caption) { engryLableText_ = std::move(caption); }
    const std::string& getAttackLableText() const { return attackLableText_; }
    void setAttackLableText(std::string caption) { attackLableText_ = std::move(caption); }
    const std::string& getDescribleLabelText() const { return describleLabelText_; }
    void setDescribleLabelText(std::string description) { describleLabelText_ = std::move(description); }

    /// Row B is in seconds.
    bool getIsPatroAirCraft() const { return isPatroAirCraft_; }
    void setIsPatroAirCraft(bool patrol) { isPatroAirCraft_ = patrol; }
    /// Only row A is shown.
    bool getIsResearchCenter() const { return isResearchCenter_; }
    void setIsResearchCenter(bool single) { isResearchCenter_ = single; }
    /// Row C is a rate per hour.
    bool getIsResourceAdd() const { return isResourceAdd_; }
    void setIsResourceAdd(bool rate) { isResourceAdd_ = rate; }
    /// The building is switched off, which halves row B.
    bool getIsCloseEnergy() const { return isCloseEnergy_; }
    void setIsCloseEnergy(bool halved) { isCloseEnergy_ = halved; }
    /// The same for row C.
    bool getIsReduceResource() const { return isReduceResource_; }
    void setIsReduceResource(bool halved) { isReduceResource_ = halved; }

    float getBuildingScale() const { return buildingScale_; }
    void setBuildingScale(float scale) { buildingScale_ = scale; }
    /// Kept for the caller; the panel shows no movement speed.
    int getMoveSpeedValue() const { return moveSpeedValue_; }
    void setMoveSpeedValue(int speed) { moveSpeedValue_ = speed; }
    float getAttackSpeedValue() const { return attackSpeedValue_; }
    void setAttackSpeedValue(float seconds) { attackSpeedValue_ = seconds; }
    const std::string& getAttackRangeValue() const { return attackRangeValue_; }
    void setAttackRangeValue(std::string range) { attackRangeValue_ = std::move(range); }
    const std::string& getTargetKindValue() const { return targetKindValue_; }
    void setTargetKindValue(std::string attackType) { targetKindValue_ = std::move(attackType); }
    int getUpgradeCostCrystal() const { return upgradeCostCrystal_; }
    void setUpgradeCostCrystal(int cost) { upgradeCostCrystal_ = cost; }
    int getUpgradeCostGas() const { return upgradeCostGas_; }
    void setUpgradeCostGas(int cost) { upgradeCostGas_ = cost; }
    int64_t getUpgradeCostTime() const { return upgradeCostTime_; }
    void setUpgradeCostTime(int64_t seconds) { upgradeCostTime_ = seconds; }
    /// The building's base armature, kept for the caller.
    engine::Armature* getBaseArmature() const { return baseArmature_.get(); }
    void setBaseArmature(engine::Armature* base) { baseArmature_ = base; }

    void setImage(int buildingTypeId, std::string_view movement, engine::Vec2 anchor);
    /// Shows the title, the level and the rows.
    void setText();
    void setEnergyLabel(int energy, int nextEnergy);
    /// Hides row C.
    void setThreeTextUnVisible();
    void addLackEnergyLabel(std::string_view textId) { showPowerWarning(textId); }
    /// Says, beside the Upgrade button, which level the next one still needs.
    void showRequirement(std::string_view words);

    // The sub-panels.
    void setInformationPanel();
    /// With `move`, for an information view, the attack properties go below the description.
    void setAttackInfoPanel(bool move);
    void setUpgradePanel(Handler upgrade);
    /// The sciences, in place of the description.
    void setSkillPanel();
    void setGasCollectionPanel();

    // The patrol aircraft base: its aircraft, and the building level that unlocks each further one.
    const std::vector<TroopInfo>& getPatrolVertor() const { return patrolVertor_; }
    void setPatrolVertor(std::vector<TroopInfo> aircraft) { patrolVertor_ = std::move(aircraft); }
    const std::vector<int>& getPatrolLevelVertor() const { return patrolLevelVertor_; }
    void setPatrolLevelVertor(std::vector<int> levels) { patrolLevelVertor_ = std::move(levels); }
    const std::string& getNoteLabelText() const { return noteLabelText_; }
    void setNoteLabelText(std::string note) { noteLabelText_ = std::move(note); }
    const std::string& getAddPatrolNumLabelText() const { return addPatrolNumLabelText_; }
    void setAddPatrolNumLabelText(std::string caption) { addPatrolNumLabelText_ = std::move(caption); }
    void setPatrolAircraftPanel();
    void setPatrolAircraftUpgradePanel();
    void setPatrolAirplaneImage(std::string_view path, engine::Vec2 anchor);

    // A storage's collectors, likewise: as a list, or as five fixed slots.
    const std::vector<WorkerInfo>& getWorkVertor() const { return workVertor_; }
    void setWorkVertor(std::vector<WorkerInfo> collectors) { workVertor_ = std::move(collectors); }
    const std::vector<int>& getWorkLevelVertor() const { return workLevelVertor_; }
    void setWorkLevelVertor(std::vector<int> levels) { workLevelVertor_ = std::move(levels); }
    int getCollectWorkerNum() const { return collectWorkerNum_; }
    void setCollectWorkerNum(int count) { collectWorkerNum_ = count; }
    void setStoreInfoPanel();
    void setCollectWorkerPanel();

private:
    RowText rowText(const Row& row, bool halved, std::string unit) const;
    void showUpgradeCosts(const Layout& panel);
    /// Once the rows have their places: the time and the costs stand in a line under the lowest row that shows.
    void standCostsUnderRows();
    void viewPatrolInfoCallback(size_t index);
    /// A science's picture: what the science does, under it, unless a description is open already.
    void viewInfomationCallback(const engine::Node& picture, const std::string& description);

    Mode mode_ = Mode::CombatUpgrade;
    std::string titleLableText_;
    std::string bloodLableText_;
    std::string engryLableText_;
    std::string attackLableText_;
    std::string describleLabelText_;
    bool isPatroAirCraft_ = false;
    bool isResearchCenter_ = false;
    bool isResourceAdd_ = false;
    bool isCloseEnergy_ = false;
    bool isReduceResource_ = false;
    float buildingScale_ = 1;
    int moveSpeedValue_ = 0;
    float attackSpeedValue_ = 0;
    std::string attackRangeValue_;
    std::string targetKindValue_;
    int upgradeCostCrystal_ = 0;
    int upgradeCostGas_ = 0;
    int64_t upgradeCostTime_ = 0;
    engine::Weak<engine::Armature> baseArmature_;

    std::vector<TroopInfo> patrolVertor_;
    std::vector<int> patrolLevelVertor_;
    std::string noteLabelText_;
    std::string addPatrolNumLabelText_;
    std::vector<WorkerInfo> workVertor_;
    std::vector<int> workLevelVertor_;
    int collectWorkerNum_ = 0;
};
