/*
 * Checks the helpers that prepare chat text for display: cleaning it, cutting it to a length, and
 * splitting emoticon codes from it. They take UTF-8 bytes, so the cases mix characters of one to
 * four bytes.
 */
#include <gtest/gtest.h>

#include "ui/chat/ChatText.h"

namespace {

TEST(ChatText, ShowsUntrustedTextSafely) {
    // A broken byte becomes U+FFFD, control and invisible formatting characters vanish, and
    // percent signs and braces stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"hi", "hi"},
        {"%s%n{}", "%s%n{}"},
        {"bad \xC3 byte", "bad \xEF\xBF\xBD byte"},
        {"\xE2\x80\xAEreversed", "reversed"},  // a right-to-left override
        {"zero\xE2\x80\x8Bwidth", "zerowidth"},
        {"bell\x07", "bell"},
        {"rocket \xF0\x9F\x9A\x80", "rocket \xF0\x9F\x9A\x80"},
    };
    for (const auto& [untrusted, shown] : cases) EXPECT_EQ(chattext::shown(untrusted), shown) << untrusted;
}

TEST(ChatText, CutsBetweenCharacters) {
    // Each rocket takes four bytes. Two characters are thus 8 bytes, while a limit of 7 bytes
    // leaves only the first rocket, because a character that does not fit whole is dropped.
    const std::string rockets = "\xF0\x9F\x9A\x80\xF0\x9F\x9A\x80\xF0\x9F\x9A\x80";
    EXPECT_EQ(chattext::firstCharacters(rockets, 2), rockets.substr(0, 8));
    EXPECT_EQ(chattext::firstCharacters("abc", 5), "abc");
    EXPECT_EQ(chattext::firstCharacters(std::string(51, 'x'), 50), std::string(50, 'x'));
    EXPECT_EQ(chattext::firstBytes(rockets, 7), rockets.substr(0, 4));
    EXPECT_EQ(chattext::firstBytes(rockets, 8), rockets.substr(0, 8));
    EXPECT_EQ(chattext::firstBytes("\xC3\xA9", 1), "");
}

TEST(ChatText, SplitsEmoticonCodesFromText) {
    using chattext::Segment;
    // A code is "&&" and the two bytes after it, known or not; a shorter rest or a longer character is text.
    const auto parts = chattext::segments("ab&&01c&&&&99&");
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0].text, "ab");
    EXPECT_TRUE(parts[1].emoticon);
    EXPECT_EQ(parts[1].text, "&&01");
    EXPECT_FALSE(parts[2].emoticon);
    EXPECT_EQ(parts[2].text, "c");
    EXPECT_TRUE(parts[3].emoticon);
    // The second "&&" is used up as the two bytes of this code, so it cannot start another one,
    // and "99" stays text.
    EXPECT_EQ(parts[3].text, "&&&&");
    EXPECT_FALSE(parts[4].emoticon);
    EXPECT_EQ(parts[4].text, "99&");
    EXPECT_TRUE(chattext::segments("&&").front().text == "&&");
    const auto accented = chattext::segments("&&\xC3\xA9x");
    ASSERT_EQ(accented.size(), 1u);
    EXPECT_FALSE(accented.front().emoticon);
}

}  // namespace
