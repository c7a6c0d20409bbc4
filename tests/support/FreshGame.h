#pragma once

#include "controller/battle/FightController.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Director.h"
#include "main/MainScene.h"
#include "net/connect/socket/Socket.h"
#include "tutorial/TutorialController.h"

/// Puts the game's singletons back as a new process finds them, so that one game after another can run in a process.
/// The stores go last, since what is torn down before them may still read them; and nothing here makes one anew,
/// since a store made before the game's services are installed would miss them.
inline void resetGame() {
    engine::Director::instance().endScene();
    MainScene::releaseInstance();
    TutorialController::releaseInstance();
    FightController::releaseInstance();
    VQNet::Socket::purgeSocket();
    engine::FramePool::drain();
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
