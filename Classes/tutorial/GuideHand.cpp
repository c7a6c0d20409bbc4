#include "tutorial/GuideHand.h"

#include <cmath>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "util/DrawUtils.h"

namespace {

constexpr std::string_view kName = "UI_New_guidelines_01";

}  // namespace

engine::Armature* createGuideHand() {
    DrawUtils::loadPngEffectArmature("wbk/effect/", kName);
    engine::Armature* hand = engine::Armature::create(kName);
    // The armature's data makes its first movement, the pointing hand, loop.
    hand->playByIndex(0);
    return hand;
}

engine::Sprite* createGuideRing() {
    const std::string sheet = "wbk/effect/" + std::string(kName);
    engine::sheets::add(sheet + ".plist", sheet + ".png");
    return engine::Sprite::createWithFrameName(std::string(kName) + "#0");
}

void keepGuideHandInWindow(engine::Node& hand) {
    // The hand's fingertip is its origin, and the hand reaches from it to the right and down.
    hand.setScaleX(std::abs(hand.getScaleX()));
    hand.setScaleY(std::abs(hand.getScaleY()));
    const engine::Rect art = hand.getWorldBounds();
    const engine::Size window = engine::windowSize();
    // A hand whose wrist alone leaves the window at the foot still reads; one cut across its palm does not. At the
    // side the hand turns before its fingers reach the edge.
    constexpr float kMostBelow = 0.3f;
    constexpr float kMostAside = 0.05f;
    const float outRight = (art.maxX() - window.width) / art.size.width;
    const float outBelow = -art.minY() / art.size.height;
    if (outRight > kMostAside) hand.setScaleX(-hand.getScaleX());
    if (outBelow > kMostBelow) hand.setScaleY(-hand.getScaleY());
}
