/*
 * Changes nodes over time by sending a progress from 0 to 1 down a tree of actions. The functions
 * in `act` build the tree: tweens and instant effects are its leaves, and composites pass the
 * progress to their parts, rescaled or eased. `start` has to come before `step` or `apply`, since
 * it resets the run and lets a tween read the node. The root's `step` turns elapsed time into
 * progress, and parts get it through `apply`, except that an endless action steps its part. The
 * run's state lives in the action objects, so one object cannot serve two runs at once.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Sums of frame times fall short of a round duration by a rounding error.
constexpr float kTolerance = 1e-4f;
constexpr float kPi = std::numbers::pi_v<float>;

/// An action whose curve is fixed when it starts, from the state that the node has then.
class Tween : public Action {
public:
    using Curve = std::function<void(Node&, float progress)>;
    using Starter = std::function<Curve(Node&)>;
    using Reverser = std::function<ActionPtr()>;

    Tween(float seconds, Starter starter, Reverser reverser)
        : Action(seconds), starter_(std::move(starter)), reverser_(std::move(reverser)) {}

    void start(Node& target) override {
        Action::start(target);
        // The starter reads the node now, not when the action was built, so a tween late in a
        // sequence begins from what the earlier steps left.
        curve_ = starter_(target);
    }
    void apply(Node& target, float progress) override { curve_(target, progress); }
    ActionPtr reversed() const override { return reverser_ ? reverser_() : Action::reversed(); }

private:
    Starter starter_;
    // A function rather than a ready action: each opposite has an opposite of its own, so building
    // them up front would never end.
    Reverser reverser_;
    Curve curve_;
};

ActionPtr tween(float seconds, Tween::Starter starter, Tween::Reverser reverser = nullptr) {
    return std::make_shared<Tween>(seconds, std::move(starter), std::move(reverser));
}

// Takes no time and fires once per start. Without `done_`, a callback inside a two-second
// `parallel` would run on every frame, as that applies all its parts each time.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

    void start(Node& target) override {
        Action::start(target);
        done_ = false;
    }
    void apply(Node& target, float) override {
        if (!std::exchange(done_, true)) effect_(target);
    }
    ActionPtr reversed() const override { return std::make_shared<Instant>(effect_); }

private:
    std::function<void(Node&)> effect_;
    bool done_ = false;
};

class Composite : public Action {
public:
    void setStopped(bool stopped) override {
        Action::setStopped(stopped);
        // Passed down so that a sequence nested inside another action also sees the stop; it only
        // looks at its own flag.
        for (const ActionPtr& part : parts_) part->setStopped(stopped);
    }

protected:
    Composite(float seconds, std::vector<ActionPtr> parts) : Action(seconds), parts_(std::move(parts)) {}

    std::vector<ActionPtr> reversedParts() const {
        std::vector<ActionPtr> reversed;
        for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) reversed.push_back((*part)->reversed());
        return reversed;
    }

    std::vector<ActionPtr> parts_;
};

// Runs its steps one after another, each started only when its turn comes. Progress may jump past
// several steps in one frame; each of them is still started and brought to 1, so no effect is
// lost. Finished steps are not revisited, even if an easing lets the progress fall back.
class Sequence : public Composite {
public:
    Sequence(float seconds, std::vector<ActionPtr> steps) : Composite(seconds, std::move(steps)) {}

    void start(Node& target) override {
        Action::start(target);
        current_ = 0;
        currentBegins_ = 0;
        currentStarted_ = false;
    }

    void apply(Node& target, float progress) override {
        const float now = progress * getDuration();
        while (current_ < parts_.size()) {
            Action& step = *parts_[current_];
            // A callback among the steps may stop the action while this loop runs. Instant steps
            // that follow still take effect, up to the first one that takes time.
            if (isStopped() && step.getDuration() > 0) return;
            if (!std::exchange(currentStarted_, true)) step.start(target);
            // At progress 1 the remaining steps all finish, whatever rounding did to the summed
            // durations. For a delay of 2 s and a fade of 0.5 s, progress 0.84 gives `now` = 2.1:
            // the delay ends, and the fade gets 0.1 / 0.5 = 0.2.
            if (progress < 1 && now + kTolerance < currentBegins_ + step.getDuration()) {
                // Getting here with `now` past the beginning means that the step lasts longer than
                // the tolerance, so the division is never by zero.
                if (now > currentBegins_) step.apply(target, (now - currentBegins_) / step.getDuration());
                return;
            }
            ++current_;
            currentBegins_ += step.getDuration();
            currentStarted_ = false;
            step.apply(target, 1);
        }
    }

    ActionPtr reversed() const override { return act::sequence(reversedParts()); }

private:
    size_t current_ = 0;
    float currentBegins_ = 0;
    bool currentStarted_ = false;
};

class Parallel : public Composite {
public:
    Parallel(float seconds, std::vector<ActionPtr> parts) : Composite(seconds, std::move(parts)) {}

    void start(Node& target) override {
        Action::start(target);
        // All parts start before one is applied, so each reads the node as it was before the
        // others moved it.
        for (const ActionPtr& part : parts_) part->start(target);
    }

    void apply(Node& target, float progress) override {
        for (const ActionPtr& part : parts_) {
            if (isStopped()) return;
            const float seconds = part->getDuration();
            // An equal duration passes the progress on untouched, so that an easing's overshoot
            // above 1 reaches the part. A shorter part is held at 1: one of 1 s within 4 s is at
            // its end from progress 0.25 on.
            if (seconds == getDuration()) {
                part->apply(target, progress);
            } else {
                part->apply(target, seconds > 0 ? std::min(1.0f, progress * getDuration() / seconds) : 1);
            }
        }
    }

    ActionPtr reversed() const override { return act::parallel(reversedParts()); }
};

// Steps its part with real time instead of progress, which is why `apply` does nothing and a
// parent that only applies would leave it still. Time left over at the end of a round is dropped:
// a part of 1 s with frames of 0.4 s takes 1.2 s per round.
class Forever : public Composite {
public:
    explicit Forever(ActionPtr action) : Composite(0, {std::move(action)}) {}

    void start(Node& target) override {
        Action::start(target);
        parts_[0]->start(target);
    }
    bool step(Node& target, float dt) override {
        // `start` clears the stopped flag, so starting again after a stop during this step would
        // undo the stop.
        if (parts_[0]->step(target, dt) && !isStopped()) parts_[0]->start(target);
        return false;
    }
    void apply(Node&, float) override {}
    ActionPtr reversed() const override { return act::forever(parts_[0]->reversed()); }
    bool isEndless() const override { return true; }
};

class Eased : public Composite {
public:
    /// The "in" form of an easing; the others are its mirror images.
    using Shape = std::function<float(float)>;

    // `action` must not be null, as its duration is read here.
    Eased(Ease ease, const ActionPtr& action, Shape shape)
        : Composite(action->getDuration(), {action}), ease_(ease), shape_(std::move(shape)) {}

    void start(Node& target) override {
        Action::start(target);
        parts_[0]->start(target);
    }
    void apply(Node& target, float progress) override { parts_[0]->apply(target, ease(progress)); }
    ActionPtr reversed() const override {
        // Played backwards, a slow beginning is a slow end, so In and Out change places; InOut is
        // its own mirror image.
        const Ease mirrored = ease_ == Ease::InOut ? ease_ : ease_ == Ease::In ? Ease::Out : Ease::In;
        return std::make_shared<Eased>(mirrored, parts_[0]->reversed(), shape_);
    }

private:
    float ease(float t) const {
        // The ends are exact because some shapes miss them: the exponential one yields 1/1024 at
        // 0.
        if (t <= 0 || t >= 1) return t;
        if (ease_ == Ease::In) return shape_(t);
        if (ease_ == Ease::Out) return 1 - shape_(1 - t);
        // Two half-size copies of the shape, the second turned round: with `shape_(0.5)` = 0.03, t
        // = 0.25 gives 0.015 and t = 0.75 gives 0.985.
        return t < 0.5f ? shape_(2 * t) / 2 : 1 - shape_(2 - 2 * t) / 2;
    }

    Ease ease_;
    Shape shape_;
};

/// Carries a node along `path`, on top of whatever else moves it meanwhile.
template <class Path>
Tween::Curve travel(Vec2 start, Path path) {
    return [start, last = start, path](Node& node, float progress) mutable {
        // Whatever differs from the position set last was moved by something else, and shifts the
        // start. If the node was left at (10, 0) and is now at (10, 5), a path offset of (20, 0)
        // puts it at (20, 5).
        start += node.getPosition() - last;
        last = start + path(progress);
        node.setPosition(last);
    };
}

Tween::Curve jump(Vec2 start, Vec2 offset, float height, int jumps) {
    return travel(start, [=](float progress) {
        // Each jump is a parabola that is 0 at both ends and `height` in the middle. With two
        // jumps, progress 0.25 gives phase 0.5 and the full height. With none, the phase stays 0
        // and the path is a straight line, which the moves use.
        const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return offset * progress + Vec2(0, height * 4 * phase * (1 - phase));
    });
}

Tween::Curve scaling(const Node& node, Vec2 to) {
    return [from = Vec2(node.getScaleX(), node.getScaleY()), to](Node& target, float progress) {
        target.setScaleX(std::lerp(from.x, to.x, progress));
        target.setScaleY(std::lerp(from.y, to.y, progress));
    };
}

Tween::Curve turning(float from, float degrees) {
    return [=](Node& node, float progress) { node.setRotation(from + degrees * progress); };
}

int between(int from, int to, float progress) {
    // Clamped because an overshooting easing leaves the range, and a colour channel would wrap
    // when cast to a byte: 0 to 255 at progress 1.1 is 280, held at 255.
    return std::clamp(from + static_cast<int>(static_cast<float>(to - from) * progress), 0, 255);
}

Tween::Curve fading(int from, int to) {
    return [=](Node& node, float progress) { node.setOpacity(between(from, to, progress)); };
}

// Four parabolas that meet at 1. After the first rise, the value falls back to 0.75, 0.9375 and
// 0.984375, so each bounce is a quarter of the one before.
float bounceOut(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

void Action::start(Node&) {
    elapsed_ = 0;
    stopped_ = false;
}

bool Action::step(Node& target, float dt) {
    elapsed_ += dt;
    // An action without duration ends on its first step, before the division by `duration_`. The
    // last step always applies exactly 1.
    const bool ended = elapsed_ + kTolerance >= duration_;
    apply(target, ended ? 1 : elapsed_ / duration_);
    return ended;
}

ActionPtr Action::reversed() const {
    // A delay of the same length keeps the timing of a reversed sequence intact.
    return act::delay(duration_);
}

namespace act {

ActionPtr moveTo(float seconds, Vec2 position) {
    // The target becomes an offset when the move starts, so other moves meanwhile shift the end
    // point too.
    return tween(seconds, [=](Node& node) { return jump(node.getPosition(), position - node.getPosition(), 0, 0); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds,
                 [=](Node& node) { return jump(node.getPosition(), position - node.getPosition(), height, jumps); });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(
        seconds, [=](Node& node) { return jump(node.getPosition(), offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float x, float y) {
    return tween(seconds, [=](Node& node) { return scaling(node, {x, y}); });
}

ActionPtr scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

ActionPtr scaleBy(float seconds, float x, float y) {
    return tween(
        seconds, [=](Node& node) { return scaling(node, Vec2(node.getScaleX() * x, node.getScaleY() * y)); },
        [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The remainder lies within -180 to 180: from 350 to 10 degrees the difference of -340
        // becomes 20, and the node ends at 370.
        return turning(node.getRotation(), std::remainder(degrees - node.getRotation(), 360.0f));
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(
        seconds, [=](Node& node) { return turning(node.getRotation(), degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

ActionPtr rotateY(float seconds, float from, float degrees) {
    const Tween::Curve curve = [=](Node& node, float progress) { node.setRotationY(from + degrees * progress); };
    return tween(
        seconds, [=](Node&) { return curve; }, [=] { return rotateY(seconds, from + degrees, -degrees); });
}

ActionPtr fadeIn(float seconds) {
    return tween(
        seconds, [](Node&) { return fading(0, 255); }, [=] { return fadeOut(seconds); });
}

ActionPtr fadeOut(float seconds) {
    return tween(
        seconds, [](Node&) { return fading(255, 0); }, [=] { return fadeIn(seconds); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) { return fading(node.getOpacity(), opacity); });
}

ActionPtr tintTo(float seconds, Color to) {
    return tween(seconds, [=](Node& node) -> Tween::Curve {
        return [from = node.getColor(), to](Node& target, float progress) {
            const auto channel = [=](int a, int b) { return static_cast<uint8_t>(between(a, b, progress)); };
            target.setColor({channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)});
        };
    });
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&) -> Tween::Curve { return [](Node&, float) {}; });
}

ActionPtr show() {
    return std::make_shared<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_shared<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return std::make_shared<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> callback) {
    return std::make_shared<Instant>([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    // Null steps are dropped before the durations are summed, so a caller may pass null for a step
    // it does not want.
    std::erase(steps, nullptr);
    float seconds = 0;
    for (const ActionPtr& step : steps) seconds += step->getDuration();
    return std::make_shared<Sequence>(seconds, std::move(steps));
}

ActionPtr parallel(std::vector<ActionPtr> parts) {
    std::erase(parts, nullptr);
    float seconds = 0;
    for (const ActionPtr& part : parts) seconds = std::max(seconds, part->getDuration());
    return std::make_shared<Parallel>(seconds, std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    // The same object fills every place, which works because a sequence starts a step anew only
    // after its previous turn has ended. A negative count gives an empty sequence.
    return sequence(std::vector<ActionPtr>(std::max(times, 0), action));
}

ActionPtr forever(ActionPtr action) {
    return std::make_shared<Forever>(std::move(action));
}

ActionPtr back(Ease ease, ActionPtr action) {
    constexpr float kOvershoot = 1.70158f;
    // Dips to about -0.1 before it rises, so Out runs past the target by a tenth and returns.
    return std::make_shared<Eased>(ease, action, [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); });
}

ActionPtr elastic(Ease ease, ActionPtr action, float period) {
    // `period` is the length of one swing as a share of the duration and must not be 0; 0.3 gives
    // a little over three swings, growing towards t = 1.
    return std::make_shared<Eased>(
        ease, action, [period](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period); });
}

ActionPtr bounce(Ease ease, ActionPtr action) {
    // Turned round because a shape is the In form; `Ease::Out` mirrors it back into `bounceOut`.
    return std::make_shared<Eased>(ease, action, [](float t) { return 1 - bounceOut(1 - t); });
}

ActionPtr exponential(Ease ease, ActionPtr action) {
    return std::make_shared<Eased>(ease, action, [](float t) { return std::exp2(10 * (t - 1)); });
}

}  // namespace act
}  // namespace engine
