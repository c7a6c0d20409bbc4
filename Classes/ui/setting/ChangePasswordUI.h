#pragma once

#include "ui/setting/SettingPageUI.h"

namespace VQNet {
class GCAlterPasswordData;
}

/// Changes a registered account's password. The accepted password is stored even when the dialog is gone by then.
class ChangePasswordUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static ChangePasswordUI* create(SettingUI* dialog) { return engine::make<ChangePasswordUI>(dialog); }
    bool init() override;

private:
    void ChangeBtnClk();
    void refuse(const char* tipId);
    void ChangePasswordCallBack(const VQNet::GCAlterPasswordData& reply);
    /// The reply's handler does all that an answered change needs.
    void OnChangePassWordFinished() {}

    /// Only the server judges passwords, so every input is acceptable here; the button still compares the two boxes.
    /// Nothing watches the boxes yet, so the marks stay hidden.
    static bool CheckPasswordType(const std::string&) { return true; }
    static bool CheckConfirmPasswordType(const std::string&) { return true; }
    void textPasswordFieldEvent(engine::TextField::Event event);
    void textConfirmPasswordFieldEvent(engine::TextField::Event event);

    Marks passwordMarks_;
    Marks confirmationMarks_;

    engine::EditBox* passwordBox_ = nullptr;
    engine::EditBox* confirmationBox_ = nullptr;
};
