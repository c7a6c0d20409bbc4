/*
 * Turns script commands into touches, key input and scrolling, and follows the tutorial's pointing
 * hand. A tap on a named target goes through tapTarget, which finds the controls concerned and
 * fails unless one of them takes the press; a tap on a point goes to the game without that check.
 * For tap-guide, guidedPoint works out the place and fails if hand and window disagree. Touches
 * made here directly use finger 0, and pinch adds finger 1.
 */
#include <fmt/format.h>

#include "engine/anim/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "tools/drive/Command.h"
#include "tools/drive/Targets.h"
#include "tutorial/TouchShield.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialView.h"

namespace drive {
namespace {

using engine::Node;
using engine::Vec2;
namespace touches = engine::touches;

/// The widgets and menu items through which a tap on the node can act: it, its ancestors and its descendants.
std::vector<Node*> controlsOf(Node& target) {
    std::vector<Node*> family;
    forEachShown(target, [&](Node& node) { family.push_back(&node); });
    // Ancestors count because a label inside a button has no touch of its own: the button around
    // it takes the press.
    for (Node* node = target.getParent(); node; node = node->getParent()) family.push_back(node);
    std::erase_if(family, [](Node* node) {
        const auto* widget = dynamic_cast<engine::Widget*>(node);
        // Leaves touch-enabled widgets and menu items only; a disabled widget goes even if an
        // ancestor stays. The static_cast in tookThePress relies on this.
        return widget ? !widget->isTouchEnabled() : !dynamic_cast<engine::MenuItem*>(node);
    });
    return family;
}

bool tookThePress(const Node* control) {
    // A control may be retired in answer to the press, which also shows that the press arrived. It
    // is asked first, before the state of the control is read.
    if (control->isRetired()) return true;
    const auto* widget = dynamic_cast<const engine::Widget*>(control);
    // What is not a widget must be a menu item here, as controlsOf let nothing else through.
    return widget ? widget->isHighlighted() : static_cast<const engine::MenuItem*>(control)->isPressed();
}

// Presses, looks at once whether a control reacted, and only then releases. A press that went to
// something lying on top is thus reported instead of passing for a tap on the target.
void tapTarget(Game& game, const std::string& name) {
    Node& target = awaitTarget(game, name);
    const Vec2 point = target.getWorldBounds().centre();
    if (!engine::Rect({}, engine::windowSize()).contains(point)) throw Failure(name + " lies outside the window");

    const std::vector<Node*> controls = controlsOf(target);
    // A button without a single enabled control can only be disabled. Other targets without
    // controls are tapped all the same, and nothing is checked for them.
    if (controls.empty() && dynamic_cast<engine::Button*>(&target)) throw Failure(name + " takes no touches");
    touches::begin(0, point);
    // Read before a frame runs, while the finger is still down. One control that took the press is
    // enough.
    if (!controls.empty() && std::ranges::none_of(controls, tookThePress)) {
        // Lifts the finger without completing the tap, so the next command does not start with it
        // still down.
        touches::cancel(0);
        throw Failure(name + " is covered or clipped");
    }
    game.frames(1);
    touches::end(0, point);
    game.frames(Game::kFramesForAReply);
}

const Command tap("tap PLACE", "tap; a covered control fails", [](Game& game, Arguments& arguments) {
    // Arguments that begin with a number are a point, tapped without the check for covered
    // controls; anything else is a target's name.
    arguments.nextIsNumber() ? game.tap(arguments.point()) : tapTarget(game, arguments.word());
});

const Command tapAt("tap-at PLACE", "tap, whatever takes the touch",
                    [](Game& game, Arguments& arguments) { game.tap(arguments.point()); });

/// Where the guide hand of a goal stands, when one shows.
std::optional<Vec2> goalGuideHand() {
    constexpr int kGoalHandTag = 114;
    std::optional<Vec2> found;
    forEachShown(sceneRoot(), [&](Node& node) {
        // Tag and class must both fit, since a tag alone does not tell what kind of node carries
        // it. If several fit, the last one visited counts.
        if (node.getTag() == kGoalHandTag && dynamic_cast<engine::Armature*>(&node)) {
            found = node.getParent()->convertToWorldSpace(node.getPosition());
        }
    });
    return found;
}

/// Where the tutorial wants its tap: where its hand points, which must lie in its window, or anywhere at all for a hint
/// that asks only for a tap. Throws when its hand points elsewhere or at nothing.
Vec2 guidedPoint(Game& game) {
    // Throws unless exactly one place follows from the tutorial's state, so a script stops where a
    // player would not know what to tap.
    TutorialView* view = tutorialView();
    if (!view || !isTutorialRunning()) throw Failure("the tutorial is not running");
    const TouchShield& shield = *view->getTouchShield();
    const engine::Node& hand = *view->getArrow();
    // A hand that slides to its place lets no touch through until it is there.
    game.waitUntil([&] { return !shield.getDelayLockTouch(); }, kPatienceSeconds);

    // Read after the wait, because frames run during it and the step may have changed.
    const TutorialAction* step = TutorialController::shareInstance()->curTutorialAction();
    // The id serves the failure messages only; -1 stands for no current step.
    const int id = step ? static_cast<int>(step->getID()) : -1;
    // A hint takes its tap wherever it lands.
    if (step && step->isHint()) return engine::windowCentre();
    const engine::Rect window = shield.getSwallowRect();
    const Vec2 handAt = hand.getParent()->convertToWorldSpace(hand.getPosition());
    if (window != engine::Rect()) {
        // The window is given in the shield's own coordinates and the hand in its parent's. Both
        // are brought to world space before they are compared.
        const engine::Rect world = shield.getWorldTransform().apply(window);
        // Where the tutorial hides its own hand, the guide hand of a goal may point the way.
        const std::optional<Vec2> goalHand = hand.isVisible() ? std::nullopt : goalGuideHand();
        if (!hand.isVisible() && !goalHand) throw Failure(fmt::format("step {} opens a window but shows no hand", id));
        // A goal's hand is looked for only while the tutorial's own is hidden, so this picks
        // whichever of the two is showing.
        const Vec2 pointer = goalHand.value_or(handAt);
        if (!world.contains(pointer)) {
            throw Failure(fmt::format(
                "step {}: the hand at ({:.0f}, {:.0f}) lies outside its window ({:.0f}, {:.0f}, "
                "{:.0f} x {:.0f})",
                id, pointer.x, pointer.y, world.origin.x, world.origin.y, world.size.width, world.size.height));
        }
        // The ring under the hand marks the spot; a goal's hand points at the middle of what it names.
        return hand.isVisible() ? handAt : world.centre();
    }
    // Without a window there is nothing to compare with, so a visible hand is enough.
    if (hand.isVisible()) return handAt;
    throw Failure(fmt::format("step {} points at nothing", id));
}

const Command tapGuide("tap-guide", "tap once where the tutorial points; fails when its hand points elsewhere",
                       [](Game& game, Arguments&) { game.tap(guidedPoint(game)); });

const Command guide("guide", "print the tutorial's step, its window and its hand", [](Game&, Arguments&) {
    TutorialView* view = tutorialView();
    const TutorialAction* step = TutorialController::shareInstance()->curTutorialAction();
    // Unlike tap-guide, it reports a missing tutorial as plain output and does not fail the
    // script.
    if (!view || !isTutorialRunning() || !step) return fmt::print("no tutorial\n");
    const TouchShield& shield = *view->getTouchShield();
    // In world space, as in guidedPoint, so that window and hand can be compared in the printed
    // line.
    const engine::Rect window = shield.getWorldTransform().apply(shield.getSwallowRect());
    const engine::Node& hand = *view->getArrow();
    const Vec2 handAt = hand.getParent()->convertToWorldSpace(hand.getPosition());
    fmt::print("step {} hint {} window ({:.0f} {:.0f} {:.0f}x{:.0f}) hand {} ({:.0f} {:.0f}) sliding {}\n",
               static_cast<int>(step->getID()), step->isHint(), window.origin.x, window.origin.y, window.size.width,
               window.size.height, hand.isVisible() ? "shown" : "hidden", handAt.x, handAt.y,
               shield.getDelayLockTouch());
});

const Command hold("hold PLACE S", "keep a finger down for S seconds", [](Game& game, Arguments& arguments) {
    const Vec2 point = arguments.point();
    touches::begin(0, point);
    game.seconds(arguments.number());
    touches::end(0, point);
    game.frames(Game::kFramesForAReply);
});

const Command drag("drag PLACE PLACE [S]", "drag a finger", [](Game& game, Arguments& arguments) {
    const Vec2 from = arguments.point();
    const Vec2 to = arguments.point();
    game.drag(from, to, arguments.number(0.4));
});

const Command dragBy("drag-by PLACE DX DY [S]", "drag a finger by an offset", [](Game& game, Arguments& arguments) {
    const Vec2 from = arguments.point();
    const Vec2 offset = arguments.point();
    game.drag(from, from + offset, arguments.number(0.4));
});

const Command pinch("pinch PLACE FROM TO", "move two fingers from one distance to another",
                    [](Game& game, Arguments& arguments) {
                        // Twenty moves with a frame after each, so the game sees a gradual pinch
                        // and not a jump.
                        constexpr int kSteps = 20;
                        const Vec2 centre = arguments.point();
                        const double from = arguments.number();
                        const double to = arguments.number();
                        // Reports both fingers before the frame runs, so the game sees them at
                        // matching distances.
                        const auto both = [&](void (*report)(int, Vec2), int step) {
                            // Each finger stands half the distance from the centre. From 100 to
                            // 300, step 0 puts them 50 to either side, step 10 puts them 100,
                            // since lerp gives 200, and step 20 puts them 150.
                            const Vec2 reach(std::lerp(from, to, static_cast<double>(step) / kSteps) / 2, 0);
                            report(0, centre - reach);
                            report(1, centre + reach);
                            game.frames(1);
                        };
                        both(touches::begin, 0);
                        for (int step = 1; step <= kSteps; ++step) both(touches::move, step);
                        // Lifts the fingers where the last move left them, which adds no further
                        // movement.
                        both(touches::end, kSteps);
                    });

const Command type("type TARGET TEXT", "tap a field and replace its text", [](Game& game, Arguments& arguments) {
    tapTarget(game, arguments.word());
    // Null when no keyboard is open, and also when the receiver is of another class. Only the
    // first is a failure; for the second nothing is deleted and the text is simply inserted.
    const auto* field = dynamic_cast<engine::TextField*>(engine::keyboard::receiver());
    if (!engine::keyboard::receiver()) throw Failure("the tap opened no keyboard");
    // The length is taken once before the loop, as the text shrinks with each deletion.
    for (size_t left = field ? field->getText().size() : 0; left > 0; --left) engine::keyboard::deleteBackward();
    engine::keyboard::insertText(arguments.rest());
    engine::keyboard::insertText("\n");
    game.frames(1);
});

const Command reveal("reveal TARGET", "scroll its list so that it shows", [](Game& game, Arguments& arguments) {
    const Node& target = awaitTarget(game, arguments.word());
    // Walks outward through the enclosing views, so a list inside another list has both scrolled.
    for (Node* node = target.getParent(); node; node = node->getParent()) {
        if (auto* view = dynamic_cast<engine::ScrollView*>(node)) {
            const Vec2 place = view->convertToNodeSpace(target.getWorldBounds().centre());
            // Moves the offset by the distance from the target to the middle of the view. With a
            // middle of (200, 100) and the target at (200, -50), the offset grows by (0, 150); a
            // target already in the middle changes nothing.
            view->scrollTo(view->getOffset() + view->getContentSize().centre() - place);
        }
    }
    game.frames(1);
});

const Command back("back", "press the back key",
                   [](Game&, Arguments&) { engine::Director::instance().pressBackKey(); });

}  // namespace
}  // namespace drive
