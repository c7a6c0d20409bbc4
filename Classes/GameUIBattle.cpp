// The screen host's battle HUD and result screen.

#include "GameUI.h"
#include "MainScene.h"
#include "util/NotBuiltYet.h"

void GameUI::addFightingLayer(bool /*visible*/, bool /*attackNow*/) {
    notBuiltYet("FightingUI");
}

// Showing opens the HUD first if there is none; hiding never creates one.
void GameUI::setFightingLayerVisible(bool visible) {
    if (!battleHud_ && visible) openFightingUI(false);
    battleHud_.setVisible(visible);
}

void GameUI::highlightCommanderButton(bool /*withPortrait*/) {
    if (battleHud_) notBuiltYet("FightingUI");
}

void GameUI::addFightResultLayer() {
    notBuiltYet("FightResultUI");
}

void GameUI::openFightResult() {
    addFightResultLayer();
    // The sub-state changes only after the result layer has been asked for.
    MainScene::shareInstance()->setSubState(SubState::BattleResult);
}

// The HUD is closed before the result comes up, so the two do not overlap.
void GameUI::FightCityShowResult() {
    closeFightingUI();
    openFightResult();
}
