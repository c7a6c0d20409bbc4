/*
 * Gives the settings pages their shared handling of input boxes and verdict pictures. Boxes and
 * marks made through addBox and addMarks are also recorded in the page's lists. Clearing the page
 * and switching its touches walk those lists, so a box added by another route would be missed.
 */
#include "ui/setting/SettingPageUI.h"

#include <algorithm>

#include "ui/setting/SettingUI.h"

void SettingPageUI::SetSubNodeTouchEnable(bool enable) {
    getTouchGroup()->setTouchEnabled(enable);
    for (engine::EditBox* box : boxes_) {
        box->setTouchEnabled(enable);
        // A page that loses its touches must also let go of the keyboard, or typing could go on in
        // a covered or hidden box.
        if (!enable) box->field().detachKeyboard();
    }
}

void SettingPageUI::Clear() {
    for (engine::EditBox* box : boxes_) resetInputBox(*box);
    for (const Marks& marks : marks_) {
        marks.right->setVisible(false);
        marks.wrong->setVisible(false);
    }
}

void SettingPageUI::showTexts(std::initializer_list<std::pair<const char*, const char*>> texts) const {
    for (const auto& [name, textId] : texts) layout_.widget(name).show(textId);
}

engine::EditBox* SettingPageUI::addBox(std::string name, const InputBoxStyle& style, engine::Vec2 position) {
    engine::EditBox* box = makeInputBox(std::move(name), style, dialog_->getTargetScale().x);
    box->setPosition(position);
    layout_->addChild(box);
    return boxes_.emplace_back(box);
}

SettingPageUI::Marks SettingPageUI::addMarks(std::string_view right, std::string_view wrong) {
    marks_.push_back({layout_.image(right), layout_.image(wrong)});
    return marks_.back();
}

bool SettingPageUI::isAnyMarkedWrong() const {
    return std::any_of(marks_.begin(), marks_.end(), [](const Marks& marks) { return marks.wrong->isVisible(); });
}

void SettingPageUI::markField(const Marks& marks, engine::TextField::Event event, bool acceptable) {
    // Other events leave the pictures as they are, so no verdict changes while the player is
    // typing.
    if (event != engine::TextField::Event::Detached) return;
    marks.right->setVisible(acceptable);
    marks.wrong->setVisible(!acceptable);
}

void SettingPageUI::returnToAccountPage(SettingPage from) {
    // Closing records the closed page as current; the next call then records the account page,
    // which the back button needs.
    UIManager::GetInstance()->CloseSettingPage(from);
    UIManager::GetInstance()->SetSubTouchOfSettingPage(SettingPage::Account, true);
}
