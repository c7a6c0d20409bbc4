/*
 * Shows the stage world map, and on request builds a grid map with its renderer, centres it and
 * registers the renderer with GameResource.
 */
#include "dev/PVETestScene.h"

#include "core/GameResource.h"
#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "engine/scene/Director.h"
#include "ui/stage/PVESceneUI.h"

bool PVETestScene::init() {
    if (!stageMap_) {
        stageMap_ = PVESceneUI::create();
        addChild(stageMap_);
    }
    return true;
}

bool PVETestScene::loadingMap(const std::string& map, const std::string& background, float scale, engine::Vec2 origin) {
    map_ = GridMap::create();
    render_ = GridMapRender::create(map_);
    addChild(render_);
    map_->setMapRenderDelegate(render_);
    const bool loaded = map_->loadingMap(map, background, scale, origin);
    render_->addMapControler();
    // Uses the background's size, so it follows loadingMap. A window of 1000 x 600 and a
    // background of 1400 x 800 give (-200, -100).
    render_->setPosition(engine::windowCentre() - map_->getBgSize().centre());
    render_->setRenderScale(1);
    GameResource::shareInstance()->setRenderDelegate(render_);
    return loaded;
}
