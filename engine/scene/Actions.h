#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Action;
class Node;
using ActionPtr = std::shared_ptr<Action>;

/// A change of one node over time. It runs on one node at a time, and may be run again once it has ended.
class Action {
public:
    virtual ~Action() = default;
    float getDuration() const { return duration_; }

    virtual void start(Node& target);
    /// Moves on by `dt` seconds. True when the action has ended.
    virtual bool step(Node& target, float dt);
    /// Shows the state at `progress`, which runs from 0 to 1; easings overshoot.
    virtual void apply(Node& target, float progress) = 0;
    /// The action that undoes this one. Those that go to a fixed value have none, and yield a delay.
    virtual ActionPtr reversed() const;
    /// True for one that runs until it is stopped.
    virtual bool isEndless() const { return false; }

    /// Set when the action is stopped, so that a sequence starts no further step that takes time.
    virtual void setStopped(bool stopped) { stopped_ = stopped; }
    bool isStopped() const { return stopped_; }

protected:
    explicit Action(float duration) : duration_(duration) {}

private:
    float duration_;
    float elapsed_ = 0;
    bool stopped_ = false;
};

enum class Ease { In, Out, InOut };

/// `node->runAction(act::sequence({act::delay(2), act::fadeOut(0.5f), act::removeSelf()}));`
namespace act {

/// Two moves on one node add up.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr scaleBy(float seconds, float x, float y);
/// Takes the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
/// Turns about the upright axis from `from` by `degrees`.
ActionPtr rotateY(float seconds, float from, float degrees);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr tintTo(float seconds, Color color);

ActionPtr delay(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
/// The callback runs while the acting node is in the scene; capture a `Weak` of anything that may go before it.
ActionPtr call(std::function<void()> callback);

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr parallel(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
/// Only runs directly on a node, not inside another action.
ActionPtr forever(ActionPtr action);

ActionPtr back(Ease ease, ActionPtr action);
ActionPtr elastic(Ease ease, ActionPtr action, float period = 0.3f);
ActionPtr bounce(Ease ease, ActionPtr action);
ActionPtr exponential(Ease ease, ActionPtr action);

}  // namespace act
}  // namespace engine
