/*
 * Joins a button and a panel of options into one list, where a tap on an option sets the choice,
 * retitles the button and closes the panel.
 */
#include "ui/legion/DropDownList.h"

#include <fmt/format.h>

namespace CustomDropDownListBox {

void DropDownList::bind(Layout layout, std::string_view button, std::string_view list, std::string_view item,
                        std::vector<std::string_view> textIds) {
    button_ = layout.button(button);
    list_ = layout.widget(list);
    // Copied into strings, because the views may not outlive this call.
    texts_.assign(textIds.begin(), textIds.end());
    button_.onTap(Sound::Selected, [this] { show(!getIsShowing()); });
    for (size_t index = 0; index < texts_.size(); ++index) {
        // Widgets count from 1 and indices from 0: index 0 belongs to "<item>1".
        const ButtonHandle option = layout.button(fmt::format("{}{}", item, index + 1));
        option->setTag(static_cast<int>(index));
        option.show(texts_[index]);
        option.onTap(Sound::Selected, [this, index] { onSelected(static_cast<int>(index)); });
    }
    // Needs texts_ filled, or the index would be refused and the button left untitled.
    setSelectedIndex(0);
    show(false);
}

bool DropDownList::getIsShowing() const {
    return list_->isVisible();
}

void DropDownList::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(texts_.size())) return;
    selected_ = index;
    button_.show(texts_[static_cast<size_t>(index)]);
}

void DropDownList::show(bool open) {
    list_.setPresent(open);
}

void DropDownList::onSelected(int index) {
    setSelectedIndex(index);
    show(false);
}

}  // namespace CustomDropDownListBox
