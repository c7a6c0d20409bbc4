#pragma once

#include "world/GameLayer.h"

struct MapRemainData;
struct PVEElement;
struct TroopInfo;

/// A single-player stage: one of the stage maps, filled with what the server sent or, in the tutorial's opening battle,
/// with the map's own objects.
class PVELayer : public GameLayer {
public:
    static PVELayer* create() { return engine::make<PVELayer>(); }
    bool init() override;

    /// Takes plain names. The background's name tells the size of the map, so `size` is not used.
    void loadinPVE(const std::string& mapName, const std::string& backgroundName, int size);
    /// Scales the map up only when it would not cover the window.
    bool loadingMap(const std::string& tileMap, const std::string& background, float scale,
                    engine::Vec2 origin) override;
    void addPVEElement(const std::string& tileMap, bool local);
    void addLocalPVEElement(const std::string& tileMap);
    engine::Vec2 getMapOrigin() const { return origin_; }

private:
    /// The server places a stage's objects in the map editor's pixels.
    engine::Vec2 editorPixelToTile(engine::Vec2 pixel) const;
    void addStageBuilding(const CommonBuildingDetailInfo& record, int index);
    void addStageTroop(const TroopInfo& record, int index);
    void addLocalBuilding(const PVEElement& element, int index);
    void addLocalTroop(const PVEElement& element, int index);
    void addScenery(const std::string& type, const std::string& name, engine::Vec2 position);

    engine::Vec2 origin_;
};
