#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Node.h"

class GridMap;

/// The four arrows around a selected building. Their sprites are children of the building.
class BuildingArrow {
public:
    static constexpr size_t kCount = 4;

    /// The pictures run clockwise from the upper left edge.
    void addArrow(const std::array<std::string_view, kCount>& files, engine::Node& parent, int z);
    /// Lays the arrows around a footprint of `size` tiles whose top corner is `point`.
    void setArrowPosition(const GridMap& map, engine::Vec2 point, engine::Size size);
    void setVisiable(bool visible);

private:
    std::array<engine::Weak<engine::Node>, kCount> sprites_;
};
