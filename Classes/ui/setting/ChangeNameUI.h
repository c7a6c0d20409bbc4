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
    void ChangeName();
    void ChangeNameHandleCallBack(const VQNet::GCAlterCharacterNameData& reply);

    engine::EditBox* nameBox_ = nullptr;
};
