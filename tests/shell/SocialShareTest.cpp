/*
 * Drives the sharing bridge against a service that records its calls, and checks the platform
 * setup, the share menu and the logging of answers. The bridge passes a handler with each request;
 * the recording service stores it, and the test later calls it with a result of its choice. What
 * the bridge does with that result is visible in the log lines alone.
 */
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/scene/Director.h"
#include "platform/HostServices.h"
#include "platform/SocialShare.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"

namespace {

using Fields = SharingService::Fields;
using testing::ElementsAre;
using testing::Pair;

// The recording service hands these out as its settings, and the tests look for them in what the
// bridge passes on.
constexpr const char* kKey = "123456789012345";
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
constexpr const char* kPage = "https://social.example/stellowarde";

/// A sharing service that records what the game asks of it.
struct RecordingSharing : SharingService {
    Settings settings() override { return {kKey, kSecret, kPage}; }
    void configurePlatform(int platform, const Fields& configuration) override {
        configured.emplace_back(platform, configuration);
    }
    // Keeps the handler instead of calling it, so a test decides when the menu answers and with
    // what.
    void showShareMenu(const Fields& content, engine::Vec2 anchor, int arrowDirection, Handler done) override {
        shared = content;
        menuAnchor = anchor;
        arrow = arrowDirection;
        shareDone = std::move(done);
    }
    // Authorisation and profile requests share one list, so their order and number can be checked
    // together.
    void authorize(int platform, Handler done) override { requests.emplace_back(platform, std::move(done)); }
    void requestUserInfo(int platform, Handler done) override { requests.emplace_back(platform, std::move(done)); }

    std::vector<std::pair<int, Fields>> configured;
    Fields shared;
    engine::Vec2 menuAnchor;
    int arrow = 0;
    Handler shareDone;
    std::vector<std::pair<int, Handler>> requests;
};

class SocialShareTest : public GameTest {
protected:
    // Installs the recording service and keeps the previous one for the destructor. The bridge is
    // made in the body, when the new service is already in place.
    SocialShareTest() : kept_(std::exchange(hostServices().sharing, std::make_unique<RecordingSharing>())) {
        bridge_ = engine::make<SocialShare>();
    }
    // Putting the old service back destroys the recording one together with its stored handlers.
    // The bridge is a member and goes only after this body, so it outlives those handlers.
    ~SocialShareTest() override { hostServices().sharing = std::move(kept_); }

    // The cast holds only while the service installed by the constructor is in place.
    static RecordingSharing& sharing() { return static_cast<RecordingSharing&>(*hostServices().sharing); }
    static Fields fields(std::initializer_list<std::pair<const char*, const char*>> entries) {
        Fields made;
        // Turns the literals into std::string, the kind of value that the bridge's text entries
        // are compared as.
        for (const auto& [key, value] : entries) made[key] = std::string(value);
        return made;
    }

    std::unique_ptr<SharingService> kept_;
    engine::Ref<SocialShare> bridge_;
};

// Each platform gets the entries that its service names, with the application's key or secret; the common platform
// comes last, bare.
TEST_F(SocialShareTest, ThePlatformsOfTheLanguageAreConfiguredWithTheKeyAndTheSecret) {
    const Fields appIds = fields({{"app_id", kKey}});
    const Fields oauth = fields({{"client_id", kKey}, {"client_secret", kSecret}, {"redirect_uri", kSecret}});
    // Each case is a language and the full list of platforms expected for it. The lists are
    // compared as vectors, so a changed order fails as well as a changed entry.
    const std::pair<int, std::vector<std::pair<int, Fields>>> cases[] = {
        {1,
         {{10, fields({{"app_key", kKey}, {"app_secret", kSecret}})},
          {11, fields({{"consumer_key", kKey}, {"consumer_secret", kSecret}, {"redirect_uri", kSecret}})},
          {15, oauth},
          {14, oauth},
          {42, {}},
          {43, {}},
          {44, {}},
          {18, {}}}},
        {0,
         {{22, appIds},
          {23, appIds},
          {1, appIds},
          {6, fields({{"app_id", kKey}, {"app_key", kKey}})},
          {7, fields({{"app_key", kKey}, {"secret_key", kKey}, {"app_id", kKey}})},
          {18, {}}}},
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(language);
        // The language decides which platforms are set up, so it must be set before initSNS.
        UserData::shareInstance()->setLanguageAllType(language);
        // Without this, the second language's list would begin with the platforms of the first.
        sharing().configured.clear();
        bridge_->initSNS();
        EXPECT_EQ(sharing().configured, expected);
    }
}

// The share menu opens over the window's middle with the game's fixed message, picture and page.
TEST_F(SocialShareTest, TheShareMenuOffersTheGamesMessage) {
    // Created before the call so that it sees the lines the bridge logs.
    LoggedLines logged;
    bridge_->shareContent();
    const std::string name = text("STR_GAME_NAME");
    // A name equal to its own key would mean that the text was not found, and the comparisons
    // below would prove little.
    ASSERT_NE(name, "STR_GAME_NAME");
    // The folder in front depends on where the game runs, so only the end of the path is checked
    // and the whole is reused below.
    const std::string image = std::get<std::string>(sharing().shared["image"]);
    EXPECT_TRUE(image.ends_with("splash/shareImage.jpg")) << image;
    EXPECT_EQ(sharing().shared, (Fields{{"content", name + "\n" + text("STR_GAME_DESCRIBE")},
                                        {"image", image},
                                        {"title", name},
                                        {"description", name},
                                        {"url", std::string(kPage)},
                                        {"type", std::string("2")}}));
    EXPECT_EQ(sharing().menuAnchor, engine::windowCentre());
    EXPECT_EQ(sharing().arrow, 15);
    EXPECT_EQ(logged.count("imgPath:" + image), 1u);

    // The menu's answer is only logged, a failure with the service's code and words.
    ASSERT_TRUE(sharing().shareDone);
    SharingService::Result failed{.state = SharingService::State::Failure, .platform = 22};
    failed.error = {{"error_code", 20019}, {"error_msg", std::string("token expired")}};
    sharing().shareDone(failed);
    // Failure is logged as state 2, while the success cases below log state 1.
    EXPECT_EQ(logged.count("shareResultHandler platType:22 state:2"), 1u);
    // The code is a number and the message a string; both must appear in the one line.
    EXPECT_EQ(logged.count("分享失败: 20019 : token expired"), 1u);
}

// Authorisation and the profile go to the platform asked for, and their answers are logged, each kind of value as it
// is.
TEST_F(SocialShareTest, AuthorisationAndProfileAnswersAreLogged) {
    LoggedLines logged;
    bridge_->authorize(10);
    bridge_->getUserInfo(15);
    ASSERT_EQ(sharing().requests.size(), 2u);
    EXPECT_EQ(sharing().requests[0].first, 10);
    EXPECT_EQ(sharing().requests[1].first, 15);

    // The same stored handler is called twice, once for each outcome, so one request covers both
    // log lines.
    sharing().requests[0].second({.state = SharingService::State::Success, .platform = 10});
    sharing().requests[0].second({.state = SharingService::State::Failure, .platform = 10});
    EXPECT_EQ(logged.count("authResultHandler platType:10 state:1"), 1u);
    EXPECT_EQ(logged.count("授权成功"), 1u);
    EXPECT_EQ(logged.count("授权失败"), 1u);

    SharingService::Result profile{.state = SharingService::State::Success, .platform = 15};
    // One entry for each kind of value: text, whole number, fraction and an empty one.
    profile.details = {{"nickname", std::string("Vega")}, {"level", 12}, {"rating", 4.5}, {"avatar", {}}};
    sharing().requests[1].second(profile);
    EXPECT_EQ(logged.count("getUserResultHandler state:1"), 1u);
    // The fraction is logged with six decimals, so 4.5 reads 4.500000.
    for (const char* line : {"key = nickname", "value = Vega", "key = level", "value = 12", "key = rating",
                             "value = 4.500000", "key = avatar"}) {
        EXPECT_EQ(logged.count(line), 1u) << line;
    }
    // Four entries but three values: "avatar" is empty and logs its key without a value line.
    EXPECT_EQ(logged.count("value = "), 3u) << "a value of another kind logs its key alone";
}

}  // namespace
