/*
 * Makes the small pieces that the building dialogs share: coloured labels, rows of nodes laid out
 * by width, and a glowing main button. The label functions differ in font and all end in one
 * helper. A `Line` keeps only a running extent, so nodes have to be added in reading order,
 * outwards from the host.
 */
#include "ui/building/DialogParts.h"

#include "core/EffectFactory.h"
#include "data/game/UserData.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace dialog {

namespace {

engine::Label* colouredLabel(std::string_view content, std::string_view font, float fontSize, engine::Color color) {
    engine::Label* label = engine::Label::create(content, font, fontSize);
    label->setColor(color);
    return label;
}

}  // namespace

engine::Label* textLabel(std::string_view content, float fontSize, engine::Color color) {
    return colouredLabel(content, FontName::getTextFont(), fontSize, color);
}

engine::Label* numberLabel(std::string_view figures, float fontSize, engine::Color color) {
    return colouredLabel(figures, FontName::getNumberFont(), fontSize, color);
}

engine::Label* numberLabel(int64_t number, float fontSize, engine::Color color) {
    return numberLabel(std::to_string(number), fontSize, color);
}

// The comparison is strict: with 50 stones a price of 50 stays cyan and 51 turns red. The balance
// is read once, so a label already made keeps its colour.
engine::Color starPriceColor(int64_t price) {
    return UserData::shareInstance()->getStarNum() < price ? kRed : kCyan;
}

// The anchor sits on the edge nearest the origin, so the extent alone places the node. After a
// node 40.6 wide the extent is 40; the next one, with a gap of 10, goes to 50, or to -50 when
// growing leftwards.
Line& Line::add(engine::Node* node, int gapBefore) {
    const bool rightwards = direction_ == Grows::Rightwards;
    extent_ += gapBefore;
    node->setAnchorPoint({rightwards ? 0.0f : 1.0f, 0.5f});
    node->setPosition(static_cast<float>(rightwards ? extent_ : -extent_), 0);
    host_->addChild(node);
    extent_ += static_cast<int>(node->getContentSize().width);
    return *this;
}

Line& Line::addIcon(std::string_view path, int gapBefore) {
    constexpr engine::Size kIconSize{34, 34};
    engine::ImageView* icon = engine::ImageView::create(path);
    // The size is set before `add`, which reads the width to advance the extent.
    icon->setContentSize(kIconSize);
    return add(icon, gapBefore);
}

// Sound and flare come on the press, the handler on the release. An empty handler is allowed and
// leaves a button that only sounds and flares.
void bindGlowing(const ButtonHandle& button, Sound sound, Layout::TapHandler handler, float glowScale) {
    constexpr int kFlareTag = 1;
    engine::Armature* glow = EffectFactory::shareInstance()->getYellowButtonIdleArmature();
    glow->setScale(glowScale);
    button->addChild(glow);

    button.onTouch([sound, glowScale, handler = std::move(handler)](engine::Widget* sender, engine::TouchEvent event) {
        if (event == engine::TouchEvent::Released && handler) handler();
        if (event != engine::TouchEvent::Pressed) return;

        GlobalUtils::playEffect(sound);
        engine::Armature* flare = EffectFactory::shareInstance()->getYellowButtonSelectArmature();
        flare->setScale(glowScale);
        // Repeated presses would pile up flares, so the previous one is removed by its tag first.
        // The idle glow was added without that tag and stays.
        sender->removeChildByTag(kFlareTag);
        sender->addChild(flare, 0, kFlareTag);
    });
}

}  // namespace dialog
