#pragma once

#include "engine/scene/Node.h"

/// A place for one screen, whatever its class. It does not own the screen, and is empty again as soon as the screen
/// leaves the tree, alone or with its container.
class AnyScreenSlot {
public:
    bool isOpen() const { return node_ != nullptr; }
    bool isVisible() const { return node_ && node_->isVisible(); }
    void setVisible(bool visible) {
        if (node_) node_->setVisible(visible);
    }
    void remove() {
        if (node_) node_->removeFromParent();
    }

protected:
    engine::Weak<engine::Node> node_;
};

/// `T` may be incomplete everywhere but where the slot is filled.
template <class T>
class ScreenSlot : public AnyScreenSlot {
public:
    void hold(T* screen) {
        screen_ = screen;
        node_ = screen;
    }

    T* operator->() const { return screen_; }
    operator T*() const { return screen_; }

private:
    engine::Weak<T> screen_;
};
