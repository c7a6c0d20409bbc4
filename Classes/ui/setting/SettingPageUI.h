#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ui/BaseUI.h"
#include "ui/setting/UIManager.h"
#include "ui/widget/InputBox.h"

class SettingUI;

/// One page of the settings dialog, laid out in the dialog's design space.
class SettingPageUI : public BaseUI {
public:
    explicit SettingPageUI(SettingUI* dialog) : dialog_(dialog) {}

    SettingUI* getSettingUI() const { return dialog_; }
    /// Lets the page's buttons and boxes take touches, or none of them.
    void SetSubNodeTouchEnable(bool enable);
    /// Empties the boxes and hides the marks beside them.
    virtual void Clear();

protected:
    /// The pictures beside an input that tell whether it is acceptable.
    struct Marks {
        ImageHandle right;
        ImageHandle wrong;
    };

    /// Takes pairs of a widget's name and a text id.
    void showTexts(std::initializer_list<std::pair<const char*, const char*>> texts) const;
    engine::EditBox* addBox(std::string name, const InputBoxStyle& style, engine::Vec2 position);
    Marks addMarks(std::string_view right, std::string_view wrong);
    bool isAnyMarkedWrong() const;
    /// Shows the verdict on an input when the player leaves it.
    static void markField(const Marks& marks, engine::TextField::Event event, bool acceptable);

    /// Closes a page that lies over the account page, and hands the touches back to that.
    static void returnToAccountPage(SettingPage from);

    Layout layout_;

private:
    SettingUI* dialog_;
    std::vector<engine::EditBox*> boxes_;
    std::vector<Marks> marks_;
};
