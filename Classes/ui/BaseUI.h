#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "bus/ObjectMessage.h"
#include "engine/scene/Director.h"
#include "ui/Layout.h"

class TipDialogUI;
class ToastWidget;
class UseStarDialog;
enum class UseStarType;

enum class BaseUIScaleMode { FitWidth = 0, FitHeight = 1, Stretch = 2, FitAll = 3 };

/// The base of every screen and dialog: a layer that adapts a fixed design to the window.
class BaseUI : public engine::Layer, public ObjectMessage {
public:
    static constexpr engine::Size kDesignSize{960, 640};

    /// Announces on the event bus that a screen went away.
    ~BaseUI() override;

    /// A popup takes the space of the screen that it is added to, whether it was fitted itself or not.
    void onEnter() override;

    /// Works out the target scale and size and makes a new dim layer. It changes nothing on screen.
    void setScreenAdapter(engine::Size originSize, engine::Size screenSize, BaseUIScaleMode mode);

    /// The size that the screen was designed for.
    engine::Size getOriginSize() const { return originSize_; }
    void setOriginSize(engine::Size size) { originSize_ = size; }
    /// The window's size in design units.
    engine::Size getTargetSize() const { return targetSize_; }
    void setTargetSize(engine::Size size) { targetSize_ = size; }
    engine::Vec2 getTargetScale() const { return targetScale_; }
    void setTargetScale(engine::Vec2 scale) { targetScale_ = scale; }

    /// Whether a modal screen is up outside `below` and drawn over it: added to the scene and shown, it and every
    /// ancestor. Such a screen takes every touch, so nothing under it is in play, and its frame would cut through what
    /// it lies on. One that `below` is drawn over is not counted: a shade of `below` would lie over it too.
    static bool isModalScreenUpInFrontOf(const engine::Node* below);

    /// Whether a modal screen is up inside `root`, or is `root`, by the same measure.
    static bool isModalScreenUpWithin(const engine::Node* root);

    /// Darkens the whole screen, in front of all it shows at depths below `depth`, or takes that shade away. It
    /// leaves its touches as they are.
    void setShaded(bool shaded, int depth = kInFrontOfEverything);
    static constexpr int kInFrontOfEverything = 1000;
    const engine::Node* getShade() const { return shade_.get(); }

    /// The layer that holds the screen's layouts and hands them their touches; made on first use.
    engine::TouchGroup* getTouchGroup();

    // A screen has at most one toast and one dialog of each kind; a call for a second one is ignored.
    /// Toasts the text of a text id, or a finished text, at the window's centre.
    void showToast(std::string_view textId);
    /// The same at a point of the window.
    void showToastAt(std::string_view textId, engine::Vec2 windowPoint);
    /// Toasts likewise in place of the toast on show, if any.
    void replaceToast(std::string_view textId);
    /// The toast on show has faded and gone, so the next one may show.
    void onShowTipeDone() { toast_ = nullptr; }
    /// Asks with the text of a text id, or a finished text. Every button closes the dialog, and OK then calls
    /// `confirmed`. Yields the new dialog, to which rich content can be added after a blank text, or null.
    TipDialogUI* confirm(std::string_view textId, std::function<void()> confirmed);
    /// The same with the sound that OK plays when it is touched.
    TipDialogUI* confirm(std::string_view textId, Sound okSound, std::function<void()> confirmed);
    /// Asks likewise whether to spend star stones. A price that the player cannot pay is red, but `confirmed` is called
    /// all the same.
    UseStarDialog* confirmStarUse(UseStarType type, int price, std::function<void()> confirmed, int secondAmount = 0);
    /// The same with the sound that its sure button plays when it is touched.
    UseStarDialog* confirmStarUse(UseStarType type, int price, Sound sureSound, std::function<void()> confirmed);

protected:
    /// Adapts the design to the window and scales the screen, whose own space is then (0, 0) to the target size.
    void fitToWindow(engine::Size design = kDesignSize, BaseUIScaleMode mode = BaseUIScaleMode::FitAll);

    /// Loads a layout into the touch group, at (0, 0).
    Layout loadLayout(std::string_view path);
    /// Loads a layout centred in the window, without scaling: for popups inside a screen that is scaled already.
    Layout loadCentred(std::string_view path, engine::Size design = kDesignSize);
    /// Fits the screen to the window and loads a layout centred in it.
    Layout loadFitted(std::string_view path, engine::Size design = kDesignSize);

    /// Darkens everything behind the screen, wherever the screen is placed.
    void dimBackground();
    /// Swallows every touch that the screen's own widgets, which get the same priority, do not take.
    void makeModal(int priority = 0);

    /// Moves a layout of the design size to the window's centre, however the screen is placed and scaled.
    void centreInWindow(Layout layout);

    engine::ColorLayer* getDimLayer() const { return dimLayer_; }

private:
    void adoptParentSpace();
    void addDialog(BaseUI* dialog, ButtonHandle sure, std::function<void()> confirmed, Sound sound = Sound::Action);
    UseStarDialog* openStarDialog(UseStarType type, int price, Sound sureSound, std::function<void()> confirmed,
                                  int secondAmount);

    engine::Size originSize_;
    engine::Size targetSize_;
    engine::Vec2 targetScale_{1, 1};
    engine::Ref<engine::ColorLayer> dimLayer_;
    engine::Ref<engine::ColorLayer> shade_;
    engine::Weak<engine::TouchGroup> touchGroup_;
    /// The layouts loaded centred in the screen's size, which follow it when it changes.
    std::vector<engine::Weak<engine::Widget>> centred_;
    engine::Weak<ToastWidget> toast_;
    engine::Weak<TipDialogUI> tipDialog_;
    engine::Weak<UseStarDialog> starDialog_;
};
