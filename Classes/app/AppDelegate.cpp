/*
 * Starts the game's one main scene and follows the app in and out of the background, where the
 * director, music and video stop and start together.
 */
#include "app/AppDelegate.h"

#include "engine/audio/Audio.h"
#include "main/MainScene.h"
#include "platform/IABManager.h"
#include "platform/VideoPlayer.h"
#include "util/GlobalUtils.h"

namespace {
constexpr double kFrameInterval = 1.0 / 60;
}

bool AppDelegate::didFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setFrameInterval(kFrameInterval);
    IABManager::init();

    // The scene is set going before the director runs it.
    MainScene* scene = MainScene::shareInstance();
    scene->startGame();
    director.runScene(scene);
    return true;
}

void AppDelegate::didEnterBackground() {
    engine::Director::instance().stop();
    engine::audio::pauseMusic();
    VideoPlayer::shareInstance()->pauseForegroundMovie();
}

void AppDelegate::willEnterForeground() {
    engine::Director::instance().start();
    // Music comes back only if the stored play state says so.
    if (GlobalUtils::getBackgroundMusicPlayState()) engine::audio::resumeMusic();
    VideoPlayer::shareInstance()->resumeBackgroundMovie();
}
