#pragma once

#include <string>
#include <vector>

#include "ui/BaseUI.h"

class GameUI;
class LadderPromote;
namespace VQNet {
class GCMatchReceiveAwardData;
class GCOpenMatchPannelData;
}  // namespace VQNet

/// The seven leagues of the ladder, 0 to 6 inside the game; the server numbers them 1 to 7.
enum class LadderGroup : int { Bronze = 0, Silver, Gold, Platinum, Diamond, Profession, Master };

/// The ladder's hub: the player's rank, score and season, the seven leagues with their rewards, and the tabs that open
/// the opponent search, the profile, the rankings, the history and the honour shop over it.
class LadderMainUI : public BaseUI {
public:
    enum class Tab { Main = 0, Search = 1, Profile = 2, Rankings = 3, History = 4, Shop = 5 };
    static constexpr int kLeagues = 7;

    static LadderMainUI* create() { return engine::make<LadderMainUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    /// Asks for the summary; once, right after creation.
    void initData();

    /// The league index of a score.
    int getSelfGroupInfo(int score) const;
    /// The medal of that league; empty for a negative score's league outside the list.
    std::string getGroupIconWithJiFen(int score) const;
    /// The medal of a league index, 0 to 6; empty for any other.
    static std::string medalOf(int league);

    /// Opens the opponent-search tab, as its button does.
    void searchBtnClk();
    /// Shows the promotion to a server league, 1 to 7, unless an effect shows already.
    void showPromoteUI(int group);
    void showGetStarUI(int count);
    void removePromoteUI();

private:
    void placeTabMark(std::string_view tabName, std::string_view titleId, std::string_view markName);
    void openMatchDataHandle(const VQNet::GCOpenMatchPannelData& reply);
    void setMatchGroupInfo(const VQNet::GCOpenMatchPannelData& reply, int score);
    void setGroupReward(int group, bool received, bool receiveable);
    void placeOwnLeague(int score);
    void rewardHandle(const VQNet::GCMatchReceiveAwardData& reply);
    void openTab(Tab tab);
    void showMainPage();
    void setMainPageSubBtn(bool enabled);
    void markTab(Tab tab);
    void removeAllSubLayer();
    void explainCallback(engine::TouchEvent event);
    void removeExplainUI();
    int currentScore() const { return score_; }

    GameUI* host_ = nullptr;
    Layout layout_;
    Tab tab_ = Tab::Main;
    std::vector<int> marks_;
    /// Claimable now: receiveable and not received, by server league.
    bool claimable_[kLeagues + 1] = {};
    int score_ = 0;
    int rank_ = 0;
    engine::Weak<engine::Node> tabScreen_;
    engine::Weak<LadderPromote> effect_;
    engine::Weak<engine::Node> explain_;
};
