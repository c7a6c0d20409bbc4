// The main scene's main states: what each builds, and what leaving it tears down.

#include "core/BuildingFactory.h"
#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "engine/audio/Audio.h"
#include "main/MainScene.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "util/GlobalUtils.h"

namespace {

constexpr int kFirstArtIndex = 1;

/// Only the new city's art is to stay in memory. Every city may need the lander's pads and the gas collector.
void replaceCachedArt() {
    // The purge has to come before the two loads; after them it would drop the very art they bring
    // in.
    engine::Director::instance().purgeCaches();
    BuildingFactory::shareInstance()->loadBuildingLanderArmature(kFirstArtIndex);
    BuildingFactory::shareInstance()->loadBuildingGasCollectionArmature(kFirstArtIndex);
}

StageData& stages() {
    return *GameData::shareInstance()->getStageData();
}

}  // namespace

void MainScene::startGame() {
    enteredGame_ = true;
    setMainState(MainState::Login);
}

// The order carries the switch: leaveCity reads mainState_ while it still names the old city,
// buildCity once it names the new one. From Attack to HomeBase, the battle HUD and layer go first,
// then the states are recorded, then the home base is built and its theme starts.
void MainScene::setMainState(MainState state) {
    removeGameSplash();
    leaveCity();
    // This tests the sub-state before the current one. A stage chapter followed by an attack
    // leaves StageHud behind BattleView, so the switch after that attack passes here.
    if (gameUI_ && previousSubState_ == SubState::StageHud) gameUI_->removeMainCityUI();
    replaceCachedArt();

    previousMainState_ = std::exchange(mainState_, state);
    // Audio ends before the new city is built, because building a battle already starts its music
    // through setSubState.
    engine::audio::end();
    buildCity();
    if (state == MainState::HomeBase || state == MainState::StageChapter) GlobalUtils::playMainTheme();
}

// The host may be gone by now, since clearAllData releases it before a switch, hence the null
// checks.
void MainScene::leaveCity() {
    switch (mainState_) {
        case MainState::Login:
            if (gameUI_) gameUI_->removeLoginLayer();
            break;
        case MainState::HomeBase:
        case MainState::StageChapter:
            if (gameUI_) gameUI_->removeMainCityUI();
            releaseBuildingUI();
            releasePushLayer();
            releaseGameLayer();
            break;
        case MainState::Attack:
            if (gameUI_) gameUI_->removeFightCityUI();
            releaseBuildingUI();
            releaseFightGameLayer();
            break;
        case MainState::Stage:
            if (gameUI_) gameUI_->removePVECityUI();
            releaseBuildingUI();
            releasePushLayer();
            if (gameUI_) gameUI_->removeFightCityUI();
            releasePVELayer();
            break;
        case MainState::VisitedBase:
            releaseBuildingUI();
            releaseGameLayer();
            break;
        default: break;
    }
}

void MainScene::buildCity() {
    switch (mainState_) {
        case MainState::Login: return initLogin();
        case MainState::HomeBase: return initMainCity(false);
        case MainState::StageChapter: return initMainCity(true);
        case MainState::Attack: return initFightCity();
        case MainState::VisitedBase: return initVisitCity();
        // Stage ends up here, so setMainState clears the ground and initPVECity then has to be
        // called to fill it.
        default: return;
    }
}

void MainScene::initLogin() {
    addGameUI();
    addGameSplash();
    gameUI_->addLoginLayer();
    // The connection hints read this flag to decide whether their button leads back to the login
    // screen.
    UserData::shareInstance()->setIsLoginLayer(true);
}

void MainScene::initMainCity(bool stageChapter) {
    addBaseHud();
    if (stageChapter) {
        setSubState(SubState::StageHud);
    } else {
        // addBaseHud has entered BaseHud once already. The second entry makes the previous
        // sub-state BaseHud too, so an earlier StageHud is forgotten.
        setSubState(SubState::BaseHud);
        addBuildingUI();
        addPushLayer();
        addTopEffectLayer();
        addGameLayer();
    }
    gameUI_->updateResourceBarsOnMainLayer();
    gameUI_->updateShopNumberOnMainLayer(UserData::shareInstance()->getBuildingNumber());
    if (stages().getCurStageType() == StageType::Ladder) resumeLadderSearch();
}

void MainScene::initFightCity() {
    addBuildingUI();
    addFightGameLayer();
    addBattleHud(stages().getStartFight());
    gameUI_->setFightToMainCallBack([this] { FightCityToMainCity(); });
}

void MainScene::initVisitCity() {
    addBuildingUI();
    addGameLayer();
}

void MainScene::initPVECity(const std::string& map, const std::string& background, int size, bool withoutHud,
                            bool startFighting) {
    setSubState(SubState::BaseHud);
    if (withoutHud) {
        // Dropping the host takes its panels along; the addGameUI further down then puts up a
        // fresh one for the battle HUD.
        releaseGameUI();
    } else {
        addGameUI();
        gameUI_->addPVECityUI(false);
        setSubState(SubState::BaseHud);
    }
    addBuildingUI();
    addPushLayer();
    // The host comes first, so that the stage's map world is handed the one that will show its panels.
    addGameUI();
    addPVEGameLayer(map, background, size);
    addBattleHud(startFighting);
    gameUI_->setMainToFightCallBack([this] { mainCityToFightCity(); });
}

void MainScene::initPVEUIScene() {
    addBaseHud();
    setSubState(SubState::StageHud);
    gameUI_->updateResourceBarsOnMainLayer();
}

void MainScene::addBaseHud() {
    addGameUI();
    setSubState(SubState::BaseHud);
    gameUI_->addMainCityUI();
    gameUI_->setMainToFightCallBack([this] { mainCityToFightCity(); });
}

void MainScene::addBattleHud(bool startFighting) {
    addGameUI();
    gameUI_->addFightCityUI(startFighting);
    // Entering the sub-state also picks the music: a battle track when the fight starts at once,
    // the viewing track otherwise.
    setSubState(startFighting ? SubState::Fighting : SubState::BattleView);
}

/// A player who comes back from a ladder battle finds the ladder searching for the next opponent.
void MainScene::resumeLadderSearch() {
    getGameMainUI()->ladderCallback(nullptr, engine::TouchEvent::Released);
    gameUI_->searchLadderOpponents();
    // Resetting the type keeps the next arrival at the home base from searching again.
    stages().setCurStageType(StageType::HomeBase);
}
