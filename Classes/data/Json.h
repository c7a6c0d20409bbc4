#pragma once

#include <rapidjson/document.h>

#include <span>
#include <string>
#include <string_view>

/// Access to JSON from outside that holds for a value of any type.
namespace json {

/// Reads exactly these bytes, and without recursion, so that no nesting can exhaust the stack. Null on an error.
inline rapidjson::Document parse(std::string_view bytes) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(bytes.empty() ? "" : bytes.data(), bytes.size());
    return document;
}

/// A null value when there is no such member.
inline const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value absent;
    return object.IsObject() && object.HasMember(name) ? object[name] : absent;
}

/// Empty for anything but an array.
inline std::span<const rapidjson::Value> elements(const rapidjson::Value& array) {
    if (!array.IsArray()) return {};
    return {array.Begin(), array.Size()};
}

/// Empty for anything but a string.
inline std::string text(const rapidjson::Value& value) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

}  // namespace json
