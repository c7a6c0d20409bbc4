#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

class GameUI;
class LadderMainUI;
namespace engine {
class Armature;
enum class MovementEvent;
}  // namespace engine
namespace VQNet {
class GCGetOpponentData;
class GCMatchAddBattleCountData;
class GCOpenOpponentData;
class GCVisitHumanData;
class OpponentInfo;
}  // namespace VQNet

/// One opponent on show, kept for the challenge.
struct ViewedPlayerInfo {
    std::string name;
    int level = 0;
    int64_t uuid = 0;
};

/// The ladder's opponent search: the matched opponents, the rewards of a win and of the rank, the challenges left, a
/// new search and the challenge that leads into the battle.
class LadderSearchUI : public BaseUI {
public:
    static LadderSearchUI* create() { return engine::make<LadderSearchUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    LadderMainUI* getLadderMain() const { return hub_; }
    void setLadderMain(LadderMainUI* hub) { hub_ = hub; }
    int getCurTime() const { return challengesLeft_; }
    void setCurTime(int count) { challengesLeft_ = count; }
    int getTotalTime() const { return challengesPerDay_; }
    void setTotalTime(int count) { challengesPerDay_ = count; }

    void setJiFenLbl(int score, int rank);
    void setSubNodeTouchEnable(bool on);
    void initData();
    void setAllItemNormalState() {}

private:
    void openOpponentHandle(const VQNet::GCOpenOpponentData& reply);
    void searchPlayerHandle(const VQNet::GCGetOpponentData& reply);
    void showOpponent(const std::vector<VQNet::OpponentInfo>& opponents);
    void setSearchBtn(int free);
    /// Once the search effect has run, the new opponents appear.
    void animationEvent(engine::Armature* effect, engine::MovementEvent event);
    void searchBtnClk();
    void refreshSureCallback();
    void addChallengeTimes();
    void buyChallengeTimesSure();
    void buyHandle(const VQNet::GCMatchAddBattleCountData& reply);
    void openShortage(int64_t missing);
    void viewSelectedPlayer(engine::Widget* picture);
    /// The tag of a tapped opponent picture, 1001 upwards.
    int opponentSelected(const engine::Widget& sender) const { return sender.getTag(); }
    void timeFinishCallBack();
    void sendCallback();
    void selectedHandleCallback(const VQNet::GCVisitHumanData& reply);
    /// The star-stone confirmation; its sure button plays `sound` when pressed.
    void askWithPrice(int price, std::string_view what, Sound sound, std::function<void()> confirmed);

    GameUI* host_ = nullptr;
    LadderMainUI* hub_ = nullptr;
    Layout layout_;
    /// Tagged 1001 upwards, and named by the opponent that each shows.
    std::vector<Layout> pictures_;
    std::vector<ViewedPlayerInfo> shown_;
    std::vector<VQNet::OpponentInfo> opponents_;
    int64_t selectedUuid_ = 0;
    int challengesLeft_ = 0;
    int challengesPerDay_ = 0;
    int freeRefreshes_ = 0;
    int refreshPrice_ = 0;
    int challengePrice_ = 0;
};
