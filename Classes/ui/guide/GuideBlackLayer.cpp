/*
 * Fades the window to black, shows centred lines of text on it and posts an event once they have
 * been read. The text has to be loaded before showEffect starts, and stopEffect is a separate call
 * that ends with the callback given by the owner. The sound-effect switch is saved in a static
 * rather than in the layer, so it can be restored after the layer is gone.
 */
#include "ui/guide/GuideBlackLayer.h"

#include "bus/EventManager.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"

#include <optional>

namespace act = engine::act;

namespace {

constexpr float kFadeIn = 3.5f;
constexpr float kTextFadeIn = 3.0f;
constexpr float kTextStays = 3.5f;
constexpr float kFadeOut = 2.5f;
constexpr float kDesignHeight = 640;
constexpr float kDesignFontSize = 22;

/// Unset until a story has begun in this run.
std::optional<bool>& effectsBeforeStory() {
    static std::optional<bool> effects;
    return effects;
}

}  // namespace

bool GuideBlackLayer::init() {
    black_ = engine::ColorLayer::create({0, 0, 0, 255}, engine::windowSize());
    // The colour is opaque but the layer starts transparent, which gives showEffect something to
    // fade in.
    black_->setOpacity(0);
    addChild(black_);
    panel_ = engine::ScrollView::create();
    panel_->setName("StoryPanel");
    panel_->setTouchEnabled(false);
    addChild(panel_);
    listenForTouches(0, engine::Swallow::Yes);

    // Each new layer overwrites the saved value with the switch as it stands at that moment.
    effectsBeforeStory() = GlobalUtils::getEffectPlayState();
    return true;
}

void GuideBlackLayer::restoreEffectSwitch() {
    const std::optional<bool> before = effectsBeforeStory();
    // Nothing happens when no story has begun or the switch already matches.
    if (before && *before != GlobalUtils::getEffectPlayState()) GlobalUtils::setEffectPlayState(*before);
}

void GuideBlackLayer::loadTextData(const std::string& text) {
    addLabelWithText(TypeCast::string2StringVector(text, "#"));
}

void GuideBlackLayer::addLabelWithText(const std::vector<std::string>& lines) {
    const engine::Size window = engine::windowSize();
    // The size follows the window's height and is cut to a whole number: a height of 720 gives
    // 24.75, so 24.
    const int fontSize = static_cast<int>(window.height / kDesignHeight * kDesignFontSize);
    std::vector<engine::Label*> labels;
    for (const std::string& line : lines) {
        engine::Label* label = engine::Label::create(line, FontName::getTextFont(), static_cast<float>(fontSize));
        label->setAnchorPoint({0.5f, 1});
        labels.push_back(label);
    }
    // Without lines there is no first label to measure, and the panel stays as it was.
    if (labels.empty()) return;

    const float lineHeight = labels.front()->getContentSize().height;
    const float blockHeight = lineHeight * static_cast<float>(labels.size());
    panel_->setContentSize({window.width, blockHeight});
    panel_->setInnerSize({window.width, blockHeight});
    panel_->setPositionY(window.height * 0.5f - blockHeight * 0.5f);
    for (size_t i = 0; i < labels.size(); ++i) {
        // Labels are anchored at their top edge and stacked downwards. Three lines of height 30
        // make a block of 90 with tops at 90, 60 and 30.
        labels[i]->setPosition({window.width * 0.5f, blockHeight - static_cast<float>(i) * lineHeight});
        panel_->addChild(labels[i]);
    }
    panel_->setVisible(false);
}

void GuideBlackLayer::showEffect() {
    black_->runAction(act::sequence({act::fadeIn(kFadeIn), act::call([this] {
                                         // Opacity goes to zero before the panel is made visible,
                                         // or the text would show at once instead of fading in.
                                         // The event follows 10 seconds after the start: 3.5 for
                                         // the black, 3 for the text and 3.5 of reading.
                                         panel_->setOpacity(0);
                                         panel_->setVisible(true);
                                         panel_->runAction(act::sequence(
                                             {act::fadeIn(kTextFadeIn), act::delay(kTextStays),
                                              act::call([] { postEvent(VarnokEventType::StoryFinished, 0); })}));
                                     })}));
}

void GuideBlackLayer::stopEffect() {
    black_->runAction(act::sequence({act::fadeOut(kFadeOut), act::call([this] { removeCallback(); })}));
}

void GuideBlackLayer::removeCallback() {
    if (onRemove_) onRemove_();
}
