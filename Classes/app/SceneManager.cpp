/*
 * Stores a state number; setting kMainSceneState, even twice running, makes the director run a new
 * main scene.
 */
#include "app/SceneManager.h"

#include "engine/scene/Director.h"
#include "main/MainScene.h"

SceneManager* SceneManager::shareInstance() {
    static SceneManager manager;
    return &manager;
}

void SceneManager::setState(int state) {
    state_ = state;
    if (state == kMainSceneState) engine::Director::instance().runScene(MainScene::create());
}
