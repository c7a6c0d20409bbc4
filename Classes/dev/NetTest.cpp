/*
 * Drives the server connection by hand from two test scenes. NetTest opens the socket, sends a
 * login, and after a delay starts a timer that waits for the login flag; it then sends its list of
 * requests in a single tick and stops the timer. SettingUITest logs a bot in, copies the name from
 * the reply into the user data and shows the mailbox. Both take their accounts from
 * DeveloperSettings and log a hint when none is set.
 */
#include "dev/NetTest.h"

#include "data/game/UserData.h"
#include "dev/DeveloperSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "net/connect/socket/SocketService.h"
#include "net/data/Building.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Worker.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/mail/EmailUI.h"

namespace act = engine::act;

namespace {

constexpr float kDelayBeforeBuilding = 2.0f;
constexpr float kDelayBeforeTick = 1.0f;
constexpr float kTickSeconds = 1.0f;
constexpr int kTestX = 10;
constexpr int kTestY = 20;
constexpr int kTestStoreId = 41000;
constexpr const char* kSettingsDevice = "Emulator";

/// Sends a building request that names only the test building.
template <class Request>
void sendForTestBuilding(MessageId id) {
    Request request;
    request.set_buildinguuid(NetTest::kBuildingId);
    send(id, request);
}

}  // namespace

engine::Scene* NetTest::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool NetTest::init() {
    openSocket();
    return true;
}

// The connection is made before the login is sent over it. The timed steps then run one after
// another: testCreateBuilding after 2 seconds, and testStartTick 1 second later, so 3 seconds from
// the start.
void NetTest::openSocket() {
    VQNet::SocketService::creatConect();
    testCommand(MessageId::PlayerLogin);
    runAction(act::sequence({act::delay(kDelayBeforeBuilding), act::call([this] { testCreateBuilding(); }),
                             act::delay(kDelayBeforeTick), act::call([this] { testStartTick(); })}));
}

// Appends to commands_ without clearing it, so a second call would line up the same requests
// twice.
void NetTest::testStartTick() {
    commands_.insert(commands_.end(),
                     {MessageId::OpenWorkerPanel, MessageId::BuyWorker, MessageId::OpenBuildingInfoPanel,
                      MessageId::OpenUpgradeBuildingPanel, MessageId::UpgradeBuilding, MessageId::CancelUpgradeBuilding,
                      MessageId::OpenSpeedUpUpgradeBuildingPanel, MessageId::HireWorker, MessageId::FinishBuilding,
                      MessageId::MoveBuilding, MessageId::ChangeBuildingEnergyState, MessageId::BuildBuilding});
    schedule(&NetTest::tick, kTickSeconds);
}

void NetTest::tick(float /*dt*/) {
    // The timer keeps running until the login flag is set, so a slow login delays the requests
    // instead of losing them.
    if (!VQNet::MessageManager::shareInstance()->getIsPlayerLoginServer()) return;
    // Of the twelve ids listed, eleven go out, in list order and without waiting for replies in
    // between. The login is skipped too, because openSocket has already sent it.
    for (const MessageId id : commands_) {
        // Building one costs the account, so the list names it and leaves it out.
        if (id != MessageId::BuildBuilding && id != MessageId::PlayerLogin) testCommand(id);
    }
    // Without this the whole list would be sent again every second.
    unschedule(&NetTest::tick);
}

// With no account nothing is sent, and tick goes on polling for a login flag that this scene did
// not ask for.
void NetTest::sendLogin() {
    const auto account = DeveloperSettings::testAccount();
    if (!account) {
        engine::log("NetTest: set STELLOWARDE_TEST_USER and STELLOWARDE_TEST_PASSWORD to log in");
        return;
    }
    VQNet::CGPlayerLoginData request;
    request.set_username(account->userName);
    request.set_password(account->password);
    send(MessageId::PlayerLogin, request);
}

// The ids fall into three groups: requests that carry only the test building, requests that need
// further fields and are filled in here, and requests sent empty. The sending functions return
// nothing, so `return` just ends the case.
void NetTest::testCommand(MessageId id) {
    switch (id) {
        case MessageId::PlayerLogin: return sendLogin();
        case MessageId::OpenBuildingInfoPanel: return sendForTestBuilding<VQNet::CGOpenBuildingInfoPanelData>(id);
        case MessageId::OpenUpgradeBuildingPanel: return sendForTestBuilding<VQNet::CGOpenUpgradeBuildingPanelData>(id);
        case MessageId::UpgradeBuilding: return sendForTestBuilding<VQNet::CGUpgradeBuildingData>(id);
        case MessageId::CancelUpgradeBuilding: return sendForTestBuilding<VQNet::CGCancelUpgradeBuildingData>(id);
        case MessageId::OpenSpeedUpUpgradeBuildingPanel:
            return sendForTestBuilding<VQNet::CGOpenSpeedUpUpgradeBuildingPanelData>(id);
        case MessageId::FinishBuilding: return sendForTestBuilding<VQNet::CGFinishBuildingData>(id);
        case MessageId::HireWorker: {
            VQNet::CGHireWorkerData request;
            request.set_buildinguuid(kBuildingId);
            // Both fields are lists, and each add appends one entry: worker "1" to hire and worker
            // "2" to dismiss.
            request.add_hireworkeruuid("1");
            request.add_fireworkeruuid("2");
            return send(id, request);
        }
        case MessageId::MoveBuilding: {
            VQNet::CGMoveBuildingData request;
            request.set_buildinguuid(kBuildingId);
            request.set_x(kTestX);
            request.set_y(kTestY);
            return send(id, request);
        }
        case MessageId::ChangeBuildingEnergyState: {
            VQNet::CGChangeBuildingEnergyStateData request;
            request.set_buildinguuid(kBuildingId);
            request.set_open(true);
            return send(id, request);
        }
        case MessageId::BuildBuilding: {
            VQNet::CGBuildBuildingData request;
            request.set_storeid(kTestStoreId);
            request.set_x(kTestX);
            request.set_y(kTestY);
            return send(id, request);
        }
        case MessageId::OpenWorkerPanel: return send(id, VQNet::CGOpenWorkerPanelData());
        case MessageId::BuyWorker: return send(id, VQNet::CGBuyWorkerData());
        default: return;
    }
}

SettingUITest* SettingUITest::CreateScene() {
    // The static reference keeps the scene alive after it is left, so later calls return the same
    // scene with its mailbox.
    static const engine::Ref<SettingUITest> instance = engine::make<SettingUITest>();
    return instance.get();
}

bool SettingUITest::init() {
    VQNet::SocketService::creatConect();
    // A missing bot only skips the login; the reply handler and the mailbox are set up either way.
    if (const auto bot = DeveloperSettings::testBot()) {
        VQNet::CGPlayerLoginData request;
        request.set_username(bot->userName);
        request.set_password(bot->password);
        request.set_deviceid(kSettingsDevice);
        send(MessageId::PlayerLogin, request);
    } else {
        engine::log("SettingUITest: set STELLOWARDE_TEST_BOT to log in");
    }
    onReply(MessageId::PlayerLoginReply, this, &SettingUITest::playerLoginHandleCallback);

    if (!mail_) {
        mail_ = EmailUI::create();
        // Failing here makes init fail, as the scene has nothing else to show.
        if (!mail_) return false;
        // mail_ is only a weak reference, so being a child of the scene is what keeps the mailbox.
        addChild(mail_);
        mail_->initLayer();
    }
    return true;
}

void SettingUITest::playerLoginHandleCallback(const VQNet::GCPlayerLoginData& reply) {
    UserData::shareInstance()->setUserName(reply.username());
}
