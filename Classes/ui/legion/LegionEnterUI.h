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
class LegionManageMenu;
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
class GetItemUI;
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
    /// What the body shows. The badge maker lies over the create page in view 3 and over the settings in view 6; view 5
    /// is the settings once the badge maker has gone back to them.
    enum class View { List = 0, MyLegion = 1, Members = 2, Create = 3, Search = 4, Settings = 5, SettingsBadge = 6 };
    static constexpr int kPageSize = 10;

    /// `embedded` for a hub inside the chat window or a player card, which are scaled already.
    explicit LegionEnterUI(bool embedded) : embedded_(embedded) {}
    static LegionEnterUI* create(bool embedded = false) { return engine::make<LegionEnterUI>(embedded); }
    bool init() override;
    void LoadLegionEnterPanel();

    /// Every close control, and leaving or dissolving the legion, ends in this.
    void setCloseHandler(std::function<void()> handler);
    /// Gives the two close buttons alone a handler of their own; the hub's own close action keeps the close handler.
    void bindCloseButtons(std::function<void()> handler);
    void CloseBtnClk();

    /// The first tab: the own legion when in one, else the list.
    void MyOrListBtnClk();
    void CreateBtnClk();
    void BackBtnClk();
    View getViewMode() const { return view_; }
    void setViewMode(View view) { view_ = view; }
    bool getIsHasLegion() const { return hasLegion_; }
    void setIsHasLegion(bool value) { hasLegion_ = value; }
    void initBtnTitle();
    /// The tabs and the list's area, and the leave button while in a legion.
    void SetSubNodeTouchEnable(bool on);
    void SetSubNodeVisible(bool on);
    /// The two close controls. While they take no touches the close button is not drawn either, so that only the
    /// page in front shows one.
    void setCloseButtonsTouchable(bool on);
    /// Shows the back button and lets it take touches, or neither.
    void setBackButtonActive(bool on);
    void setTabsTouchable(bool on);
    void setExitButtonActive(bool on);
    /// Puts the hub's own controls away while the badge maker is in front, as its openers do.
    void hideForBadgeMaker();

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

    /// A legion's row, with its details below when it is open; the details name the prestige with `prestigeCaption`.
    /// The search page shows its results so too.
    static engine::Widget* legionRow(const LegionInfoMessage& legion, int index, bool open,
                                     std::string_view prestigeCaption, std::function<void()> toggle);
    /// The join button of an open row, in the place of its "Button_581"; while the rejoin cooldown runs it is greyed
    /// out, and the row counts the cooldown down until it ends and the button takes touches again.
    void placeJoinButton(Layout panel, std::function<void()> join);
    /// The end of a row's cooldown: the button takes touches again.
    static void timeFinishCallBack(engine::Button* button);
    void SearchBtnClk();

    // The other views and popups.
    LegionMyLegionUI* getLegionMyLegionUI() const { return myLegion_; }
    void showMyLegionMember();
    LegionMemberUI* getLegionMemberUI() const { return members_; }
    LegionMemberMenuUI* getMemberMenu() const { return memberMenu_; }
    LegionApplicationUI* getApplicationUI() const { return applications_; }
    LegionManagerUI* getLegionManagerUI() const { return settings_; }
    LegionUpgradeUI* getLegionUpgradeUI() const { return upgrade_; }
    LegionCreateUI* getLegionCreateUI() const { return create_; }
    LegionMakeBadgeUI* getMakeBadgeUI() const { return badgeMaker_; }
    LegionManageMenu* getLegionManageMenu() const { return manageMenu_; }
    void setLegionManageMenu(LegionManageMenu* menu);
    /// The manage menu of the own legion page, when none is open.
    void showManageMenu();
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
    /// Shows the badge maker over the settings, making it first when needed.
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
    /// Opens the star-stone packs of the store and closes the legion screens.
    void openShopCallBack();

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
    static void fillLegionDetail(Layout panel, const LegionInfoMessage& legion, std::string_view prestigeCaption);
    void hideExitAndBack();
    /// The hub's close button stands over the title of a window that lies on its body with a close of its own, and
    /// under it, out of reach, while one does; it shows only while none does.
    void showCloseUnlessCovered();
    void menuCallback(const LegionInfoMessage& legion);
    void checkIsCanJoinLegion();
    void listScrolled();
    void makeBadgeMaker();
    void hideBadgeMaker();
    template <class Page>
    void removePage(engine::Weak<Page>& slot);
    void showLegionsDataHandleCallback(const VQNet::GCShowLegionsData& reply);
    void joinLegionsHandleCallback(const VQNet::GCApplyLegionData& reply);
    void exitLegionsHandleCallback(const VQNet::GCExitLegionData& reply);
    void useMoneyCallback();
    void exitConfirm();
    void closeItemback();

    const bool embedded_;
    Layout layout_;
    bool hasLegion_ = false;
    View view_ = View::List;
    std::function<void()> close_;

    std::vector<LegionInfoMessage> legions_;
    int total_ = 0;
    int nextPage_ = 1;
    bool loadingPage_ = false;
    int openIndex_ = -1;
    int64_t quitTime_ = 0;
    bool needApply_ = false;
    LegionBadge badge_;

    engine::Weak<LegionMyLegionUI> myLegion_;
    engine::Weak<LegionMemberUI> members_;
    engine::Weak<LegionMemberMenuUI> memberMenu_;
    engine::Weak<LegionManageMenu> manageMenu_;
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
    engine::Weak<GetItemUI> reward_;
    int64_t resCostMoney_ = 0;
};
