#pragma once

#include "ui/setting/SettingPageUI.h"

namespace VQNet {
class GCAddSuggestData;
}

/// The settings page on which the player writes to the game's makers.
class ProblemUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static ProblemUI* create(SettingUI* dialog) { return engine::make<ProblemUI>(dialog); }
    bool init() override;
    /// Empties the text area and its mirror.
    void Clear() override;

    /// Sends what the text area holds.
    void SendProblem();
    void SendBtnClk() { SendProblem(); }

private:
    void LoadProblemPanel();
    void textNameFieldEvent(bool inserted);
    void showMirror(bool shown);
    void SendProblemHandlCallBack(const VQNet::GCAddSuggestData& reply);
};
