#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Label.h"

namespace CustomDropDownListBox {

/// A small drop-down list: a label that shows the choice, and below it, while the list is open, one row an item. A
/// touch on the control opens the list; choosing a row, or a touch elsewhere that the rows take, closes it.
class DropDownList : public engine::Layer {
public:
    /// `label` shows the current choice; `size` is the control's and every row's size.
    DropDownList(engine::Label* label, engine::Size size);
    static DropDownList* create(engine::Label* label, engine::Size size) {
        return engine::make<DropDownList>(label, size);
    }
    ~DropDownList() override;
    /// The list of the three join conditions, free, by application and closed, that founding and settings offer.
    static DropDownList* joinConditions();

    /// Appends a row showing `label`; its index is the number of rows before it.
    void addLabel(engine::Label* label);
    /// Selects a row without opening the list. An index that names no row changes nothing.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return selectedIndex_; }
    bool getIsShowing() const { return isShowing_; }
    /// The row chosen, or none when the list closes otherwise.
    void onSelected(engine::MenuItem* sender);

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    void onEnter() override;
    bool handleTouchBegan(const engine::Touch& touch) override;

private:
    void paintRows();

    engine::Ref<engine::Menu> mainMenu_;
    engine::Weak<engine::Label> showLabel_;
    std::vector<engine::Ref<engine::Label>> selectLabels_;
    std::vector<engine::Ref<engine::ColorLayer>> bgLayers_;
    bool isShowing_ = false;
    bool touchEnabled_ = true;
    int selectedIndex_ = 0;
};

}  // namespace CustomDropDownListBox
