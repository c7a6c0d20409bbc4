#include "tutorial/TutorialView.h"

#include <algorithm>
#include <vector>

#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tutorial/GuideHand.h"
#include "tutorial/TouchShield.h"
#include "tutorial/TutorialController.h"
#include "util/FontName.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr int kTouchPriority = -256;
/// A tap this soon after a step began belongs to the step before.
constexpr int64_t kTapThresholdMs = 50;
constexpr engine::Color kDimColor{0, 0, 0, 128};
constexpr int kBubbleZ = 2;
constexpr int kBubbleTextZ = 3;
constexpr int kContinueZ = 4;
constexpr Vec2 kBubbleMargin{80, 100};
constexpr Size kBubbleTextBox{310, 200};
constexpr float kLineFontSize = 26;
constexpr engine::Color kLineBacking{0, 0, 0, 150};
constexpr Vec2 kLinePadding{16, 6};
/// The middle of a line of hint stands this many of its own heights above the bottom.
constexpr float kLineHeightsUp = 1.5f;
constexpr float kLineGapOverWindow = 12;
constexpr float kLineCheckSeconds = 0.25f;
/// The bar of the base's HUD at the top, which the line keeps clear of.
constexpr float kTopBarHeight = 100;
constexpr float kBubbleFontSize = 20;
constexpr float kContinueFontSize = 24;
/// The value with which the stage map is asked to slide to the player's base.
constexpr int kSlideStageMap = 2;

engine::Label* createLabel(const std::string& textId, float fontSize) {
    return engine::Label::create(text(textId), FontName::getTextFont(), fontSize);
}

/// How many shown texts of the game's screens, outside the overlay, lie in the rectangle of the window.
int countTexts(const engine::Node& node, const engine::Node& overlay, const Rect& area) {
    if (&node == &overlay || !node.isVisible()) return 0;
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    int count = label && !label->getText().empty() && label->getWorldBounds().intersects(area) ? 1 : 0;
    for (const auto& child : node.getOwnChildren()) count += countTexts(*child, overlay, area);
    return count;
}

void logWindow(const Rect& window) {
    engine::log("[Touch Shield:(%f, %f, %f, %f)]", window.origin.x, window.origin.y, window.size.width,
                window.size.height);
}

}  // namespace

bool TutorialView::init() {
    fitToWindow();
    arrow_ = addArrow();
    arrow2_ = addArrow();
    shield_ = TouchShield::create();
    addChild(shield_);
    dim_ = engine::ColorLayer::create(kDimColor, getTargetSize());
    dim_->setVisible(false);
    addChild(dim_);
    schedule(&TutorialView::keepTextHintClear, kLineCheckSeconds);
    setTouchEnabled(true);
    return true;
}

void TutorialView::setTouchEnabled(bool enabled) {
    if (enabled) {
        listenForTouches(kTouchPriority, engine::Swallow::Yes);
    } else {
        stopListeningForTouches();
    }
}

void TutorialView::setDimmed(bool dimmed) {
    dim_->setVisible(dimmed);
}

void TutorialView::highlight(const engine::Node& target, Vec2 anchor) {
    // The window's anchor point is taken where the target is drawn, whatever the target's own anchor: a card anchored
    // at its corner and windowed about its position as if that were its centre stayed three quarters shut.
    const engine::Rect bounds = target.getWorldBounds();
    const Vec2 point = bounds.origin + Vec2(bounds.size.width * anchor.x, bounds.size.height * anchor.y);
    showArrow(true);
    setTouchShield(point, target.getContentSize(), anchor);
    pointAt(target);
}

void TutorialView::pointAt(const engine::Node& target) {
    // What holds the target too: a card's button brings the card's price under the hand.
    std::vector<std::string> names{target.getName()};
    if (const engine::Node* holder = target.getParent(); holder && !holder->getName().empty()) {
        names.push_back(holder->getName());
    }
    arrow_->setMeantOverlaps(std::move(names));
}

/// The hand stands in a holder that can say what the hand lies over on purpose.
engine::Widget* TutorialView::addArrow() {
    engine::Widget* holder = engine::Widget::create();
    holder->setName("GuideHand");
    holder->addChild(createGuideHand());
    holder->setPosition(convertToNodeSpace(engine::windowCentre()));
    holder->setVisible(false);
    addChild(holder);
    return holder;
}

void TutorialView::showArrow(bool show) {
    arrow_->setVisible(show);
}

void TutorialView::showArrow2(bool show) {
    arrow2_->setVisible(show);
}

void TutorialView::hideArrows() {
    showArrow(false);
    showArrow2(false);
}

void TutorialView::setArrow(bool show, Vec2 point, bool /*rotation*/, bool visibilityOnly, bool move, Vec2 target,
                            float duration) {
    if (visibilityOnly) return showArrow(show);

    if (point != Vec2()) arrow_->setPosition(convertToNodeSpace(point));
    arrow_->setRotation(0);
    if (!move) return;

    shield_->setDelayLockTouch(true);
    showArrow(false);
    arrow_->runAction(act::sequence(
        {act::moveTo(duration, convertToNodeSpace(target)), act::call([this] { autoMoveFinshCallback(); })}));
}

void TutorialView::autoMoveFinshCallback() {
    shield_->setDelayLockTouch(false);
    showArrow(true);
}

void TutorialView::setArrow2(bool show, Vec2 point, bool setVisibility) {
    if (setVisibility) showArrow2(show);
    if (point != Vec2()) arrow2_->setPosition(convertToNodeSpace(point));
}

Rect TutorialView::getTouchRect(Vec2 point, Size size, Vec2 anchor) {
    return {point - Vec2(size.width * anchor.x, size.height * anchor.y), size};
}

void TutorialView::setTouchShield(Vec2 point, Size size, Vec2 anchor, bool swallow, bool move, Vec2 target,
                                  float duration) {
    const Rect window = getTouchRect(convertToNodeSpace(point), size, anchor);
    const Rect targetWindow = getTouchRect(convertToNodeSpace(target), size, anchor);

    shield_->stopAllActions();
    shield_->setPosition(Vec2());
    setTouchShield(window, swallow);
    if (move) shield_->runAction(act::moveBy(duration, targetWindow.origin - window.origin));
    setArrow(true, convertToWorldSpace(window.centre()), false, false, move, convertToWorldSpace(targetWindow.centre()),
             duration);
    logWindow(window);
}

void TutorialView::setTouchShield2(Vec2 point, Size size, Vec2 anchor, bool swallow) {
    const Rect window = getTouchRect(convertToNodeSpace(point), size, anchor);
    setTouchShield2(window, swallow);
    arrow2_->setPosition(window.centre());
    logWindow(window);
}

void TutorialView::setTouchShield(const Rect& window, bool swallow) {
    shield_->setSwallowRect(window);
    shield_->setSwallowsTouchEvent(swallow);
    placeTextHint();
}

void TutorialView::setTouchShield2(const Rect& window, bool swallow) {
    shield_->setSwallowRect2(window);
    shield_->setSwallowsTouchEvent(swallow);
}

void TutorialView::showHint(const TutorialHintData& hint, bool askForTap) {
    closeHint();
    hint_ = hint;
    if (hint.type == TutorialHintType::TextOnly) addTextHint();
    if (hint.type == TutorialHintType::PictureLeft || hint.type == TutorialHintType::PictureRight) {
        addPictureHint(askForTap);
    }
}

void TutorialView::addTextHint() {
    engine::Label* line = createLabel(hint_.textId, kLineFontSize);
    const Size size = line->getContentSize();
    auto* strip =
        engine::ColorLayer::create(kLineBacking, {size.width + kLinePadding.x * 2, size.height + kLinePadding.y * 2});
    line->setPosition(strip->getContentSize().centre());
    strip->addChild(line);
    addChild(strip, kBubbleZ);
    bubble_ = strip;
    placeTextHint();
}

void TutorialView::placeTextHint() {
    if (hint_.type != TutorialHintType::TextOnly) return;
    engine::Node* strip = bubble_;
    if (!strip) return;

    // The line stands at the bottom, unless it would lie on what it points at, or on a text of the game's screens:
    // then just over or under the control, under the top bar, across the middle or in any other clear band, whichever
    // is clear first, or wherever it covers the fewest texts.
    const Size size = strip->getContentSize();
    const Rect window = shield_->getSwallowRect();
    std::vector<float> places{(size.height - kLinePadding.y * 2) * kLineHeightsUp - size.height / 2};
    if (window != Rect()) {
        places.push_back(window.maxY() + kLineGapOverWindow);
        places.push_back(window.minY() - kLineGapOverWindow - size.height);
    }
    places.push_back(getTargetSize().height - kTopBarHeight - size.height);
    places.push_back((getTargetSize().height - size.height) / 2);
    // Failing all those, the first clear band of the window from the bottom up.
    for (float y = 0; y + size.height <= getTargetSize().height; y += size.height / 2) places.push_back(y);

    const auto best = std::ranges::min_element(places, {}, [&](float y) { return textsUnderLineAt(y); });
    strip->setPosition((getTargetSize().width - size.width) / 2, *best);
}

int TutorialView::textsUnderLineAt(float y) const {
    constexpr int kOnTheControl = 1000;
    const engine::Node* strip = bubble_;
    if (!strip) return 0;
    const Size size = strip->getContentSize();
    const Rect place((getTargetSize().width - size.width) / 2, y, size.width, size.height);
    const Rect window = shield_->getSwallowRect();
    if (window != Rect() && place.intersects(window)) return kOnTheControl;
    if (place.minY() < 0 || place.maxY() > getTargetSize().height) return kOnTheControl;
    // The top bar's gauges are pictures as much as texts: a line on them is as bad as one on a text.
    const int onTheTopBar = place.maxY() > getTargetSize().height - kTopBarHeight ? 1 : 0;
    const engine::Node* scene = engine::Director::instance().getRunningScene();
    return onTheTopBar + (scene ? countTexts(*scene, *this, getWorldTransform().apply(place)) : 0);
}

void TutorialView::keepTextHintClear() {
    // Screens come and go under a line of hint; it moves only when something now lies where it stands.
    const engine::Node* strip = bubble_;
    if (hint_.type == TutorialHintType::TextOnly && strip && textsUnderLineAt(strip->getPositionY()) > 0) {
        placeTextHint();
    }
}

void TutorialView::addPictureHint(bool askForTap) {
    engine::Sprite* picture = engine::Sprite::create("wbk/ui/common/" + hint_.picture + ".png");
    if (!picture) return;

    const bool left = hint_.type == TutorialHintType::PictureLeft;
    picture->setFlipX(!left);
    picture->setAnchorPoint({left ? 0 : 1, 0});
    picture->setPosition(left ? kBubbleMargin.x : getTargetSize().width - kBubbleMargin.x, kBubbleMargin.y);
    addChild(picture, kBubbleZ);
    bubble_ = picture;

    engine::Label* words = createLabel(hint_.textId, kBubbleFontSize);
    words->setTextArea(kBubbleTextBox);
    words->setAlignment(engine::Align::Left);
    words->setAnchorPoint({0, 1});
    words->setPosition(left ? Vec2(250, 160) : Vec2(30, 160));
    picture->addChild(words, kBubbleTextZ);
    if (!askForTap) return;

    engine::Label* prompt = createLabel("STR_HINT_TOUCH_CONTINUE", kContinueFontSize);
    prompt->setColor(engine::colors::yellow);
    prompt->setPosition(left ? Vec2(400, 20) : Vec2(200, 20));
    picture->addChild(prompt, kContinueZ);
}

void TutorialView::closeHint() {
    hint_ = {};
    removeChild(bubble_);
}

bool TutorialView::handleTouchBegan(const engine::Touch& /*touch*/) {
    TutorialController* tutorial = TutorialController::shareInstance();
    if (!isTutorialRunning()) {
        tutorial->finishNFStep(tutorial->getCurNFID());
        return true;
    }
    TutorialAction* step = tutorial->curTutorialAction();
    if (!step) return false;
    if (step->getForceLock()) return true;

    swallow_ = step->isHint();
    engine::log("Tutorial id:%d is swallow touch event:%d", static_cast<int>(step->getID()), swallow_);
    if (!tapMayAdvance(*step)) return swallow_;

    step->finish();
    switch (step->getID()) {
        case TutorialStep::EnergyHint:
            clearGuidance();
            postEvent(VarnokEventType::TutorialTouch, static_cast<int>(TutorialStep::EnergyHint));
            return false;
        case TutorialStep::MapSlides:
            clearGuidance();
            step->setForceLock(true);
            postEvent(VarnokEventType::TutorialMapTouch, kSlideStageMap);
            return false;
        case TutorialStep::WatchBattle: return swallow_;
        default: advanceByTap(); return swallow_;
    }
}

bool TutorialView::tapMayAdvance(const TutorialAction& step) const {
    const int64_t offset = engine::nowMs() - lastTime_;
    engine::log("m_lastTime:%lld timeOffset:%lld", lastTime_, offset);

    const bool tooSoon = lastTime_ != 0 && offset >= 0 && offset <= kTapThresholdMs;
    if (step.isHint() && !step.getIsLock() && !tooSoon) return true;
    engine::log("timeOffset:%lld, too short!", offset);
    return false;
}

void TutorialView::clearGuidance() {
    closeHint();
    hideArrows();
    closeTouchShield();
    closeTouchShield2();
    setDimmed(false);
}

void TutorialView::advanceByTap() {
    TutorialController* tutorial = TutorialController::shareInstance();
    TutorialAction* next = tutorial->nextTutorial();
    if (!tutorial->excuteAction(next)) return;

    setDimmed(next->isHint());
    if (next->isHint() || !next->getIsShowArrow()) {
        hideArrows();
    } else if (!shield_->getDelayLockTouch()) {
        showArrow(true);
    }
    engine::log("New Tutorial id:%d", static_cast<int>(next->getID()));
}
