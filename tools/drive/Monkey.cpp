/*
 * Turns a stream of seeded random numbers into play: act picks one action per call, the pickers
 * choose where it lands, and the gestures and typing feed touches and keys to the engine, with
 * frames of the game run between them. The generator is the only state that the class itself
 * changes from call to call, so each roll shifts the later choices: adding, removing or reordering
 * one changes what a given seed plays.
 */
#include "tools/drive/Monkey.h"

#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/ui/TextInput.h"
#include "tools/drive/Game.h"
#include "tools/drive/Targets.h"

namespace drive {

using engine::Vec2;
namespace touches = engine::touches;

void Monkey::act() {
    if (engine::keyboard::receiver() && roll(2) == 0) return type();
    // Out of 100, 60 go to taps on controls, 22 to taps on points, 3 to holds of up to 39 frames,
    // 9 to drags, 3 to two fingers and 3 to waiting.
    const int percent = roll(100);
    if (percent < 60) return press(anyControl(), roll(2));
    if (percent < 82) return press(anyPoint(), roll(2));
    if (percent < 85) return press(anyControl(), roll(40));
    if (percent < 94) {
        const Vec2 from = roll(2) == 0 ? anyControl() : anyPoint();
        return game_.drag(from, anyPoint(), 0.05);
    }
    if (percent < 97) return useTwoFingers();
    game_.frames(roll(60));
}

Vec2 Monkey::anyPoint() {
    return {roll(static_cast<int>(engine::windowSize().width)), roll(static_cast<int>(engine::windowSize().height))};
}

Vec2 Monkey::anyControl() {
    const engine::Rect window({}, engine::windowSize());
    std::vector<Vec2> points;
    forEachShown(sceneRoot(), [&](engine::Node& node) {
        const auto* widget = dynamic_cast<engine::Widget*>(&node);
        if (widget ? !widget->isTouchEnabled() : !dynamic_cast<engine::MenuItem*>(&node)) return;
        if (const Vec2 centre = node.getWorldBounds().centre(); window.contains(centre)) points.push_back(centre);
    });
    if (points.empty()) return anyPoint();
    const int count = static_cast<int>(points.size());
    // The list runs back to front and the nested rolls favour its end: of four controls the last
    // is taken 25 times in 48, the first 3 times in 48.
    return points[count - 1 - roll(1 + roll(count))];
}

void Monkey::press(Vec2 point, int frames) {
    touches::begin(0, point);
    game_.frames(frames);
    touches::end(0, point);
    // Sometimes no frame at all, so that the next tap comes before the reply.
    game_.frames(roll(4));
}

void Monkey::useTwoFingers() {
    const Vec2 first = anyControl();
    const Vec2 second = roll(2) == 0 ? anyControl() : anyPoint();
    touches::begin(0, first);
    touches::begin(1, second);
    game_.frames(1);
    const Vec2 secondEnd = roll(2) == 0 ? second : anyPoint();
    touches::move(1, secondEnd);
    // The second finger is still down when the first lifts, so the two touches end one after the
    // other.
    touches::end(0, first);
    roll(4) == 0 ? touches::cancel(1) : touches::end(1, secondEnd);
    game_.frames(1);
}

void Monkey::type() {
    static const std::array<std::string, 10> kTexts{"Nova",
                                                    "7",
                                                    "%s%n{}",
                                                    "a&&",
                                                    "###",
                                                    "星际基地",
                                                    "\xF0\x9F\x9A\x80 go",
                                                    "\xFF\xC3",
                                                    "../x",
                                                    std::string(300, 'w')};
    engine::keyboard::insertText(kTexts[roll(kTexts.size())]);
    for (int deletions = roll(3); deletions > 0; --deletions) engine::keyboard::deleteBackward();
    if (roll(2) == 0) engine::keyboard::insertText("\n");
}

}  // namespace drive
