#pragma once

#include <string>
#include <vector>

#include "bus/EventManager.h"
#include "engine/scene/Layer.h"

class Building;
class BuildingUI;
class GameUI;
class GridMap;
class GridMapRender;
struct CommonBuildingDetailInfo;

namespace engine {
class Armature;
}

/// The base of the layers that bear a map. It owns the map model and the map world of the current main state.
class GameLayer : public engine::Layer {
public:
    bool init() override;
    /// The second half of initialisation, once the map is loaded.
    virtual void continueInit() {}

    /// Loads a map and centres it in the window. A map that fails to load leaves the layer empty but alive.
    virtual bool loadingMap(const std::string& tileMap, const std::string& background, float scale,
                            engine::Vec2 origin);
    /// The same with an animated background.
    virtual bool loadingArmatureMap(const std::string& tileMap, engine::Armature* background, float scale,
                                    engine::Vec2 origin);

    /// Both are null until a map is loaded.
    GridMap* getGridMap() const { return map_; }
    GridMapRender* getMapRender() const { return world_; }

    virtual void setBuildingUIDelegate(BuildingUI* menus);
    virtual void setGameUIDelegate(GameUI* host);

    /// Sends the tutorial's three raiders against the base.
    void addGuideEnemy();
    void Event(VarnokEventType type, int value);

protected:
    static constexpr float kMapScale = 2;

    /// Loads the map on which every player's base stands.
    bool loadBaseMap();
    void createMapWorld();
    /// Makes the map world and loads the map into it, with its camera controls.
    bool createMap(const std::string& tileMap, const std::string& background, float scale, engine::Vec2 origin);
    void centreMap(float scale);
    /// The smallest scale at which the background covers the window.
    float coveringScale() const;
    /// Marks the tiles that the buildings stand on and block.
    void markBuildings();

    /// Reads the art of the buildings of these records side by side, ahead of making them one by one.
    static void prepareArt(const std::vector<CommonBuildingDetailInfo>& records);
    /// Null for a type id that names no building.
    Building* createBuilding(const CommonBuildingDetailInfo& record) const;
    static void bindRecord(Building& building, const CommonBuildingDetailInfo& record);
    /// Tells a crystal or gas storage its capacity; does nothing for other kinds.
    static void setStorageCapacity(Building& building, const CommonBuildingDetailInfo& record);

    engine::Ref<GridMap> map_;
    GridMapRender* world_ = nullptr;

private:
    void setUpBaseView();
};
