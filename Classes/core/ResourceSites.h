#pragma once

#include <vector>

class Building;
class GridMapRender;
class ResourceStorage;

enum class CollectType { Crystal = 0, Gas = 1 };

/// The deposits and the storages of one resource, in the map world's order. Their type ids overlap, so the class of an
/// object counts as well.
std::vector<ResourceStorage*> findDeposits(const GridMapRender& world, CollectType resource);
std::vector<Building*> findStorages(const GridMapRender& world, CollectType resource);
