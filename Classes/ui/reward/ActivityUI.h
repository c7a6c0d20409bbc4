/*
 * Declares a reward screen built around one list of activity records, with tabs, a scroll list of
 * rows and claim pictures as its shared state. Requests and replies meet in the private handlers,
 * which take the server messages for an opened panel, a login reward and a level reward.
 */
#pragma once

#include <functional>
#include <vector>

#include "data/record/ProgressRecords.h"
#include "ui/BaseUI.h"
#include "ui/reward/RewardCards.h"

class ItemPopup;
namespace VQNet {
class GCOpenActivityPannelData;
class GCReceiveLevelRewardData;
class GCReceiveLoginRewardData;
}  // namespace VQNet

/// Reward activities of one kind, a row each, with the rewards and a claim picture.
class ActivityUI : public BaseUI {
public:
    static ActivityUI* create() { return engine::make<ActivityUI>(); }
    bool init() override;

    void initData();
    /// Shows the level-up tab's mark for a notice of level-up rewards.
    void setNotice(int type, int count);
    void setCloseButton(std::function<void()> close);
    // Taken by value and moved in, so a caller may pass a temporary or keep its own copy. This
    // only replaces the records; it builds no rows.
    void setActivityDataVector(std::vector<ActivityDetailData> records) { records_ = std::move(records); }
    // The reference points into this screen, so it must not be kept past the screen's life.
    const std::vector<ActivityDetailData>& getActivityDataVector() const { return records_; }
    /// The tabs are captioned and bound, but stay hidden.
    void setAllButton();
    void addLogionItem();

private:
    void addStrip(const Layout& strip, const ActivityDetailData& record, int row);
    void viewInformationCallback(int row, size_t item);
    void receiveCallback(int row);
    void applyClaim(const std::string& id, bool success);
    void showGetItemUI(const ActivityDetailData& record);
    void logionRewardCallback();
    void upgradeRewardCallback();
    void rankUpgradeCallback();
    void ladderMatchCallback();
    void switchTab(int tab, int activityType);
    void selectTab(int tab);
    void removeRows();
    void tabRewardHandleCallback(const VQNet::GCOpenActivityPannelData& reply, int tab);
    void logionRewardHandleCallback(const VQNet::GCOpenActivityPannelData& reply);
    void upgradeRewardHandleCallback(const VQNet::GCOpenActivityPannelData& reply);
    void receiveHandleCallback(const VQNet::GCReceiveLoginRewardData& reply);
    void receiveLevelHandleCallback(const VQNet::GCReceiveLevelRewardData& reply);

    Layout layout_;
    std::vector<ActivityDetailData> records_;
    std::vector<ImageHandle> claimPictures_;
    engine::Weak<engine::ScrollView> list_;
    bool mayClaim_ = true;
    bool mayAskTab_ = true;
    int tab_ = 1;
    int selected_ = 0;
    // An open card's remove callback refers to this member, so it must stay in place while a card
    // is open.
    RewardCardSlots cards_;
};
