#pragma once

#include <functional>

#include "ui/BaseUI.h"

namespace engine {
class Armature;
}

/// The layer above the screens: full-screen celebrations, and the banner that rotates through the server's notices.
class TopEffectLayer : public BaseUI {
public:
    static constexpr int kBannerTag = 10700;

    static TopEffectLayer* create() { return engine::make<TopEffectLayer>(); }
    bool init() override;

    /// With `removeAtEnd`, the effect runs `onComplete` and goes when its movement completes; without, it stays until
    /// `RemoveEffect`.
    void AddEffect(engine::Armature* effect, bool removeAtEnd, std::function<void()> onComplete = {});
    void AddSprite(engine::Node* node) { addChild(node); }
    void RemoveEffect(engine::Node* node) { removeChild(node); }

    /// Shows the first running notice from that index on, unless a banner is up.
    void showScrollText(int index);
    void removeScrollText() { removeChildByTag(kBannerTag); }
    /// Takes the banner down and ends the rotation.
    void closeScrollText();

private:
    void addBanner(const std::string& content);
    void checkIsShow();
    void calculateTime();

    int rollCycleMinutes_ = 0;
};
