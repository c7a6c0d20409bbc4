/*
 * Turns touches into choices among a menu's items. A touch that begins on a visible, enabled item
 * is tracked until it ends or is cancelled, and meanwhile the item under the finger shows as
 * pressed. Lifting the finger clears that state first and then runs the item's callback.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* pressed, Node* disabled, Callback callback) {
    return make<MenuItem>(normal, pressed, disabled, std::move(callback));
}

MenuItem* MenuItem::createWithPictures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                       Callback callback) {
    return create(Sprite::create(normal), Sprite::create(pressed), Sprite::create(disabled), std::move(callback));
}

MenuItem* MenuItem::createWithText(std::string_view text, Callback callback, float fontSize) {
    Label* label = Label::create(text, "", fontSize);
    label->setOutline(colors::black, 1);
    MenuItem* item = create(label, nullptr, nullptr, std::move(callback));
    item->setName(std::string(text));
    return item;
}

MenuItem::MenuItem(Node* normal, Node* pressed, Node* disabled, Callback callback)
    : normal_(normal), pressed_(pressed), disabled_(disabled), callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    // The size comes before the faces are placed, as they are centred in it: a normal face of 100
    // by 40 puts them all at (50, 20).
    if (normal) Node::setContentSize(normal->getContentSize());
    for (Node* face : {normal, pressed, disabled}) {
        if (!face) continue;
        face->setAnchorPoint({0.5f, 0.5f});
        face->setPosition(getContentSize().centre());
        addChild(face);
    }
    showFace();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showFace();
}

void MenuItem::setPressed(bool pressed) {
    constexpr float kPressedScale = 1.15f;
    isPressed_ = pressed;
    if (normal_ && !pressed_) normal_->setScale(pressed ? kPressedScale : 1);
    showFace();
}

void MenuItem::showFace() {
    // Disabled outranks pressed, but a disabled item without a disabled face can still show its
    // pressed one.
    const Node* shown = !enabled_ && disabled_ ? disabled_ : isPressed_ && pressed_ ? pressed_ : normal_;
    for (Node* face : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (face) face->setVisible(face == shown);
    }
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_();
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    Node::setPosition(windowCentre());
    for (MenuItem* item : items) addChild(item);
    listenForTouches(kTouchPriority, Swallow::Yes);
}

void Menu::alignVertically(float gap) {
    // Starting at minus one gap cancels the gap counted after the last item. Three items 20 high
    // with a gap of 5 make 70, so their centres land at 25, 0 and -25.
    float height = -gap;
    for (Node* item : getChildren()) height += item->getBoundingBox().size.height + gap;
    float top = height / 2;
    for (Node* item : getChildren()) {
        const float itemHeight = item->getBoundingBox().size.height;
        item->setPosition(0, top - itemHeight / 2);
        top -= itemHeight + gap;
    }
}

MenuItem* Menu::itemAt(Vec2 location) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Releasing before pressing leaves an item that is selected again pressed.
    if (selected_) selected_->setPressed(false);
    selected_ = item;
    if (item) item->setPressed(true);
}

bool Menu::handleTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isShown()) return false;
    select(itemAt(touch.location));
    tracking_ = selected_ != nullptr;
    return tracking_;
}

void Menu::handleTouchMoved(const Touch& touch) {
    // Off every item the selection is empty but tracking goes on, so sliding back presses an item
    // again.
    select(itemAt(touch.location));
}

void Menu::handleTouchEnded(const Touch& touch) {
    // Cancelling clears the selection, so it is kept here. The callback then runs with the menu
    // ready for another touch.
    MenuItem* chosen = selected_;
    handleTouchCancelled(touch);
    if (chosen) chosen->activate();
}

void Menu::handleTouchCancelled(const Touch&) {
    select(nullptr);
    tracking_ = false;
}

void Menu::onExit() {
    // Otherwise a menu that leaves mid-touch would come back still tracking, and refuse new
    // touches.
    handleTouchCancelled({});
    Layer::onExit();
}

}  // namespace engine
