/*
 * Closes the popup on a touch outside a box about the window's centre, and claims the touch either
 * way.
 */
#include "ui/item/ItemPopup.h"

#include <cmath>

#include "util/GlobalUtils.h"

bool ItemPopup::handleTouchBegan(const engine::Touch& touch) {
    if (frame_.exists()) {
        const engine::Size size = frame_->getContentSize();
        const engine::Vec2 offset = touch.location - engine::windowCentre();
        // Shares reach from the centre to an edge, so 0.5 covers exactly the scaled frame.
        const bool inside = std::abs(offset.x) <= size.width * shares_.x * screenScale_.x &&
                            std::abs(offset.y) <= size.height * shares_.y * screenScale_.y;
        if (inside) return true;
    }
    if (!silent_) GlobalUtils::playEffect(Sound::Close);
    removeCallback();
    return true;
}

void ItemPopup::keepOpenOver(std::string_view frame, float widthShare, float heightShare, bool silent) {
    frame_ = layout_.image(frame);
    shares_ = {widthShare, heightShare};
    silent_ = silent;
}
