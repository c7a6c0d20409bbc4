// The screen host's ladder, rankings, player profile and player search.

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "net/data/Radar.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/ladder/LadderInfoUI.h"
#include "ui/ladder/LadderMainUI.h"
#include "ui/radar/SearchPlayerUI.h"
#include "util/GameMath.h"

void GameUI::addLadderLayer() {
    keepHudAwayWhileShown(open(ladder_, [](LadderMainUI& hub) { hub.initData(); }));
}

void GameUI::searchLadderOpponents() {
    if (ladder_) ladder_->searchBtnClk();
    GameData* game = GameData::shareInstance();
    // The promotion is shown on the ladder itself, so it needs the screen open as well as the flag
    // set in the game data.
    if (ladder_ && game->getIsLadderPromote()) ladder_->showPromoteUI(game->getLadderGroupID());
}

void GameUI::addLadderInfo() {
    // Taken before the profile card opens, so that the hiding further down goes by what was on
    // show at the call.
    const bool hubShown = ladder_.isVisible();
    const bool rankingShown = ranking_.isVisible();
    LadderInfoUI* card = openIn(this, profile_, [](LadderInfoUI& card) {
        // The card describes the player whose data was last stored as the viewed one, so that data
        // has to be in place before this call.
        const ViewHumanInfoData& viewed = GameData::shareInstance()->getHumanData()->getViewHumanInfoData();
        card.setAdapter();
        card.setBGKuangVisible(true);
        card.setNickName(viewed.name);
        // Groups count from 1 and icons from 0: group 3 asks for icon 2. The saturating
        // subtraction keeps a group at the bottom of its range from wrapping round.
        card.setGroupIcon(GameMath::subtractSaturated(viewed.matchGroup, 1));
        card.setMatchNumLbl(viewed.matchRank, viewed.matchScore, viewed.matchWin, viewed.matchPoints,
                            viewed.matchWinTotal, viewed.matchScoreBest);
        card.setHonorScrollView(viewed.matchCups);
        card.setItemDeque(viewed.equipments);
        card.setCommanderPanel(viewed.exp, viewed.expMax, viewed.level);
        card.setSubNodeTouchEnable(true);
    });
    if (!card) return;
    card->getCloseBtn().setActive(true);
    // Closing goes through removeLadderInfo and not the slot alone, because the screens hidden
    // below must come back.
    card->getCloseBtn().onTap(Sound::Close, [this] { removeLadderInfo(); });
    if (hubShown) ladder_.setVisible(false);
    if (rankingShown) ranking_.setVisible(false);
}

// Makes the ladder and the rankings visible whether or not the card had hidden them. An empty slot
// ignores the call.
void GameUI::removeLadderInfo() {
    profile_.remove();
    ladder_.setVisible(true);
    ranking_.setVisible(true);
}

void GameUI::addSearchPlayerUILayer() {
    // The values kept by the host are handed over before initData, and the calls after it build
    // the widgets from them.
    open(search_, [this](SearchPlayerUI& screen) {
        screen.setPerstigeNumber(prestige_);
        screen.setRankName(rankName_);
        screen.setHumanBaseVector(foundPlayers_);
        screen.setSearchLastTime(nextSearchLeftTime_);
        screen.initData();
        screen.setLastTime();
        screen.setSearchButton();
        screen.setRadar();
        screen.addPlayerInformation();
        screen.setText();
        screen.setButton([this] { closeSearchPlayerUI(); });
    });
}

void GameUI::listenForRadarPanel() {
    onReply(MessageId::OpenRadarSearchPanelReply, this, [this](const VQNet::GCOpenRadarSearchPanelData& reply) {
        // A reply that arrives while the search screen is open is dropped here, so that it does
        // not open the screen a second time.
        if (!search_.isOpen()) SearchPlayerUI::openFromPanel(*this, reply);
    });
}

void GameUI::openSearchPlayerUI() {
    addSearchPlayerUILayer();
    setMainLayerVisible(false);
}

void GameUI::searchCloseCallBack(engine::Widget* /*sender*/, engine::TouchEvent event) {
    // Press, move and cancel events also arrive here; just the release closes the screen, so a
    // finger that slides off does not.
    if (event == engine::TouchEvent::Released) closeSearchPlayerUI();
}
