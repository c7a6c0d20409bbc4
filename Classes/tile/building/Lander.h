#pragma once

#include "tile/building/StandardBuilding.h"

/// A dropship on its numbered pad, outside the building area. It cannot be moved.
class Lander : public StandardBuilding {
public:
    static Lander* create() { return engine::make<Lander>(); }
    Lander() : StandardBuilding(BuildingEum::LANDER) {}

    bool initProperty() override;
    void setAnimation(int index) override;
    int getBuilderLevle(engine::Size) const override;
    void startTimerUpgrade(int64_t total, int64_t display, int64_t real) override;
    void endTimerUpgrade(bool rebuild) override;
    /// The pad's number gives way to the name and level while the menu is open.
    void openBuildingUI() override;
    void closeBuildingUI(bool bounceDone) override;

protected:
    void placeArt() override;
    void fall() override { setAnimation(BuildingAnimation::Fall); }

private:
    void addPad();
    void addNumberPlate();

    int facing_ = 0;
    engine::Weak<engine::Node> pad_;
    engine::Weak<engine::Node> numberPlate_;
};
