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
/// A line of hint is a small panel of its own, an opaque dark plate in a thin bright edge, which reads over any screen
/// and lets nothing under it show through.
constexpr engine::Color kLineBacking{8, 18, 32, 255};
constexpr engine::Color kLineEdge{70, 190, 230, 255};
constexpr float kLineEdgeWidth = 2;
/// The plate's margins about its text: as a rule, and how far they may shrink and grow so that the words the plate
/// lies on stand wholly under it or beside it.
constexpr Vec2 kLinePadding{16, 6};
constexpr Vec2 kLeastPadding{10, 4};
constexpr Vec2 kMostPadding{80, 22};
/// A margin grown or shrunk costs this much a point across, and this much a point up and down; letters that the
/// plate's top or foot cuts through cost this many times those that run on under its side.
constexpr Vec2 kPaddingCost{1, 2};
constexpr float kCutThrough = 3;
/// The middle of a line of hint stands this many of its own heights above the bottom.
constexpr float kLineHeightsUp = 1.5f;
/// The name by which a layout lets a line of hint lie over a widget's words.
constexpr const char* kLineName = "HintLine";
/// A text's letters fill its box across, and leave this share of its height free above and below.
constexpr float kLetterInset = 0.12f;
/// How far a line of hint keeps from the words it keeps off, in the view's points.
constexpr float kWordRoom = 5;
/// A picture that holds a text and is at most this many of the text's heights high is the text's plate or strip.
constexpr float kPlateHeights = 2.5f;
/// The places a line moved off its place may take: this many across the view, and one every so many of the view's
/// points up it.
constexpr float kColumns = 32;
constexpr float kRowStep = 2;
/// How far a line moved off its place keeps from the view's edges.
constexpr float kEdgeRoom = 6;
/// How often the hands look again for words come under them, and a line of hint for what lies under it.
constexpr float kGuidanceCheckSeconds = 0.25f;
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
    enum class Kind { Text, Picture, Control };
    Rect bounds;
    Kind kind = Kind::Picture;
    bool hides = false;
    /// Whether a layout lets a line of hint lie over it.
    bool coverable = false;
    /// A panel, a card, a frame or a fill of the screens, whose edges a line of hint's plate keeps in line with or
    /// clear of; not the art of the world.
    bool framed = false;
};

/// Whether a layout lets a line of hint lie over the widget's words.
bool letsLineCover(const engine::Node& node) {
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    return widget && std::ranges::find(widget->getMeantOverlaps(), kLineName) != widget->getMeantOverlaps().end();
}

/// Nothing of the screens is clipped away outside a clipping panel.
const Rect kUnclipped(-1e6f, -1e6f, 2e6f, 2e6f);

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
        // A button's title where it is drawn, not the whole button.
        const Rect bounds = button && !button->getTitleText().empty()
                                ? button->getWorldTransform().apply(button->getTitleBounds())
                                : node.getWorldBounds();
        words.emplace_back(bounds, isWithin(&node, target));
    }
    for (const auto& child : node.getOwnChildren()) collectWords(*child, overlay, target, words);
}

bool isText(const engine::Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    const auto* atlas = dynamic_cast<const engine::AtlasLabel*>(&node);
    return (label && !label->getText().empty()) || (atlas && !atlas->getText().empty());
}

/// The target's own words that lie under the point it is pointed at, taken together: a button's title where it is
/// drawn, not the whole button.
Rect captionAt(const engine::Node& node, const engine::Node& overlay, const engine::Node* target, Vec2 point) {
    Rect caption;
    if (&node == &overlay || !node.isVisible()) return caption;
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    Rect words;
    if (isWithin(&node, target)) {
        if (button && !button->getTitleText().empty()) {
            words = button->getWorldTransform().apply(button->getTitleBounds());
        } else if (isText(node)) {
            words = node.getWorldBounds();
        }
    }
    const auto gather = [&caption](const Rect& more) {
        caption = caption.size.width > 0 ? caption.united(more) : more;
    };
    if (words.size.width > 0 && words.size.height > 0 && words.contains(point)) gather(words);
    for (const auto& child : node.getOwnChildren()) {
        const Rect under = captionAt(*child, overlay, target, point);
        if (under.size.width > 0) gather(under);
    }
    return caption;
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

bool holdsText(const engine::Node& node) {
    if (!node.isVisible()) return false;
    if (isText(node)) return true;
    return std::ranges::any_of(node.getOwnChildren(), [](const auto& child) { return holdsText(*child); });
}

/// The shown texts, and the titles of buttons, where they are drawn and not clipped away. A wide button with no title
/// and no text on it has its word in its picture, across its middle. `clip` is what the clipping panels round the node
/// leave; `coverable`, whether a layout round it lets a line of hint lie over its words.
void collectCaptions(const engine::Node& node, const engine::Node& overlay, std::vector<Shown>& captions,
                     Rect clip = kUnclipped, bool coverable = false, int opacity = 255) {
    constexpr float kWide = 2;
    constexpr Vec2 kPictureWord{0.4f, 0.45f};
    constexpr int kUnseen = 8;
    opacity = opacity * node.getOpacity() / 255;
    if (&node == &overlay || !node.isVisible() || opacity < kUnseen) return;
    coverable = coverable || letsLineCover(node);
    const auto add = [&](const Rect& bounds, Shown::Kind kind, bool hides, bool framed = false) {
        const Rect shown = bounds.intersected(clip);
        if (!shown.size.empty()) captions.push_back({shown, kind, hides, coverable, framed});
    };
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    // What a picture drawn over it hides is not seen; its own title is drawn over it.
    const auto* panel = dynamic_cast<const engine::Panel*>(&node);
    const auto* fill = dynamic_cast<const engine::ColorLayer*>(&node);
    if (dynamic_cast<const engine::PictureWidget*>(&node) && !panel) {
        add(node.getWorldBounds(), Shown::Kind::Picture, node.getOpacity() >= kOpaque, true);
    } else if ((panel && panel->hasBackdrop()) || (fill && fill->getFill().a > 0)) {
        add(node.getWorldBounds(), Shown::Kind::Picture, false, true);
    } else if (dynamic_cast<const engine::Sprite*>(&node)) {
        add(node.getWorldBounds(), Shown::Kind::Picture, false);
    }
    if (button && !coverable) add(node.getWorldBounds(), Shown::Kind::Control, false);
    if (isText(node)) {
        add(node.getWorldBounds(), Shown::Kind::Text, false);
    } else if (button && !button->getTitleText().empty()) {
        add(node.getWorldTransform().apply(button->getTitleBounds()), Shown::Kind::Text, false);
    } else if (const Rect face = node.getLocalBounds();
               !coverable && button && face.size.width >= kWide * face.size.height && !holdsText(node)) {
        const Size word(face.size.width * kPictureWord.x, face.size.height * kPictureWord.y);
        add(node.getWorldTransform().apply(Rect(face.centre() - word.centre(), word)), Shown::Kind::Text, false);
    }
    if (panel && panel->isClipping()) clip = clip.intersected(node.getWorldBounds());
    for (const auto& child : node.getOwnChildren()) {
        collectCaptions(*child, overlay, captions, clip, coverable, opacity);
    }
}

/// The texts among what is shown that no opaque picture drawn later wholly covers.
std::vector<Shown> seenTextsOf(const std::vector<Shown>& shown) {
    std::vector<Shown> texts;
    for (auto each = shown.begin(); each != shown.end(); ++each) {
        if (each->kind != Shown::Kind::Text || each->bounds.size.empty()) continue;
        const bool hidden = std::any_of(each + 1, shown.end(), [&](const Shown& later) {
            return later.kind == Shown::Kind::Picture && later.hides && holds(later.bounds, each->bounds);
        });
        if (!hidden) texts.push_back(*each);
    }
    return texts;
}

std::vector<Rect> seenTexts(const std::vector<Shown>& shown) {
    std::vector<Rect> texts;
    for (const Shown& each : seenTextsOf(shown)) texts.push_back(each.bounds);
    return texts;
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
    schedule(&TutorialView::keepGuidanceClear, kGuidanceCheckSeconds);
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
    const Vec2 fingertip = arrow_->convertToWorldSpace(hand->getPosition());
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
    // Where the point lies on the target's own words, the fingertip stops at the foot of them, at the corner on the
    // side it reaches from, and the words stay to be read.
    const engine::Node* holder = hand.getParent();
    const Vec2 point = holder ? holder->convertToWorldSpace(Vec2()) : Vec2();
    Rect caption;
    if (const engine::Node* scene = engine::Director::instance().getRunningScene(); scene && holder && target) {
        caption = captionAt(*scene, *this, target, point);
    }
    const auto fingertipFor = [&](Vec2 turn) {
        if (caption.size.width <= 0 || !holder) return Vec2();
        const Vec2 tip(turn.x > 0 ? caption.maxX() : caption.minX(),
                       turn.y > 0 ? caption.minY() - kWordRoom : caption.maxY() + kWordRoom);
        return holder->convertToNodeSpace(tip);
    };
    float best = std::numeric_limits<float>::infinity();
    float now = 0;
    Vec2 bestScale = size;
    for (const Vec2 turn : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        hand.setScaleX(size.x * turn.x);
        hand.setScaleY(size.y * turn.y);
        hand.setPosition(fingertipFor(turn));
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
    hand.setPosition(fingertipFor({bestScale.x < 0 ? -1.0f : 1.0f, bestScale.y < 0 ? -1.0f : 1.0f}));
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
    shieldDestination_ = move ? targetWindow.origin - window.origin : Vec2();
    setTouchShield(window, swallow);
    if (move) shield_->runAction(act::moveBy(duration, shieldDestination_));
    setArrow(true, convertToWorldSpace(window.centre()), false, false, move, convertToWorldSpace(targetWindow.centre()),
             duration);
    // A line moved off the window keeps off the hand that now points at it too.
    placeTextHint();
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
    placeTextHint();
}

void TutorialView::showHint(const TutorialHintData& hint, bool askForTap) {
    closeHint();
    hint_ = hint;
    if (hint.type == TutorialHintType::TextOnly) addTextHint();
    if (hint.type == TutorialHintType::PictureLeft || hint.type == TutorialHintType::PictureRight) {
        addPictureHint(askForTap);
    }
}

/// What a line of hint keeps off: the touch windows and the hands. What a line moved off them lies on as little of as
/// it can: the screens' words, with some room, and their buttons. And the letters of the words that a layout lets it
/// lie on, which its plate covers whole or leaves whole. All in the view's space.
struct LineSurroundings {
    std::vector<Rect> guidance;
    std::vector<Rect> words;
    std::vector<Rect> coverable;
    /// The panels, cards and frames of the screens, whose edges the plate's run in line with or well clear of.
    std::vector<Rect> frames;
};

namespace {

/// Whether the two share more than an edge.
bool overlaps(const Rect& a, const Rect& b) {
    return a.maxX() > b.minX() && b.maxX() > a.minX() && a.maxY() > b.minY() && b.maxY() > a.minY();
}

/// Where a text's letters stand within its box.
Rect lettersOf(const Rect& text) {
    const float inset = text.size.height * kLetterInset;
    return {text.minX(), text.minY() + inset, text.size.width, text.size.height - 2 * inset};
}

Rect centredOn(Vec2 centre, Size size) {
    return {centre - size.centre(), size};
}

/// What lies under the line on screen, by name, shown or not, so that the line can say that it lies there on purpose.
void collectNamesUnder(const engine::Node& node, const engine::Node& overlay, const Rect& line,
                       std::vector<std::string>& names) {
    if (&node == &overlay || !node.isVisible()) return;
    if (!node.getName().empty() && node.getWorldBounds().intersects(line) &&
        std::ranges::find(names, node.getName()) == names.end()) {
        names.push_back(node.getName());
    }
    for (const auto& child : node.getOwnChildren()) collectNamesUnder(*child, overlay, line, names);
}

}  // namespace

void TutorialView::addTextHint() {
    engine::Label* text = createLabel(hint_.textId, kLineFontSize);
    engine::Node* edge = engine::ColorLayer::create(kLineEdge);
    engine::Node* fill = engine::ColorLayer::create(kLineBacking);
    fill->setPosition(kLineEdgeWidth, kLineEdgeWidth);
    edge->addChild(fill);
    edge->addChild(text);
    engine::Widget* holder = engine::Widget::create();
    holder->setName(kLineName);
    holder->setAnchorPoint({0, 0});
    holder->addChild(edge);
    addChild(holder, kBubbleZ);
    bubble_ = holder;
    lineText_ = text;
    lineEdge_ = edge;
    lineFill_ = fill;
    // The rules put the text's middle half the view's width across and one and a half of its heights up.
    lineCentre_ = Vec2(getTargetSize().width / 2, text->getContentSize().height * kLineHeightsUp);
    placeTextHint();
}

void TutorialView::markWhatTheLineLiesOn() {
    auto* line = dynamic_cast<engine::Widget*>(bubble_.get());
    if (!line || hint_.type != TutorialHintType::TextOnly) return;
    std::vector<std::string> names;
    if (const engine::Node* scene = engine::Director::instance().getRunningScene()) {
        collectNamesUnder(*scene, *this, line->getWorldBounds(), names);
    }
    line->setMeantOverlaps(std::move(names));
}

std::vector<Rect> TutorialView::touchWindows() const {
    std::vector<Rect> windows;
    for (const Rect& window : {shield_->getSwallowRect(), shield_->getSwallowRect2()}) {
        if (window == Rect()) continue;
        // A window that follows the map covers the whole way that it slides.
        const Rect now(window.origin + shield_->getPosition(), window.size);
        windows.push_back(now.united(Rect(window.origin + shieldDestination_, window.size)));
    }
    return windows;
}

std::vector<Rect> TutorialView::handsShown() const {
    std::vector<Rect> hands;
    const engine::Affine toView = getWorldTransform().inverted();
    for (const engine::Widget* hand : {arrow_, arrow2_}) {
        if (!hand->isVisible()) continue;
        for (const auto& art : hand->getOwnChildren()) {
            if (art->isVisible()) hands.push_back(toView.apply(art->getWorldBounds()));
        }
    }
    return hands;
}

LineSurroundings TutorialView::lineSurroundings() const {
    LineSurroundings around;
    around.guidance = touchWindows();
    for (const Rect& hand : handsShown()) around.guidance.push_back(hand);
    std::vector<Shown> shown;
    if (const engine::Node* scene = engine::Director::instance().getRunningScene()) {
        collectCaptions(*scene, *this, shown);
    }
    const engine::Affine toView = getWorldTransform().inverted();
    const auto withRoom = [](const Rect& box) {
        return Rect(box.origin - Vec2(kWordRoom, kWordRoom),
                    Size(box.size.width + 2 * kWordRoom, box.size.height + 2 * kWordRoom));
    };
    for (const Shown& text : seenTextsOf(shown)) {
        const Rect box = toView.apply(text.bounds);
        if (text.coverable) {
            around.coverable.push_back(lettersOf(box));
            continue;
        }
        around.words.push_back(withRoom(box));
        // A name's plate, a title's strip: the words' own ground goes with them.
        for (const Shown& each : shown) {
            if (each.kind == Shown::Kind::Picture && !each.coverable && holds(each.bounds, text.bounds) &&
                each.bounds.size.height <= text.bounds.size.height * kPlateHeights) {
                around.words.push_back(withRoom(toView.apply(each.bounds)));
            }
        }
    }
    for (const Shown& each : shown) {
        if (each.kind == Shown::Kind::Control) around.words.push_back(toView.apply(each.bounds));
        if (each.kind == Shown::Kind::Picture && each.framed && !each.coverable)
            around.frames.push_back(toView.apply(each.bounds));
    }
    return around;
}

Rect TutorialView::plateAt(Vec2 centre) const {
    const engine::Label* text = lineText_;
    const Size size = text ? text->getContentSize() : Size();
    return centredOn(centre, Size(size.width + kLinePadding.x * 2, size.height + kLinePadding.y * 2));
}

void TutorialView::placeTextHint() {
    if (hint_.type != TutorialHintType::TextOnly || !bubble_ || !lineText_) return;

    // The line stands where the rules put it, whatever lies there, unless it would lie there on the control that the
    // step asks the player to press: then in the nearest place clear of it and of the hands that point at it.
    clearStripsUnder(plateAt(lineHome()));
    const LineSurroundings around = lineSurroundings();
    lastWords_ = around.words;
    const Vec2 home = lineHome();
    const Rect plate = plateAt(home);
    const auto on = [&](const Rect& each) { return overlaps(plate, each); };
    lineCentre_ = std::ranges::none_of(touchWindows(), on) ? home : placeOffControl(home, around);
    if (lineCentre_ != home) clearStripsUnder(plateAt(lineCentre_));
    fitPlate(around);
    markWhatTheLineLiesOn();
}

Vec2 TutorialView::lineHome() const {
    const engine::Label* text = lineText_;
    return {getTargetSize().width / 2, text ? text->getContentSize().height * kLineHeightsUp : 0};
}

void TutorialView::replaceMovedLine() {
    if (hint_.type != TutorialHintType::TextOnly || !bubble_ || !lineText_) return;
    // A line moved off its control chose its place among the words of that moment, while the camera may still have
    // been gliding to the step's building; once the screens hold still, it chooses again. At its own place it stays,
    // and only its plate fits again what has come under it.
    if (lineCentre_ == lineHome()) clearStripsUnder(plateAt(lineCentre_));
    LineSurroundings around = lineSurroundings();
    const std::vector<Rect> words = around.words;
    const bool still = words == lastWords_;
    if (lineCentre_ == lineHome()) {
        // What stood where it stands at the last look too: not a figure that floats by.
        std::erase_if(around.words,
                      [&](const Rect& each) { return std::ranges::find(lastWords_, each) == lastWords_.end(); });
        lastWords_ = words;
        fitPlate(around);
        return;
    }
    lastWords_ = words;
    if (still) placeTextHint();
}

// Moved, the line takes the place nearest to the rules' that lies on no words of the screens, if there is one, and
// else on the fewest; never on the windows or the hands.
Vec2 TutorialView::placeOffControl(Vec2 home, const LineSurroundings& around) const {
    const Size area = getTargetSize();
    const Size size = plateAt(home).size;
    const float reach = std::hypot(area.width, area.height);
    const float stepX = area.width / kColumns;
    const float stepY = kRowStep;
    std::optional<Rect> best;
    float bestCost = 0;
    for (float y = kEdgeRoom; y + size.height <= area.height - kEdgeRoom; y += stepY) {
        for (float x = kEdgeRoom; x + size.width <= area.width - kEdgeRoom; x += stepX) {
            for (const float across : {x, (area.width - size.width) / 2}) {
                const Rect place(across, y, size.width, size.height);
                const auto on = [&](const Rect& each) { return overlaps(place, each); };
                if (std::ranges::any_of(around.guidance, on)) continue;
                const auto lain = static_cast<float>(std::ranges::count_if(around.words, on));
                const float cost = lain * reach + place.centre().distanceTo(home);
                if (!best || cost < bestCost) {
                    best = place;
                    bestCost = cost;
                }
            }
        }
    }
    return best ? best->centre() : home;
}

namespace {

/// Whether an edge of the plate runs along an edge of a frame: within `kEdgeNear` outside the frame, on its edge, or
/// within `inside` inside it, where its border is drawn. A plate that covers a frame's edge covers its border whole.
bool runsNearEdge(float plateEdge, float frameEdge, float inside) {
    constexpr float kEdgeNear = 5;
    const float off = plateEdge - frameEdge;
    return inside > 0 ? off > -kEdgeNear && off < inside : off < kEdgeNear && off > inside;
}

}  // namespace

void TutorialView::fitPlate(const LineSurroundings& around) {
    engine::Node* holder = bubble_;
    engine::Node* edge = lineEdge_;
    engine::Node* fill = lineFill_;
    engine::Label* text = lineText_;
    if (!holder || !edge || !fill || !text) return;

    // The margins closest to the usual with which no letter of the words it may lie on stands half under the plate,
    // no edge of the plate runs along a panel's or a card's edge, a few points off it or on the border drawn inside
    // it, and the plate comes on nothing that the line keeps off. The text stays in the plate's middle across, and as
    // near it as it can up and down.
    const Size words = text->getContentSize();
    const Rect view({}, getTargetSize());
    const Rect textBox = centredOn(lineCentre_, words);
    const auto plateWith = [&](float side, float below, float above) {
        return Rect(textBox.minX() - side, textBox.minY() - below, textBox.size.width + 2 * side,
                    textBox.size.height + below + above);
    };
    // Only what lies within the widest plate can count.
    const Rect widest = plateWith(kMostPadding.x + 1, kMostPadding.y + 1, kMostPadding.y + 1);
    const auto near = [&](const std::vector<Rect>& all) {
        std::vector<Rect> some;
        for (const Rect& each : all) {
            if (overlaps(widest, each)) some.push_back(each);
        }
        return some;
    };
    const std::vector<Rect> guidance = near(around.guidance);
    const std::vector<Rect> keptOff = near(around.words);
    const std::vector<Rect> coverable = near(around.coverable);
    const std::vector<Rect> frames = near(around.frames);

    // The margins tried, in whole points.
    std::vector<float> sides;
    std::vector<float> margins;
    for (float x = kLeastPadding.x; x <= kMostPadding.x; ++x) sides.push_back(x);
    for (float y = 1; y <= kMostPadding.y; ++y) margins.push_back(y);
    const std::vector<float>& belows = margins;
    const std::vector<float>& aboves = margins;

    // A frame taller than the plate has its border drawn this far inside its edges; a smaller one is a plate or a pill.
    constexpr float kFrameBorder = 12;
    constexpr float kPillBorder = 3;
    const auto misfits = [&](const Rect& plate) {
        float count = 0;
        for (const Rect& frame : frames) {
            if (holds(plate, frame)) continue;
            const float border = frame.size.height > plate.size.height ? kFrameBorder : kPillBorder;
            const bool across = frame.maxX() > plate.minX() && frame.minX() < plate.maxX();
            const bool upDown = frame.maxY() > plate.minY() && frame.minY() < plate.maxY();
            if (across) {
                for (const float y : {plate.minY(), plate.maxY()}) {
                    count += runsNearEdge(y, frame.minY(), border) + runsNearEdge(y, frame.maxY(), -border);
                }
            }
            if (upDown) {
                for (const float x : {plate.minX(), plate.maxX()}) {
                    count += runsNearEdge(x, frame.minX(), border) + runsNearEdge(x, frame.maxX(), -border);
                }
            }
        }
        return count;
    };

    Rect best = plateWith(kLinePadding.x, kLinePadding.y, kLinePadding.y);
    std::optional<float> bestCost;
    // Where every plate would come on words that it keeps off, the one that comes on the least of them.
    Rect leastOn = best;
    std::optional<float> leastOnCost;
    for (const float below : belows) {
        for (const float above : aboves) {
            for (const float side : sides) {
                const Rect plate = plateWith(side, below, above);
                const auto on = [&](const Rect& each) { return overlaps(plate, each); };
                if (!holds(view, plate) || std::ranges::any_of(guidance, on)) continue;
                const float paddingCost =
                    std::abs(side - kLinePadding.x) * kPaddingCost.x +
                    (std::abs(below - kLinePadding.y) + std::abs(above - kLinePadding.y) + std::abs(above - below)) *
                        kPaddingCost.y;
                if (std::ranges::any_of(keptOff, on)) {
                    float lain = 0;
                    for (const Rect& each : keptOff) {
                        if (!on(each)) continue;
                        const Rect common = plate.intersected(each);
                        lain += common.size.width * common.size.height;
                    }
                    const float cost = lain * 100 + paddingCost;
                    if (!leastOnCost || cost < *leastOnCost) {
                        leastOn = plate;
                        leastOnCost = cost;
                    }
                    continue;
                }
                if (below < kLeastPadding.y || above < kLeastPadding.y) continue;
                // A line of words that runs on under the plate's side reads better than letters cut through by its
                // top or foot.
                float halfUnder = 0;
                for (const Rect& each : coverable) {
                    if (!on(each) || holds(plate, each)) continue;
                    halfUnder += each.minY() >= plate.minY() && each.maxY() <= plate.maxY() ? 1 : kCutThrough;
                }
                const float cost = (halfUnder + misfits(plate)) * (kMostPadding.x + kMostPadding.y) * 10 + paddingCost;
                if (!bestCost || cost < *bestCost) {
                    best = plate;
                    bestCost = cost;
                }
            }
        }
    }
    const Rect plate = bestCost || !leastOnCost ? best : leastOn;
    holder->setPosition(plate.origin);
    holder->setContentSize(plate.size);
    edge->setContentSize(plate.size);
    fill->setContentSize({plate.size.width - 2 * kLineEdgeWidth, plate.size.height - 2 * kLineEdgeWidth});
    text->setPosition(lineCentre_ - plate.origin);
}

namespace {

/// The widgets, shown, that a layout lets a line of hint lie over.
void collectStrips(engine::Node& node, const engine::Node& overlay, std::vector<engine::Node*>& strips) {
    if (&node == &overlay || !node.isVisible()) return;
    if (letsLineCover(node)) {
        strips.push_back(&node);
        return;
    }
    for (const auto& child : node.getOwnChildren()) collectStrips(*child, overlay, strips);
}

}  // namespace

void TutorialView::clearStripsUnder(const Rect& plate) {
    // A strip of words that the line lies on, such as the chat's at the foot of the base, gives way to the line
    // whole: a plate over some of it would leave its ends and its words showing round the line.
    std::vector<engine::Node*> strips;
    if (engine::Node* scene = engine::Director::instance().getRunningScene()) collectStrips(*scene, *this, strips);
    const engine::Affine toView = getWorldTransform().inverted();
    for (engine::Node* strip : strips) {
        const auto cleared =
            std::ranges::find_if(clearedStrips_, [&](const auto& each) { return each.first == strip; });
        const bool under = overlaps(plate, toView.apply(strip->getWorldBounds()));
        if (under && cleared == clearedStrips_.end()) {
            clearedStrips_.emplace_back(strip, strip->getOpacity());
            strip->setOpacity(0);
        } else if (!under && cleared != clearedStrips_.end()) {
            strip->setOpacity(cleared->second);
            clearedStrips_.erase(cleared);
        }
    }
}

void TutorialView::bringBackStrips() {
    for (auto& [strip, opacity] : clearedStrips_) {
        if (engine::Node* shown = strip.getEvenIfRetired()) shown->setOpacity(opacity);
    }
    clearedStrips_.clear();
}

TutorialView::~TutorialView() {
    bringBackStrips();
}

void TutorialView::keepGuidanceClear() {
    // Words come and go under the hands and the ring, and screens under a line of hint, which stays where it is, or,
    // when its control moved it, in the clearest place once the screens have come to rest.
    keepHandsInWindow(true);
    replaceMovedLine();
    markWhatTheLineLiesOn();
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
    bringBackStrips();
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
