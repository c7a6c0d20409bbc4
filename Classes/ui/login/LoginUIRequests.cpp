/*
 * Sends the login screen's login and register requests and handles their answers and the server
 * list. Before a request goes out, `connectToChosenServer` makes sure that the connection leads to
 * the chosen server. `sendLogin` sets `loginInFlight_`, which blocks further logins until a login
 * reply or a `FetchServerList` event clears it. A successful login stores the account and moves
 * the main scene to the home base, while a successful registration goes back to the cover with the
 * new account in memory, ready for Start.
 */
#include <fmt/format.h>

#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/connect/socket/SocketService.h"
#include "net/data/Player.pb.h"
#include "net/messages/MessageManager.h"
#include "platform/HostServices.h"
#include "ui/login/LoginUI.h"
#include "ui/login/MainLoginLayer.h"
#include "ui/login/SelectServerUI.h"
#include "ui/widget/MessageBox.h"

namespace {

constexpr int kPlatform = 0;
constexpr int kClientTooOld = 1;
constexpr int kAnalyticsAccountType = 1;
constexpr int kUpdateBoxDepth = 10;
// `askForUpdate` looks for this tag to see whether its box is already open.
constexpr int kUpdateBoxTag = 111;

bool isServerStopped() {
    return static_cast<SeverState>(UserData::shareInstance()->getServerState()) == SeverState::Stopped;
}

}  // namespace

void LoginUI::StartGameBtnTouchEvent() {
    const UserData* user = UserData::shareInstance();
    // A guest login in place of an account that the file held but could not give back waits for the player's word.
    if (user->hasUnreadableAccount()) return warnOfUnreadableAccount();
    // A stopped server is reported before any connection is opened.
    if (isServerStopped()) return postEvent(VarnokEventType::ServerMaintenance);
    if (user->getServerIP().empty() || loginInFlight_) return postEvent(VarnokEventType::ConnectionFailed);

    connectToChosenServer();
    // Half an account is no account: if either the name or the password is missing, both are sent
    // blank and the guest is logged in.
    if (user->getUserName().empty() || user->getUserPwd().empty()) return sendLogin("", "");
    sendLogin(user->getUserName(), user->getUserPwd());
}

bool LoginUI::checkFormIsFilled() const {
    const bool filled = !nameBox_->getText().empty() && !passwordBox_->getText().empty();
    if (!filled) showTip("STR_INPUT_NAME_PASSWORD");
    return filled;
}

void LoginUI::loginTouchEvent() {
    if (!checkFormIsFilled()) return;
    if (isServerStopped()) engine::log("Server cann't used!");

    connectToChosenServer();
    // A second tap while a login awaits its reply sends nothing more.
    if (!loginInFlight_) sendLogin(nameBox_->getText(), passwordBox_->getText());
}

void LoginUI::registerTouchEvent() {
    if (!checkFormIsFilled()) return;
    if (passwordBox_->getText() != confirmationBox_->getText()) return showTip("STR_PASSWARD_CONFIRM");

    connectToChosenServer();
    VQNet::CGPlayerRegisterData request;
    request.set_passport(nameBox_->getText());
    request.set_password(passwordBox_->getText());
    request.set_deviceid(UserData::shareInstance()->getDeviceUUID());
    send(request);
    // The request has been filled and sent by now; cleared any earlier, the boxes would have given
    // it blank texts.
    clearBoxes();
}

/// A refused login or a registration leaves the connection open, and the player may have chosen another server since.
void LoginUI::connectToChosenServer() {
    const UserData* user = UserData::shareInstance();
    const std::string chosen = fmt::format("{}:{}", user->getServerIP(), user->getServerPort());
    if (user->getIsConnectNet()) {
        // Address and port must both match for the open connection to be kept. Another port on the
        // same address already closes it and connects anew.
        if (chosen == connectedAddress_) return;
        VQNet::SocketService::closeConect();
    }
    connectedAddress_ = chosen;
    VQNet::SocketService::creatConect();
}

/// A blank name logs this device's guest in.
void LoginUI::sendLogin(const std::string& name, const std::string& password) {
    const UserData* user = UserData::shareInstance();
    VQNet::CGPlayerLoginData request;
    request.set_username(name);
    request.set_password(password);
    // Follows from the name alone, so the blank name from `StartGameBtnTouchEvent` makes a guest
    // login, and a filled one does not.
    request.set_quick(name.empty());
    request.set_deviceid(user->getDeviceUUID());
    request.set_version(UserData::getAppVersion());
    request.set_platform(kPlatform);
    request.set_tokenid(user->getDeviceTokenId());
    send(request);

    MainScene::shareInstance()->startLoginLoading();
    loginInFlight_ = true;
}

void LoginUI::loginCallback(const VQNet::GCPlayerLoginData& reply) {
    // Cleared for success and failure alike, so that a refused player can try again.
    loginInFlight_ = false;
    engine::log("Login success:%d userName:%s passport:%s", reply.success(), reply.username(), reply.passport());
    // A success without a passport is treated as a failure: the loading stops, but no update is
    // asked for, since that needs a refusal with the matching reason.
    if (reply.success() && !reply.passport().empty()) return enterGame(reply);

    engine::log("[Login fail!!!]");
    MainScene::shareInstance()->stopLoginLoading();
    if (!reply.success() && reply.failreason() == kClientTooOld) askForUpdate();
}

void LoginUI::enterGame(const VQNet::GCPlayerLoginData& reply) {
    UserData* user = UserData::shareInstance();
    // The reply's passport is the account name used to log in again; its `username` is the
    // nickname.
    user->setUserName(reply.passport());
    user->setUserPwd(reply.password());
    user->setNickName(reply.username());
    // Writes what the setters above have just stored, so it must follow them.
    user->writeAccount();
    showAccountName(reply.passport(), reply.password());
    hostServices().analytics->setAccount(
        {user->getUserName(), kAnalyticsAccountType, user->getNickName(), user->getServerName()});

    MainScene::shareInstance()->setMainState(MainState::HomeBase);
    user->setIsLoginLayer(false);
    // A reply without a timestamp still enters the game and leaves the server time as it was.
    if (!reply.has_timestamp()) return;
    user->setServerTime(reply.timestamp());
    UserData::setTimeDifference();
}

void LoginUI::askForUpdate() {
    if (loginLayer_->getChildByTag(kUpdateBoxTag)) return;
    auto* box = VQUI::MessageBox::create();
    box->initData(" ", text("STR_UPDATE"));
    box->setBtnTouchEvent(
        [] { MainScene::shareInstance()->openAppPageOnAppStore(nullptr, engine::TouchEvent::Released); });
    loginLayer_->addChild(box, kUpdateBoxDepth, kUpdateBoxTag);
}

/// The account file is left to the next successful login.
void LoginUI::registerCallback(const VQNet::GCPlayerRegisterData& reply) {
    if (!reply.success()) return;
    // Back to login mode first, so that the form opens as a login the next time.
    viewLogionCallback();
    setState(LoginState::Cover);
    showAccountName(reply.passport(), reply.password());
    // Start reads the account from here, so the next tap on it logs in with the new name and
    // password.
    UserData::shareInstance()->setUserName(reply.passport());
    UserData::shareInstance()->setUserPwd(reply.password());
}

void LoginUI::Event(VarnokEventType type, int /*value*/) {
    if (type == VarnokEventType::ServerListReceived) return adoptServerList();
    // Without this, a login whose reply never came would keep blocking Start after the list is
    // fetched again.
    loginInFlight_ = false;
    MainLoginLayer::LoadData();
}

/// A returning player stays with the server of the last login; a new one gets the suggested, last entry.
void LoginUI::adoptServerList() {
    MainScene::shareInstance()->stopLoginLoading();
    engine::log("refresh serverlist");

    UserData* user = UserData::shareInstance();
    const bool returning = !user->getServerName().empty();
    engine::log(returning ? "refresh serverlist2" : "refresh serverlist 1");
    // The stored server is looked up by the name on the label, which `showStoredAccount` has to
    // have written before a list arrives.
    const ServerInfo* server = returning ? SelectServerUI::findServer(layout_.label("ServerName")->getText())
                                         : SelectServerUI::suggestedServer();
    // If no entry is found, both the label and the current server stay as they are.
    if (server) {
        showServer(server->name, server->state);
        SelectServerUI::makeCurrent(*server);
    }
    engine::log("refresh serverlist3");
}
