#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class ScrollView;
}

/// Fades the game to black and tells a few lines of story. It takes every touch while it is there.
class GuideBlackLayer : public engine::Layer {
public:
    static GuideBlackLayer* create() { return engine::make<GuideBlackLayer>(); }
    bool init() override;

    /// The lines are separated by "#".
    void loadTextData(const std::string& text);
    void addLabelWithText(const std::vector<std::string>& lines);
    /// Fades in, then the text, and announces the end of the story.
    void showEffect();
    /// Fades out, then calls the remove callback.
    void stopEffect();
    void setRemoveCallback(std::function<void()> callback) { onRemove_ = std::move(callback); }
    void removeCallback();

    /// The sound-effect switch as the player had it when the story began; the story mutes the effects.
    static void restoreEffectSwitch();

private:
    engine::ColorLayer* black_ = nullptr;
    engine::ScrollView* panel_ = nullptr;
    std::function<void()> onRemove_;
};
