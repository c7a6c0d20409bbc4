#pragma once

#include "world/GameLayer.h"

/// The attacked base of another player, as the game store last received it. The battle itself is run elsewhere.
class FightGameLayer : public GameLayer {
public:
    static FightGameLayer* create() { return engine::make<FightGameLayer>(); }
    ~FightGameLayer() override;
    bool init() override;

    /// Scales the map to just cover the window.
    bool loadingMap(const std::string& tileMap, const std::string& background, float scale,
                    engine::Vec2 origin) override;
    int getLanderCount() const { return landerCount_; }

private:
    void addDefender(const CommonBuildingDetailInfo& record);

    int landerCount_ = 0;
};
