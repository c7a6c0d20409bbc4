#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "net/data/MessageTraits.h"

class GameMainUI;
class MainScene;

/// The server's messages that matter whichever screen is open. The main scene keeps these handlers for the whole run,
/// and they run before those of any screen or game layer.
class GlobalReplies : public engine::Object {
public:
    explicit GlobalReplies(MainScene& scene) : scene_(scene) {}
    bool init() override;

private:
    // The base.
    void upgradeHandleCallback(const VQNet::GCUpgradeBuildingData& reply);
    void finishBuildingHandleCallback(const VQNet::GCFinishBuildingData& push);
    void busyWorkerHandleCallback(const VQNet::GCBusyWorkerInfoData& push);
    void freeWorkerHandleCallback(const VQNet::GCFreeWorkerInfoData& push);
    void finishMakeSoldierHandleCallBack(const VQNet::GCFinishBuildTroopsData& push);
    void leaveTrainingSteps();

    // The player.
    void characterHandleCallback(const VQNet::GCCharacterPropertiesData& push);
    void celebrateUnlocks(int oldLevel, int newLevel);
    void bindAccountCallback(const VQNet::GCAccountBindData& reply);
    void viewInfoHandleCallback(const VQNet::GCViewHumanInfoData& reply);

    // Notices.
    void systemMessageCallback(const VQNet::GCSystemMessageData& push);
    void updateActivityNoticeCallback(const VQNet::GCActivityNoticeData& push);
    void achieveFinishHandleCallback(const VQNet::GCFinishTaskData& push);
    void newMailHandleCallback(const VQNet::GCMailNoticeData& push);
    void updateChatInfoHandleCallback(const VQNet::GCChatMsgData& line);
    void newGroupNoticeCallback(const VQNet::GCNewGroupNoticeData& push);
    void opponentNoticeCallback(const VQNet::GCMatchOpponentNumNoticeData& push);
    void dailyTaskNoticeCallback(const VQNet::GCRefreshNoticeData& push);
    void resourceLossNoticeCallback(const VQNet::GCDelGasCrystallTimeData& push);
    void maintenanceNoticeCallback(const VQNet::GCDelayStopAllGameServerNoticeData& push);
    void rollNoticeCallback(const VQNet::GCRollNoticeData& push);

    /// Does nothing while there is no HUD.
    void showOnHud(void (GameMainUI::*reminder)());

    MainScene& scene_;
    int latestActivityNumber_ = 0;
};
