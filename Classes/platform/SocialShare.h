#pragma once

#include "engine/core/Object.h"
#include "platform/HostServices.h"

/// The bridge to the host's social-sharing service. Platforms go by that service's numbers, and results are only
/// logged.
class SocialShare : public engine::Object {
public:
    /// Registers the platforms that suit the language setting.
    void initSNS();
    /// Shows the share menu for a fixed message about the game.
    void shareContent();
    void authorize(int platform);
    void getUserInfo(int platform);

    static void authResultHandler(const SharingService::Result& result);
    static void shareResultHandler(const SharingService::Result& result);
    static void getUserResultHandler(const SharingService::Result& result);
};
