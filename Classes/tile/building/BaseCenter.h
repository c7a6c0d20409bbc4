#pragma once

#include "tile/building/StandardBuilding.h"

namespace engine {
class ImageView;
}

/// The heart of a base, and the three enemy variants of it. The player's own wears a badge that counts idle builders.
class BaseCenter : public StandardBuilding {
public:
    static BaseCenter* create() { return engine::make<BaseCenter>(); }
    BaseCenter() : StandardBuilding(BuildingEum::BASCE_CENTER) {}

    bool initProperty() override;
    /// Power and energy do not count here; the commander's level does.
    UpgradeHint canAddUpgradeEffect() const override;
    void startTimerUpgrade(int64_t total, int64_t display, int64_t real) override;
    void endTimerUpgrade(bool rebuild) override;
    void openBuildingUI() override;
    void closeBuildingUI(bool bounceDone) override;
    void moveFinish() override;

    void addIdleWorkerNotice();
    void updateIdleWorkerNotice();
    /// Plays the armature's next movement once.
    void tick(float dt);

protected:
    void placeArt() override;

private:
    void createBadge();
    void placeBadge(float y);
    float badgeAboveTimer() const;
    float badgeAboveName() const;
    float badgeAtRest() const;
    void advanceTutorial();

    engine::Ref<engine::ImageView> badge_;
    engine::Label* idleCount_ = nullptr;
    int movementIndex_ = 0;
};
