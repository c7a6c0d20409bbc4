/*
 * Builds the frame of the settings dialog and keeps its pages by number. The first three pages are
 * made at once, the account pages on the first visit. Pages start hidden and without touches, and
 * UIManager then shows them by looking them up here. Closing the dialog is left to the host.
 */
#include "ui/setting/SettingUI.h"

#include "engine/core/Log.h"
#include "ui/guide/ProblemUI.h"
#include "ui/host/GameUI.h"
#include "ui/setting/AccountUI.h"
#include "ui/setting/ChangeNameUI.h"
#include "ui/setting/ChangePasswordUI.h"
#include "ui/setting/SettingMainUI.h"

bool SettingUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ui_settingUI.json");
    dimBackground();
    engine::softAssert(layout_.has("SettingCloseBtn"), "m_pSettingCloseBtn is NULL!");
    engine::softAssert(layout_.has("SettingBackBtn"), "m_pSettingBackBtn is NULL!");
    // Two widgets in the layout share each action, so both are bound to the same handler.
    for (const char* name : {"SettingCloseBtn", "Button_26"}) {
        layout_.button(name).onTap(Sound::Close, [this] { SettingCloseBtnClk(); });
    }
    for (const char* name : {"SettingBackBtn", "Button_30"}) {
        layout_.button(name).onTap(Sound::Close, [this] { SettingBackBtnClk(); });
    }

    addPage(SettingPage::Main, SettingMainUI::create(this));
    addPage(SettingPage::About, AboutUI::create(this));
    addPage(SettingPage::Problem, ProblemUI::create(this));

    // UIManager finds pages through this pointer, so the pages must be added and the pointer set
    // before the main page is opened.
    UIManager::GetInstance()->SetSettingUIPtr(this);
    UIManager::GetInstance()->OpenSettingPage(SettingPage::Main);
    return true;
}

void SettingUI::setGameUIDelegate(GameUI* host) {
    host_ = host;
}

void SettingUI::addAccountManageUI() {
    // The account page stands for all five: they are made together, so finding it means the others
    // exist too.
    if (getPage(SettingPage::Account)) return;
    addPage(SettingPage::Account, AccountUI::create(this));
    addPage(SettingPage::BindAccount, AccountNewRegUI::create(this));
    // Added ahead of the name and password pages, for which it serves as the background.
    addPage(SettingPage::ChangeFrame, ChangeAccountRegUI::create(this));
    addPage(SettingPage::ChangeName, ChangeNameUI::create(this));
    addPage(SettingPage::ChangePassword, ChangePasswordUI::create(this));
}

void SettingUI::addPage(SettingPage number, SettingPageUI* page) {
    page->setVisible(false);
    page->SetSubNodeTouchEnable(false);
    layout_->addChild(page);
    pages_[number] = page;
}

SettingPageUI* SettingUI::getPage(SettingPage page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : found->second;
}

void SettingUI::setBackButtonShown(bool shown) {
    layout_.button("SettingBackBtn").setActive(shown);
    layout_.button("Button_30").setActive(shown);
}

void SettingUI::setFrameTouchable(bool touchable) {
    getTouchGroup()->setTouchEnabled(touchable);
}

void SettingUI::closeAll() {
    UIManager::GetInstance()->CloseAllSettingPage();
    SettingCloseBtnClk();
}

void SettingUI::SettingCloseBtnClk() {
    // Without a host, or once the host is gone, the tap does nothing.
    if (host_) host_->closeSetting();
}

void SettingUI::SettingBackBtnClk() {
    UIManager* pages = UIManager::GetInstance();
    const SettingPage current = pages->getCurrentPage();
    // Goes back only from the pages opened directly from the main one. With the name page current,
    // for example, the tap is ignored and that page stays open.
    if (current != SettingPage::About && current != SettingPage::Problem && current != SettingPage::Account) return;
    pages->CloseSettingPage(current);
    pages->OpenSettingPage(SettingPage::Main);
}
