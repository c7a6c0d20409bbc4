#pragma once

#include <cstdint>

#include "core/TileFactory.h"
#include "data/record/Kinds.h"

class Building;
class GasCollection;
class GridMapRender;
namespace engine {
class Armature;
}

/// Makes buildings and their armatures from the art catalogue. An art index names one look of a kind; 0 counts as 1.
/// Whatever it makes has no parent yet.
class BuildingFactory : public TileFactory {
public:
    static BuildingFactory* shareInstance();

    /// The building of a server type id at a level, with its armature; null for deposits, remains and unknown ids.
    Building* createBuilding(GridMapRender* render, uint32_t typeId, int level);
    /// With `async` the files load in the background and the building gets its armature when they have arrived.
    Building* createBuildingWithEum(GridMapRender* render, BuildingEum kind, int artIndex, bool async);
    /// The extractor of a gas deposit, which is given neither a name nor a type.
    GasCollection* createGasCollection(GridMapRender* render, int artIndex, bool async);

    /// A building's armature for a screen, idling; null for a kind without art.
    engine::Armature* createBuildingArmature(uint32_t typeId, int level);
    engine::Armature* createBuildingArmatureWithEum(BuildingEum kind, int artIndex);
    engine::Armature* createLanderArmature(int artIndex);
    /// The legion building of that level, for a screen.
    engine::Armature* createInterfaceLocationArmature(int level);
    /// The same from files that are registered already.
    engine::Armature* createAndPlayBuildingArmature(BuildingEum kind, int artIndex);
    void loadBuildingGasCollectionArmature(int artIndex);

    /// The halves of the scaffolding of that size class, before and behind the building.
    engine::Armature* createBuilderUpArmature(int index);
    engine::Armature* createBuilderDownArmature(int index);

    /// Registers the halves of a lander's pad, which the two operations below rely on.
    void loadBuildingLanderArmature(int index);
    engine::Armature* createBuildingLanderUpArmature(int index);
    engine::Armature* createBuildingLanderDownArmature(int index);

    /// The commander's craft, landing.
    engine::Armature* createCommanderCraftArmature(int artIndex);

    /// 0 for a kind past the empire base.
    int getBuildingAnimateNum(uint32_t typeId) const;
};
