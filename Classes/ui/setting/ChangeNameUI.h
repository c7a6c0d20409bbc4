#pragma once

#include "ui/setting/SettingPageUI.h"

namespace VQNet {
class GCAlterCharacterNameData;
}

/// Asks the server for a new nickname, and takes whichever name it answers with.
class ChangeNameUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static ChangeNameUI* create(SettingUI* dialog) { return engine::make<ChangeNameUI>(dialog); }
    bool init() override;

    /// Shows the stored nickname.
    void setNickName();

private:
    void ChangeNameBtnClk() { ChangeName(); }
    void ChangeName();
    /// Only the server judges names, so every input is acceptable here. Nothing watches the box yet, so the marks stay
    /// hidden.
    static bool CheckNameType(const std::string&) { return true; }
    void textNameFieldEvent(engine::TextField::Event event);
    void ChangeNameHandleCallBack(const VQNet::GCAlterCharacterNameData& reply);

    Marks nameMarks_;
    engine::EditBox* nameBox_ = nullptr;
};
