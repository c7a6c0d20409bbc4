#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Layout.h"

namespace CustomDropDownListBox {

/// A drop-down list made of a layout's widgets: a button that shows the choice and opens the list, and a panel of
/// item buttons named "<item>1", "<item>2", ... below it. Choosing an item closes the list. It lives in its screen,
/// whose widgets it binds, and must not be moved once bound.
class DropDownList {
public:
    DropDownList() = default;
    DropDownList(const DropDownList&) = delete;
    DropDownList& operator=(const DropDownList&) = delete;

    /// Titles the items with the texts of the text ids and selects the first.
    void bind(Layout layout, std::string_view button, std::string_view list, std::string_view item,
              std::vector<std::string_view> textIds);

    bool getIsShowing() const;
    int getSelectedIndex() const { return selected_; }
    /// Selects without opening the list. An index that names no item changes nothing.
    void setSelectedIndex(int index);

private:
    void show(bool open);
    void onSelected(int index);

    ButtonHandle button_;
    Layout list_;
    std::vector<std::string> texts_;
    int selected_ = 0;
};

}  // namespace CustomDropDownListBox
