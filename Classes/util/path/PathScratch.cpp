/*
 * Works both ends of the ring: front_ is the first entry, back_ the slot after the last. popFront
 * needs a non-empty ring.
 */
#include "util/path/PathScratch.h"

PackedTile TileRing::popFront() {
    const PackedTile tile = entries_[front_];
    if (++front_ == capacity()) front_ = 0;
    return tile;
}

void TileRing::pushFront(PackedTile tile) {
    front_ = (front_ == 0 ? capacity() : front_) - 1;
    entries_[front_] = tile;
    growIfFull();
}

void TileRing::pushBack(PackedTile tile) {
    entries_[back_] = tile;
    if (++back_ == capacity()) back_ = 0;
    growIfFull();
}

void TileRing::growIfFull() {
    if (front_ != back_) return;

    // Equal ends would read as empty. With 8 slots and both at 3, 4 are inserted there and front_
    // becomes 7.
    const size_t gap = capacity() / 2;
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(back_), gap, PackedTile());
    front_ = back_ + gap;
}
