#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

class TileNode;

/// Owns map objects by UID. It is walked in the order of first binding, so that a battle replays exactly.
class ObjectTable {
public:
    struct Entry {
        std::string uid;
        engine::Ref<TileNode> node;
    };

    /// Replaces an earlier object of that UID.
    void bind(const std::string& uid, TileNode* node);
    TileNode* find(const std::string& uid) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> indexByUid_;
};
