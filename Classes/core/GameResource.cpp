/*
 * Keeps one pair of references to the map node and its model, which outside code sets, reads and
 * clears through a static instance.
 */
#include "core/GameResource.h"

#include "core/GridMap.h"
#include "core/GridMapRender.h"

GameResource* GameResource::shareInstance() {
    static GameResource instance;
    return &instance;
}

void GameResource::releaseShareInstance() {
    *shareInstance() = GameResource();
}

void GameResource::setRenderDelegate(GridMapRender* render) {
    render_ = render;
}

void GameResource::setGridMapDelegate(GridMap* map) {
    map_ = map;
}
