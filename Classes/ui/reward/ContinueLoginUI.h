#pragma once

#include <map>

#include "data/record/ProgressRecords.h"
#include "ui/BaseUI.h"
#include "ui/reward/RewardCards.h"

class GameUI;
class ItemPopup;
namespace VQNet {
class GCOpenActivityPannelData;
class GCReceiveSigninRewardData;
}  // namespace VQNet

/// The sign-in days, one cell a day; the day that is open is claimed by a tap on its cell.
class ContinueLoginUI : public BaseUI {
public:
    static ContinueLoginUI* create() { return engine::make<ContinueLoginUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    GameUI* getGameUIDelegate() const { return host_; }
    int getCurId() const { return curId_; }
    void setCurId(int day) { curId_ = day; }

    /// Asks the server for the days.
    void initData();
    static std::string getQualityIconWithQuality(unsigned quality);

private:
    void loadContinueLoginUI();
    void loadRewardDataItem();
    void receiveReward(int day);
    void checkDetail(int day);
    void showGetItemUI(const ActivityDetailData& day);
    void markClaimed(int day);
    void closeBtnClk();

    void rewardHandleCallback(const VQNet::GCOpenActivityPannelData& reply);
    void receiveHandleCallback(const VQNet::GCReceiveSigninRewardData& reply);

    Layout layout_;
    engine::Weak<GameUI> host_;
    std::map<int, ActivityDetailData> days_;
    int curId_ = 0;
    /// The day of the last claim sent; a reply that names no known day applies to it.
    int claimedDay_ = 0;
    RewardCardSlots cards_;
};
