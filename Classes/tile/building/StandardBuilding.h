#pragma once

#include <cstdint>
#include <string>

#include "tile/building/Building.h"

struct BuildingTraits;

/// A building that the player buys and upgrades. Its set-up, upgrade check and menu are one flow, varied by the kind's
/// row in a table; a subclass holds only what that cannot express.
class StandardBuilding : public Building {
public:
    explicit StandardBuilding(BuildingEum kind);

    bool initProperty() override;
    void resetProperty(int level) override;
    /// 1 when the player has the crystal and gas. Otherwise 0, with the missing amounts and their price noted.
    int canUpgrade() override;
    void openBuildingUI() override;
    void closeBuildingUI(bool bounceDone) override;
    static bool workerIsIdle(int idleWorkers) { return idleWorkers >= 1; }

    // What `canUpgrade` last found missing, and its price in star stones.
    int64_t getAddCrystalNum() const { return missingCrystal_; }
    void setAddCrystalNum(int64_t amount) { missingCrystal_ = amount; }
    int64_t getAddGasNum() const { return missingGas_; }
    void setAddGasNum(int64_t amount) { missingGas_ = amount; }
    int64_t getAddStarNum() const { return missingStars_; }
    void setAddStarNum(int64_t amount) { missingStars_ = amount; }

    // How the menus show the building.
    const std::string& getUIAnimationName() const { return uiAnimationName_; }
    void setUIAnimationName(std::string name) { uiAnimationName_ = std::move(name); }
    float getUIAnimationScale() const { return uiAnimationScale_; }
    void setUIAnimationScale(float scale) { uiAnimationScale_ = scale; }

protected:
    /// Adds the hint panels and moves the art into place.
    virtual void placeArt();

private:
    const BuildingTraits& traits_;
    std::string uiAnimationName_;
    float uiAnimationScale_;
    int64_t missingCrystal_ = 0;
    int64_t missingGas_ = 0;
    int64_t missingStars_ = 0;
};
