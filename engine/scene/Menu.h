#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// One choice of a `Menu`, anchored at its centre and as large as its normal face.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    /// Without a pressed face the item grows while pressed; without a disabled one it keeps its normal face.
    static MenuItem* create(Node* normal, Node* pressed, Node* disabled, Callback callback);
    static MenuItem* createWithPictures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                        Callback callback);
    /// The item is named after its text.
    static MenuItem* createWithText(std::string_view text, Callback callback, float fontSize = 32);
    MenuItem(Node* normal, Node* pressed, Node* disabled, Callback callback);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setPressed(bool pressed);
    bool isPressed() const { return isPressed_; }
    void activate();

private:
    void showFace();

    Weak<Node> normal_, pressed_, disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool isPressed_ = false;
};

/// A layer of items, at first placed at the window's centre. It swallows the touches on its items while it is shown.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items);

    /// Stacks the items from top to bottom about the menu's position.
    void alignVertically(float gap = 5);
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 location) const;
    void select(MenuItem* item);

    Weak<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
