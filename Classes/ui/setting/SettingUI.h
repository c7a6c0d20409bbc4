#pragma once

#include <map>

#include "ui/BaseUI.h"
#include "ui/setting/UIManager.h"

class GameUI;
class SettingPageUI;

/// The frame of the settings dialog. It owns the pages, which `UIManager` switches.
class SettingUI : public BaseUI {
public:
    static SettingUI* create() { return engine::make<SettingUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host);
    GameUI* getGameUIDelegate() const { return host_; }

    /// Null for a page that was not made.
    SettingPageUI* getPage(SettingPage page) const;
    /// Makes the account pages, once.
    void addAccountManageUI();

    void setBackButtonShown(bool shown);
    void setFrameTouchable(bool touchable);
    /// Puts every page away and has the host remove the dialog.
    void closeAll();

private:
    void addPage(SettingPage number, SettingPageUI* page);
    void SettingCloseBtnClk();
    void SettingBackBtnClk();

    Layout layout_;
    std::map<SettingPage, SettingPageUI*> pages_;
    engine::Weak<GameUI> host_;
};
