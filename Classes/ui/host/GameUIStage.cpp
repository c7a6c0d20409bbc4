// The screen host's stage map, bounty screen and rename screen.

#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/stage/PVESceneUI.h"

namespace {

/// The stage type with which a battle must end for the bounty screen to open again.
constexpr auto kReturnToBounties = static_cast<StageType>(3);

}  // namespace

void GameUI::openPVE() {
    setStageMapMode(1);
    MainScene* scene = MainScene::shareInstance();
    scene->startLoginLoading();
    if (hud_) hud_->setBottomUnVisible();
    scene->releaseGameLayer();
    scene->releaseBuildingUI();
    scene->releasePushLayer();
    addPVELayer();
}

void GameUI::addPVELayer() {
    if (stageMap_) return;
    PVESceneUI* stageMap = open(stageMap_);
    if (!stageMap) return;
    stageMap->setZOrder(-1);

    MainScene* scene = MainScene::shareInstance();
    scene->setSubState(SubState::StageHud);
    if (hud_) hud_->setWantedButtonIsEnable(UserData::shareInstance()->getIsWantedUnlock());
    if (scene->getPreMainState() == MainState::Attack &&
        GameData::shareInstance()->getStageData()->getCurStageType() == kReturnToBounties) {
        openWantedUI();
    }
}
