#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "net/connect/HttpConnect.h"
#include "net/data/MessageId.h"

class EmailUI;
namespace VQNet {
class GCPlayerLoginData;
}

/// Logs in with the developer's test account and fires the building and worker requests at the server, each once, on a
/// building that does not exist. It shows nothing; the requests and the server's refusals are what it is for.
class NetTest : public engine::Layer {
public:
    /// The building that every request names.
    static constexpr const char* kBuildingId = "1000000";

    static engine::Scene* scene();
    static NetTest* create() { return engine::make<NetTest>(); }
    bool init() override;

    void openSocket();
    /// Sends the request of that id with fixed test values; another id sends nothing.
    void testCommand(MessageId id);
    /// Lines the requests up and sends them once the login has finished.
    void testStartTick();
    void tick(float dt);
    void testCreateBuilding() {}
    void stopSocket() {}

private:
    void sendLogin();

    std::vector<MessageId> commands_;
};

/// Logs the developer's test bot in and shows the mailbox. One instance lives for the rest of the run.
class SettingUITest : public engine::Scene {
public:
    /// Makes the scene on the first call.
    static SettingUITest* CreateScene();
    static SettingUITest* GetInstance() { return CreateScene(); }
    bool init() override;

    void playerLoginHandleCallback(const VQNet::GCPlayerLoginData& reply);

private:
    engine::Weak<EmailUI> mail_;
    /// A connection for the server list, held with the scene; this test never asks for the list.
    HttpConnect serverList_;
};
