/*
 * Keeps the first value given for a name and warns of later ones that differ, leaving the stored
 * value as it was.
 */
#include "pack/ui/Catalogue.h"

#include <fmt/core.h>

namespace pack {

void Catalogue::merge(const Json& entries, Plan& plan) {
    for (const auto& [name, value] : entries.members()) add(name, value, plan);
}

void Catalogue::add(const std::string& name, const Json& value, Plan& plan) {
    const auto [entry, isNew] = entries_.try_emplace(name, value);
    // Equality is judged by the dumped text, so a repeat with the same dump passes without a
    // warning.
    if (isNew || entry->second.dump() == value.dump()) return;
    plan.warn(fmt::format("{}: \"{}\" is already {:.70} at {}", value.where(), name, entry->second.dump(),
                          entry->second.where()));
}

const Json* Catalogue::find(std::string_view name) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : &entry->second;
}

}  // namespace pack
