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

    engine::EditBox* passwordBox_ = nullptr;
    engine::EditBox* confirmationBox_ = nullptr;
};
