/*
 * Finds the widgets of a loaded layout by name as typed handles, and carries out the text, touch
 * and visibility actions of those handles. The typed lookups share one template that casts and
 * reports, and text of either font ends in one writer that picks the setter by the widget's class.
 * Both tap forms are built on the general touch setup. An action on a handle that leads to no
 * widget does nothing, so callers can chain a lookup and an action without checking.
 */
#include "ui/Layout.h"

#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutReader.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

using engine::TouchEvent;
using engine::Widget;

// A widget of the right name but of another class counts as not found. A failed lookup gives an
// empty handle, and a lookup from an empty handle returns early without a report, so one absent
// parent is reported once rather than once for each child sought below it.
template <class W>
Handle<W> WidgetHandle::find(std::string_view name) const {
    if (!target()) return {};
    auto* found = dynamic_cast<W*>(target()->findWidget(name));
    if (!found) engine::reportMissing("widget", fmt::format("{} in {}", name, target()->getName()));
    return found;
}

// clang-format off
Handle<Widget> WidgetHandle::widget(std::string_view name) const { return find<Widget>(name); }
Handle<engine::Panel> WidgetHandle::panel(std::string_view name) const { return find<engine::Panel>(name); }
Handle<engine::Label> WidgetHandle::label(std::string_view name) const { return find<engine::Label>(name); }
Handle<engine::AtlasLabel> WidgetHandle::atlas(std::string_view name) const { return find<engine::AtlasLabel>(name); }
Handle<engine::ImageView> WidgetHandle::image(std::string_view name) const { return find<engine::ImageView>(name); }
Handle<engine::Button> WidgetHandle::button(std::string_view name) const { return find<engine::Button>(name); }
Handle<engine::LoadingBar> WidgetHandle::bar(std::string_view name) const { return find<engine::LoadingBar>(name); }
Handle<engine::Slider> WidgetHandle::slider(std::string_view name) const { return find<engine::Slider>(name); }
Handle<engine::TextField> WidgetHandle::textField(std::string_view name) const { return find<engine::TextField>(name); }
Handle<engine::ScrollView> WidgetHandle::scroll(std::string_view name) const { return find<engine::ScrollView>(name); }
Handle<engine::ListView> WidgetHandle::list(std::string_view name) const { return find<engine::ListView>(name); }
Handle<engine::PageView> WidgetHandle::pages(std::string_view name) const { return find<engine::PageView>(name); }
// clang-format on

bool WidgetHandle::has(std::string_view name) const {
    return target() && target()->findWidget(name);
}

void WidgetHandle::show(std::string_view textId) const {
    showText(text(textId));
}

void WidgetHandle::showText(std::string_view content) const {
    write(content, FontName::getTextFont());
}

void WidgetHandle::showNumber(int64_t number) const {
    showNumber(std::to_string(number));
}

void WidgetHandle::showNumber(std::string_view figures) const {
    write(figures, FontName::getNumberFont());
}

void WidgetHandle::write(std::string_view content, std::string_view font) const {
    // The font is set before the text, and an atlas label takes the text alone. A widget of
    // another class trips the soft assert, while an empty handle passes silently.
    if (auto* label = dynamic_cast<engine::Label*>(target())) {
        label->setFontName(font);
        label->setText(content);
    } else if (auto* button = dynamic_cast<engine::Button*>(target())) {
        button->setTitleFontName(font);
        button->setTitleText(content);
    } else if (auto* atlas = dynamic_cast<engine::AtlasLabel*>(target())) {
        atlas->setText(content);
    } else if (target()) {
        engine::softAssert(false, fmt::format("the widget {} cannot show a text", target()->getName()));
    }
}

void WidgetHandle::onTap(Sound sound, TapHandler handler) const {
    // The sound belongs to the press and plays even when the handler is empty; the handler waits
    // for the release. Other touch events do nothing here.
    onTouch([sound, handler = std::move(handler)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Pressed) GlobalUtils::playEffect(sound);
        if (event == TouchEvent::Released && handler) handler();
    });
}

void WidgetHandle::onTap(TapHandler handler) const {
    onTouch([handler = std::move(handler)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Released && handler) handler();
    });
}

void WidgetHandle::onTouch(Widget::TouchListener listener) const {
    if (!target()) return;
    target()->setTouchEnabled(true);
    target()->setTouchListener(std::move(listener));
}

void WidgetHandle::setActive(bool active) const {
    if (!target()) return;
    target()->setVisible(active);
    target()->setTouchEnabled(active);
}

void WidgetHandle::setAvailable(bool available) const {
    if (!target()) return;
    target()->setBright(available);
    target()->setTouchEnabled(available);
}

void WidgetHandle::setPresent(bool present) const {
    if (!target()) return;
    target()->setVisible(present);
    target()->setEnabled(present);
}

Layout readLayout(std::string_view path) {
    Widget* root = engine::readLayout(path);
    // Reports of a failed lookup name the root, so a root without a name gets that of its file:
    // "wbk/ui/ui_gridItem.json" gives "ui_gridItem". A null root passes on as an empty handle.
    if (root && root->getName().empty()) root->setName(std::filesystem::path(path).stem().string());
    return root;
}
