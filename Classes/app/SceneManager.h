#pragma once

/// Starts over with a fresh main scene when asked for that state. The game itself keeps one scene for the whole run.
class SceneManager {
public:
    static constexpr int kMainSceneState = 3;

    static SceneManager* shareInstance();
    int getState() const { return state_; }
    void setState(int state);

private:
    int state_ = 0;
};
