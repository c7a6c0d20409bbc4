#include "ui/building/DialogParts.h"

#include <algorithm>
#include <optional>
#include <string>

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

engine::Color starPriceColor(int64_t price) {
    return UserData::shareInstance()->getStarNum() < price ? kRed : kCyan;
}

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
    icon->setContentSize(kIconSize);
    return add(icon, gapBefore);
}

namespace {

/// The offset at which the list shows, whole, the first card that it now shows in part or not at all, on the side
/// `towards` (+1 the far end, -1 the near one); the list's limits keep it within the cards.
float nextCardOffset(const engine::ScrollView& view, float towards) {
    // Half a pixel of slack, for a card that ends a hair past the view's edge.
    constexpr float kSlack = 0.5f;
    const float shownFrom = -view.getOffset().x;
    const float shownTo = shownFrom + view.getContentSize().width;
    std::optional<float> target;
    for (const engine::Ref<engine::Node>& card : view.getInnerContainer()->getChildren()) {
        const engine::Rect box = card->getBoundingBox();
        if (towards > 0 && box.maxX() > shownTo + kSlack) {
            // Brought to the view's near edge.
            if (!target || box.minX() < *target) target = box.minX();
        } else if (towards < 0 && box.minX() < shownFrom - kSlack) {
            // Brought to the view's far edge.
            const float from = box.maxX() - view.getContentSize().width;
            if (!target || from > *target) target = from;
        }
    }
    const float offset = target ? -*target : view.getOffset().x;
    return std::clamp(offset, view.getMinOffset().x, 0.0f);
}

}  // namespace

void markMoreAside(engine::ScrollView& list, float trailingGap) {
    constexpr std::string_view kBefore = "wbk/ui/common/ui_icon_more_before.png";
    constexpr std::string_view kAfter = "wbk/ui/common/ui_icon_more_after.png";
    /// From the view's edge to the arrow's near side.
    constexpr float kGap = 3;
    constexpr float kGlideSeconds = 0.3f;
    engine::Node* holder = list.getParent();
    if (!holder) return;
    const engine::Rect box = list.getBoundingBox();
    const engine::Weak<engine::ScrollView> weak(&list);
    const auto arrow = [&](std::string_view name, std::string_view picture, float x, float anchorX, float towards) {
        if (engine::Node* old = holder->getChildByName(name)) old->removeFromParent();
        engine::Button* button = engine::Button::create(picture, picture);
        button->setName(std::string(name));
        button->setAnchorPoint({anchorX, 0.5f});
        button->setPosition(x, box.centre().y);
        holder->addChild(button, list.getZOrder() + 1);
        ButtonHandle(button).onTap(Sound::Selected, [weak, towards] {
            engine::ScrollView* view = weak.get();
            if (!view) return;
            view->scrollTo({nextCardOffset(*view, towards), view->getOffset().y}, kGlideSeconds);
        });
        return engine::Weak<engine::Button>(button);
    };
    const auto before = arrow("MoreBefore", kBefore, box.minX() - kGap, 1, -1);
    const auto after = arrow("MoreAfter", kAfter, box.maxX() - trailingGap + kGap, 0, 1);
    const auto update = [weak, before, after] {
        const engine::ScrollView* view = weak.get();
        if (!view) return;
        constexpr float kSlack = 0.5f;
        const float offset = view->getOffset().x;
        if (engine::Button* button = before.get()) ButtonHandle(button).setActive(offset < -kSlack);
        if (engine::Button* button = after.get()) {
            ButtonHandle(button).setActive(offset > view->getMinOffset().x + kSlack);
        }
    };
    list.onScroll([update](engine::ScrollView::Event) { update(); });
    update();
}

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
        sender->removeChildByTag(kFlareTag);
        sender->addChild(flare, 0, kFlareTag);
    });
}

}  // namespace dialog
