#pragma once

#include <vector>

#include "tile/building/StandardBuilding.h"

struct UnlockBuildingInfo;

namespace engine {
class ImageView;
}

/// The heart of a base, and the three enemy variants of it. The player's own wears a badge that counts idle builders.
class BaseCenter : public StandardBuilding {
public:
    static BaseCenter* create() { return engine::make<BaseCenter>(); }
    BaseCenter();
    ~BaseCenter() override;

    bool initProperty() override;
    /// Power and energy do not count here; the commander's level does.
    UpgradeHint canAddUpgradeEffect() const override;
    void startTimerUpgrade(int64_t total, int64_t display, int64_t real) override;
    void endTimerUpgrade(bool rebuild) override;
    void openBuildingUI() override;
    void closeBuildingUI(bool bounceDone) override;
    void moveFinish() override;

    /// The buildings that the next level allows, as its menu's upgrade panel was last told.
    const std::vector<UnlockBuildingInfo>& getUnlockBuildingInfoVector() const { return unlocks_; }
    void setUnlockBuildingInfoVector(std::vector<UnlockBuildingInfo> unlocks);

    void addIdleWorkerNotice();
    void updateIdleWorkerNotice();
    const engine::ImageView* getIdleWorkerBadge() const { return badge_.get(); }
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

    std::vector<UnlockBuildingInfo> unlocks_;
    engine::Ref<engine::ImageView> badge_;
    engine::Label* idleCount_ = nullptr;
    int movementIndex_ = 0;
};
