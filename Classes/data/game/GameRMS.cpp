/*
 * Stores small named files below the writable folder, either as raw text or as a JSON list of
 * strings. The JSON pair sits on top of the text pair: writeJason builds the whole document in
 * memory before writeFile replaces the file, and readJason goes through readFile. No state is kept
 * between calls.
 */
#include "data/game/GameRMS.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "data/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

constexpr const char* kListMember = "values";

}  // namespace

bool GameRMS::writeFile(const std::string& name, std::string_view content) {
    const std::filesystem::path path = engine::files::writableFolder() / name;
    engine::log("write path:%s", path.string());
    if (!engine::files::replace(path, content)) {
        engine::logError("write file:%s error!", name);
        return false;
    }
    engine::log("write file:%s success!", name);
    return true;
}

std::string GameRMS::readFile(const std::string& name) {
    const std::optional<std::string> content = readWholeFile(name);
    // Without a NUL, find gives npos and substr keeps the whole content; "ab\0cd" gives "ab". An
    // unreadable file and one that starts with a NUL both end up as an empty string.
    return content ? content->substr(0, content->find('\0')) : std::string();
}

std::optional<std::string> GameRMS::readWholeFile(const std::string& name) {
    const std::filesystem::path path = engine::files::writableFolder() / name;
    engine::log("read path:%s", path.string());
    std::optional<std::string> content = engine::files::read(path);
    if (!content) {
        engine::log("read file:%s error!", name);
        return std::nullopt;
    }
    engine::log("read file:%s success!", name);
    engine::log("read length:%d", content->size());
    return content;
}

bool GameRMS::writeJason(const std::string& name, const std::vector<std::string>& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key(kListMember);
    writer.StartArray();
    for (const std::string& value : values) writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    writer.EndArray();
    writer.EndObject();
    return writeFile(name, {buffer.GetString(), buffer.GetSize()});
}

bool GameRMS::readJason(const std::string& name, std::vector<std::string>& values) {
    const std::string content = readFile(name);
    if (content.empty()) return false;

    const rapidjson::Document document = json::parse(content);
    for (const rapidjson::Value& value : json::elements(json::member(document, kListMember))) {
        // Entries of another type are skipped: ["a", 1, "b"] appends "a" and "b".
        if (value.IsString()) values.push_back(json::text(value));
    }
    return true;
}
