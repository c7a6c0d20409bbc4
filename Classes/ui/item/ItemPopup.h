#pragma once

#include <functional>
#include <string_view>

#include "ui/building/BuildingDialog.h"

/// The frame of the item popups: a layout in the window's centre, over a screen that is scaled already, which takes
/// every touch. A touch that no widget takes closes the popup through its opener's remove callback, unless it lands on
/// the popup's frame picture. The popup never removes itself.
class ItemPopup : public BuildingDialog {
public:
    bool handleTouchBegan(const engine::Touch& touch) override;

    /// What closing does; the opener removes the popup in it. Without one a close does nothing.
    void setRemoveCallback(std::function<void()> callback) { remove_ = std::move(callback); }
    void removeCallback() const {
        if (remove_) remove_();
    }

    /// The opener's scale, by which the frame covers the window.
    float getScreenScaleX() const { return screenScale_.x; }
    void setScreenScaleX(float scale) { screenScale_.x = scale; }
    float getScreenScaleY() const { return screenScale_.y; }
    void setScreenScaleY(float scale) { screenScale_.y = scale; }

protected:
    /// Keeps touches inside a box about the window's centre, of the frame's size times these shares, from closing the
    /// popup. Without a frame, every touch that no widget takes closes it.
    void keepOpenOver(std::string_view frame, float widthShare, float heightShare, bool silent = false);

private:
    std::function<void()> remove_;
    engine::Vec2 screenScale_{1, 1};
    ImageHandle frame_;
    engine::Vec2 shares_{0.5f, 0.5f};
    bool silent_ = false;
};
