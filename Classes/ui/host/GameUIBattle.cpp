// The screen host's battle HUD and result screen.

#include "main/MainScene.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialView.h"
#include "ui/battle/FightResultUI.h"
#include "ui/battle/FightingUI.h"
#include "ui/host/GameUI.h"

// Shows the HUD as asked and then, with attackNow, triggers the same callback as its attack
// control. The attack is skipped when openIn hands back no HUD.
void GameUI::addFightingLayer(bool visible, bool attackNow) {
    FightingUI* hud =
        openIn(battleContainer_, battleHud_, [visible](FightingUI& screen) { screen.setVisible(visible); });
    if (hud && attackNow) hud->attackCallback();
}

void GameUI::setFightingLayerVisible(bool visible) {
    // A request to hide opens nothing: with no HUD in the slot, the setVisible below has no
    // effect.
    if (!battleHud_ && visible) openFightingUI(false);
    battleHud_.setVisible(visible);
}

void GameUI::highlightCommanderButton(bool withPortrait) {
    FightingUI* hud = battleHud_;
    TutorialView* view = tutorialView();
    // The highlights need both the HUD and the tutorial's view, so outside a tutorial this does
    // nothing.
    if (!hud || !view) return;
    constexpr engine::Vec2 kFromCorner{0, 0};
    if (engine::Widget* head = hud->getCommanderHeadButton()) view->highlight(*head, kFromCorner);
    if (!withPortrait) return;

    engine::Widget* portrait = hud->getCommanderPortrait();
    // The portrait's position counts from its parent, which therefore does the conversion to world
    // space. A portrait without a parent gets no second arrow or shield.
    const engine::Node* parent = portrait ? portrait->getParent() : nullptr;
    if (!parent) return;
    constexpr engine::Vec2 kPortraitAnchor{0.6f, 0.5f};
    view->showArrow2(true);
    view->setTouchShield2(parent->convertToWorldSpace(portrait->getPosition()), portrait->getContentSize(),
                          kPortraitAnchor);
}

void GameUI::highlightLanderButton() {
    FightingUI* hud = battleHud_;
    TutorialView* view = tutorialView();
    if (!hud || !view) return;
    if (engine::Widget* lander = hud->getFirstLanderButton()) view->highlight(*lander);
}

void GameUI::addFightResultLayer() {
    // The outcome is copied here, so the setup lambda needs no access to the host.
    const bool won = isSuccess_;
    openIn(battleContainer_, battleResult_,
           [won](FightResultUI& screen) { screen.initData(won ? FightResultState::Win : FightResultState::Lose); });
}

void GameUI::openFightResult() {
    addFightResultLayer();
    MainScene::shareInstance()->setSubState(SubState::BattleResult);
}

void GameUI::FightCityShowResult() {
    // The HUD goes before the result screen opens, as both live in battleContainer_.
    closeFightingUI();
    openFightResult();
}
