/*
 * Maps text ids to the texts of one language, through a single reader created on first use.
 * Creating it loads the table that matches the user's language setting, so a later change of that
 * setting has no effect until the reader is released or readText runs again.
 */
#include "data/table/TextReader.h"

#include <memory>

#include "data/game/UserData.h"
#include "data/table/TableReader.h"

namespace {

constexpr int kChinese = 0;
constexpr int kEnglish = 1;

std::unique_ptr<TextReader>& instance() {
    static std::unique_ptr<TextReader> reader;
    return reader;
}

std::string languageCode() {
    switch (UserData::shareInstance()->getLanguageAllType()) {
        case kEnglish: return "EN";
        case kChinese: return "CN";
        default: return {};
    }
}

}  // namespace

TextReader* TextReader::shareInstance() {
    if (!instance()) {
        instance() = std::make_unique<TextReader>();
        // The result is not checked: if the table fails to load, the reader stays, without texts,
        // and is not loaded again by later calls.
        instance()->init();
    }
    return instance().get();
}

// References that getText returned dangle after this, those to unknown ids included.
void TextReader::releaseShareInstance() {
    instance().reset();
}

bool TextReader::init() {
    languageTag_ = "Zh-Hans";
    return readText();
}

bool TextReader::readText() {
    const auto addText = [this](const table::Row& row) { texts_.emplace(row.text(1), row.text(2)); };
    const std::string path = "Data/Texts_" + languageCode() + ".json";
    return table::forEachRow(path, table::Manner::Keeping, addText) == table::Outcome::Read;
}

const std::string& TextReader::getText(std::string_view id) {
    if (const std::string* found = findValue(texts_, id)) return *found;
    engine::log("strID:%s can't find string!", id);
    if (!id.empty()) engine::reportMissing("text", id);
    // A set never moves its elements, so the reference stays valid as more ids are added, and a
    // repeated id gets the element already there.
    return *unknownIds_.emplace(id).first;
}

std::string TextReader::getUppercaseText(std::string_view id) {
    // A copy, so that the table keeps its original spelling.
    std::string result = getText(id);
    engine::log("result src:%s", result);
    convertToUppercase(result);
    engine::log("result convertToUppercase:%s", result);
    return result;
}

void TextReader::convertToUppercase(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}
