/*
 * Fills the main and about pages of the settings and handles the main page's buttons. A tap on a
 * sound switch flips the state kept by GlobalUtils and redraws the pictures from it. Page changes
 * go through UIManager, which closes the main page before it opens the next. A separate set of
 * methods exchanges the settings with the server, each registering its reply handler before
 * sending.
 */
#include "ui/setting/SettingMainUI.h"

#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "net/data/Set.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/item/KeyUI.h"
#include "ui/setting/SettingUI.h"
#include "util/GlobalUtils.h"

bool SettingMainUI::init() {
    layout_ = loadLayout("wbk/ui/ui_settingMainUI.json");
    LoadSettingMainPanel();
    return true;
}

// Runs from init and again when the server's settings arrive, so it must bear repetition: it
// refills and rebinds the layout's widgets and adds none.
void SettingMainUI::LoadSettingMainPanel() {
    showTexts({{"SettingMainTitleLbl", "STR_INFO_SETTING_TITLE"},
               {"SettingInfoLbl0", "STR_INFO_SETTING"},
               {"MiusicLbl", "STR_INFO_SETTING_MIUSIC"},
               {"SoundEffLbl", "STR_INFO_SETTING_SOUND_EFFECT"},
               {"VersionLbl", "STR_INFO_SETTING_VERSION"},
               {"VideoLbl", "STR_VIDEO"},
               {"AccountBtn", "STR_BUTTON_SETTING_ACCOUNT"},
               {"Button_1028", "STR_BUTTON_KEY"},
               {"AboutBtn", "STR_BUTTON_SETTING_ABOUT"}});
    layout_.label("VersionInfoLbl").showNumber(UserData::getAppVersion());
    showSwitches();

    layout_.button("Button_Music").onTap(Sound::Selected, [this] { SetMuisc(); });
    layout_.button("Button_Sound").onTap(Sound::Selected, [this] { SetSound(); });
    layout_.button("AccountBtn").onTap(Sound::Selected, [this] { AccountBtnClk(); });
    layout_.button("AboutBtn").onTap(Sound::Selected, [this] { AboutBtnClk(); });
    layout_.button("Button_1028").onTap(Sound::Selected, [this] { KeyCallBack(); });
    // The about and key buttons get their handlers above but are made inactive here. Enabling one
    // again takes no more than removing its name from this list.
    for (const char* name : {"AboutBtn", "Button_1028", "ProblemBtn"}) layout_.button(name).setActive(false);
}

// Reads the stored states afresh, so callers must store a change first. In each pair of pictures
// exactly one is visible.
void SettingMainUI::showSwitches() {
    const bool music = GlobalUtils::getBackgroundMusicPlayState();
    layout_.image("MusicOnImg")->setVisible(music);
    layout_.image("MusicOffImg")->setVisible(!music);

    const bool effects = GlobalUtils::getEffectPlayState();
    layout_.image("SoundEffImg")->setVisible(effects);
    layout_.image("SoundOffImg")->setVisible(!effects);
}

void SettingMainUI::SetMuisc() {
    const bool on = !GlobalUtils::getBackgroundMusicPlayState();
    GlobalUtils::setBackgroundMusicPlayState(on);
    // Starts the theme only when the switch went on, and after the new state is stored.
    if (on) GlobalUtils::playMainTheme();
    showSwitches();
}

void SettingMainUI::SetSound() {
    GlobalUtils::setEffectPlayState(!GlobalUtils::getEffectPlayState());
    showSwitches();
}

void SettingMainUI::AccountBtnClk() {
    // The account pages must exist before the switch, because UIManager skips a page that was not
    // made. Later taps find them and make nothing new.
    getSettingUI()->addAccountManageUI();
    turnTo(SettingPage::Account);
}

void SettingMainUI::ProblemBtnClk() {
    turnTo(SettingPage::Problem);
    if (SettingPageUI* report = getSettingUI()->getPage(SettingPage::Problem)) report->Clear();
}

// Closing comes first because both calls record their page as the current one. In the opposite
// order the main page would be recorded, and the back button would ignore taps on the page just
// opened.
void SettingMainUI::turnTo(SettingPage page) {
    UIManager::GetInstance()->CloseSettingPage(SettingPage::Main);
    UIManager::GetInstance()->OpenSettingPage(page);
}

void SettingMainUI::KeyCallBack() {
    // A popup that is still open blocks a second one. The weak handle doesn't keep the popup
    // alive, so no reset is needed after its removal.
    if (giftCodePopup_) return;
    KeyUI* popup = KeyUI::create();
    popup->initData();
    popup->setButton();
    // Goes through the weak handle instead of capturing the popup, so a call after the popup is
    // gone does nothing.
    popup->setRemoveCallback([this] {
        if (engine::Node* open = giftCodePopup_.get()) open->removeFromParent();
    });
    getSettingUI()->addChild(popup, 10);
    giftCodePopup_ = popup;
}

void SettingMainUI::InitData() {
    onReply(MessageId::OpenSetPanelReply, this, &SettingMainUI::adoptServerSettings);
    send(VQNet::CGOpenSetPanelData());
}

void SettingMainUI::adoptServerSettings(const VQNet::GCOpenSetPanelData& reply) {
    GameData::shareInstance()->setSetData(reply);
    LoadSettingMainPanel();
}

void SettingMainUI::InitMusicSetting() {
    // The reply's content is not used; the handler just unregisters itself.
    onReply(MessageId::AlterMusicReply, this, [this] { offReply(MessageId::AlterMusicReply, this); });
    VQNet::CGAlterMusicData request;
    // Reports whether a track is current, not the state that the music switch shows.
    request.set_musicon(!engine::audio::currentMusic().empty());
    send(request);
}

void SettingMainUI::InitSoundSetting() {
    onReply(MessageId::AlterSoundReply, this, [this] { offReply(MessageId::AlterSoundReply, this); });
    VQNet::CGAlterSoundData request;
    request.set_soundon(engine::files::storedFlag("IS_EFFECT_ON"));
    send(request);
}

bool AboutUI::init() {
    layout_ = loadLayout("wbk/ui/ui_aboutUI.json");
    LoadAboutPanel();
    return true;
}

void AboutUI::LoadAboutPanel() {
    showTexts({{"AboutTitleLbl", "STR_BUTTON_SETTING_ABOUT"},
               {"AboutPhoneLbl", "STR_INFO_ABOUT_PHONE"},
               {"AboutEmailLbl", "STR_INFO_ABOUT_EMAIL"},
               {"AboutWebLbl", "STR_INFO_ABOUT_WEB"},
               {"AboutWebNum", "STR_INFO_ABOUT_WEB_TEXT"},
               {"AboutBBSLbl", "STR_INFO_ABOUT_BBS"},
               {"AboutBBSNum", "STR_INFO_ABOUT_BBS_TEXT"},
               {"AboutInfo1", "STR_INFO_ABOUT_INFO1"},
               {"AboutInfo2", "STR_INFO_ABOUT_INFO2"}});
    // The phone number and the address are looked up with text() first, because showNumber is
    // given the content itself, whereas showTexts passes on ids.
    layout_.label("AboutPhoneNum").showNumber(text("STR_INFO_ABOUT_PHONE_NUM"));
    layout_.label("AboutEmailNum").showNumber(text("STR_INFO_ABOUT_EMAIL_NUM"));
}
