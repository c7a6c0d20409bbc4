/*
 * Reads an XML property list in which the element after a key holds its value; dictionaries taken
 * from it share ownership of the parsed document, which keeps their nodes and text valid.
 */
#include "engine/io/PropertyList.h"

#include "engine/io/Files.h"

namespace engine {

std::optional<PropertyList> PropertyList::load(std::string_view path) {
    auto document = std::make_shared<pugi::xml_document>();
    const auto file = files::findPackaged(path);
    if (file && document->load_file(file->c_str())) {
        if (const pugi::xml_node root = document->child("plist").child("dict")) return PropertyList(document, root);
    }
    files::reportMissingFile("property list", path);
    return std::nullopt;
}

std::vector<std::pair<std::string_view, PropertyList>> PropertyList::entries() const {
    std::vector<std::pair<std::string_view, PropertyList>> all;
    for (const pugi::xml_node key : node_.children("key")) {
        all.emplace_back(key.child_value(), PropertyList(document_, key.next_sibling()));
    }
    return all;
}

pugi::xml_node PropertyList::value(std::string_view key) const {
    for (const pugi::xml_node candidate : node_.children("key")) {
        // The first of duplicate keys wins; without a match, the null node returned below reads as
        // empty text or the fallback.
        if (candidate.child_value() == key) return candidate.next_sibling();
    }
    return {};
}

}  // namespace engine
