/*
 * Runs the account pages of the settings window: the account summary, the form that binds a
 * visitor's account, the frame with back and close buttons, and the page for changing account.
 * Each init loads its layout first, as the captions, marks and buttons are found in it. The pages
 * reach the window and one another through getSettingUI() and UIManager. In the binding form, text
 * events mark each field right or wrong, and the confirm button relies on those marks before it
 * sends anything.
 */
#include "ui/setting/AccountUI.h"

#include "data/game/AccountInfo.h"
#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/data/Player.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/setting/SettingUI.h"
#include "util/GlobalUtils.h"

namespace {

// The name and email boxes are limited to these lengths; the password boxes are given no limit
// here.
constexpr int kLongestName = 16;
constexpr int kLongestEmail = 30;
constexpr engine::Size kBindBoxSize{273, 32};

}  // namespace

bool AccountUI::init() {
    layout_ = loadLayout("wbk/ui/ui_AccountUI.json");
    LoadAccountPanel();
    return true;
}

bool AccountUI::isRegisteredName(std::string_view name) {
    return AccountInfo::isRegisteredName(name);
}

void AccountUI::LoadAccountPanel() {
    // Has to come first, because both the registered test and the name shown further down are
    // taken from UserData.
    UserData::shareInstance()->readAccount();
    // Decides the captions below: a registered player sees a real account and a button to modify
    // the password, a visitor sees the visitor text and a button to register.
    registered_ = isRegisteredName(UserData::shareInstance()->getUserName());

    showTexts({{"AccountTitleLbl", "STR_INFO_ACCOUNT_TITLE"},
               {"AccountLbl", "STR_INFO_ACCOUNT"},
               {"AccountInfoLbl0", registered_ ? "STR_INFO_REAL_ACCOUNT" : "STR_INFO_ACCOUNT_VISITOR"},
               {"AccountSpendLbl1", "STR_INFO_ACCOUNT_COST"},
               {"AccountCurrentServerLbl", "STR_INFO_CURRENT_SERVER"},
               {"AccountPlayerNameLbl", "STR_INFO_PLAYERNAME"},
               {"RegisterBtn", registered_ ? "STR_BUTTON_ACCOUNT_MODIFY_PASSWORD" : "STR_BUTTON_ACCOUNT_REG"},
               {"ChangAccountBtn", "STR_BUTTON_ACCOUNT_MODIFY_USERNAME"},
               {"ChangeNameBtn", "STR_BUTTON_ACCOUNT_CHANGE_NAME"}});
    setAccountNameAndNickName();
    const LabelHandle caption = layout_.label("AccountLbl");
    // Placed after the captions are set, since the caption's width depends on its text. A caption
    // at x = 100 that is 60 wide puts the name at 165.
    layout_.label("AccountInfoLbl")->setPositionX(caption->getPositionX() + caption->getContentSize().width + 5);

    layout_.button("RegisterBtn").onTap(Sound::Selected, [this] { RegisterBtnClk(); });
    layout_.button("ChangeNameBtn").onTap(Sound::Selected, [this] { ChangeNamePanelBtnClk(); });
    layout_.button("ChangAccountBtn").onTap(Sound::Close, [this] { ChangeAccountPanelBtnClk(); });
    layout_.button("SelectServerBtn").onTap([this] { SelectServerBtnClk(); });
    // Without a server page the button is inactive. The settings window is used here without a
    // test, so it must be reachable by the time init runs.
    layout_.button("SelectServerBtn").setActive(getSettingUI()->getPage(SettingPage::SelectServer) != nullptr);
}

// Copies the current names into the labels; they don't follow UserData by themselves, so a changed
// name needs another call.
void AccountUI::setAccountNameAndNickName() {
    layout_.label("AccountInfoLbl").showText(UserData::shareInstance()->getUserName());
    layout_.label("AccountPlayerNameInfoLbl").showText(UserData::shareInstance()->getNickName());
}

void AccountUI::ChangeAccountPanelBtnClk() {
    MainScene::shareInstance()->userLogout();
}

void AccountUI::ChangePasswordPanelBtnClk() {
    if (SettingPageUI* page = getSettingUI()->getPage(SettingPage::ChangePassword)) page->Clear();
}

void AccountUI::openOver(SettingPage page) {
    SettingPageUI* next = getSettingUI()->getPage(page);
    // Tested before anything changes: a missing page must not leave the account page without
    // touches and nothing open above it.
    if (!next) return;
    // The account page stays underneath, so its touches are turned off before the next page opens
    // over it.
    UIManager::GetInstance()->SetSubTouchOfSettingPage(SettingPage::Account, false);
    UIManager::GetInstance()->OpenSettingPage(page);
    next->Clear();
}

bool AccountNewRegUI::init() {
    layout_ = loadLayout("wbk/ui/ui_AccountNewRegPanelUI.json");
    LoadAccountNewRegPanel();
    return true;
}

void AccountNewRegUI::LoadAccountNewRegPanel() {
    showTexts({{"AccountNewRegTitleLbl", "STR_INFO_ACCOUNT_REG_TITLE"},
               {"AccountNewRegInfoLbl1", "STR_INFO_ACCOUNT_REG_1"},
               {"AccountNewRegInfoLbl2", "STR_INFO_ACCOUNT_REG_2"},
               {"AccountNewRegNameLbl", "STR_INFO_ACCOUNT"},
               {"AccountNewRegPasswordLbl", "STR_INFO_PASSWORD"},
               {"AccountNewRegConfirmPWLbl", "STR_INFO_CONFIRMPASSWORD"},
               {"AccountNewRegEmailLbl", "STR_INFO_EMAIL"},
               {"AccountNewRegTitleConfirmBtn", "STR_BUTTON_ACCOUNT_VISITOR_REG"}});
    // Each field has its own pair of right and wrong pictures, which the field's text event passes
    // to markField.
    nameMarks_ = addMarks("AccountNewReg_AccRightImg", "AccountNewReg_AccWrongImg");
    passwordMarks_ = addMarks("AccountNewReg_PwRightImg", "AccountNewReg_PwWrongImg");
    confirmationMarks_ = addMarks("AccountNewReg_ConfirmRightImg", "AccountNewReg_ConfirmWrongImg");
    emailMarks_ = addMarks("AccountNewReg_EmailRightImg", "AccountNewReg_EmailWrongImg");
    // The four boxes share one size and x, and stand on the rows y = 371, 313, 257 and 200. Both
    // password boxes are masked.
    nameBox_ = addBox("BindNameBox", {.size = kBindBoxSize, .maxLength = kLongestName}, {513, 371});
    passwordBox_ = addBox("BindPasswordBox", {.size = kBindBoxSize, .masked = true}, {513, 313});
    confirmationBox_ = addBox("BindConfirmationBox", {.size = kBindBoxSize, .masked = true}, {513, 257});
    emailBox_ = addBox("BindEmailBox", {.size = kBindBoxSize, .maxLength = kLongestEmail}, {513, 200});

    layout_.button("AccountNewRegTitleConfirmBtn").onTap(Sound::Selected, [this] { ConfirmBtnClk(); });
    layout_.button("AccountNewRegBackBtn").onTap([this] { AccoutNewRegBackBtnClk(); });
    layout_.button("AccountNewRegCloseBtn").onTap([this] { AccoutNewRegCloseBtnClk(); });
}

void AccountNewRegUI::ConfirmBtnClk() {
    // A field marked wrong stops the request without a tip, as its mark already shows the player
    // where the problem is.
    if (isAnyMarkedWrong()) return;
    // Needed besides the marks: editing the password marks only the password field, so a
    // confirmation judged earlier keeps its mark even if the two texts now differ.
    if (confirmationBox_->getText() != passwordBox_->getText()) return showTip("STR_PASSWARD_CONFIRM");

    VQNet::CGAccountBindData request;
    request.set_passport(nameBox_->getText());
    request.set_password(passwordBox_->getText());
    request.set_mail(emailBox_->getText());
    send(request);
    // The window closes as soon as the request is sent, without waiting for the answer.
    getSettingUI()->closeAll();
}

// Like the three handlers after it, this judges the whole text now in its box and leaves it to
// markField what the event does to the marks.
void AccountNewRegUI::textNameFieldEvent(engine::TextField::Event event) {
    markField(nameMarks_, event, CheckNameType(nameBox_->getText()));
}

void AccountNewRegUI::textPasswordFieldEvent(engine::TextField::Event event) {
    markField(passwordMarks_, event, CheckPasswordType(passwordBox_->getText()));
}

void AccountNewRegUI::textConfirmPasswordFieldEvent(engine::TextField::Event event) {
    markField(confirmationMarks_, event, CheckConfirmPasswordType(confirmationBox_->getText()));
}

void AccountNewRegUI::textEmailFieldEvent(engine::TextField::Event event) {
    markField(emailMarks_, event, CheckEmailType(emailBox_->getText()));
}

void AccountNewRegUI::AccoutNewRegCloseBtnClk() {
    getSettingUI()->closeAll();
}

bool ChangeAccountRegUI::init() {
    layout_ = loadLayout("wbk/ui/ui_ChangeAccountRegUI.json");
    layout_.button("ChangeAccountRegBackBtn").onTap([this] { ChangeAccountRegBackBtnClk(); });
    layout_.button("ChangeAccountRegCloseBtn").onTap([this] { ChangeAccountRegCloseBtnClk(); });
    return true;
}

void ChangeAccountRegUI::ChangeAccountRegBackBtnClk() {
    // The frame is shared by several pages, so the page to leave is asked for at the time of the
    // tap. If the current page does not lie on this frame, the button does nothing.
    const SettingPage current = UIManager::GetInstance()->getCurrentPage();
    if (UIManager::liesOnChangeFrame(current)) returnToAccountPage(current);
}

void ChangeAccountRegUI::ChangeAccountRegCloseBtnClk() {
    getSettingUI()->closeAll();
}

bool ChangeAccountUI::init() {
    layout_ = loadLayout("wbk/ui/ui_changeAccountUI.json");
    showTexts({{"ChangeAccountTitleLbl", "STR_INFO_ACCOUNT_MODIFY_USERNAME_TITLE"},
               {"ChangeAccountCurrentAccountLbl", "STR_BUTTON_ACCOUNT_CHANGE_ACCOUNT_ACCOUNT"},
               {"ChangeAccountNameLbl", "STR_INFO_ACCOUNT"},
               {"ChangeAccountPasswordLbl", "STR_INFO_PASSWORD"},
               {"ChangeAccountBtn", "STR_BUTTON_MODIFY"}});
    // Read once when the page is made, unlike the account page's labels, which have a method to
    // set them again.
    layout_.label("ChangeAccountCurrentAccountInfoLbl").showText(UserData::shareInstance()->getUserName());
    watchField("ChangeAccountNameEdit", addMarks("ChangeAccount_RightImg", "ChangeAccount_WrongImg"));
    watchField("ChangeAccountPasswordEdit", addMarks("ChangeAccount_PWRightImg", "ChangeAccount_PWWrongImg"));
    layout_.button("ChangeAccountBtn").onTap([this] {
        // The change goes through the host's login layer; without a host the tap does nothing.
        if (GameUI* host = getSettingUI()->getGameUIDelegate()) host->addLoginLayer();
    });
    return true;
}

/// Only the server judges names and passwords, so every input is acceptable here.
void ChangeAccountUI::watchField(const char* name, const Marks& marks) {
    // The marks are captured by value because init passes temporaries; a captured reference would
    // be dangling by the first event.
    layout_.textField(name)->onEvent([marks](engine::TextField::Event event) { markField(marks, event, true); });
}
