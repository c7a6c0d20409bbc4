#pragma once

#include <string>

#include "engine/scene/Layer.h"

class GridMap;
class GridMapRender;
class PVESceneUI;

/// Holds the stage world map, and can lay a stage's map out beside it.
class PVETestScene : public engine::Scene {
public:
    static PVETestScene* create() { return engine::make<PVETestScene>(); }
    bool init() override;

    bool loadingMap(const std::string& map, const std::string& background, float scale, engine::Vec2 origin);

private:
    engine::Ref<GridMap> map_;
    engine::Weak<GridMapRender> render_;
    engine::Weak<PVESceneUI> stageMap_;
};
