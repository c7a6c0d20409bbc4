#pragma once

#include "ui/setting/SettingPageUI.h"

/// Shows the account, and leads to registering it, changing it or logging out.
class AccountUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static AccountUI* create(SettingUI* dialog) { return engine::make<AccountUI>(dialog); }
    bool init() override;

    void setAccountNameAndNickName();
    /// The server gives guests names longer than any that a player can type.
    static bool isRegisteredName(std::string_view name);

private:
    void LoadAccountPanel();
    void RegisterBtnClk() { openOver(registered_ ? SettingPage::ChangePassword : SettingPage::BindAccount); }
    void ChangeNamePanelBtnClk() { openOver(SettingPage::ChangeName); }
    void SelectServerBtnClk() { openOver(SettingPage::SelectServer); }
    void ChangeAccountPanelBtnClk();
    /// Empties the password page. No button leads here: the register button opens that page for registered accounts.
    void ChangePasswordPanelBtnClk();
    /// The server is chosen on the login screen, so there is no list to fill here.
    void LoadServerListData() {}
    /// Opens a page, emptied, over this one; nothing happens for a page that was not made.
    void openOver(SettingPage page);

    bool registered_ = false;
};

/// Binds a guest's account to a name, a password and an e-mail address. The main scene takes the reply.
class AccountNewRegUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static AccountNewRegUI* create(SettingUI* dialog) { return engine::make<AccountNewRegUI>(dialog); }
    bool init() override;

private:
    void LoadAccountNewRegPanel();
    void ConfirmBtnClk();
    void AccoutNewRegBackBtnClk() { returnToAccountPage(SettingPage::BindAccount); }
    void AccoutNewRegCloseBtnClk();
    /// The reply to a binding goes to the main scene, which stores the account; the page has nothing left to do.
    void OnRequestBoundAccount() {}

    // Only the server judges the account's name, password and address, so every input is acceptable here. Nothing
    // watches the fields yet, so the marks stay hidden.
    static bool CheckNameType(const std::string&) { return true; }
    static bool CheckPasswordType(const std::string&) { return true; }
    static bool CheckConfirmPasswordType(const std::string&) { return true; }
    static bool CheckEmailType(const std::string&) { return true; }
    void textNameFieldEvent(engine::TextField::Event event);
    void textPasswordFieldEvent(engine::TextField::Event event);
    void textConfirmPasswordFieldEvent(engine::TextField::Event event);
    void textEmailFieldEvent(engine::TextField::Event event);

    Marks nameMarks_;
    Marks passwordMarks_;
    Marks confirmationMarks_;
    Marks emailMarks_;
    engine::EditBox* nameBox_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::EditBox* confirmationBox_ = nullptr;
    engine::EditBox* emailBox_ = nullptr;
};

/// The window behind the pages that change the account, the name or the password.
class ChangeAccountRegUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static ChangeAccountRegUI* create(SettingUI* dialog) { return engine::make<ChangeAccountRegUI>(dialog); }
    bool init() override;

private:
    void ChangeAccountRegBackBtnClk();
    void ChangeAccountRegCloseBtnClk();
};

/// A form for switching accounts from inside the game. The dialog does not offer it: players log out instead.
class ChangeAccountUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static ChangeAccountUI* create(SettingUI* dialog) { return engine::make<ChangeAccountUI>(dialog); }
    bool init() override;

private:
    void watchField(const char* name, const Marks& marks);
};
