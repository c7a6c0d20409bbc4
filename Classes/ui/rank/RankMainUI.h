#pragma once

#include <functional>

#include <string>
#include <vector>

#include "data/record/SocialRecords.h"
#include "engine/ui/TableView.h"
#include "ui/BaseUI.h"

class GameUI;
namespace VQNet {
class GCOpenRankingPannelData;
}  // namespace VQNet

/// The pages of the rankings.
enum EERANK_PAGE_TYPE { kRankLevel = 0, kRankReputation = 1, kRankLegion = 2 };

/// One row of the rankings: a player by level or prestige (display type 1), or a legion (display type 2).
class ArmyRankingItemUI {
public:
    static constexpr engine::Size kSize{822, 44};

    static Layout create();
    /// The row's background, which lights up while the row is touched.
    static ImageHandle getNormalImg(const Layout& row) { return row.image("NormalItemBgImg"); }
    /// Lights the row's background while it is held, and reports a tap on it with the row's index.
    static void setTouchHandler(const Layout& row, int index, std::function<void(int)> touched);
    static void setNormalImg(const Layout& row, std::string_view picture);
    static void setDisplayType(const Layout& row, int type);
    static void FillLevelScrollView(const Layout& row, const LevelRankingMessage& record);
    static void FillReputationScrollView(const Layout& row, const ReputationMessage& record);
    static void FillArmyScrollView(const Layout& row, const ArmyRankingMessage& record, int rank);
};

/// A row of the older design at rest, or chosen.
enum class RankItemState : int { Normal = 0, Selected = 1 };

/// The row of an older design, which only a developer's test scene shows.
class LevelRankingItemUI {
public:
    static Layout create();
    static void RankItemState(const Layout& row, ::RankItemState state);
    static void FillScrollView(const Layout& row, const LevelRankingMessage& record);
    static void FillReputationScrollView(const Layout& row, const ReputationMessage& record, int rank);
};

/// The small tip beside a chosen row of the older design, with a visit button.
class RankingTipUI : public engine::Panel {
public:
    static constexpr engine::Size kSize{163, 126};

    static RankingTipUI* create() { return engine::make<RankingTipUI>(); }
    bool init() override;

    ButtonHandle getVisitBtn() const { return layout_.button("VisitBtn"); }

private:
    /// Visiting from here is not offered.
    void VisitBtnClk() {}

    Layout layout_;
};

/// Three leaderboards in one table, fetched from the server in slices as the player scrolls to the end.
class RankMainUI : public BaseUI {
public:
    static constexpr int kSlice = 19;

    static RankMainUI* create() { return engine::make<RankMainUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    EERANK_PAGE_TYPE getCurrentPage() const { return page_; }
    /// Asks for the page's next slice.
    void InitData(EERANK_PAGE_TYPE page);

    /// The player's own place, in the panel below the list. Nothing asks the server for it.
    void SetLevelMyRank(const LevelRankingMessage& record);
    void SetReputationMyRank(const ReputationMessage& record);
    void SetLegionMyRank(const ArmyRankingMessage& record);
    /// Chooses a row of the older design in the player list and shows the tip beside it.
    void LevelItemBtnClk(engine::Widget* sender);

private:
    struct PageState {
        /// The `from` of the page's next request.
        int cursor = 0;
        int total = 0;
        bool requested = false;
        bool loaded = false;
    };

    void LoadRankMainPanel();
    void FillTableView();
    void LevelBtnClk() { switchTo(kRankLevel); }
    void ReputationBtnClk() { switchTo(kRankReputation); }
    void LegionBtnClk() { switchTo(kRankLegion); }
    void switchTo(EERANK_PAGE_TYPE page);
    int numberOfCellsInTableView() const;
    void tableCellAtIndex(engine::Panel& cell, int index);
    void tableCellTouched(int index);
    void scrollViewDidScroll();
    void showViewInfoMenu(const std::string& uuid, const std::string& name);
    void viewInfoCallback();
    void sendMailCallback();
    void removeViewInfoMenu();
    void removeEmailSendUI();
    void CloseBtnClk();

    void openRankingUIHandleCallback(const VQNet::GCOpenRankingPannelData& reply);

    Layout layout_;
    engine::Weak<GameUI> host_;
    engine::TableView* table_ = nullptr;
    EERANK_PAGE_TYPE page_ = kRankLevel;
    PageState pages_[3];
    bool ReloadData = false;
    std::vector<LevelRankingMessage> levels_;
    std::vector<ReputationMessage> reputations_;
    std::vector<ArmyRankingMessage> legions_;
    int rowCount_ = 0;
    std::string selectedUuid_;
    std::string selectedName_;
    engine::Weak<engine::Node> playerMenu_;
    engine::Weak<RankingTipUI> rankingTip_;
};
