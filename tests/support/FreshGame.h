#pragma once

#include "app/SceneManager.h"
#include "controller/battle/FightController.h"
#include "controller/buff/BuffManager.h"
#include "core/GameResource.h"
#include "data/game/GameArchive.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "data/record/CharacterRecords.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Director.h"
#include "main/MainScene.h"
#include "net/connect/HttpConnect.h"
#include "net/connect/socket/Socket.h"
#include "net/messages/MessageManager.h"
#include "platform/AppStoreBilling.h"
#include "platform/IABManager.h"
#include "platform/VideoPlayer.h"
#include "tutorial/TutorialController.h"
#include "ui/menu/BuildingManageUI.h"
#include "ui/setting/UIManager.h"
#include "util/GlobalUtils.h"

/// Puts the game back as a new process finds it, so that one game after another can run in a process.
///
/// The scene and everything in it go first, then one empty frame runs what the last frame left posted or queued while
/// nobody listens any more, and the player's stores go last, since what is torn down before them may still read them.
/// Nothing here makes a store anew: one made before the next game installs its services would miss them.
inline void resetGame() {
    engine::Director& director = engine::Director::instance();
    director.endScene();
    MainScene::releaseInstance();
    TutorialController::releaseInstance();
    FightController::releaseInstance();
    BuffManager::shareInstance()->remvoeAllBuff();
    VQNet::Socket::purgeSocket();
    engine::FramePool::drain();
    director.start();
    director.step(0);

    // Subscriptions end with their targets; what lives on is the run's own state.
    VQNet::MessageManager& hub = *VQNet::MessageManager::shareInstance();
    hub.setIsPlayerLoginServer(false);
    hub.setSendObserver(nullptr);
    hub.setReceiveObserver(nullptr);
    HttpConnect::GetInstance()->init();
    *SceneManager::shareInstance() = {};
    *UIManager::GetInstance() = {};
    GameResource::releaseShareInstance();
    GameArchive::shareInstance()->releaseData();
    IABManager::releaseInstance();
    IAPManager::releaseInstance();
    QuarloPayManager::releaseInstance();
    VideoPlayer::releaseInstance();
    BuildingManageUI::forgetUpgradeEnergy();
    GlobalUtils::m_characterRank = {};
    GlobalUtils::m_soldierIcon.clear();
    GlobalUtils::m_soldierName.clear();
    GlobalUtils::restartRandom();

    engine::FramePool::drain();
    TextReader::releaseShareInstance();
    GameData::releaseInstance();
    UserData::releaseData();
    engine::problems() = {};
}

/// Resets the game when it is made, before the game that it comes with, and again when it goes.
struct FreshGame {
    FreshGame() { resetGame(); }
    ~FreshGame() { resetGame(); }
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;
};
