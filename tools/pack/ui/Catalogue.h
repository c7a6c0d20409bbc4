#pragma once

#include <map>
#include <string>

#include "pack/core/Json.h"
#include "pack/core/Plan.h"

namespace pack {

/// Named values merged from all features. Two features may give one name the same value; of different values the first
/// holds, with a warning.
class Catalogue {
public:
    /// Adds the members of the object `entries`.
    void merge(const Json& entries, Plan& plan);
    void add(const std::string& name, const Json& value, Plan& plan);

    /// The value, or null.
    const Json* find(std::string_view name) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<std::string, Json, std::less<>> entries_;
};

}  // namespace pack
