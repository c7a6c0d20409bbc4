// The home base's part in logging in: the login after a lost connection, and the end of every login.

#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "main/BaseTotals.h"
#include "main/MainScene.h"
#include "net/connect/socket/SocketService.h"
#include "net/data/Player.pb.h"
#include "net/messages/MessageManager.h"
#include "platform/HostServices.h"
#include "platform/IABManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialMode.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/widget/MessageBox.h"
#include "world/MainGameLayer.h"

namespace {

constexpr int kClientTooOld = 1;
constexpr int kUpdateBoxDepth = 10;
constexpr int kUpdateBoxTag = 111;
constexpr int kRegisteredAccount = 1;
/// One bit for each of the eighteen non-forced guides.
constexpr int kAllOptionalGuidesDone = 0x3ffff;

void storeAccount(const VQNet::GCPlayerLoginData& reply) {
    UserData* user = UserData::shareInstance();
    // The server's passport and password are taken over only when no name is stored, as after a
    // guest login. An existing name and password stay as they are, while the nickname is refreshed
    // at every login.
    if (user->getUserName().empty()) {
        user->setUserName(reply.passport());
        user->setUserPwd(reply.password());
    } else {
        engine::log("UserData UserName:%s", user->getUserName());
    }
    user->setNickName(reply.username());
    // Written after the setters above, so that the saved account includes what this reply brought.
    user->writeAccount();
    hostServices().analytics->setAccount(
        {user->getUserName(), kRegisteredAccount, user->getNickName(), user->getServerName()});
}

void resendPendingPurchases() {
    UserData* user = UserData::shareInstance();
    if (user->readPurchaseInfo())
        IABManager::shareInstance()->getIABObject()->sendAllRecechargeData(user->getPurchaseList());
}

/// Works out from the group that the server last confirmed whether the tutorial is still to run.
void settleTutorialPosition() {
    UserData* user = UserData::shareInstance();
    TutorialController* tutorial = TutorialController::shareInstance();
    const int group = user->getFinishTutorialGroupID();
    engine::log("FinisGroup:%d finishSubID:%d", group, user->getFinishTutorialGroupSubID());

    // Groups count from zero, so the last one ends the tutorial: with ten groups, a confirmed
    // group of 9 or more means finished.
    const bool finished = group >= tutorial->getMode()->getTutorialGroupNum() - 1;
    user->setIsFinishTutorial(finished);
    // A player with no confirmed group is moved on to the prologue. The login group below still
    // receives the value as it was read, so it keeps showing that nothing had been confirmed.
    if (!finished && group == TutorialGroup::None) user->setFinishTutorialGroupID(TutorialGroup::Prologue);
    user->setLoginTutorialGroupID(group);
    user->setNFTutorialMask(kAllOptionalGuidesDone);
    tutorial->refreshNFAction(kAllOptionalGuidesDone);
}

}  // namespace

void MainGameLayer::sendLogin() {
    // A failure reaches the main scene on the bus.
    VQNet::SocketService::creatConect();

    const UserData* user = UserData::shareInstance();
    // Half an account counts as none: if either the name or the password is missing, both are sent
    // empty and the quick flag asks for a guest login.
    const bool asGuest = user->getUserName().empty() || user->getUserPwd().empty();
    VQNet::CGPlayerLoginData request;
    request.set_username(asGuest ? "" : user->getUserName());
    request.set_password(asGuest ? "" : user->getUserPwd());
    request.set_quick(asGuest);
    request.set_deviceid(user->getDeviceUUID());
    request.set_version(UserData::getAppVersion());
    request.set_platform(0);
    request.set_tokenid(user->getDeviceTokenId());
    send(MessageId::PlayerLogin, request);
}

void MainGameLayer::playerLoginHandleCallback(const VQNet::GCPlayerLoginData& reply) {
    engine::log("login status:%d userName:%s passport:%s", reply.success(), reply.username(), reply.passport());
    if (reply.has_timestamp()) {
        // The server time has to be stored before the difference is worked out from it.
        UserData::shareInstance()->setServerTime(reply.timestamp());
        UserData::setTimeDifference();
    }

    // Success without a passport is treated as a failure, since there would be no account to
    // store.
    if (reply.success() && !reply.passport().empty()) {
        storeAccount(reply);
    } else {
        engine::log("[Login fail!!!]");
        MainScene* scene = MainScene::shareInstance();
        scene->stopLoginLoading();
        // Only a refusal with reason 1 gets past this line, to the update box. Another reason, or
        // a success without a passport, logs the user out and ends the handler.
        if (reply.success() || reply.failreason() != kClientTooOld) return scene->userLogout();
        showUpdateNeeded();
    }
    if (host()) host()->updateUserNameOnMainLayer();
}

void MainGameLayer::showUpdateNeeded() {
    VQUI::MessageBox* box = VQUI::MessageBox::create();
    box->initData(" ", text("STR_UPDATE"));
    const auto openStorePage = [] {
        MainScene::shareInstance()->openAppPageOnAppStore(nullptr, engine::TouchEvent::Released);
    };
    // This client cannot play on, so neither button closes the box.
    box->setBtnTouchEvent(openStorePage, openStorePage);
    // The box hangs on the parent, beside this layer, so the layer must already be part of a scene
    // when the reply arrives.
    getParent()->addChild(box, kUpdateBoxDepth, kUpdateBoxTag);
}

void MainGameLayer::loginFinishCallback(const VQNet::GCLoginFinishData& push) {
    MainScene* scene = MainScene::shareInstance();
    // After a successful login reply the loading display has been left running, and it ends here,
    // once the server reports the login as complete. A failed login stops it in
    // playerLoginHandleCallback().
    scene->stopLoginLoading();
    engine::log("[login Finish]");

    UserData* user = UserData::shareInstance();
    user->setServerId(push.serverid());
    hostServices().analytics->setLevel(user->getUserName(), static_cast<int>(user->getLevle()));
    engine::log("User Level:%d", user->getLevle());
    resendPendingPurchases();

    GameMainUI* hud = scene->getGameMainUI();
    // The level locks apply whether or not the tutorial follows, so they are set before the early
    // return below. The main interface may be absent, hence the check here and at the end.
    if (hud) hud->applyLevelLocks();
    // Has to come before the check on the next line, which decides between the tutorial and normal
    // play by the state that this login brought. The achievement button is activated only when no
    // tutorial opens.
    settleTutorialPosition();
    if (isTutorialRunning()) return scene->openTutorial();
    if (hud) Layout(hud->getAchieveButton()).setActive(true);
}
