#pragma once

#include "engine/scene/Node.h"

class TileNode;

/// Holds an effect that may follow a map object and may end by itself.
class CommonEffectNode : public engine::Node {
public:
    static CommonEffectNode* Create() { return engine::make<CommonEffectNode>(); }

    /// Starts the effect. It removes itself after that time, or never when the time is not above 0.
    void setPlayTime(float seconds);
    float getPlayTime() const { return playTime_; }
    /// The effect stays where the object was last seen when that leaves the map.
    void setFollowSprite(TileNode* object);

    void update(float dt) override;
    void timeEnd();

private:
    float playTime_ = -1;
    engine::Weak<TileNode> followed_;
};
