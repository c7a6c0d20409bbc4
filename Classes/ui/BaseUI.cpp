#include "ui/BaseUI.h"

#include <algorithm>

#include "bus/EventManager.h"
#include "engine/core/Log.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr engine::Color kDimColor{0, 0, 0, 150};
/// Dark enough that nothing of the shaded screen reads through it as if it were still in play.
constexpr engine::Color kShadeColor{0, 0, 0, 190};
// Far larger than the window, so that neither the screen's place nor its scale uncovers an edge.
constexpr float kOversize = 8;

/// Every screen that ever made itself modal and lives on.
std::vector<engine::Weak<BaseUI>>& modalScreens() {
    static std::vector<engine::Weak<BaseUI>> screens;
    return screens;
}

bool liesWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// The node and its ancestors, the scene first.
std::vector<const engine::Node*> lineOf(const engine::Node* node) {
    std::vector<const engine::Node*> line;
    for (; node; node = node->getParent()) line.push_back(node);
    std::ranges::reverse(line);
    return line;
}

/// Whether `node` is drawn after `other`, so over it, where neither lies within the other. Siblings draw by z, then
/// in the order in which they stand among their parent's children.
bool isDrawnAfter(const engine::Node* node, const engine::Node* other) {
    const std::vector<const engine::Node*> mine = lineOf(node);
    const std::vector<const engine::Node*> theirs = lineOf(other);
    const auto [apart, otherApart] = std::ranges::mismatch(mine, theirs);
    if (apart == mine.end() || otherApart == theirs.end() || apart == mine.begin()) return false;
    if ((*apart)->getZOrder() != (*otherApart)->getZOrder()) return (*apart)->getZOrder() > (*otherApart)->getZOrder();
    const auto& siblings = (*(apart - 1))->getOwnChildren();
    const auto placeOf = [&siblings](const engine::Node* child) {
        return std::ranges::find_if(
            siblings, [child](const engine::Ref<engine::Node>& sibling) { return sibling.get() == child; });
    };
    return placeOf(*apart) > placeOf(*otherApart);
}

bool isOnScreen(const engine::Node* node) {
    if (!node->isRunning()) return false;
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

BaseUI::~BaseUI() {
    EventManager::shareInstance()->addEvent(VarnokEventType::ScreenDestroyed, DestroyedKind::Screen);
}

void BaseUI::setScreenAdapter(Size originSize, Size screenSize, BaseUIScaleMode mode) {
    dimLayer_ = engine::ColorLayer::create(kDimColor);
    originSize_ = originSize;

    const Vec2 fit(screenSize.width / originSize.width, screenSize.height / originSize.height);
    engine::log("originSize:(%f, %f) screenSize:(%f, %f) scaleX:%f scaleY:%f", originSize.width, originSize.height,
                screenSize.width, screenSize.height, fit.x, fit.y);
    switch (mode) {
        case BaseUIScaleMode::FitWidth: targetScale_ = {fit.x, fit.x}; break;
        case BaseUIScaleMode::FitHeight: targetScale_ = {fit.y, fit.y}; break;
        case BaseUIScaleMode::Stretch: targetScale_ = fit; break;
        case BaseUIScaleMode::FitAll: targetScale_ = Vec2(1, 1) * std::min(fit.x, fit.y); break;
    }
    engine::log("BaseUI scale:(%f, %f), final scale:(%f, %f)", fit.x, fit.y, targetScale_.x, targetScale_.y);

    targetSize_ = {screenSize.width / targetScale_.x, screenSize.height / targetScale_.y};
    dimLayer_->setScaleX(1 / targetScale_.x);
    dimLayer_->setScaleY(1 / targetScale_.y);
}

void BaseUI::onEnter() {
    engine::Layer::onEnter();
    adoptParentSpace();
}

/// A layer starts the size of the window, but a scaled screen's own space is its target size: a popup centred in the
/// window's size would stand off centre in it, or off screen, and a popup fitted itself would be scaled twice. Layouts
/// placed by hand, at points of the screen's space, stay where they are.
void BaseUI::adoptParentSpace() {
    const auto* screen = dynamic_cast<const BaseUI*>(getParent());
    if (!screen) return;
    const bool scaledItself =
        targetScale_ != Vec2(1, 1) && getScaleX() == targetScale_.x && getScaleY() == targetScale_.y;
    if (scaledItself) {
        setScaleX(targetScale_.x / screen->getScaleX());
        setScaleY(targetScale_.y / screen->getScaleY());
        return;
    }
    if (screen->getContentSize() == getContentSize()) return;
    const Vec2 shift = screen->getContentSize().centre() - getContentSize().centre();
    setContentSize(screen->getContentSize());
    for (const engine::Weak<engine::Widget>& layout : centred_) {
        if (layout) layout->setPosition(layout->getPosition() + shift);
    }
}

engine::TouchGroup* BaseUI::getTouchGroup() {
    if (touchGroup_.expired() || !touchGroup_.getEvenIfRetired()->getParent()) {
        engine::TouchGroup* group = engine::TouchGroup::create();
        group->setTouchPriority(getTouchPriority());
        addChild(group);
        touchGroup_ = group;
    }
    return touchGroup_.getEvenIfRetired();
}

void BaseUI::fitToWindow(Size design, BaseUIScaleMode mode) {
    setScreenAdapter(design, engine::windowSize(), mode);
    setAnchorPoint({0, 0});
    setContentSize(targetSize_);
    setScaleX(targetScale_.x);
    setScaleY(targetScale_.y);
}

Layout BaseUI::loadLayout(std::string_view path) {
    const Layout layout = readLayout(path);
    getTouchGroup()->addChild(layout);
    return layout;
}

Layout BaseUI::loadCentred(std::string_view path, Size design) {
    const Layout layout = loadLayout(path);
    layout->setPosition(getContentSize().centre() - design.centre());
    centred_.emplace_back(layout.get());
    return layout;
}

Layout BaseUI::loadFitted(std::string_view path, Size design) {
    fitToWindow(design);
    return loadCentred(path, design);
}

void BaseUI::dimBackground() {
    constexpr int kBehindEverything = -1000;
    if (!dimLayer_) dimLayer_ = engine::ColorLayer::create(kDimColor);
    dimLayer_->setContentSize(engine::windowSize() * kOversize);
    dimLayer_->setPosition(engine::windowCentre() - dimLayer_->getContentSize().centre());
    addChild(dimLayer_, kBehindEverything);
}

void BaseUI::setShaded(bool shaded, int depth) {
    if (shade_ && (!shaded || shade_->getZOrder() != depth)) {
        shade_->removeFromParent();
        shade_ = nullptr;
    }
    if (!shaded || shade_) return;
    shade_ = engine::ColorLayer::create(kShadeColor);
    shade_->setContentSize(engine::windowSize() * kOversize);
    shade_->setPosition(engine::windowCentre() - shade_->getContentSize().centre());
    addChild(shade_, depth);
}

bool BaseUI::isModalScreenUpInFrontOf(const engine::Node* below) {
    std::erase_if(modalScreens(), [](const engine::Weak<BaseUI>& screen) { return !screen; });
    return std::ranges::any_of(modalScreens(), [below](const engine::Weak<BaseUI>& screen) {
        return isOnScreen(screen.get()) && isDrawnAfter(screen.get(), below);
    });
}

bool BaseUI::isModalScreenUpWithin(const engine::Node* root) {
    return std::ranges::any_of(modalScreens(), [root](const engine::Weak<BaseUI>& screen) {
        return screen && isOnScreen(screen.get()) && liesWithin(screen.get(), root);
    });
}

void BaseUI::makeModal(int priority) {
    if (std::ranges::none_of(modalScreens(), [this](const engine::Weak<BaseUI>& screen) { return screen == this; })) {
        modalScreens().emplace_back(this);
    }
    listenForTouches(priority, engine::Swallow::Yes);
    if (touchGroup_) touchGroup_->setTouchPriority(priority);
}
