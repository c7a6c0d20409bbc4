#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/record/LegionRecords.h"
#include "ui/BaseUI.h"

class EmailSendUI;
class LackStarStoneUI;
class UpgradeResultUI;
class LegionApplicationUI;
class LegionCreateUI;
class LegionMakeBadgeUI;
class LegionMemberMenuUI;
class LegionMemberUI;
class LegionMyLegionUI;
class LegionResContributeUI;
class LegionSearchUI;
class LegionRewardUI;
class LegionManagerUI;
class LegionTaskUI;
class LegionTechnologyUI;
class LegionUpgradeUI;
class TechnologyUpgradeUI;
struct GetItemData;
struct ItemInfomation;
namespace VQNet {
class GCApplyLegionData;
class GCLegionReceiveGiftData;
class GCExitLegionData;
class GCShowLegionsData;
}  // namespace VQNet

/// The legion hub: three tabs over a body that shows one legion view. It owns every other legion screen, at most one
/// of each, and the state that they share. Whoever opens it says how it closes.
class LegionEnterUI : public BaseUI {
public:
    /// What the body shows.
    enum class View { List = 0, MyLegion = 1, Members = 2, Create = 3, Search = 4 };
    static constexpr int kPageSize = 10;

    /// `embedded` for a hub inside the chat window, which is scaled already.
    explicit LegionEnterUI(bool embedded) : embedded_(embedded) {}
    static LegionEnterUI* create(bool embedded = false) { return engine::make<LegionEnterUI>(embedded); }
    bool init() override;

    /// Every close control, and leaving or dissolving the legion, ends in this.
    void setCloseHandler(std::function<void()> handler);
    /// Gives the two close buttons alone a handler of their own; the hub's own close action keeps the close handler.
    void bindCloseButtons(std::function<void()> handler);
    void CloseBtnClk();

    /// The first tab: the own legion when in one, else the list.
    void MyOrListBtnClk();
    void CreateBtnClk();
    void BackBtnClk();
    bool getIsHasLegion() const { return hasLegion_; }
    void setIsHasLegion(bool value) { hasLegion_ = value; }
    void initBtnTitle();

    /// 0 for the hub of the legion building's menu, which scales itself; 1 for one inside the chat window or a card.
    int getObjectTag() const { return embedded_ ? 1 : 0; }

    // The list.
    int getCurPageNum() const { return nextPage_; }
    void setCurPageNum(int page) { nextPage_ = page; }
    int getCurCellNum() const { return static_cast<int>(legions_.size()); }
    int getLegionTotalNum() const { return total_; }
    void setLegionTotalNum(int total) { total_ = total; }
    /// The pages that the total fills; worked out and not otherwise used.
    int getPageNum() const { return (total_ + kPageSize - 1) / kPageSize; }
    bool getIsLoadingPage() const { return loadingPage_; }
    int getOpenIdx() const { return openIndex_; }
    void setOpenIdx(int row) { openIndex_ = row; }
    bool getIsOpenStatus() const { return openIndex_ != -1; }
    /// Whether the last join request was an application.
    bool getIsNeedApply() const { return needApply_; }
    void setIsNeedApply(bool apply) { needApply_ = apply; }
    void InitData();
    void fillTableView();
    int64_t getQuitLegionTime() const { return quitTime_; }
    void setQuitLegionTime(int64_t milliseconds) { quitTime_ = milliseconds; }
    /// Counts the rejoin cooldown down, a second at a time.
    void checkJoinTime();

    /// A legion's row, with its details below when it is open. The search page shows its results so too.
    engine::Widget* legionRow(const LegionInfoMessage& legion, int index, bool open, std::function<void()> toggle);
    /// Joins at once or applies, after the checks that the player can see.
    void joinLegion(const LegionInfoMessage& legion) { menuCallback(legion); }
    void SearchBtnClk();

    // The other views and popups.
    LegionMyLegionUI* getLegionMyLegionUI() const { return myLegion_; }
    void showMyLegionMember();
    LegionMemberUI* getLegionMemberUI() const { return members_; }
    LegionMemberMenuUI* getMemberMenu() const { return memberMenu_; }
    LegionApplicationUI* getApplicationUI() const { return applications_; }
    LegionManagerUI* getLegionManagerUI() const { return settings_; }
    LegionUpgradeUI* getLegionUpgradeUI() const { return upgrade_; }
    void showMemberMenu(const LegionMemberInfoData& member);
    void removeMemberMenu();
    void showApplyUI();
    void removeApplyUI();
    void showLegionResContributeUI();
    void removeLegionResContributeUI();
    void showLegionRewardUI();
    void removeLegionRewardUI();
    void showLegionTaskUI();
    void removeLegionTaskUI(bool refresh);
    void showLegionTechnologyUI();
    void removeLegionTechnologyUI();
    void showTechnologyUpgradeUI(int type, int level);
    void removeTechnologyUpgradeUI();
    void showLegionUpgradeUI();
    void removeLegionUpgradeUI();
    void showLegionSetUI();
    void removeLegionSetUI();
    void showMakeBadgeUI(int floor, int glyph);
    void removeMakeBadgeUI();
    void showEmailSendUI(const std::string& name);
    void showToastWidget(std::string_view textId) { showToast(textId); }
    /// What the legion gift brought: star stones, atoms, titanium and honour, then the items.
    void showGiftGetData(const VQNet::GCLegionReceiveGiftData& reply);
    static std::vector<GetItemData> giftLines(const VQNet::GCLegionReceiveGiftData& reply);
    /// The bag's record of an item template, the last in bag order; an empty record when the bag holds none.
    static ItemInfomation getItemInformation(int templateId);
    /// Offers star stones for missing crystal and gas, then contributes crystal.
    void showLackResourceUI(int64_t crystal, int64_t gas);
    void closeLackResourceUI();
    int64_t getResCostMoney() const { return resCostMoney_; }
    void setResCostMoney(int64_t price) { resCostMoney_ = price; }
    /// Star stones are short by `missing`; OK leads to the star-stone packs of the store and closes the legion screens.
    void showLackStar(int64_t missing);

    /// How much the hub is scaled in the window, for edit boxes that keep their pixel size.
    float screenScale() const;
    const LegionBadge& getBadgeRecord() const { return badge_; }
    void setBadgeRecord(int floor, int glyph);
    /// Asks, then leaves the legion; the answer closes the legion screens.
    void ExitBtnClk();

private:
    void showTabs(int front);
    void showList(bool shown);
    void addRow(const LegionInfoMessage& legion, int index);
    void toggleRow(int index);
    void fillLegionDetail(Layout panel, const LegionInfoMessage& legion);
    void menuCallback(const LegionInfoMessage& legion);
    void checkIsCanJoinLegion();
    void listScrolled();
    void removePages(bool keepSearch = false);
    void showLegionsDataHandleCallback(const VQNet::GCShowLegionsData& reply);
    void joinLegionsHandleCallback(const VQNet::GCApplyLegionData& reply);
    void exitLegionsHandleCallback(const VQNet::GCExitLegionData& reply);
    void openShopCallBack();
    void useMoneyCallback();
    void exitConfirm();

    const bool embedded_;
    Layout layout_;
    bool hasLegion_ = false;
    View view_ = View::List;
    std::function<void()> close_;

    std::vector<LegionInfoMessage> legions_;
    int total_ = 0;
    int nextPage_ = 0;
    bool loadingPage_ = false;
    int openIndex_ = -1;
    int64_t quitTime_ = 0;
    bool needApply_ = false;
    engine::Weak<engine::Button> joinButton_;
    LegionBadge badge_;

    engine::Weak<LegionMyLegionUI> myLegion_;
    engine::Weak<LegionMemberUI> members_;
    engine::Weak<LegionMemberMenuUI> memberMenu_;
    engine::Weak<LegionApplicationUI> applications_;
    engine::Weak<LegionCreateUI> create_;
    engine::Weak<LegionMakeBadgeUI> badgeMaker_;
    engine::Weak<LegionResContributeUI> contribute_;
    engine::Weak<LegionRewardUI> gift_;
    engine::Weak<LegionTaskUI> tasks_;
    engine::Weak<LegionTechnologyUI> technologies_;
    engine::Weak<TechnologyUpgradeUI> technologyUpgrade_;
    engine::Weak<LegionUpgradeUI> upgrade_;
    engine::Weak<LegionManagerUI> settings_;
    engine::Weak<LegionSearchUI> search_;
    engine::Weak<EmailSendUI> mail_;
    engine::Weak<LackStarStoneUI> lackStar_;
    engine::Weak<UpgradeResultUI> lackResource_;
    int64_t resCostMoney_ = 0;
};
