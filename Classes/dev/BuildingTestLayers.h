#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class Building;
class GridMap;
class GridMapRender;
class Player;
enum class BuildingEum : int32_t;
enum class BuildingState : int;

/// Buildings on the home-base map, with a menu of text items that switch their states, to watch their animations.
class MapTestLayer : public engine::Layer {
protected:
    struct Item {
        std::string text;
        std::function<void()> action;
    };

    /// Loads the home base's map into a new map world.
    void loadingMap();
    /// A vertical menu at that share of the window.
    void addMenu(engine::Vec2 share, const std::vector<Item>& items);
    /// A building of the kind at a point of the window, in the normal state. Null when it has no art.
    Building* place(BuildingEum kind, engine::Vec2 windowPoint);
    static void setState(Building* building, BuildingState state);
    static engine::Vec2 ofWindow(float x, float y);

    engine::Ref<GridMap> map_;
    engine::Weak<GridMapRender> render_;
    engine::Size windowSize_;
};

class BuildingTestLayer : public MapTestLayer {
public:
    static BuildingTestLayer* create() { return engine::make<BuildingTestLayer>(); }
    bool init() override;

    Building* getBarracks() const { return barracks_; }

private:
    engine::Weak<Building> barracks_;
    engine::Weak<Building> baseCenter_;
    engine::Weak<Building> energyStation_;
    engine::Weak<Building> spaceStation_;
};

/// One bunker shooting at another that jumps about.
class BunkerLayer : public MapTestLayer {
public:
    static constexpr float kStepSeconds = 6.0f;

    static BunkerLayer* create() { return engine::make<BunkerLayer>(); }
    bool init() override;
    void step(float dt);

private:
    engine::Weak<Building> bunkerA_;
    engine::Weak<Building> bunkerB_;
};

/// A cannon shooting at a soldier that stands at one of its four corners in turn.
class CannonLayer : public MapTestLayer {
public:
    static constexpr float kStepSeconds = 10.0f;
    static constexpr float kSoldierDistance = 100;

    static CannonLayer* create() { return engine::make<CannonLayer>(); }
    bool init() override;
    void step(float dt);

    // Kept from an earlier layout of the layer: no item calls them, and it places neither building.
    void crystalWarehouseNormal();
    void crystalWarehouseUpdate();
    void crystalWarehouseDestroy();
    void gasCollectionCreate();
    void gasCollectionNormal();
    void gasCollectionDestroy();

private:
    engine::Weak<Building> crystalWarehouse_;
    engine::Weak<Building> gasCollection_;
    engine::Weak<Building> cannon_;
    engine::Weak<Player> soldier_;
    engine::Weak<Building> hugeCannon_;
    engine::Weak<Building> interfaceLocation_;
};
