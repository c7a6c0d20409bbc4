/*
 * Parses JSON text whose root must be an object and reads it through views that point into the
 * parsed document. Indexing gives another view, null when nothing matches, so lookups can be
 * chained and the fallback chosen at the final read. The document must outlive the views and the
 * text taken from them.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <charconv>

#include "engine/io/Files.h"

namespace engine {

std::unique_ptr<rapidjson::Document> Json::load(std::string_view path) {
    const auto content = files::readPackaged(path);
    return content ? parse(*content) : nullptr;
}

std::unique_ptr<rapidjson::Document> Json::parse(const std::string& text) {
    auto document = std::make_unique<rapidjson::Document>();
    // The iterative parser does not recurse, so deeply nested input cannot overflow the call
    // stack.
    document->Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    return document->HasParseError() || !document->IsObject() ? nullptr : std::move(document);
}

Json Json::operator[](std::string_view key) const {
    if (!value_ || !value_->IsObject()) return {};
    for (const auto& member : value_->GetObject()) {
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key) return &member.value;
    }
    return {};
}

std::vector<Json> Json::items() const {
    std::vector<Json> all(size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = at(i);
    return all;
}

int Json::integer(int fallback) const {
    constexpr float kLimit = 2e9f;
    if (value_ && value_->IsInt()) return value_->GetInt();
    // Converting a float beyond the range of int is undefined, so 3e9 is cut to 2000000000 first.
    return static_cast<int>(std::clamp(number(static_cast<float>(fallback)), -kLimit, kLimit));
}

std::string_view Json::text() const {
    if (!value_ || !value_->IsString()) return {};
    return {value_->GetString(), value_->GetStringLength()};
}

Vec2 Json::point(Vec2 fallback) const {
    // On a plain number at() is null and falls back to that number: 5 gives (5, 5), while [3]
    // gives (3, fallback.y).
    return {at(0).number(number(fallback.x)), at(1).number(number(fallback.y))};
}

Color Json::color(Color fallback) const {
    const std::string_view digits = text();
    if (digits.size() != 7 && digits.size() != 9) return fallback;
    const auto channel = [&](size_t at) {
        uint8_t value = 255;
        // With seven characters position 7 is past the end and alpha stays 255: "#ff8000" gives
        // 255, 128, 0, 255.
        if (at < digits.size()) std::from_chars(digits.data() + at, digits.data() + at + 2, value, 16);
        return value;
    };
    return {channel(1), channel(3), channel(5), channel(7)};
}

}  // namespace engine
