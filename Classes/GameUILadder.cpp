// The screen host's ladder, rankings, player profile and player search.

#include "GameUI.h"
#include "util/NotBuiltYet.h"

void GameUI::addLadderLayer() {
    notBuiltYet("LadderMainUI");
}

void GameUI::searchLadderOpponents() {
    if (ladder_) notBuiltYet("LadderMainUI");
}

void GameUI::addLadderInfo() {
    ladder_.setVisible(false);
    ranking_.setVisible(false);
    notBuiltYet("LadderInfoUI");
}

void GameUI::removeLadderInfo() {
    profile_.remove();
    ladder_.setVisible(true);
    ranking_.setVisible(true);
}

void GameUI::addSearchPlayerUILayer() {
    notBuiltYet("SearchPlayerUI");
}

void GameUI::openSearchPlayerUI() {
    addSearchPlayerUILayer();
    setMainLayerVisible(false);
}

void GameUI::searchCloseCallBack(engine::Widget* /*sender*/, engine::TouchEvent event) {
    if (event == engine::TouchEvent::Released) closeSearchPlayerUI();
}
