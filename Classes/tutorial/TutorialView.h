#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

namespace engine {
class Sprite;
}  // namespace engine

class TouchShield;
class TutorialAction;
struct LineSurroundings;

/// Where the hint bubble's picture stands.
enum class TutorialHintType { TextOnly = 0, PictureLeft = 1, PictureRight = 2, None = 3 };

/// The hint bubble on show.
struct TutorialHintData {
    int id = -1;
    int group = 0;
    TutorialHintType type = TutorialHintType::None;
    std::string picture;
    std::string textId;
};

/// What the player sees of the tutorial: two arrows, a hint bubble and a dim layer, over a shield that lets touches
/// through two windows only. A tap on it advances a hint. All points are in world space.
class TutorialView : public BaseUI {
public:
    static constexpr engine::Vec2 kCentred{0.5f, 0.5f};

    static TutorialView* create() { return engine::make<TutorialView>(); }
    ~TutorialView() override;
    bool init() override;

    /// Shows the first arrow on a widget and opens the first window over it.
    void highlight(const engine::Node& target, engine::Vec2 anchor = kCentred);
    /// Tells what the hand points at, for a window opened by its point and size: the hand lies over that control, and
    /// what holds it, on purpose.
    void pointAt(const engine::Node& target);

    void showArrow(bool show);
    void showArrow2(bool show);
    void hideArrows();
    /// With `visibilityOnly`, only shows or hides the first arrow. Otherwise places it at `point`, unless that is
    /// (0, 0); with `move` it is then hidden, and every touch swallowed, while it slides to `target`.
    void setArrow(bool show, engine::Vec2 point, bool rotation = false, bool visibilityOnly = false, bool move = false,
                  engine::Vec2 target = {}, float duration = 0.8f);
    void setArrow2(bool show, engine::Vec2 point, bool setVisibility);

    static engine::Rect getTouchRect(engine::Vec2 point, engine::Size size, engine::Vec2 anchor);
    /// Opens the first window and puts the first arrow at its centre. With `move`, both then slide to `target`.
    void setTouchShield(engine::Vec2 point, engine::Size size, engine::Vec2 anchor = kCentred, bool swallow = false,
                        bool move = false, engine::Vec2 target = {}, float duration = 1);
    void setTouchShield2(engine::Vec2 point, engine::Size size, engine::Vec2 anchor = kCentred, bool swallow = false);
    /// Set a window in the view's own space. Without a first window, `swallow` decides for every touch.
    void setTouchShield(const engine::Rect& window, bool swallow);
    void setTouchShield2(const engine::Rect& window, bool swallow);
    void closeTouchShield() { setTouchShield(engine::Rect(), false); }
    void closeTouchShield2() { setTouchShield2(engine::Rect(), false); }
    TouchShield* getTouchShield() const { return shield_; }
    /// The hand that points at the first window.
    const engine::Node* getArrow() const { return arrow_; }

    void showHint(const TutorialHintData& hint, bool askForTap);
    void closeHint();
    void setDimmed(bool dimmed);

    void setTouchEnabled(bool enabled);
    bool getSwallowsTouchEvent() const { return swallow_; }
    void setSwallowsTouchEvent(bool swallow) { swallow_ = swallow; }
    /// When the current step began, in wall-clock milliseconds.
    int64_t getLastTime() const { return lastTime_; }
    void setLastTime(int64_t time) { lastTime_ = time; }

    bool handleTouchBegan(const engine::Touch& touch) override;

private:
    engine::Widget* addArrow();
    void autoMoveFinshCallback();
    /// Turns each hand the way that lies clearest; `settled` hands only when words came under them.
    void keepHandsInWindow(bool settled = false);
    void turnHand(engine::Node& hand, const engine::Node* target, bool settled) const;
    /// The hand's ring marks where it points; on a control's words it would cut them, so there a ring of the view's
    /// own takes its place: inside the words' gap about the fingertip, or round the words under it.
    void fitRing();
    void addTextHint();
    /// Puts a line of hint where the rules put it, or off the control that the step asks for when it would lie on it;
    /// then sizes its plate.
    void placeTextHint();
    /// Where the rules put the middle of a line of hint.
    engine::Vec2 lineHome() const;
    /// Places again a line that its control moved, once what lies about it has come to rest.
    void replaceMovedLine();
    /// The touch windows in the view's space, each over the whole way that it slides.
    std::vector<engine::Rect> touchWindows() const;
    /// The art of the hands on show, in the view's space.
    std::vector<engine::Rect> handsShown() const;
    /// What a line of hint keeps off, and what it may lie on, in the view's space.
    LineSurroundings lineSurroundings() const;
    /// The plate of a line whose text stands centred on `centre`, with the plate's usual margins.
    engine::Rect plateAt(engine::Vec2 centre) const;
    /// The middle of the text of a line that would lie at its own place on something it keeps off.
    engine::Vec2 placeOffControl(engine::Vec2 home, const LineSurroundings& around) const;
    /// Sizes the line's plate about its text so that the words it lies on stand wholly under it or wholly beside it.
    void fitPlate(const LineSurroundings& around);
    /// A strip that a layout lets a line of hint lie on gives way while the line lies on it, and comes back after.
    void clearStripsUnder(const engine::Rect& plate);
    void bringBackStrips();
    /// The line lies over the screens on purpose, wherever it stands: it names what is under it.
    void markWhatTheLineLiesOn();
    void keepGuidanceClear();
    void addPictureHint(bool askForTap);
    bool tapMayAdvance(const TutorialAction& step) const;
    void clearGuidance();
    void advanceByTap();

    TutorialHintData hint_;
    engine::Widget* arrow_ = nullptr;
    engine::Widget* arrow2_ = nullptr;
    TouchShield* shield_ = nullptr;
    engine::Node* dim_ = nullptr;
    engine::Weak<engine::Node> bubble_;
    /// A line of hint: its text, where the text's middle stands, and its plate, a bright edge round a dark fill.
    engine::Weak<engine::Label> lineText_;
    engine::Vec2 lineCentre_;
    /// The words about a line of hint when it last looked, to tell when the screens have come to rest.
    std::vector<engine::Rect> lastWords_;
    engine::Weak<engine::Node> lineEdge_;
    engine::Weak<engine::Node> lineFill_;
    /// The strips that gave way to a line of hint, with the opacity each comes back to.
    std::vector<std::pair<engine::Weak<engine::Node>, int>> clearedStrips_;
    /// What the first hand points at, whose own words it may lie on.
    engine::Weak<engine::Node> pointedAt_;
    /// The ring that stands in for the first hand's own.
    engine::Weak<engine::Sprite> ring_;
    float ringRadius_ = 0;
    /// Where the shield ends up when it follows a scrolling map.
    engine::Vec2 shieldDestination_;
    int64_t lastTime_ = 0;
    bool swallow_ = false;
};
