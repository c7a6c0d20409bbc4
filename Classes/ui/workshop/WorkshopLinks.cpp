#include "ui/workshop/WorkshopLinks.h"

#include "main/MainScene.h"
#include "tile/building/Building.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"

void openStarStoneStore(Building* doctor) {
    GameUI* host = MainScene::shareInstance()->getGameUI();
    if (GameMainUI* hud = host ? host->getGameMainUI() : nullptr) {
        hud->staraddCallback(nullptr, engine::TouchEvent::Released);
    }
    // A workshop that the screen host opened has no building whose menu could close.
    if (doctor) doctor->closeBuildingUI(false);
}
