#pragma once

#include <string>
#include <string_view>

#include "ui/building/BuildingPanel.h"

struct TroopInfo;

/// A building's values and description. The order of use is `create`, the setters, `initData`, and then the operations
/// that show them.
class BuildingInfoUI : public BuildingPanel {
public:
    static constexpr std::string_view kLayout = "wbk/ui/ui_baseCenter.json";

    static BuildingInfoUI* create() { return engine::make<BuildingInfoUI>(); }

    /// The view of one patrol aircraft, nested in the panel of its base.
    bool getIsPatroInfo() const { return isPatroInfo_; }
    void setIsPatroInfo(bool nested) { isPatroInfo_ = nested; }
    // Finished texts: the title, the captions of rows B and C, and the value of row C.
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getBarTextTwo() const { return barTextTwo_; }
    void setBarTextTwo(std::string caption) { barTextTwo_ = std::move(caption); }
    const std::string& getBarTextThree() const { return barTextThree_; }
    void setBarTextThree(std::string caption) { barTextThree_ = std::move(caption); }
    void setCurrentLabel(std::string value) { currentLabel_ = std::move(value); }

    float getAnimationScale() const { return animationScale_; }
    void setAnimationScale(float scale) { animationScale_ = scale; }
    /// The anchor of the building's picture; the panel's own anchor stays as it is.
    engine::Vec2 getPictureAnchor() const { return pictureAnchor_; }
    void setPictureAnchor(engine::Vec2 anchor) { pictureAnchor_ = anchor; }
    const std::string& getLanderBuildingUUID() const { return landerBuildingUUID_; }
    void setLanderBuildingUUID(std::string uuid) { landerBuildingUUID_ = std::move(uuid); }
    void setMoveSpeed(int speed) { moveSpeed_ = speed; }
    void setAttackSpeedNum(float seconds) { attackSpeedNum_ = seconds; }
    void setAttackRangeNum(std::string range) { attackRangeNum_ = std::move(range); }
    void setGoalType(std::string attackType) { goalType_ = std::move(attackType); }

    void initData(std::string_view layoutPath = kLayout);
    void setCloseButton(const Handler& close);
    /// Shows the title and the captions.
    void setText();
    /// Shows the level and the rows' values.
    void setNum();
    void setImage(int buildingTypeId, std::string_view movement);
    void setPatrolAirplaneImage(std::string_view path, engine::Vec2 anchor);
    void setPanel(std::string_view descriptionTextId);
    /// The same with a description that is a finished text already.
    void setPanelText(std::string_view description);
    void setEnergyLabel(int energy);
    /// Hides row C.
    void setWorkerTextUnVisible();

    /// Shows the attack properties.
    void setMakePanel();
    /// Shows the troops aboard the lander.
    void setLanderPanel();
    /// Takes the protected share, from 0 to 1.
    void setProtectedText(float share);
    void addLackEnergyLabel() { showPowerWarning("STR_ELECTIONGUN_LACK_ENERGY"); }

private:
    Layout makeTroopSlot(int troopType, int count);
    void viewInformationCallback(const TroopInfo& troop);

    bool isPatroInfo_ = false;
    std::string title_;
    std::string barTextTwo_;
    std::string barTextThree_;
    std::string currentLabel_;
    float animationScale_ = 1;
    engine::Vec2 pictureAnchor_{0.5f, 0.5f};
    std::string landerBuildingUUID_;
    int moveSpeed_ = 0;
    float attackSpeedNum_ = 0;
    std::string attackRangeNum_;
    std::string goalType_;
};
