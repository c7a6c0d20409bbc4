/*
 * Takes in server messages that can arrive whatever screen is open. init ties message ids either
 * straight to a GameData method or to a handler of this class. A typical handler stores the
 * message in GameData or UserData first and only then refreshes the interface, since a call such
 * as showAchieveTip carries no figures of its own. The HUD, the GameUI and the top effect layer
 * may be absent, so their pointers are fetched anew for each message and tested before use; the
 * stored data then still holds the news.
 */
#include "main/GlobalReplies.h"

#include "data/game/HumanData.h"
#include "data/game/MailData.h"
#include "data/game/NoticeData.h"
#include "data/game/UserData.h"
#include "engine/core/Clock.h"
#include "main/BaseTotals.h"
#include "main/MainScene.h"
#include "main/StoreReply.h"
#include "net/data/Achievement.pb.h"
#include "net/data/Activity.pb.h"
#include "net/data/Building.pb.h"
#include "net/data/Chat.pb.h"
#include "net/data/Commander.pb.h"
#include "net/data/DayTask.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Mail.pb.h"
#include "net/data/Match.pb.h"
#include "net/data/Notice.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Troops.pb.h"
#include "net/data/Worker.pb.h"
#include "tutorial/TutorialStep.h"
#include "ui/host/GameUI.h"
#include "ui/host/TopEffectLayer.h"
#include "ui/hud/GameMainUI.h"
#include "util/GlobalUtils.h"

namespace {

enum ActivityNoticeType { kActivityCount = 5, kLoginReward = 7 };
enum MailNoticeType { kSystemMail = 0, kPlayerMail = 1, kDefenceReport = 2, kBattleReport = 3 };

/// A maintenance further off than this gets no countdown yet.
constexpr int64_t kMaintenanceCountdownMs = 3'600'000;

int64_t nowSeconds() {
    return engine::nowMs() / 1000;
}

}  // namespace

// storeReply serves the messages that need nothing here beyond being stored by GameData. A message
// that also has to touch the interface, the sound or UserData gets a handler of its own through
// onReply.
bool GlobalReplies::init() {
    using Id = MessageId;
    onReply(Id::UpgradeBuildingReply, this, &GlobalReplies::upgradeHandleCallback);
    storeReply(Id::CancelUpgradeBuildingReply, this, &GameData::cancelOwnBuildingData);
    onReply(Id::FinishBuildingReply, this, &GlobalReplies::finishBuildingHandleCallback);
    storeReply(Id::ItemUpdate, this, &GameData::setUpdateItemInfoData);
    storeReply(Id::DestroyItem, this, &GameData::setDestoryItemInfoData);
    onReply(Id::CharacterProperties, this, &GlobalReplies::characterHandleCallback);
    onReply(Id::AccountBindReply, this, &GlobalReplies::bindAccountCallback);
    onReply(Id::SystemMessage, this, &GlobalReplies::systemMessageCallback);
    storeReply(Id::OpenCharacterPanel, this, &GameData::updateCharacterPanelData);
    onReply(Id::ActivityNotice, this, &GlobalReplies::updateActivityNoticeCallback);
    onReply(Id::FinishTask, this, &GlobalReplies::achieveFinishHandleCallback);
    onReply(Id::MailNotice, this, &GlobalReplies::newMailHandleCallback);
    onReply(Id::ChatMsgReply, this, &GlobalReplies::updateChatInfoHandleCallback);
    onReply(Id::NewGroupNotice, this, &GlobalReplies::newGroupNoticeCallback);
    onReply(Id::MatchOpponentNumNotice, this, &GlobalReplies::opponentNoticeCallback);
    onReply(Id::RefreshNotice, this, &GlobalReplies::dailyTaskNoticeCallback);
    onReply(Id::BusyWorkerInfo, this, &GlobalReplies::busyWorkerHandleCallback);
    onReply(Id::FreeWorkerInfo, this, &GlobalReplies::freeWorkerHandleCallback);
    storeReply(Id::OpenCommanderPannel, this, &GameData::setOpenCommanderData);
    onReply(Id::DelGasCrystallTime, this, &GlobalReplies::resourceLossNoticeCallback);
    onReply(Id::DelayStopAllGameServerNotice, this, &GlobalReplies::maintenanceNoticeCallback);
    onReply(Id::ViewHumanInfoReply, this, &GlobalReplies::viewInfoHandleCallback);
    onReply(Id::RollNotice, this, &GlobalReplies::rollNoticeCallback);
    onReply(Id::FinishBuildTroopsReply, this, &GlobalReplies::finishMakeSoldierHandleCallBack);
    return true;
}

// Taking the reminder as a member pointer lets one null test serve all callers. It fits only
// GameMainUI methods without parameters, so the data must be stored before the call.
void GlobalReplies::showOnHud(void (GameMainUI::*reminder)()) {
    if (GameMainUI* hud = scene_.getGameMainUI()) (hud->*reminder)();
}

// The order matters: the old level must be read before setHumanData replaces the properties, or
// both levels would be equal and no unlock would be celebrated. The resources are copied after it
// and before the bars are refreshed, so that the bars can show the new amounts.
void GlobalReplies::characterHandleCallback(const VQNet::GCCharacterPropertiesData& push) {
    const int oldLevel = playerLevel();
    GameData::shareInstance()->setHumanData(push);
    celebrateUnlocks(oldLevel, playerLevel());
    copyResourceProperties();
    if (GameUI* host = scene_.getGameUI()) {
        host->updateResourceBarsOnMainLayer();
        host->updateMainLoadingOnMainLayer();
    }
    UserData::shareInstance()->setIsUpdateResource(1);
}

// Only a rise by exactly one level counts. Going from 6 to 7 celebrates the ladder and from 9 to
// 10 the daily tasks, but a jump from 5 to 10 celebrates neither, and an unchanged level does
// nothing. The effect plays even without a HUD; just the button needs one.
void GlobalReplies::celebrateUnlocks(int oldLevel, int newLevel) {
    if (newLevel != oldLevel + 1) return;

    const GameMainUI* hud = scene_.getGameMainUI();
    if (newLevel == kDailyTaskLevel) {
        GlobalUtils::AddUnlockDailyTaskEffect();
        if (hud) Layout(hud->getDailyTaskButton()).setActive(true);
    } else if (newLevel == kLadderLevel) {
        GlobalUtils::AddUnlockLadderEffect();
        if (hud) Layout(hud->getLadderButton()).setActive(true);
    }
}

void GlobalReplies::bindAccountCallback(const VQNet::GCAccountBindData& reply) {
    // Storing an incomplete account would wipe the guest's only credentials.
    if (reply.passport().empty() || reply.password().empty()) return;

    UserData* user = UserData::shareInstance();
    user->setUserName(reply.passport());
    user->setUserPwd(reply.password());
    // writeAccount takes no arguments, so the name and password must already be in the store when
    // it is called.
    user->writeAccount();
    showTip("STR_ACCOUNT_BIND_OK");
}

// The wait indicator is stopped first, whether or not there is a GameUI to show the answer. The
// data is stored before addLadderInfo, which is given none.
void GlobalReplies::viewInfoHandleCallback(const VQNet::GCViewHumanInfoData& reply) {
    scene_.stopLoginLoading();
    GameData::shareInstance()->getHumanData()->setViewHumanInfoData(reply);
    if (GameUI* host = scene_.getGameUI()) host->addLadderInfo();
}

void GlobalReplies::systemMessageCallback(const VQNet::GCSystemMessageData& push) {
    scene_.AddTipString(push.content());
    // This is how the server refuses a name, so the player may try another.
    if (isTutorialAt(TutorialStep::ChooseName)) UserData::shareInstance()->setGuideLock(false);
}

// The number of activities changes only with a kActivityCount message; other types leave it as it
// was. After a count of 3, a kLoginReward message with 0 clears the reward flag but keeps the
// notice on, because latestActivityNumber_ is still 3.
void GlobalReplies::updateActivityNoticeCallback(const VQNet::GCActivityNoticeData& push) {
    if (push.acttype() == kActivityCount) latestActivityNumber_ = push.actnum();

    const bool on = latestActivityNumber_ != 0;
    if (GameUI* host = scene_.getGameUI()) host->updateActivityIconOnMainLayer(on, push.acttype(), push.actnum());
    UserData::shareInstance()->setIsActivityNotice(on);
    if (push.acttype() == kLoginReward) UserData::shareInstance()->setIsHaveLoginReward(push.actnum() > 0);
}

void GlobalReplies::achieveFinishHandleCallback(const VQNet::GCFinishTaskData& push) {
    GameData::shareInstance()->setAchieveFinishNum(push.rewardnum());
    showOnHud(&GameMainUI::showAchieveTip);
}

// The two general mail flags are set for every type, even one the switch doesn't know. The switch
// then picks the mailbox tab to mark: system and player mail share the inbox, and a defence report
// also raises the attack flag in GameData.
void GlobalReplies::newMailHandleCallback(const VQNet::GCMailNoticeData& push) {
    GameData* game = GameData::shareInstance();
    game->setIsShowMailTip(true);
    game->setIsShowMailArmatureTip(true);
    switch (push.mailtype()) {
        case kSystemMail:
        case kPlayerMail: game->getMailData()->setIsShowInboxTip(true); break;
        case kDefenceReport:
            game->getMailData()->setIsShowAttackTip(true);
            game->setIsShowAttackTip(true);
            break;
        case kBattleReport: game->getMailData()->setIsShowFrontTip(true); break;
        default: break;
    }

    showOnHud(&GameMainUI::showNewMailTip);
    // The flag is read from the store, not from this message's type. One raised by an earlier
    // defence report therefore shows the reminder again with later mail, as long as nothing has
    // cleared it.
    if (game->getIsShowAttackTip()) showOnHud(&GameMainUI::showAttackedTip);
    GlobalUtils::playEffect(Sound::GetMail);
}

void GlobalReplies::updateChatInfoHandleCallback(const VQNet::GCChatMsgData& line) {
    GameData::shareInstance()->addChatMessageToChatData(line);
    if (GameUI* host = scene_.getGameUI()) host->updateChatOnMainLayer();
}

void GlobalReplies::newGroupNoticeCallback(const VQNet::GCNewGroupNoticeData& push) {
    // Only a promotion is recorded; with isup false, the stored group id stays as it was too.
    if (!push.isup()) return;
    GameData::shareInstance()->setIsLadderPromote(true);
    GameData::shareInstance()->setLadderGroupID(push.group());
}

void GlobalReplies::opponentNoticeCallback(const VQNet::GCMatchOpponentNumNoticeData& push) {
    GameData::shareInstance()->setHasMatchAttackTime(push.havenum());
    showOnHud(&GameMainUI::showLadderTip);
}

void GlobalReplies::dailyTaskNoticeCallback(const VQNet::GCRefreshNoticeData& push) {
    GameData::shareInstance()->setIsShowDailyTaskTip(push.isopen());
    showOnHud(&GameMainUI::showDailyTaskTip);
}

// The time left holds for the moment the message came, so the local clock in seconds is stored
// beside it and the time passed since can be worked out. Both are set before the display is
// refreshed.
void GlobalReplies::resourceLossNoticeCallback(const VQNet::GCDelGasCrystallTimeData& push) {
    UserData::shareInstance()->setResourceLeftTime(push.delgascrystalltimeleft());
    UserData::shareInstance()->setDifferentTime(nowSeconds());
    if (GameUI* host = scene_.getGameUI()) host->updateLeftTimeOnMainLayer();
}

void GlobalReplies::maintenanceNoticeCallback(const VQNet::GCDelayStopAllGameServerNoticeData& push) {
    UserData::shareInstance()->setNowStopTime(nowSeconds());
    engine::log("delGasData->delaytime()%d", push.delaytime());
    UserData::shareInstance()->setMaintainLeftTime(push.delaytime());

    GameUI* host = scene_.getGameUI();
    // The delay is stored in any case, and only the countdown is held back. A delay of exactly
    // 3,600,000 ms, one hour, still shows it; 3,600,001 does not.
    if (host && push.delaytime() <= kMaintenanceCountdownMs) host->updateDeleyTimeOnMainLayer(push.delaytime(), true);
}

// The notice must be stored first, since the id given to the layer is then asked of GameData and
// not taken from the message.
void GlobalReplies::rollNoticeCallback(const VQNet::GCRollNoticeData& push) {
    GameData* game = GameData::shareInstance();
    game->getNoticeData()->setRollNoticeData(push);
    if (TopEffectLayer* layer = scene_.getTopEffectLayer()) layer->showScrollText(game->getScrollNoticeId());
}
