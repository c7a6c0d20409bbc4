// The main scene's answers to the bus: the connection hints, logging out and starting over.

#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/connect/socket/SocketService.h"
#include "tutorial/TutorialView.h"
#include "ui/building/BuildingUI.h"
#include "ui/host/GameUI.h"
#include "ui/host/TopEffectLayer.h"
#include "ui/widget/CommonHintUI.h"

namespace {

/// A delay so short that the HUD clears its maintenance countdown.
constexpr int64_t kNoMaintenanceMs = 5;

}  // namespace

void MainScene::Event(VarnokEventType type, int /*value*/) {
    switch (type) {
        case VarnokEventType::ConnectionLost:
            // The loading displays end first, as the answer they were waiting for will not come.
            // The hint then goes in at depth 12, above the transition at 10 and the wait indicator
            // at 11.
            stopAllLoading();
            showConnectionHint(HintState::ConnectionLost, kTopTipDepth, &MainScene::connectMenuCallback);
            if (gameUI_) gameUI_->updateDeleyTimeOnMainLayer(kNoMaintenanceMs, false);
            break;
        case VarnokEventType::ConnectionFailed:
            stopAllLoading();
            showConnectionHint(HintState::ConnectionFailed, kTopTipDepth, &MainScene::connectErrorMenuClk);
            break;
        case VarnokEventType::ServerMaintenance:
            showConnectionHint(HintState::Maintenance, kSplashDepth, &MainScene::connectErrorMenuClk);
            break;
        case VarnokEventType::OpenStageScreen:
            if (gameUI_) gameUI_->openPVE();
            break;
        case VarnokEventType::EnterHomeBase: setMainState(MainState::HomeBase); break;
        default: break;
    }
}

// One hint shows at a time. While it is up, a further event changes neither its text nor its
// button: a failed connection reported after a lost one leaves connectMenuCallback on the button.
void MainScene::showConnectionHint(HintState state, Depth depth, void (MainScene::*onButton)()) {
    if (!addOnce(connectionHint_, depth)) return;

    connectionHint_->initData();
    connectionHint_->setServerName(UserData::shareInstance()->getServerName());
    connectionHint_->initText(state);
    connectionHint_->setMenuButton([this, onButton] { (this->*onButton)(); });
}

void MainScene::removeCommonHintUI() {
    removeChild(connectionHint_);
}

void MainScene::connectMenuCallback() {
    removeCommonHintUI();
    stopAllLoading();

    // Read first: dropping the session resets it.
    const bool atLogin = UserData::shareInstance()->getIsLoginLayer();
    dropSession();
    if (atLogin) return setMainState(MainState::Login);

    // The new home base finds itself unconnected and logs in.
    startLoginLoading();
    setMainState(MainState::HomeBase);
}

void MainScene::connectServerBtnClk(engine::Widget* /*sender*/, engine::TouchEvent event) {
    if (event == engine::TouchEvent::Released) connectMenuCallback();
}

// At the login screen there is no session to drop, so the screen stays and the server list is
// merely requested again. Elsewhere the session goes and the home base is rebuilt.
void MainScene::connectErrorMenuClk() {
    removeCommonHintUI();
    if (UserData::shareInstance()->getIsLoginLayer()) return postEvent(VarnokEventType::FetchServerList);

    dropSession();
    setMainState(MainState::HomeBase);
}

// Callers must switch the main state afterwards, because clearing the data also releases the game
// layer and the host.
void MainScene::dropSession() {
    UserData::shareInstance()->setIsConnectNet(false);
    VQNet::SocketService::closeConect();
    clearAllData(false);
}

void MainScene::userLogout() {
    VQNet::SocketService::closeConect();
    clearAllData(true);
    setMainState(MainState::Login);
    // Leaving a city does not release the top effect layer, so its scrolling text would otherwise
    // run on over the login screen.
    if (topEffectLayer_) topEffectLayer_->closeScrollText();
}

// Views go before the data they display. The building UI stays with its menus closed, and battle
// and stage layers are left alone; leaveCity releases those during the switch that follows.
void MainScene::clearAllData(bool fullReset) {
    releaseGameLayer();
    if (buildingUI_) buildingUI_->closeAllBuildingMenus();
    releaseGameUI();
    removeChild(tutorialView_);
    removeGuideBlackLaye();

    GameData::shareInstance()->clearAllData();
    UserData::shareInstance()->resetData(fullReset);
    UserData::shareInstance()->setWorkerNum(0);
}
