#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "util/Sound.h"

template <class W>
class Handle;

/// What every `Handle` can do. Looking a name up never fails: a missing widget is reported, and its handle leads to a
/// stand-in that is never shown. Handles may be kept as members and captured in lambdas.
class WidgetHandle {
public:
    using TapHandler = std::function<void()>;

    // The widget of that name at or below this one.
    Handle<engine::Widget> widget(std::string_view name) const;
    Handle<engine::Panel> panel(std::string_view name) const;
    Handle<engine::Label> label(std::string_view name) const;
    Handle<engine::AtlasLabel> atlas(std::string_view name) const;
    Handle<engine::ImageView> image(std::string_view name) const;
    Handle<engine::Button> button(std::string_view name) const;
    Handle<engine::LoadingBar> bar(std::string_view name) const;
    Handle<engine::Slider> slider(std::string_view name) const;
    Handle<engine::TextField> textField(std::string_view name) const;
    Handle<engine::ScrollView> scroll(std::string_view name) const;
    Handle<engine::ListView> list(std::string_view name) const;
    Handle<engine::PageView> pages(std::string_view name) const;
    bool has(std::string_view name) const;

    /// Whether there is a real widget behind the handle that has not been removed.
    bool exists() const { return widget_ != nullptr; }

    // Texts of a label, a button's title or an atlas label.
    /// Shows the text of a text id, in the text font.
    void show(std::string_view textId) const;
    /// Shows a finished text, in the text font.
    void showText(std::string_view content) const;
    /// Shows a number, or a text of figures such as "3/10", in the number font.
    void showNumber(int64_t number) const;
    void showNumber(std::string_view figures) const;

    /// Makes the widget touchable. The sound plays when it is pressed, and the handler runs when it is released.
    void onTap(Sound sound, TapHandler handler) const;
    void onTap(TapHandler handler) const;
    /// Makes the widget touchable and reports every touch event.
    void onTouch(engine::Widget::TouchListener listener) const;

    /// Shows the widget and lets it take touches, or neither: a widget that is only hidden would still take taps.
    void setActive(bool active) const;
    /// Brightens the widget and lets it take touches, or greys it out.
    void setAvailable(bool available) const;
    /// Shows or hides a whole page of widgets; a hidden page takes no taps.
    void setPresent(bool present) const;

protected:
    WidgetHandle() = default;
    explicit WidgetHandle(engine::Widget* widget) : widget_(widget) {}
    engine::Widget* target() const { return widget_.getEvenIfRetired(); }

private:
    template <class W>
    Handle<W> find(std::string_view name) const;
    void write(std::string_view content, std::string_view font) const;

    engine::Weak<engine::Widget> widget_;
};

/// A widget of a layout. `->` reaches the engine's widget and is never null.
template <class W>
class Handle : public WidgetHandle {
public:
    Handle() = default;
    Handle(W* widget) : WidgetHandle(widget) {}
    template <std::derived_from<W> Derived>
    Handle(const Handle<Derived>& other) : WidgetHandle(other) {}

    W* get() const { return target() ? static_cast<W*>(target()) : engine::make<W>(); }
    W* operator->() const { return get(); }
    W& operator*() const { return *get(); }
    operator W*() const { return get(); }
    /// A handle is never null; ask `exists`.
    explicit operator bool() const = delete;
};

using Layout = Handle<engine::Widget>;
using PanelHandle = Handle<engine::Panel>;
using LabelHandle = Handle<engine::Label>;
using ImageHandle = Handle<engine::ImageView>;
using ButtonHandle = Handle<engine::Button>;
using ScrollHandle = Handle<engine::ScrollView>;

/// A fresh tree from a packaged layout, for a row or a card; add it to a widget before the frame ends.
Layout readLayout(std::string_view path);
