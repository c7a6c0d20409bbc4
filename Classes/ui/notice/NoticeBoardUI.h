#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/record/NoticeRecords.h"
#include "ui/BaseUI.h"
#include "ui/reward/RewardCards.h"

class GameUI;
class ItemPopup;
class LackStarStoneUI;
namespace VQNet {
class GCOpenActivityNoticePannelData;
class GCReceiveActivityNoticeData;
}  // namespace VQNet

/// One row under a notice: a free reward, an offer, or one goal with its reward.
struct NoticeShowItem {
    enum Kind { kReward = 0, kOffer = 1, kGoal = 2, kGoalPrice = 3 };
    static constexpr float kHeight = 106;
    static constexpr int kSlots = 3;

    /// Notice types 1 to 4 have rows; null for any other.
    static const char* layoutOf(int noticeType);
    /// Loads the row of a notice type, 1 to 4.
    void initWithType(int type);
    void setOpenState(NoticeTimeState state) { timeState = state; }

    Layout row;
    int kind = kReward;
    int noticeType = 0;
    std::string uuid;
    int goalId = 0;
    int price = 0;
    NoticeTimeState timeState = NoticeTimeState::Over;

    using OpenCard = std::function<void(const ItemInfomation&)>;
    void setRewardContentInfo(const WelfareData& welfare, const OpenCard& open);
    void setBuyContentInfo(const BuyItemData& offer, const OpenCard& open);
    void setWitchCondition(const ConditionsData& goal, int conditionType, const OpenCard& open);
    void setObjectIntoItem(const ResourceData& reward, const OpenCard& open);
    /// One reward slot, 1 to 3; an item opens its card when tapped.
    void setItemContent(int slot, const GetItemData& line, const ItemInfomation* item, const std::string& name,
                        const OpenCard& open);
    void refleshContentInfo(int done);
};

/// The server's activity notices: a list on the left and, for the selected one, its time, its text and its rows.
class NoticeBoardUI : public BaseUI {
public:
    static constexpr engine::Size kContentSize{429, 275};
    static constexpr float kTextWidth = 400;

    static NoticeBoardUI* create() { return engine::make<NoticeBoardUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    void requestData();
    /// The lines that a content of that width and font needs, as the board counts them.
    static int countLines(const std::vector<float>& pieceWidths, float width);

private:
    void loadNoticeBoardUIPanel();
    void noticeTouchCallBack(int position) { showNotice(position); }
    void showNotice(int selected);
    void viewItemInformationCallback(const ItemInfomation& item);
    void showNoticeContent(const ActivityNoticeData& notice);
    void showMoreBelow();
    float contentHeight(const std::string& content);
    void bindRow(const NoticeShowItem& item, size_t index);
    void addRow(NoticeShowItem item, engine::Vec2 position);
    void getBottonCallback(size_t row);
    void buyButtonCallback(size_t row);
    void showLackStar(int missing);
    /// A goal row's way to the star-stone store.
    void purchaseBottonCallback();
    void openShopCallBack();
    void closeBtnClk();

    void requestHandleCallback(const VQNet::GCOpenActivityNoticePannelData& reply);
    void receiveHandleCallback(const VQNet::GCReceiveActivityNoticeData& reply);

    Layout layout_;
    engine::Weak<GameUI> host_;
    int selected_ = 0;
    std::vector<NoticeShowItem> rows_;
    /// The row whose claim or purchase awaits its answer; only it applies the answer.
    int pendingRow_ = -1;
    engine::Weak<LackStarStoneUI> shortage_;
    RewardCardSlots cards_;
};
