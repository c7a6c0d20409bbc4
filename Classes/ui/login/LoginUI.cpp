/*
 * Builds the login screen and moves it between its loading, cover and form states. `init` places
 * the widgets, creates the effects and input boxes, enters the cover state and then shows the
 * stored account, which may at once open a question about an unreadable one. `setState` decides
 * what can be seen and touched and empties the boxes, while `loginMode_` decides whether the form
 * logs in or registers, and `arrangeForm` draws that choice. Hints share the single slot `hint_`.
 * The button handlers that talk to the server are in LoginUIRequests.cpp.
 */
#include "ui/login/LoginUI.h"

#include "data/game/AccountInfo.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "main/MainScene.h"
#include "net/data/Player.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/login/MainLoginLayer.h"
#include "ui/login/SelectServerUI.h"
#include "ui/widget/CommonHintUI.h"
#include "ui/widget/InputBox.h"
#include "util/DrawUtils.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

constexpr const char* kActiveTab = "wbk/ui/common/ui_btn_cover_03.png";
constexpr const char* kInactiveTab = "wbk/ui/common/ui_btn_cover_02.png";
constexpr int kParticleDepth = 2;

/// The heights of the form's rows, from the panel's centre.
struct FormRows {
    float name;
    float password;
    // Kept apart from the box's height because the icon need not line up with it: it sits 3 lower
    // in the login form and level with the box in the register form.
    float passwordIcon;
};

constexpr FormRows kLoginRows{40, -50, -53};
// Registration has a third row, so the other two move up: the name from 40 to 70 and the password
// from -50 to -3, which leaves -80 free for the confirmation.
constexpr FormRows kRegisterRows{70, -3, -3};
constexpr float kConfirmationRow = -80;
constexpr float kBoxX = 20;
constexpr float kIconX = -170;

// Moves relative to the current position, so a second call with the same offset moves the widget
// again. `placeWidgets` is therefore meant to run once for a loaded layout.
void shift(const Layout& widget, Vec2 offset) {
    widget->setPosition(widget->getPosition() + offset);
}

// The armature data must be loaded under this name first, which `addEffects` does before its first
// call.
engine::Armature* loginEffect(const char* movement) {
    auto* effect = engine::Armature::create("UI_Login_01");
    effect->play(movement);
    return effect;
}

}  // namespace

bool LoginUI::init() {
    layout_ = loadFitted("wbk/ui/LoginLayer.json");
    placeWidgets();
    showCaptions();
    bindButtons();
    addEffects();
    addBoxes();
    // `setState` uses the cover particles and the three boxes without testing them, so it has to
    // follow `addEffects` and `addBoxes`.
    setState(LoginState::Cover);
    GlobalUtils::playMusic(Sound::MusicCover, false);
    showStoredAccount();

    onEvent(VarnokEventType::ServerListReceived, this, &LoginUI::Event);
    onEvent(VarnokEventType::FetchServerList, this, &LoginUI::Event);
    onReply(MessageId::PlayerLoginReply, this, &LoginUI::loginCallback);
    onReply(MessageId::PlayerRegisterReply, this, &LoginUI::registerCallback);
    return true;
}

/// The cover keeps to the window's lower right corner, and the form stands high to leave room for a keyboard.
void LoginUI::placeWidgets() {
    // Half of what the target size has over the design size. A target 100 wider and 40 taller
    // gives a margin of (50, 20), and `toCorner` becomes (50, -20): right and down.
    const Vec2 margin = getTargetSize().centre() - kDesignSize.centre();
    const Vec2 toCorner(margin.x, -margin.y);
    const Layout openButton = layout_.widget("OpenLoginButton");
    const Vec2 drop(0, openButton->getContentSize().height / 3);

    // The whole layout sinks by a third of the login button's height, and the button alone takes
    // that back within the layout. At a height of 60 the layout goes down 20 and the button goes
    // up 20 inside it.
    shift(layout_, -drop);
    shift(layout_.widget("ServerBg"), toCorner);
    shift(layout_.widget("TouchBg"), toCorner);
    shift(openButton, toCorner + drop);
    // Lines up with the left edge of the button, so it has to come after the button was shifted.
    layout_.image("bg")->setPositionX(openButton->getPositionX() - openButton->getContentSize().width / 2);

    const Layout form = layout_.widget("LoginBg");
    shift(form, {0, form->getContentSize().height / 5});
}

void LoginUI::showCaptions() {
    layout_.label("SelectedText").show("STR_LOGIN_SERVERS");
    layout_.label("ServerNameTitle").show("STR_COVER_SERVERS");
    layout_.label("Label_AccountName").show("STR_COVER_NAME");
    layout_.label("StartLabel").show("STR_COVER_STARTGAME");
    layout_.label("Label_version").showText(UserData::getAppVersion());
    layout_.label("playerVedioLabel").show("STR_BUTTON_PLAYERVEDIO");
    layout_.button("OpenLoginButton").show("STR_USER_LOGIN");
    layout_.button("loginButton").show("STR_BUTTON_LOGIN");
    layout_.button("registerButton").show("STR_TITLE_RESIGSTER");
    layout_.button("ConfirmButton").show("STR_BUTTON_DETERMINE");
    layout_.button("closeButton").show("STR_BUTTON_CANCEL");
}

void LoginUI::bindButtons() {
    layout_.widget("TouchBg").onTap(Sound::Close, [this] { StartGameBtnTouchEvent(); });
    layout_.widget("ServerBg").onTap(Sound::Action, [this] { SelectServerTouchEvent(); });
    layout_.button("OpenLoginButton").onTap(Sound::Action, [this] { openLoginTouchEvent(); });
    layout_.button("loginButton").onTap(Sound::Action, [this] { viewLogionCallback(); });
    layout_.button("registerButton").onTap(Sound::Action, [this] { viewRegisterCallback(); });
    // One button serves both forms. The mode is read at the tap, so switching tabs needs no new
    // binding.
    layout_.button("ConfirmButton").onTap(Sound::Buy, [this] {
        loginMode_ ? loginTouchEvent() : registerTouchEvent();
    });
    layout_.button("closeButton").onTap(Sound::Close, [this] { closeLoginBg(); });

    // No platform plays the intro video, so its button stays out of reach.
    layout_.button("playButton").onTap([this] { playVedioCallback(); });
    layout_.button("playButton").setActive(false);
}

void LoginUI::addEffects() {
    DrawUtils::loadPngEffectArmature("wbk/effect/", "UI_Login_01");
    const Layout server = layout_.widget("ServerBg");
    coverParticles_ = loginEffect("ui_loginparticle_01");
    // Reads the position that `placeWidgets` gave the server panel; placed any earlier, the
    // particles would stay behind at the old spot.
    coverParticles_->setPosition(server->getPosition() + Vec2(0, server->getContentSize().height / 2));
    layout_->addChild(coverParticles_, kParticleDepth);

    engine::Armature* smoke = loginEffect("ui_loginsmoke_01");
    smoke->setPosition(getTargetSize().centre());
    // The smoke hangs on the touch group instead of the layout, at depth -1, and is centred on the
    // target size, so the layout's shift does not move it.
    getTouchGroup()->addChild(smoke, -1);
}

void LoginUI::addBoxes() {
    const auto addBox = [this](const char* name, const char* placeholderId, bool masked) {
        const InputBoxStyle style{
            .size = {300, 50}, .background = "wbk/ui/common/ui_btn_cover_04.png", .masked = masked};
        engine::EditBox* box = makeInputBox(name, style, getTargetScale().x);
        box->field().setPlaceholder(text(placeholderId));
        // The boxes are children of the form's panel, so the row heights count within it and the
        // boxes move and hide together with it.
        layout_.widget("LoginBg")->addChild(box);
        return box;
    };
    nameBox_ = addBox("NameBox", "STR_USER_NAME", false);
    passwordBox_ = addBox("PasswordBox", "STR_USER_PWD", true);
    confirmationBox_ = addBox("ConfirmationBox", "STR_USER_PWD", true);
    // Positions all three boxes, so it waits until the last one exists.
    arrangeForm();
}

void LoginUI::showStoredAccount() {
    UserData* user = UserData::shareInstance();
    // Must come first, since everything below shows what it has read.
    user->readAccount();
    showServer(user->getServerName(), static_cast<SeverState>(user->getServerState()));
    showAccountName(user->getUserName(), user->getUserPwd());
    if (user->hasUnreadableAccount()) warnOfUnreadableAccount();
}

/// A guest's account name is the server's key for it, which tells the player nothing.
void LoginUI::showAccountName(const std::string& name, const std::string& password) {
    // A stored name alone is not enough: with an empty password, or a name that is not a
    // registered one, the label shows the guest caption.
    const bool registered = !password.empty() && !name.empty() && AccountInfo::isRegisteredName(name);
    layout_.label("Label_account").showText(registered ? name : text("STR_NAME_GUEST"));
}

void LoginUI::showServer(std::string_view name, SeverState state) {
    layout_.label("ServerName").showText(name);
    layout_.label("severState").showText(getServerStateText(state));
}

std::string LoginUI::getServerStateText(SeverState state) {
    return SelectServerUI::getServerStateText(state);
}

void LoginUI::showProgress(int percent) {
    // Shows the bar without changing `state_`; the next `setState` hides it again unless that
    // state is `Loading`.
    layout_.widget("LoadingBg")->setVisible(true);
    layout_.bar("LoadingBar")->setPercent(percent);
}

void LoginUI::setState(LoginState state) {
    state_ = state;
    layout_.widget("LoadingBg")->setVisible(state == LoginState::Loading);
    for (const char* name : {"ServerBg", "TouchBg", "OpenLoginButton"}) {
        layout_.widget(name).setActive(state == LoginState::Cover);
    }
    coverParticles_->setVisible(state == LoginState::Cover);
    layout_.widget("LoginBg").setPresent(state == LoginState::Form);
    layout_.button("ConfirmButton")->setTouchEnabled(state == LoginState::Form);
    // Runs on each call, even when the state stays the same, so text meant to stand in the form
    // must be set after `setState`.
    clearBoxes();
}

void LoginUI::arrangeForm() {
    const FormRows& rows = loginMode_ ? kLoginRows : kRegisterRows;
    nameBox_->setPosition(kBoxX, rows.name);
    passwordBox_->setPosition(kBoxX, rows.password);
    // The confirmation box is placed in both modes and merely hidden for a login, so its text has
    // to be cleared separately when the mode changes.
    confirmationBox_->setPosition(kBoxX, kConfirmationRow);
    confirmationBox_->setVisible(!loginMode_);
    layout_.image("nameIcon")->setPosition(kIconX, rows.name);
    layout_.image("passIcon")->setPosition(kIconX, rows.passwordIcon);
    layout_.image("confirmIcon")->setVisible(!loginMode_);

    const char* loginTab = loginMode_ ? kActiveTab : kInactiveTab;
    const char* registerTab = loginMode_ ? kInactiveTab : kActiveTab;
    layout_.button("loginButton")->loadTextures(loginTab, loginTab);
    layout_.button("registerButton")->loadTextures(registerTab, registerTab);
}

void LoginUI::clearBoxes() {
    for (engine::EditBox* box : {nameBox_, passwordBox_, confirmationBox_}) resetInputBox(*box);
}

void LoginUI::openLoginTouchEvent() {
    // An empty stored password means that the device plays as a guest, so the player is warned
    // before the form opens.
    if (UserData::shareInstance()->getUserPwd().empty()) return warnGuest();
    setState(LoginState::Form);
}

void LoginUI::warnGuest() {
    // Confirming goes on to the form; the second choice just returns to the cover.
    openHint(
        HintState::GuestWarning,
        [this] {
            closeHint();
            setState(LoginState::Form);
        },
        [this] { closeHint(); });
}

/// Whether the file held a guest or a registered account is unknown, and a guest login for this device may open a new
/// account: the player chooses.
void LoginUI::warnOfUnreadableAccount() {
    openHint(
        HintState::AccountUnreadable, [this] { openFormForStoredName(); }, [this] { startAsGuest(); });
}

void LoginUI::openHint(HintState state, std::function<void()> onConfirm, std::function<void()> onSecond) {
    // One hint at a time: a request made while another is open is dropped, and the open hint keeps
    // its own callbacks.
    if (hint_) return;
    hint_ = CommonHintUI::create();
    addChild(hint_);
    hint_->initData();
    hint_->setTargetSize(getTargetSize());
    hint_->setOriginSize(kDesignSize);
    hint_->setServerName(UserData::shareInstance()->getServerName());
    hint_->setcloseSelector(std::move(onSecond));
    hint_->initText(state);
    hint_->setMenuButton(std::move(onConfirm));
}

void LoginUI::closeHint() {
    // `hint_` is not reset here. It is a weak reference, and `openHint` relies on it being empty
    // once the popup is gone.
    removeChild(hint_);
}

/// A name that could still be read is filled in, so that only the password is asked for.
void LoginUI::openFormForStoredName() {
    closeHint();
    viewLogionCallback();
    // Clears the boxes, so the name is filled in after it.
    setState(LoginState::Form);
    const std::string& name = UserData::shareInstance()->getUserName();
    if (AccountInfo::isRegisteredName(name)) nameBox_->setText(name);
}

void LoginUI::startAsGuest() {
    closeHint();
    // Has to come before the start, which would otherwise find the account still unreadable and
    // ask the same question again.
    UserData::shareInstance()->forgetUnreadableAccount();
    StartGameBtnTouchEvent();
}

void LoginUI::viewLogionCallback() {
    // Tapping the tab that is already open keeps what was typed.
    if (loginMode_) return;
    loginMode_ = true;
    arrangeForm();
    clearBoxes();
}

void LoginUI::viewRegisterCallback() {
    loginMode_ = false;
    arrangeForm();
    clearBoxes();
}

void LoginUI::SelectServerTouchEvent() {
    SelectServerUI* popup = loginLayer_->getSelectServerUI();
    popup->setPosition(getPosition());
    popup->setVisible(true);
    popup->SetSubNodeTouchEnable(true);
    popup->initServerData();
    // Until the popup calls this, the screen stays hidden and untouchable, as set just below.
    popup->setCloseCallback([this] { openLoginNormalUI(); });
    setVisible(false);
    SetSubNodeTouchEnable(false);
}

/// The cover comes back; the form's button waits for the form to open again.
void LoginUI::openLoginNormalUI() {
    setVisible(true);
    SetSubNodeTouchEnable(true);
    layout_.button("ConfirmButton")->setTouchEnabled(false);
}

void LoginUI::playVedioCallback() {
    MainScene* scene = MainScene::shareInstance();
    scene->setIsEnterGame(false);
    scene->setMainState(MainState::Video);
    scene->playGameVideo();
}
