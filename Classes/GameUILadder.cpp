// The screen host's ladder, rankings, player profile and player search.

#include "GameUI.h"
#include "net/data/Radar.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/radar/SearchPlayerUI.h"
#include "util/NotBuiltYet.h"

void GameUI::addLadderLayer() {
    notBuiltYet("LadderMainUI");
}

void GameUI::searchLadderOpponents() {
    if (ladder_) notBuiltYet("LadderMainUI");
}

void GameUI::addRankingLayer() {
    notBuiltYet("RankMainUI");
}

void GameUI::addLadderInfo() {
    // The ladder and the rankings are hidden, not removed, so removeLadderInfo can show them again
    // as they were.
    ladder_.setVisible(false);
    ranking_.setVisible(false);
    notBuiltYet("LadderInfoUI");
}

// Undoes addLadderInfo: the profile goes first, then both hidden screens are made visible.
void GameUI::removeLadderInfo() {
    profile_.remove();
    ladder_.setVisible(true);
    ranking_.setVisible(true);
}

void GameUI::addSearchPlayerUILayer() {
    open(search_, [this](SearchPlayerUI& screen) {
        // The host keeps the prestige, rank, found players and waiting time, and hands them over
        // before initData.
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
        // A reply that arrives while the search screen is open does not open another one over it.
        if (!search_.isOpen()) SearchPlayerUI::openFromPanel(*this, reply);
    });
}

void GameUI::openSearchPlayerUI() {
    addSearchPlayerUILayer();
    // Only this entry point hides the main layer; addSearchPlayerUILayer leaves it alone.
    setMainLayerVisible(false);
}

void GameUI::searchCloseCallBack(engine::Widget* /*sender*/, engine::TouchEvent event) {
    // Only the release counts, so a press or a drag does not close the screen.
    if (event == engine::TouchEvent::Released) closeSearchPlayerUI();
}
