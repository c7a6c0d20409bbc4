#pragma once

#include "ui/setting/SettingPageUI.h"

namespace VQNet {
class GCOpenSetPanelData;
}

/// The first page: the two sound switches, the version and the way to the account.
class SettingMainUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static SettingMainUI* create(SettingUI* dialog) { return engine::make<SettingMainUI>(dialog); }
    bool init() override;

    // The switches live on the device. These three would mirror them on the server, and no screen asks for that.
    void InitData();
    void InitMusicSetting();
    void InitSoundSetting();
    /// Opens the problem report, for which the page offers no button.
    void ProblemBtnClk();

private:
    void LoadSettingMainPanel();
    void showSwitches();
    void SetMuisc();
    void SetSound();
    void AccountBtnClk();
    void AboutBtnClk() { turnTo(SettingPage::About); }
    void KeyCallBack();
    void adoptServerSettings(const VQNet::GCOpenSetPanelData& reply);
    static void turnTo(SettingPage page);

    engine::Weak<engine::Node> giftCodePopup_;
};

/// Who made the game, and how to reach them.
class AboutUI : public SettingPageUI {
public:
    using SettingPageUI::SettingPageUI;
    static AboutUI* create(SettingUI* dialog) { return engine::make<AboutUI>(dialog); }
    bool init() override;

private:
    void LoadAboutPanel();
};
