#include "tutorial/TutorialView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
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
/// A line of hint is a small panel of its own, a dark plate in a thin bright edge, which reads over any screen.
constexpr engine::Color kLineBacking{8, 18, 32, 240};
constexpr engine::Color kLineEdge{70, 190, 230, 255};
constexpr float kLineEdgeWidth = 2;
constexpr Vec2 kLinePadding{16, 6};
/// The middle of a line of hint stands this many of its own heights above the bottom.
constexpr float kLineHeightsUp = 1.5f;
/// A line wider than this share of the view may also stand folded in two, each line this share of its width.
constexpr float kFoldFrom = 0.3f;
constexpr float kFoldedShare = 0.55f;
/// The places a line may take: this many across the view, and four a line's height up it.
constexpr float kColumns = 32;
constexpr float kRowsALine = 4;
/// What a place costs besides what the line lies on: folded, and as far as it can be from where the rules put it and
/// from what the hand points at.
constexpr float kFoldedCost = 3;
constexpr float kDistanceCost = 5;
/// How near a text the line may come, how near it had better not, and how wide a frame's edge is, in the view's
/// points.
constexpr float kTextMargin = 3;
constexpr float kTextRoom = 12;
constexpr float kFrameEdge = 8;
/// What the view's scale may cost a line that just fits a bar.
constexpr float kHoldSlack = 0.5f;
constexpr float kLineCheckSeconds = 0.25f;
/// How far the view's ring grows as it pulses, and how small it may be and how large, in reaches of the hand's own
/// ring; how far it keeps from words, in the view's points.
constexpr float kRingGrowth = 1.12f;
constexpr float kRingLeast = 0.3f;
constexpr float kRingMost = 2.5f;
constexpr float kRingMargin = 3;
/// The ring's bright edge, within its picture, in the picture's half widths.
constexpr float kRingInner = 0.8f;
constexpr float kRingPulseSeconds = 0.9f;
constexpr int kRingBright = 230;
constexpr int kRingFaded = 40;
constexpr engine::Color kRingColour{69, 224, 255};
/// A ring that would move or grow less than this pulses on as it is.
constexpr float kRingSteady = 0.5f;

/// A picture at least this share of the view is a window.
constexpr float kLargePicture = 0.25f;
constexpr float kBubbleFontSize = 20;
constexpr float kContinueFontSize = 24;
/// The value with which the stage map is asked to slide to the player's base.
constexpr int kSlideStageMap = 2;

engine::Label* createLabel(const std::string& textId, float fontSize) {
    return engine::Label::create(text(textId), FontName::getTextFont(), fontSize);
}

/// What a way of the hand costs: per share of it out of the window, on another's words, on the target's own words,
/// and for each turn from the way it is drawn.
constexpr float kHandOutside = 100;
constexpr float kHandOnWords = 1000;
constexpr float kHandOnOwnWords = 1;
constexpr float kHandTurned = 0.01f;
/// A placed hand that costs no more than this stays as it is, and turns only for a way that costs this share of it.
constexpr float kHandSettled = 0.05f;
constexpr float kHandMuchClearer = 0.5f;

/// A picture drawn at least this opaque hides what it wholly covers.
constexpr int kOpaque = 200;

/// What the game's screens show, outside the overlay, in the order drawn.
struct Shown {
    enum class Kind { Text, Picture, Shade };
    Rect bounds;
    Kind kind = Kind::Picture;
    bool hides = false;
    /// A control the player may touch, which also counts as a text.
    bool control = false;
};

/// A colour layer over the whole window this dark shades what was drawn before it: the screen above it is a dialog.
constexpr int kShadeAlpha = 64;

void collectShown(const engine::Node& node, const engine::Node& overlay, std::vector<Shown>& shown) {
    if (&node == &overlay || !node.isVisible()) return;
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    const auto* atlas = dynamic_cast<const engine::AtlasLabel*>(&node);
    const auto* image = dynamic_cast<const engine::ImageView*>(&node);
    const auto* colour = dynamic_cast<const engine::ColorLayer*>(&node);
    const bool button = dynamic_cast<const engine::Button*>(&node) != nullptr;
    // A button is a control the player must see, as much as a text.
    if ((label && !label->getText().empty()) || (atlas && !atlas->getText().empty()) || button) {
        shown.push_back({node.getWorldBounds(), Shown::Kind::Text, false, button});
    } else if (dynamic_cast<const engine::PictureWidget*>(&node) && !dynamic_cast<const engine::Panel*>(&node) &&
               !(image && image->getFile().empty())) {
        shown.push_back({node.getWorldBounds(), Shown::Kind::Picture, node.getOpacity() >= kOpaque});
    } else if (colour && colour->getFill().a * node.getOpacity() / 255 >= kShadeAlpha && [&] {
                   const Rect bounds = node.getWorldBounds();
                   return bounds.contains({}) &&
                          bounds.contains(Vec2(engine::windowSize().width, engine::windowSize().height));
               }()) {
        shown.push_back({node.getWorldBounds(), Shown::Kind::Shade});
    }
    for (const auto& child : node.getOwnChildren()) collectShown(*child, overlay, shown);
}

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node && ancestor; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// The shown texts and titled buttons of the game's screens, and whether each belongs to the target.
void collectWords(const engine::Node& node, const engine::Node& overlay, const engine::Node* target,
                  std::vector<std::pair<Rect, bool>>& words) {
    if (&node == &overlay || !node.isVisible()) return;
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    const auto* atlas = dynamic_cast<const engine::AtlasLabel*>(&node);
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    if ((label && !label->getText().empty()) || (atlas && !atlas->getText().empty()) ||
        (button && !button->getTitleText().empty())) {
        words.emplace_back(node.getWorldBounds(), isWithin(&node, target));
    }
    for (const auto& child : node.getOwnChildren()) collectWords(*child, overlay, target, words);
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

bool isText(const engine::Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    const auto* atlas = dynamic_cast<const engine::AtlasLabel*>(&node);
    return (label && !label->getText().empty()) || (atlas && !atlas->getText().empty());
}

bool holdsText(const engine::Node& node) {
    if (!node.isVisible()) return false;
    if (isText(node)) return true;
    return std::ranges::any_of(node.getOwnChildren(), [](const auto& child) { return holdsText(*child); });
}

/// The shown texts, and the titles of buttons, where they are drawn. A wide button with no title and no text on it
/// has its word in its picture, across its middle.
void collectCaptions(const engine::Node& node, const engine::Node& overlay, std::vector<Shown>& captions) {
    constexpr float kWide = 2;
    constexpr Vec2 kPictureWord{0.4f, 0.45f};
    if (&node == &overlay || !node.isVisible()) return;
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    // What a picture drawn over it hides is not seen; its own title is drawn over it.
    if (dynamic_cast<const engine::PictureWidget*>(&node) && !dynamic_cast<const engine::Panel*>(&node) &&
        node.getOpacity() >= kOpaque) {
        captions.push_back({node.getWorldBounds(), Shown::Kind::Picture, true});
    }
    if (isText(node)) {
        captions.push_back({node.getWorldBounds(), Shown::Kind::Text});
    } else if (button && !button->getTitleText().empty()) {
        captions.push_back({node.getWorldTransform().apply(button->getTitleBounds()), Shown::Kind::Text});
    } else if (const Rect face = node.getLocalBounds();
               button && face.size.width >= kWide * face.size.height && !holdsText(node)) {
        const Size word(face.size.width * kPictureWord.x, face.size.height * kPictureWord.y);
        captions.push_back(
            {node.getWorldTransform().apply(Rect(face.centre() - word.centre(), word)), Shown::Kind::Text});
    }
    for (const auto& child : node.getOwnChildren()) collectCaptions(*child, overlay, captions);
}

/// The texts among what is shown that no opaque picture drawn later wholly covers.
std::vector<Rect> seenTexts(const std::vector<Shown>& shown) {
    std::vector<Rect> texts;
    for (auto each = shown.begin(); each != shown.end(); ++each) {
        if (each->kind != Shown::Kind::Text || each->bounds.size.empty()) continue;
        const bool hidden = std::any_of(each + 1, shown.end(), [&](const Shown& later) {
            return later.kind == Shown::Kind::Picture && later.hides && holds(later.bounds, each->bounds);
        });
        if (!hidden) texts.push_back(each->bounds);
    }
    return texts;
}

float gapBetween(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, b.minX() - a.maxX(), a.minX() - b.maxX()});
    const float dy = std::max({0.0f, b.minY() - a.maxY(), a.minY() - b.maxY()});
    return std::hypot(dx, dy);
}

Rect grown(const Rect& rect, float by) {
    return {rect.origin - Vec2(by, by), Size(rect.size.width + 2 * by, rect.size.height + 2 * by)};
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
    schedule(&TutorialView::keepGuidanceClear, kLineCheckSeconds);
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
    const engine::Node* holder = target.getParent();
    pointedAt_ = const_cast<engine::Node*>(holder && !holder->getName().empty() ? holder : &target);
    keepHandsInWindow();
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
    keepHandsInWindow();
}

void TutorialView::showArrow2(bool show) {
    arrow2_->setVisible(show);
    keepHandsInWindow();
}

void TutorialView::keepHandsInWindow(bool settled) {
    for (engine::Widget* holder : {arrow_, arrow2_}) {
        if (!holder->isVisible()) continue;
        const engine::Node* target = holder == arrow_ ? pointedAt_.get() : nullptr;
        for (const auto& hand : holder->getOwnChildren()) {
            if (hand.get() != ring_.get()) turnHand(*hand, target, settled);
        }
    }
    fitRing();
}

namespace {

float nearestTo(Vec2 p, const Rect& box) {
    const float dx = std::max({0.0f, box.minX() - p.x, p.x - box.maxX()});
    const float dy = std::max({0.0f, box.minY() - p.y, p.y - box.maxY()});
    return std::hypot(dx, dy);
}

float farthestFrom(Vec2 p, const Rect& box) {
    return std::hypot(std::max(p.x - box.minX(), box.maxX() - p.x), std::max(p.y - box.minY(), box.maxY() - p.y));
}

}  // namespace

void TutorialView::fitRing() {
    engine::Armature* hand = nullptr;
    for (const auto& child : arrow_->getOwnChildren()) {
        if (auto* armature = dynamic_cast<engine::Armature*>(child.get())) hand = armature;
    }
    engine::Bone* own = hand ? hand->getBone(kGuideHandRingBone) : nullptr;
    if (!own) return;

    std::vector<Shown> shown;
    if (arrow_->isVisible()) {
        if (const engine::Node* scene = engine::Director::instance().getRunningScene()) {
            collectCaptions(*scene, *this, shown);
        }
    }
    const std::vector<Rect> words = seenTexts(shown);
    const Vec2 fingertip = arrow_->convertToWorldSpace(Vec2());
    const float scale = std::abs(hand->getWorldTransform().apply(Vec2(1, 0)).x - fingertip.x);
    const float reach = kGuideHandRingReach * scale;
    // Within the pulse's reach the own ring cuts no words: it stays.
    const bool clear =
        std::ranges::none_of(words, [&](const auto& each) { return nearestTo(fingertip, each) < reach; });
    float radius = 0;
    Vec2 centre = fingertip;
    if (!clear) {
        const auto nearest =
            std::ranges::min_element(words, {}, [&](const auto& each) { return nearestTo(fingertip, each); });
        const float margin = kRingMargin * scale;
        // In the gap about the fingertip, as the words leave it, unless it points at words...
        radius = std::min(reach, (nearestTo(fingertip, *nearest) - margin) / kRingGrowth);
        if (nearestTo(fingertip, *nearest) <= 0 || radius < kRingLeast * reach) {
            // ...or else round the words nearest it, and any that a ring that large would cut. Its inner edge keeps
            // clear of them.
            centre = nearest->centre();
            radius = kRingLeast * reach;
            for (bool grew = true; grew && radius <= kRingMost * reach;) {
                grew = false;
                for (const auto& each : words) {
                    const float out = (farthestFrom(centre, each) + margin) / kRingInner;
                    if (nearestTo(centre, each) <= radius * kRingGrowth + margin && out > radius) {
                        radius = out;
                        grew = true;
                    }
                }
            }
            if (radius > kRingMost * reach) radius = 0;
        }
    }
    own->setVisible(clear);

    engine::Sprite* ring = ring_;
    if (clear || radius <= 0) {
        if (ring) ring->setVisible(false);
        return;
    }
    const Vec2 place = arrow_->convertToNodeSpace(centre);
    // The same ring pulses on undisturbed.
    if (ring && ring->isVisible() && std::abs(radius - ringRadius_) < kRingSteady &&
        ring->getPosition().distanceTo(place) < kRingSteady) {
        return;
    }
    ringRadius_ = radius;
    if (!ring) {
        ring = createGuideRing();
        if (!ring) return;
        ring->setColor(kRingColour);
        ring->setBlend(engine::Blend::Additive);
        arrow_->addChild(ring);
        ring_ = ring;
    }
    ring->stopAllActions();
    ring->setVisible(true);
    ring->setPosition(place);
    ring->setScale(1);
    const float drawn = ring->getWorldBounds().size.width;
    if (drawn <= 0) return;
    const float size = 2 * radius / drawn;
    ring->setScale(size);
    ring->setOpacity(kRingBright);
    ring->runAction(act::forever(act::sequence({act::parallel({act::scaleTo(kRingPulseSeconds, size * kRingGrowth),
                                                               act::fadeTo(kRingPulseSeconds, kRingFaded)}),
                                                act::call([ring, size] {
                                                    ring->setScale(size);
                                                    ring->setOpacity(kRingBright);
                                                })})));
}

void TutorialView::turnHand(engine::Node& hand, const engine::Node* target, bool settled) const {
    // The hand may reach from its fingertip to either side, down or up. It takes the way that leaves it whole in the
    // window and lays it on no text, or failing that on the fewest: on no text but the target's own, if it can; cut
    // by the window's edge rather than over another screen's words.
    std::vector<std::pair<Rect, bool>> texts;
    if (const engine::Node* scene = engine::Director::instance().getRunningScene()) {
        collectWords(*scene, *this, target, texts);
    }
    const Rect window({}, engine::windowSize());
    const Vec2 size(std::abs(hand.getScaleX()), std::abs(hand.getScaleY()));
    const Vec2 current(hand.getScaleX(), hand.getScaleY());
    float best = std::numeric_limits<float>::infinity();
    float now = 0;
    Vec2 bestScale = size;
    for (const Vec2 turn : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        hand.setScaleX(size.x * turn.x);
        hand.setScaleY(size.y * turn.y);
        const Rect art = hand.getWorldBounds();
        const float whole = art.size.width * art.size.height;
        if (whole <= 0) return;
        const auto share = [&](const Rect& other) {
            const Rect common = art.intersected(other);
            return common.size.width > 0 && common.size.height > 0 ? common.size.width * common.size.height / whole
                                                                   : 0.0f;
        };
        float cost =
            kHandOutside * (1 - share(window)) + (turn.x < 0 ? kHandTurned : 0) + (turn.y < 0 ? kHandTurned : 0);
        for (const auto& [words, own] : texts) cost += (own ? kHandOnOwnWords : kHandOnWords) * share(words);
        if (Vec2(size.x * turn.x, size.y * turn.y) == current) now = cost;
        if (cost < best) {
            best = cost;
            bestScale = {size.x * turn.x, size.y * turn.y};
        }
    }
    // As it waves, the hand's reach changes a little: once placed, it turns again only off words that came under it,
    // for a way much clearer.
    if (settled && (now <= kHandSettled || best > now * kHandMuchClearer)) bestScale = current;
    hand.setScaleX(bestScale.x);
    hand.setScaleY(bestScale.y);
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
    keepHandsInWindow();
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
    keepHandsInWindow();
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
    pointedAt_.reset();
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
    keepHandsInWindow();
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

/// What a line of hint keeps clear of, in the view's space.
struct HintObstacles {
    std::vector<Rect> texts;
    /// Pictures, and the title bars of windows, which their titles show.
    std::vector<Rect> pictures;
    /// The pictures smaller than a window, rows, cards and plates, that hold a control other than what the hand
    /// points at, and not that.
    std::vector<Rect> othersParts;
    /// The pictures of a dialog over a shaded window.
    std::vector<Rect> dialog;
    /// The windows and the hands.
    std::vector<Rect> guidance;
    /// What the hand points at: the first window.
    Rect target;
};

namespace {

engine::Node* createLineOfHint(const std::string& textId, float foldedWidth) {
    engine::Label* line = createLabel(textId, kLineFontSize);
    if (foldedWidth > 0) {
        line->setTextArea({foldedWidth, 0});
        line->setAlignment(engine::Align::Center);
    }
    const Size size = line->getContentSize();
    auto* strip =
        engine::ColorLayer::create(kLineEdge, {size.width + kLinePadding.x * 2, size.height + kLinePadding.y * 2});
    const Size inside(strip->getContentSize().width - 2 * kLineEdgeWidth,
                      strip->getContentSize().height - 2 * kLineEdgeWidth);
    auto* plate = engine::ColorLayer::create(kLineBacking, inside);
    plate->setPosition(kLineEdgeWidth, kLineEdgeWidth);
    strip->addChild(plate);
    line->setPosition(strip->getContentSize().centre());
    strip->addChild(line);
    return strip;
}

}  // namespace

void TutorialView::addTextHint() {
    engine::Node* strip = createLineOfHint(hint_.textId, 0);
    addChild(strip, kBubbleZ);
    bubble_ = strip;
    const float width = strip->getContentSize().width - kLinePadding.x * 2;
    if (width > getTargetSize().width * kFoldFrom) {
        engine::Node* folded = createLineOfHint(hint_.textId, std::ceil(width * kFoldedShare));
        folded->setVisible(false);
        addChild(folded, kBubbleZ);
        folded_ = folded;
    }
    placeTextHint();
}

namespace {

/// A window's title stands in a bar across the window's top, as far below the top as its foot stands over the bar's
/// lower line. Yields that bar when `text` is the title of `picture`.
std::optional<Rect> titleBarOf(const Rect& picture, const Rect& text) {
    constexpr float kCentred = 0.1f;
    constexpr float kWiderThanTitle = 3;
    const float gap = picture.maxY() - text.maxY();
    if (!holds(picture, text) || gap > text.size.height || picture.size.width < kWiderThanTitle * text.size.width ||
        std::abs(text.centre().x - picture.centre().x) > picture.size.width * kCentred) {
        return std::nullopt;
    }
    const float foot = text.minY() - gap;
    return Rect(picture.minX(), foot, picture.size.width, picture.maxY() - foot);
}

}  // namespace

HintObstacles TutorialView::findObstacles() const {
    HintObstacles obstacles;
    std::vector<Shown> shown;
    if (const engine::Node* scene = engine::Director::instance().getRunningScene()) collectShown(*scene, *this, shown);
    const engine::Affine toView = getWorldTransform().inverted();
    const Size area = getTargetSize();
    // What is drawn after the last shade is a dialog; it stands over a window when a large picture lies under it.
    const auto lastShade =
        std::find_if(shown.rbegin(), shown.rend(), [](const Shown& each) { return each.kind == Shown::Kind::Shade; });
    const auto dialogFrom = lastShade == shown.rend() ? shown.end() : lastShade.base();
    const bool overWindow = std::any_of(shown.begin(), dialogFrom, [&](const Shown& each) {
        const Rect inView = toView.apply(each.bounds);
        return each.kind == Shown::Kind::Picture &&
               inView.size.width * inView.size.height >= area.width * area.height * kLargePicture;
    });
    std::vector<Rect> titles;
    std::vector<Rect> controls;
    std::vector<Rect> parts;
    for (auto each = shown.begin(); each != shown.end(); ++each) {
        if (each->kind == Shown::Kind::Shade) continue;
        // What an opaque picture drawn later wholly covers is not seen.
        const bool hidden = std::any_of(each + 1, shown.end(), [&](const Shown& later) {
            return later.kind != Shown::Kind::Shade && later.hides && holds(later.bounds, each->bounds);
        });
        const Rect inView = toView.apply(each->bounds);
        // What lies out of the view, on a list's rows scrolled away, is not seen either.
        if (hidden || inView.size.empty() || !inView.intersects(Rect(Vec2(), area))) continue;
        if (each->kind == Shown::Kind::Text) {
            obstacles.texts.push_back(inView);
            (each->control ? controls : titles).push_back(inView);
        } else {
            obstacles.pictures.push_back(inView);
            if (overWindow && each >= dialogFrom) obstacles.dialog.push_back(inView);
            if (inView.size.width * inView.size.height < area.width * area.height * kLargePicture) {
                parts.push_back(inView);
            }
        }
    }
    const size_t pictures = obstacles.pictures.size();
    for (size_t i = 0; i < pictures; ++i) {
        for (const Rect& title : titles) {
            if (const auto bar = titleBarOf(obstacles.pictures[i], title)) obstacles.pictures.push_back(*bar);
        }
    }
    for (const Rect& window : {shield_->getSwallowRect(), shield_->getSwallowRect2()}) {
        if (window != Rect()) obstacles.guidance.emplace_back(window.origin + shield_->getPosition(), window.size);
    }
    if (!obstacles.guidance.empty() && shield_->getSwallowRect() != Rect()) {
        const Rect target = obstacles.target = obstacles.guidance[0];
        for (const Rect& part : parts) {
            const bool another = std::ranges::any_of(controls, [&](const Rect& control) {
                return part.contains(control.centre()) && !target.contains(control.centre());
            });
            if (another && !part.contains(target.centre())) obstacles.othersParts.push_back(part);
        }
    }
    for (const engine::Widget* hand : {arrow_, arrow2_}) {
        if (!hand->isVisible()) continue;
        for (const auto& art : hand->getOwnChildren()) {
            if (art.get() != ring_.get()) obstacles.guidance.push_back(toView.apply(art->getWorldBounds()));
        }
    }
    // The ring as wide as it pulses.
    if (const engine::Sprite* ring = ring_; ring && ring->isVisible() && arrow_->isVisible()) {
        const float reach = ringRadius_ * kRingGrowth;
        const Vec2 centre = arrow_->convertToWorldSpace(ring->getPosition());
        obstacles.guidance.push_back(toView.apply(Rect(centre - Vec2(reach, reach), Size(2 * reach, 2 * reach))));
    }
    return obstacles;
}

void TutorialView::placeTextHint() {
    if (hint_.type != TutorialHintType::TextOnly) return;
    engine::Node* line = bubble_;
    if (!line) return;
    engine::Node* folded = folded_;

    // The line stands where the rules put it, at the bottom, unless it would lie there on its control, on a text of
    // the game's screens or across a frame: then in the clear place nearest to that and to what the hand points at,
    // in one line or in two.
    const HintObstacles obstacles = findObstacles();
    const Size area = getTargetSize();
    const Vec2 home(area.width / 2, (line->getContentSize().height - kLinePadding.y * 2) * kLineHeightsUp);
    const float reach = std::hypot(area.width, area.height);
    struct Place {
        engine::Node* shape;
        Vec2 origin;
        float cost;
    };
    Place best{line, {}, std::numeric_limits<float>::infinity()};
    const Rect atHome(home - line->getContentSize().centre(), line->getContentSize());
    if (costOfLineAt(atHome, obstacles, false) <= 0) best = {line, atHome.origin, 0};
    const bool hasTarget = obstacles.target != Rect();
    for (engine::Node* shape : {line, folded}) {
        if (!shape || best.cost <= 0) continue;
        const Size size = shape->getContentSize();
        std::vector<float> xs{(area.width - size.width) / 2};
        for (float x = 0; x + size.width <= area.width; x += area.width / kColumns) xs.push_back(x);
        // Beside a text, just as far from it as a line keeps from words.
        for (const Rect& text : obstacles.texts) {
            xs.push_back(text.minX() - kTextRoom - 1 - size.width);
            xs.push_back(text.maxX() + kTextRoom + 1);
        }
        std::vector<float> ys;
        for (float y = 0; y + size.height <= area.height; y += size.height / kRowsALine) ys.push_back(y);
        // A bar or a row just high enough for the line holds it only when the line stands in its middle.
        for (const Rect& picture : obstacles.pictures) {
            if (picture.size.height >= size.height) ys.push_back(picture.centre().y - size.height / 2);
        }
        for (const float y : ys) {
            for (const float x : xs) {
                const Rect place(x, y, size.width, size.height);
                const float away =
                    place.centre().distanceTo(home) + (hasTarget ? gapBetween(place, obstacles.target) : 0);
                const float cost =
                    costOfLineAt(place, obstacles) + (shape == folded ? kFoldedCost : 0) + kDistanceCost * away / reach;
                if (cost < best.cost) best = {shape, place.origin, cost};
            }
        }
    }
    line->setVisible(best.shape == line);
    if (folded) folded->setVisible(best.shape == folded);
    best.shape->setPosition(best.origin);
    bubble_ = best.shape;
    folded_ = best.shape == line ? folded : line;
    placedCost_ = costOfLineAt(Rect(best.origin, best.shape->getContentSize()), obstacles);
}

float TutorialView::costOfLineAt(const Rect& place, const HintObstacles& obstacles, bool roomy) const {
    constexpr float kBlocked = 1e6f;
    constexpr float kText = 100;
    constexpr float kTextCut = 300;
    constexpr float kPicture = 10;
    constexpr float kTextBeside = 0.5f;
    constexpr float kOnDialog = 60;
    constexpr float kAnotherCaption = 50;
    const Size area = getTargetSize();
    if (place.minX() < 0 || place.minY() < 0 || place.maxX() > area.width || place.maxY() > area.height) {
        return kBlocked;
    }
    if (std::ranges::any_of(obstacles.guidance, [&](const Rect& guide) { return place.intersects(guide); })) {
        return kBlocked;
    }
    float cost = 0;
    // Over a dialog that stands over a shaded window, the line would read as the dialog's own.
    if (std::ranges::any_of(obstacles.dialog, [&](const Rect& picture) { return place.intersects(picture); })) {
        cost += kOnDialog;
    }
    // On a row or a card with a control of its own that does not hold what the hand points at, the line reads as the
    // caption of that control.
    if (std::ranges::any_of(obstacles.othersParts, [&](const Rect& part) { return holds(part, place); })) {
        cost += kAnotherCaption;
    }
    const Rect near = grown(place, kTextMargin);
    const Rect beside = grown(place, kTextRoom);
    // A text cut by the line's edge is worse than one that it hides whole; one close beside the line reads as one
    // with it.
    for (const Rect& text : obstacles.texts) {
        if (near.intersects(text)) {
            cost += holds(place, text) ? kText : kTextCut;
        } else if (roomy && beside.intersects(text)) {
            cost += kTextBeside;
        }
    }
    // A picture that holds the whole line, away from its edges, is what the line stands on; any other that it meets
    // it crosses or covers.
    for (const Rect& picture : obstacles.pictures) {
        if (place.intersects(picture) && !holds(grown(picture, kHoldSlack - kFrameEdge), place)) cost += kPicture;
    }
    return cost;
}

void TutorialView::keepGuidanceClear() {
    // Words come and go under the hands and the ring too.
    keepHandsInWindow(true);
    // Screens come and go under a line of hint; it moves only when something now lies where it stands.
    const engine::Node* line = bubble_;
    if (hint_.type != TutorialHintType::TextOnly || !line) return;
    if (costOfLineAt(line->getBoundingBox(), findObstacles()) > placedCost_) placeTextHint();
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
    removeChild(folded_);
    placedCost_ = 0;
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
