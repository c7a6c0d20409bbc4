#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// The first record whose `field` equals `key`, or null.
template <class Records, class Key, class Field>
auto* findFirst(Records&& records, const Key& key, Field field) {
    const auto found = std::ranges::find(records, key, field);
    return found == std::ranges::end(records) ? nullptr : std::addressof(*found);
}

/// The last record whose `field` equals `key`, or null.
template <class Records, class Key, class Field>
auto* findLast(Records& records, const Key& key, Field field) {
    const auto found = std::ranges::find(records.rbegin(), records.rend(), key, field);
    return found == records.rend() ? nullptr : std::addressof(*found);
}

/// Copies of all records whose `field` equals `key`.
template <class Records, class Key, class Field>
Records findAll(Records records, const Key& key, Field field) {
    std::erase_if(records, [&](const auto& record) { return std::invoke(field, record) != key; });
    return records;
}

/// Erases the first record whose `field` equals `key`, if there is one.
template <class Records, class Key, class Field>
void eraseFirst(Records& records, const Key& key, Field field) {
    const auto found = std::ranges::find(records, key, field);
    if (found != records.end()) records.erase(found);
}

/// The value under `key`, or null.
template <class Map, class Key>
auto* findValue(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// A copy of what a lookup found, or an empty record.
template <class Record>
Record copyOrEmpty(const Record* found) {
    return found ? *found : Record{};
}
