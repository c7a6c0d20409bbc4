#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "ui/BaseUI.h"

/// The frame of the building panels and popups: one layout in the window's centre that takes every touch. The buttons
/// play their own sounds, and their handlers run on release.
class BuildingDialog : public BaseUI {
public:
    using Handler = std::function<void()>;

    bool init() override;
    void onEnter() override;

    /// The loaded layout, for whoever must point at one of its widgets.
    Layout getLayout() const { return layout_; }
    /// Puts the layout back in the window's centre, after the frame's anchor or scale has moved it.
    void keepInWindow() { centreInWindow(layout_); }

protected:
    enum class Frame {
        /// Scaled to the window, over a dimmed background.
        Dimmed,
        /// Scaled to the window.
        Clear,
        /// Inside a screen that is scaled already.
        Nested,
    };

    void loadFrame(std::string_view path, Frame frame);
    void bindClose(std::initializer_list<std::string_view> buttons, const Handler& close);

    Layout layout_;
};

/// A small popup that asks one question. It computes and sends nothing: its opener fills it, binds its buttons, adds it
/// and removes it again.
class QuestionPopup : public BuildingDialog {
public:
    /// The tag that `setButton` gives to the buttons.
    int getButtonTag() const { return buttonTag_; }
    void setButtonTag(int tag) { buttonTag_ = tag; }

protected:
    /// Titles and tags the OK button.
    ButtonHandle prepareOk(std::string_view name);
    void bindTaggedClose(std::initializer_list<std::string_view> buttons, const Handler& close);

private:
    int buttonTag_ = 0;
};
