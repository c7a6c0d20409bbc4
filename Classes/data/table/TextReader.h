#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

/// Turns text ids into the texts of the language that was set when it was first used.
class TextReader {
public:
    static TextReader* shareInstance();
    static void releaseShareInstance();

    bool init();
    /// Adds the language's table; the first text of an id stays.
    bool readText();
    void clearText() { texts_.clear(); }

    /// The text, which lasts as long as the table. An unknown id is reported and comes back as it is.
    const std::string& getText(std::string_view id);
    bool hasText(std::string_view id) const { return texts_.contains(id); }
    std::string getUppercaseText(std::string_view id);
    /// Changes only the letters a to z.
    static void convertToUppercase(std::string& text);
    const std::string& getCurrentLang() const { return languageTag_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::set<std::string, std::less<>> unknownIds_;  ///< owns what getText answers for them
    std::string languageTag_;
};

/// The localized text of an id.
inline const std::string& text(std::string_view id) {
    return TextReader::shareInstance()->getText(id);
}
