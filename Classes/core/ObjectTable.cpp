/*
 * Finds nodes through a map of UIDs to vector indexes, which stay true because entries are only
 * appended or given a new node in place.
 */
#include "core/ObjectTable.h"

#include "tile/TileNode.h"

void ObjectTable::bind(const std::string& uid, TileNode* node) {
    const auto [known, isNew] = indexByUid_.try_emplace(uid, entries_.size());
    if (isNew) entries_.push_back({uid, nullptr});
    entries_[known->second].node = node;
}

TileNode* ObjectTable::find(const std::string& uid) const {
    const auto known = indexByUid_.find(uid);
    return known == indexByUid_.end() ? nullptr : entries_[known->second].node.get();
}
