#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A dictionary of an XML property list. An absent key reads as empty.
class PropertyList {
public:
    /// Nothing, and reported, when the packaged file is missing or corrupt.
    static std::optional<PropertyList> load(std::string_view path);

    std::string_view text(std::string_view key) const { return value(key).child_value(); }
    float number(std::string_view key, float fallback = 0) const { return value(key).text().as_float(fallback); }
    PropertyList dictionary(std::string_view key) const { return {document_, value(key)}; }
    /// The entries of a dictionary of dictionaries.
    std::vector<std::pair<std::string_view, PropertyList>> entries() const;

private:
    PropertyList(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
        : document_(std::move(document)), node_(node) {}
    pugi::xml_node value(std::string_view key) const;

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node node_;
};

}  // namespace engine
