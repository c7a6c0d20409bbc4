/*
 * Puts the login screen and a hidden, untouchable server popup on one layer and gives both a
 * pointer back to it. The server list is requested through HttpConnect if none is stored. Once
 * scheduled, update() fills the bar, then starts the game for a stored account or shows the cover
 * state, and unschedules itself.
 */
#include "ui/login/MainLoginLayer.h"

#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/connect/HttpConnect.h"
#include "ui/login/LoginUI.h"
#include "ui/login/SelectServerUI.h"

namespace {

constexpr int kProgressPerFrame = 5;

}  // namespace

bool MainLoginLayer::init() {
    loginUI_ = LoginUI::create();
    loginUI_->setLoginLayerDelegate(this);
    addChild(loginUI_);

    selectServerUI_ = SelectServerUI::create();
    selectServerUI_->SetLoginScebePtr(this);
    selectServerUI_->setVisible(false);
    selectServerUI_->SetSubNodeTouchEnable(false);
    addChild(selectServerUI_);

    LoadData();
    return true;
}

void MainLoginLayer::LoadData() {
    if (!UserData::shareInstance()->getServerList().empty()) return;
    MainScene::shareInstance()->startLoginLoading();
    HttpConnect::GetInstance()->RequestServer(HttpConnect::serverListUrl(), EHTTP_CONNECT_TYPE::ServerList);
}

bool MainLoginLayer::readAccountInfo() {
    return UserData::shareInstance()->readAccount();
}

void MainLoginLayer::update(float /*dt*/) {
    progress_ += kProgressPerFrame;
    loginUI_->showProgress(progress_);
    // Counting from 0 in steps of 5, a value of 100 still returns; the 21st frame reaches 105 and
    // goes on.
    if (progress_ <= 100) return;

    if (readAccountInfo()) {
        loginUI_->StartGameBtnTouchEvent();
    } else {
        loginUI_->setState(LoginUI::LoginState::Cover);
    }
    loginUI_->SetSubNodeTouchEnable(true);
    unscheduleUpdate();
}
