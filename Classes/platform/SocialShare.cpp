/*
 * Connects the game to the host's sharing service: it configures the platforms, opens the share
 * menu, and asks for authorization or user details. Each request passes one of the handlers below,
 * which the service calls with the result. The handlers only write to the log. The set of
 * platforms depends on the game's language at the time initSNS runs.
 */
#include "platform/SocialShare.h"

#include <vector>

#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace {

using Fields = SharingService::Fields;
using State = SharingService::State;

/// Platforms that share one configuration: the entries that take the application's key, and those that take its secret.
struct PlatformSetup {
    // Every platform in this list receives the same configuration.
    std::vector<int> platforms;
    std::vector<const char*> keyEntries;
    std::vector<const char*> secretEntries;
};

constexpr int kCommonPlatform = 18;
constexpr int kAnyArrowDirection = 15;

// Chinese gets the first list, and any other language the second. In the row for platform 10,
// "app_key" receives the application's key and "app_secret" its secret. A row with no entries
// still configures its platforms, with an empty configuration.
std::vector<PlatformSetup> platformSetups() {
    if (UserData::shareInstance()->getLanguageAllType() == kChinese) {
        return {{{22, 23, 1}, {"app_id"}, {}},
                {{6}, {"app_id", "app_key"}, {}},
                {{7}, {"app_key", "secret_key", "app_id"}, {}}};
    }
    return {{{10}, {"app_key"}, {"app_secret"}},
            {{11}, {"consumer_key"}, {"consumer_secret", "redirect_uri"}},
            {{15, 14}, {"client_id"}, {"client_secret", "redirect_uri"}},
            {{42, 43, 44}, {}, {}}};
}

// A missing key and a value of another type both give the default: an "error_code" held as a
// string reads as 0 when an int is asked for.
template <class T>
T fieldOf(const Fields& fields, const std::string& key) {
    const auto found = fields.find(key);
    const T* value = found == fields.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
}

}  // namespace

void SocialShare::initSNS() {
    SharingService& sharing = *hostServices().sharing;
    const SharingService::Settings settings = sharing.settings();
    for (const PlatformSetup& setup : platformSetups()) {
        // Made anew for each setup, so that the entries of one do not carry over to the next.
        Fields configuration;
        for (const char* entry : setup.keyEntries) configuration[entry] = settings.appKey;
        for (const char* entry : setup.secretEntries) configuration[entry] = settings.appSecret;
        for (int platform : setup.platforms) sharing.configurePlatform(platform, configuration);
    }
    // Configured for every language, and without any entries.
    sharing.configurePlatform(kCommonPlatform, {});
}

void SocialShare::shareContent() {
    SharingService& sharing = *hostServices().sharing;
    const std::string name = text("STR_GAME_NAME");
    // If the picture is not in the package, the path is empty and the menu opens all the same.
    const std::string image = engine::files::findPackaged("splash/shareImage.jpg").value_or("");
    engine::log("imgPath:%s", image);

    // Text and link are gathered before the menu opens. The name serves as title and description,
    // and the content adds the game's description on a second line.
    const Fields content{{"content", name + "\n" + text("STR_GAME_DESCRIBE")},
                         {"image", image},
                         {"title", name},
                         {"description", name},
                         {"url", sharing.settings().pageUrl},
                         {"type", "2"}};
    sharing.showShareMenu(content, engine::windowCentre(), kAnyArrowDirection, shareResultHandler);
}

void SocialShare::authorize(int platform) {
    hostServices().sharing->authorize(platform, authResultHandler);
}

void SocialShare::getUserInfo(int platform) {
    hostServices().sharing->requestUserInfo(platform, getUserResultHandler);
}

void SocialShare::authResultHandler(const SharingService::Result& result) {
    engine::log("authResultHandler platType:%d state:%d", result.platform, static_cast<int>(result.state));
    if (result.state == State::Success) engine::log("授权成功");
    if (result.state == State::Failure) engine::log("授权失败");
}

void SocialShare::shareResultHandler(const SharingService::Result& result) {
    engine::log("shareResultHandler platType:%d state:%d", result.platform, static_cast<int>(result.state));
    if (result.state == State::Success) engine::log("分享成功");
    // The error fields are read only for a failure. If the host left them out, the log shows code
    // 0 and an empty message.
    if (result.state != State::Failure) return;

    engine::log("分享失败");
    engine::log("分享失败: %d : %s", fieldOf<int>(result.error, "error_code"),
                fieldOf<std::string>(result.error, "error_msg"));
}

void SocialShare::getUserResultHandler(const SharingService::Result& result) {
    engine::log("getUserResultHandler state:%d", static_cast<int>(result.state));
    if (result.state != State::Success) return;

    for (const auto& [key, value] : result.details) {
        engine::log("key = %s", key);
        // A value holds one type at a time, so at most one of these three lines is logged. An
        // empty value leaves just its key in the log.
        if (const auto* text = std::get_if<std::string>(&value)) engine::log("value = %s", *text);
        if (const auto* whole = std::get_if<int>(&value)) engine::log("value = %d", *whole);
        if (const auto* real = std::get_if<double>(&value)) engine::log("value = %f", *real);
    }
}
