/*
 * Turns requests to open or close a page into visibility and touch changes on the dialog's pages.
 * One shared instance holds a weak reference to the dialog and the number of the current page.
 * Without a dialog, pages can't be found and showing them does nothing, but the number is still
 * recorded.
 */
#include "ui/setting/UIManager.h"

#include "ui/setting/SettingPageUI.h"
#include "ui/setting/SettingUI.h"

UIManager* UIManager::GetInstance() {
    static UIManager instance;
    return &instance;
}

void UIManager::SetSettingUIPtr(SettingUI* settings) {
    settings_ = settings;
}

bool UIManager::liesOnChangeFrame(SettingPage page) {
    return page == SettingPage::ChangeAccount || page == SettingPage::ChangeName || page == SettingPage::ChangePassword;
}

void UIManager::OpenSettingPage(SettingPage page) {
    // Relies on the order of the enum. Main (1) hides the back button, 2 to 4 show it, and pages
    // from 5 up leave it as it was.
    if (settings_ && page >= SettingPage::Main && page <= SettingPage::Account) {
        settings_->setBackButtonShown(page != SettingPage::Main);
    }
    switchPage(page, true);
}

void UIManager::CloseSettingPage(SettingPage page) {
    switchPage(page, false);
}

void UIManager::SetSubTouchOfSettingPage(SettingPage page, bool enable) {
    current_ = page;
    if (SettingPageUI* screen = find(page)) screen->SetSubNodeTouchEnable(enable);
}

void UIManager::CloseAllSettingPage() {
    if (!settings_) return;
    settings_->setVisible(false);
    settings_->setFrameTouchable(false);
    // Calls show directly, because switchPage would overwrite the current page.
    for (const SettingPage page :
         {SettingPage::Main, SettingPage::About, SettingPage::Problem, SettingPage::Account, SettingPage::BindAccount,
          SettingPage::ChangeFrame, SettingPage::ChangeName, SettingPage::ChangePassword}) {
        show(page, false);
    }
}

SettingPageUI* UIManager::find(SettingPage page) const {
    return settings_ ? settings_->getPage(page) : nullptr;
}

void UIManager::switchPage(SettingPage page, bool open) {
    current_ = page;
    if (liesOnChangeFrame(page)) show(SettingPage::ChangeFrame, open);
    // The frame is not switched by its own number. Opening ChangeName shows the frame and the
    // page, while opening ChangeFrame only records it as current.
    if (page != SettingPage::ChangeFrame) show(page, open);
}

void UIManager::show(SettingPage page, bool shown) const {
    SettingPageUI* screen = find(page);
    if (!screen) return;
    screen->setVisible(shown);
    screen->SetSubNodeTouchEnable(shown);
}
