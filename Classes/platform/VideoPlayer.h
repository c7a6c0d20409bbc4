#pragma once

#include <functional>
#include <string>

/// Plays full-screen videos on the platforms that have a player. This one has none: nothing plays, and `onEnd` is never
/// called.
class VideoPlayer {
public:
    static VideoPlayer* shareInstance() {
        static VideoPlayer player;
        return &player;
    }
    static void releaseInstance() { *shareInstance() = {}; }

    void playVideo(const std::string& /*path*/, std::function<void()> /*onEnd*/) {}
    void pauseForegroundMovie() {}
    void resumeBackgroundMovie() {}

    int getPlayerDeviceOrientation() const { return orientation_; }
    void setPlayerDeviceOrientation(int orientation) { orientation_ = orientation; }

private:
    int orientation_ = 0;
};
