#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/record/CharacterRecords.h"
#include "ui/BaseUI.h"
#include "ui/ladder/OpponentItemUI.h"

class CountDownTimer;
class GameUI;

namespace engine {
class Sprite;
}

namespace VQNet {
class GCOpenRadarSearchPanelData;
class GCRadarSearchData;
class GCVisitHumanData;
}  // namespace VQNet

/// Which side of its blip a card stands on.
enum class DistributePositon : int { Left = 0, Right = 1 };

/// The card beside a found player's blip: name and level, and a view button that arms the attack button.
class PlayerShowItemUI : public engine::Panel {
public:
    using ViewCallback = std::function<void(int64_t humanUUID)>;

    static PlayerShowItemUI* create() { return engine::make<PlayerShowItemUI>(); }

    void setPlayer(const HumanBaseInfo& player) { player_ = player; }
    const std::string& getPlayerName() const { return player_.name; }
    int getLevelNum() const { return player_.level; }
    int64_t getPlayerID() const { return player_.humanUUID; }
    /// The size of the card's layout.
    engine::Size getItemSize() const { return getContentSize(); }
    ImageHandle getQuanImg() const { return layout_.image("ImageView_22"); }
    ImageHandle getGroupImg() const { return layout_.image("ImageView_44"); }
    void setViewCallback(ViewCallback callback) { view_ = std::move(callback); }
    /// Told when the card opens its detail, before it is filled.
    void setOpenedCallback(std::function<void(PlayerShowItemUI&)> opened) { opened_ = std::move(opened); }
    /// Fold the detail away again, with its view button.
    void closeDetail();
    /// The detail unfolds under the card's name strip, or over it.
    void setDetailAbove(bool above);
    void initData(DistributePositon side);
    void setItem(DistributePositon side);
    /// A chosen card shows its view picture and button; nothing chooses a card this way yet.
    void setState(PlayerItemState state);
    /// Fill the detail and arm its button, on a left or a right card.
    void viewLeftCallback() { viewCallback(); }
    void viewRightCallback() { viewCallback(); }
    const Layout& getLayout() const { return layout_; }
    DistributePositon getSide() const { return side_; }

private:
    void viewCallback();

    Layout layout_;
    HumanBaseInfo player_;
    DistributePositon side_ = DistributePositon::Left;
    ViewCallback view_;
    std::function<void(PlayerShowItemUI&)> opened_;
};

/// The radar: a sweeping beam, a blip and a card for each player found, the countdown to the next search, and the way
/// into an attack on a chosen player's base.
class SearchPlayerUI : public BaseUI {
public:
    static constexpr float kTurnSeconds = 2;
    static constexpr float kTurnDegrees = 180;

    static SearchPlayerUI* create() { return engine::make<SearchPlayerUI>(); }
    bool init() override;

    /// Asks the server for the radar panel; its reply opens the search through the host.
    static void requestRadarPanel();
    /// Keeps the panel reply's values in the host and opens the search.
    static void openFromPanel(GameUI& host, const VQNet::GCOpenRadarSearchPanelData& reply);

    void setGameUIDelegate(GameUI* host);
    void setPerstigeNumber(int prestige) { prestige_ = prestige; }
    void setRankName(std::string rank) { rankName_ = std::move(rank); }
    void setHumanBaseVector(std::vector<HumanBaseInfo> players) { players_ = std::move(players); }
    void setSearchLastTime(int seconds) { searchLastTime_ = seconds; }
    const std::vector<HumanBaseInfo>& getHumanBaseVector() const { return players_; }

    void initData();
    void setLastTime();
    void setSearchButton();
    void setRadar();
    void setText();
    void addPlayerInformation();
    /// The close button's action.
    void setButton(std::function<void()> close);

    void searchCallback();
    void viewSelectedPlayer(int64_t humanUUID);
    bool isBeamTurning() const { return turning_; }

private:
    void onRotationDone();
    void searchHandleCallback(const VQNet::GCRadarSearchData& reply);
    void selectedHandleCallback(const VQNet::GCVisitHumanData& reply);
    void clearPlayers();
    void openDetail(PlayerShowItemUI& opened);
    engine::Rect cardRect(float x, float y, engine::Vec2 other) const;
    engine::Sprite* linkOf(engine::Vec2 blip, const PlayerShowItemUI& card) const;

    Layout layout_;
    engine::Weak<GameUI> host_;
    int prestige_ = 0;
    std::string rankName_;
    int searchLastTime_ = 0;
    std::vector<HumanBaseInfo> players_;
    std::vector<engine::Weak<engine::Node>> cards_;
    /// The blips and the links to their cards.
    std::vector<engine::Weak<engine::Node>> blips_;
    engine::Vec2 radarCentre_;
    engine::Weak<engine::Sprite> beam_;
    engine::Weak<CountDownTimer> countdown_;
    bool replyReceived_ = false;
    bool turning_ = false;
    std::string chosenName_;
    int chosenLevel_ = 0;
};
