#pragma once

#include <cstdint>
#include <vector>

/// A tile in one integer: x in the high 16 bits, y in the low.
using PackedTile = int32_t;

constexpr PackedTile packTile(int x, int y) {
    return static_cast<PackedTile>(static_cast<uint32_t>(x) * 0x10000 + y);
}
constexpr int tileX(PackedTile tile) {
    return tile >> 16;
}
constexpr int tileY(PackedTile tile) {
    return tile & 0xffff;
}

/// A double-ended queue of tiles in a ring that grows by half when it is full, and stays grown.
class TileRing {
public:
    explicit TileRing(size_t capacity) : entries_(capacity) {}

    size_t capacity() const { return entries_.size(); }
    bool empty() const { return front_ == back_; }
    void clear() { front_ = back_ = 0; }

    PackedTile popFront();
    void pushFront(PackedTile tile);
    void pushBack(PackedTile tile);

private:
    void growIfFull();

    std::vector<PackedTile> entries_;
    size_t front_ = 0;
    size_t back_ = 0;
};

/// The buffers that all searches on one map share.
struct PathScratch {
    static constexpr int kQueueEntriesPerSideTile = 16;

    explicit PathScratch(int width = 1, int height = 1)
        : distances(static_cast<size_t>(width) * height),
          queue(static_cast<size_t>(width + height) * kQueueEntriesPerSideTile) {}

    /// Row by row.
    std::vector<int16_t> distances;
    TileRing queue;
};
