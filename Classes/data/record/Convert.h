#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// Converts a repeated wire field into client records, in order.
template <class Record, class WireList>
std::vector<Record> allFromWire(const WireList& wires) {
    std::vector<Record> records;
    records.reserve(static_cast<size_t>(wires.size()));
    for (const auto& wire : wires) records.push_back(Record::fromWire(wire));
    return records;
}

/// Reads a footprint, "width;height", into `size`. A text without two numbers, or with a side below 1 or beyond the
/// map's 150 tiles, leaves it as it was.
void parseGridSize(const std::string& grid, engine::Size& size);
