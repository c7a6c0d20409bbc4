#pragma once

#include <algorithm>
#include <functional>

namespace standin {

/// The first row of a repeated field whose `key` equals `value`, or null: findRow(bag.items(), &BagItem::uuid, uuid).
template <class Rows, class Key, class Value>
auto findRow(Rows& rows, Key key, const Value& value) -> decltype(&*rows.begin()) {
    for (auto& row : rows) {
        if (std::invoke(key, row) == value) return &row;
    }
    return nullptr;
}

/// Removes the matching rows of a repeated field. References to the other rows stay good.
template <class Rows, class Predicate>
void eraseRows(Rows& rows, Predicate matches) {
    for (auto row = rows.begin(); row != rows.end();) row = matches(*row) ? rows.erase(row) : row + 1;
}

}  // namespace standin
