#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// One finger, in window pixels with the origin at the lower left.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// Receives fingers. Only a delegate that claims a finger at its start hears of its moves and its end.
class TouchDelegate {
public:
    /// True claims the finger. The default claims every one, which makes a swallowing delegate modal.
    virtual bool handleTouchBegan(const Touch&) { return true; }
    virtual void handleTouchMoved(const Touch&) {}
    virtual void handleTouchEnded(const Touch&) {}
    virtual void handleTouchCancelled(const Touch&) {}

protected:
    ~TouchDelegate() = default;
};

/// Whether a claimed finger is kept from the delegates behind.
enum class Swallow : bool { No, Yes };

/// Delegates are asked by priority, lowest first; at equal priority the later registration comes first. They may come
/// and go during a dispatch. Nodes register through `Node::listenForTouches`.
namespace touches {

/// Registers a delegate for as long as `owner` is not retired, replacing its earlier registration.
void addDelegate(Object* owner, TouchDelegate* delegate, int priority, Swallow swallow);
void removeDelegate(TouchDelegate* delegate);

// What the host reports.
void begin(int id, Vec2 location);
void move(int id, Vec2 location);
void end(int id, Vec2 location);
void cancel(int id);

}  // namespace touches
}  // namespace engine
