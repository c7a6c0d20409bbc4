#pragma once

#include "engine/scene/Director.h"

/// The game as a host starts it. The host first names the folders and the window's size and installs its services.
class AppDelegate : public engine::Application {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
