#pragma once

#include <cstdint>
#include <vector>

#include "data/record/ProgressRecords.h"
#include "ui/BaseUI.h"

class AchieveRewardItemUI;
class GameUI;
class TipDialogUI;
namespace VQNet {
class GCOpenAchievementPannelData;
class GCOpenAchievementRewardData;
class GCReceiveAchivementData;
}  // namespace VQNet

/// One row of the achievements: icon, texts, progress, the reward strip and the state picture.
class AchieveItemUI {
public:
    static Layout create();
    static void LoadAchieveItemPanel(const Layout& row);
    static void loadData(const Layout& row, const AchievementInfoMessage& achievement, bool ownList);
};

/// Lists a player's achievements. On the player's own list a finished one is claimed by a tap on its row, and an
/// unfinished one leads to where it is progressed.
class AchieveUI : public BaseUI {
public:
    static AchieveUI* create() { return engine::make<AchieveUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    /// 0 asks for the player's own list.
    void InitData(int64_t humanUUID);

    /// The claimable ones come first, the last of them in store order first.
    static std::vector<AchievementInfoMessage> putFrontIfComplete(const std::vector<AchievementInfoMessage>& store,
                                                                  bool ownList);
    /// 0 the bag is full, 1 a store would overflow, 2 the reward fits.
    static int canGetcurrentReward(const AchievementInfoMessage& achievement);
    static std::vector<GetItemData> rewardLines(const AchievementInfoMessage& achievement);

private:
    void LoadLegionAchievePanel();
    void SetInfo();
    void highlightTutorialRow(const ButtonHandle& button);
    void GetRewardBtnClk(engine::Widget* sender, engine::TouchEvent event);
    void guideCallBack(int id);
    void sureGetReward();
    void sendGetRewardData();
    void showGetItemUI(const AchievementInfoMessage& achievement);
    void OpenRewardBtnClk(engine::TouchEvent event);
    void GetRewardItemBtnClk();
    void GetRewardItemCloseBtnClk();
    /// The stage button and the close button, which the reward-stage popup holds still.
    void SetSubNodeTouchEnable(bool on);
    void CloseBtnClk();

    void openAchievementDataHanle(const VQNet::GCOpenAchievementPannelData& reply);
    void receiveAchievementDataHanle(const VQNet::GCReceiveAchivementData& reply);
    void openRewardAchievementDataHanle(const VQNet::GCOpenAchievementRewardData& reply);

    Layout layout_;
    engine::Weak<GameUI> host_;
    bool ownList_ = true;
    int claimingId_ = 0;
    bool mayClaim_ = true;
    std::vector<AchievementInfoMessage> rows_;
    engine::Weak<AchieveRewardItemUI> rewardStages_;
    /// The reward stage that the popup claims; nothing sets it yet.
    int stageId_ = 0;
    /// The first row's button, while the tutorial points at that row.
    ButtonHandle tutorialButton_;
};
