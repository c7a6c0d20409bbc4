#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "main/SceneState.h"

namespace engine {
class Armature;
}

/// The shutter between game states: it closes, waits and opens, and swallows every touch meanwhile.
class LoadingWidget : public engine::Layer {
public:
    enum class Stage { Idle = 0, Closing = 1, Waiting = 2, Opening = 3 };

    static LoadingWidget* create() { return engine::make<LoadingWidget>(); }
    bool init() override;

    /// Starts closing, from whatever stage.
    void startSyncLoadingStageOne(TransitionKind kind);
    void startSyncLoadingStageTwo();
    /// Opens, and then stops by itself.
    void startSyncLoadingStageThree();
    /// Ends everything at once.
    void stopLoading();
    /// Announces art that is about to load. The shutter does not wait for art, so this changes nothing.
    void startAsyncLoading(int /*count*/) {}

    void setSendCallback(std::function<void()> callback) { send_ = std::move(callback); }
    void setEventValue(int value) { eventValue_ = value; }
    Stage getStage() const { return stage_; }

    bool handleTouchBegan(const engine::Touch& touch) override;

private:
    void enter(Stage stage);
    void finishClosing();

    engine::Armature* shutter_ = nullptr;
    TransitionKind kind_ = TransitionKind::None;
    Stage stage_ = Stage::Idle;
    bool swallowing_ = false;
    int eventValue_ = 0;
    std::function<void()> send_;
};

/// The spinner that swallows every touch while a request is in flight.
class LoadingLogin : public engine::Layer {
public:
    static LoadingLogin* create() { return engine::make<LoadingLogin>(); }
    bool init() override;

    void startLoading();
    void stopLoading();
    bool isLoading() const { return isListeningForTouches(); }

    bool handleTouchBegan(const engine::Touch& touch) override;

private:
    engine::Armature* spinner_ = nullptr;
};
