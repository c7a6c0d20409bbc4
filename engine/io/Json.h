#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// A forgiving view of a JSON value: what is absent or of another type reads as the fallback.
class Json {
public:
    /// Null when the packaged file is missing or is no JSON object. Safe on any thread.
    static std::unique_ptr<rapidjson::Document> load(std::string_view path);
    /// Null when the text is no JSON object. Touches nothing shared, so it is safe on any thread at any time.
    static std::unique_ptr<rapidjson::Document> parse(const std::string& text);

    Json(const rapidjson::Value* value = nullptr) : value_(value) {}

    explicit operator bool() const { return value_ != nullptr; }
    Json operator[](std::string_view key) const;
    Json at(size_t index) const { return index < size() ? &(*value_)[static_cast<unsigned>(index)] : nullptr; }
    /// The length of an array.
    size_t size() const { return value_ && value_->IsArray() ? value_->Size() : 0; }
    std::vector<Json> items() const;
    /// Calls `visit(name, value)` for each member of an object, in the order of the text; nothing for any other value.
    template <class Visit>
    void forEachMember(Visit&& visit) const {
        if (!value_ || !value_->IsObject()) return;
        for (const auto& member : value_->GetObject())
            visit(std::string_view(member.name.GetString(), member.name.GetStringLength()), Json(&member.value));
    }

    float number(float fallback = 0) const { return value_ && value_->IsNumber() ? value_->GetFloat() : fallback; }
    int integer(int fallback = 0) const;
    bool flag(bool fallback = false) const { return value_ && value_->IsBool() ? value_->GetBool() : fallback; }
    std::string_view text() const;
    /// [x, y], or one number for both.
    Vec2 point(Vec2 fallback = {}) const;
    Size extent() const { return {point().x, point().y}; }
    /// "#rrggbb" or "#rrggbbaa".
    Color color(Color fallback = colors::white) const;

private:
    const rapidjson::Value* value_;
};

}  // namespace engine
