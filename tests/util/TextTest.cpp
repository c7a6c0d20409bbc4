/*
 * Checks the text helpers on well-formed and broken input alike: splitting lists and pairs,
 * cutting and converting UTF-8, URL coding, and picking expression codes out of a message.
 */
#include <gmock/gmock.h>

#include <array>

#include "util/GlobalUtils.h"
#include "util/StringTransfer.h"
#include "util/TypeCast.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Numbers are read as far as they go, so abc is 0 and -4x is -4. stringSplit, unlike the other
// two, keeps the empty piece after a last separator.
TEST(TypeCast, ListsKeepInnerGapsAndDropATrailingOne) {
    const std::pair<const char*, std::vector<int>> lists[] = {
        {"", {}}, {"3;5;8;", {3, 5, 8}}, {";7", {0, 7}}, {"3;;8", {3, 0, 8}}, {"abc", {0}}, {" -4x", {-4}}};
    for (const auto& [cell, numbers] : lists) EXPECT_EQ(TypeCast::string2IntVector(cell, ";"), numbers) << cell;
    EXPECT_THAT(TypeCast::string2StringVector("a###b###", "###"), ElementsAre("a", "b"));
    EXPECT_THAT(stringSplit("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(stringSplit("ab", ""), ElementsAre("ab"));
}

TEST(TypeCast, PairsAndMaps) {
    // The last two numbers win, as if each one read pushed the second into the first; a lone 9
    // therefore ends up second.
    EXPECT_THAT(TypeCast::string2IntStruct("1;2;3", ";"), Pair(2, 3));
    EXPECT_THAT(TypeCast::string2IntStruct("4;", ";"), Pair(4, 0));
    EXPECT_THAT(TypeCast::string2IntStruct("9", ";"), Pair(0, 9));
    EXPECT_THAT(TypeCast::string2FloatStruct("0.5;1.25", ";"), Pair(0.5f, 1.25f));
    EXPECT_THAT(TypeCast::string2IntIntPair("1;2:3;4:5", ":", ";"), Pair(3, 4));
    // Key 1 keeps its first value, 10, and the 7 that has no value is dropped.
    EXPECT_THAT(TypeCast::string2IntIntMap("1;10:1;30:7:2;20", ":", ";"), ElementsAre(Pair(1, 10), Pair(2, 20)));
    EXPECT_EQ(TypeCast::str2NameStruct("a_soldier_12", "_").number, 12);
    EXPECT_EQ(TypeCast::str2long("98765432101"), 98765432101);
}

TEST(GlobalUtils, CountsAndCutsAtCharacters) {
    EXPECT_EQ(GlobalUtils::calcCharCount("ab€"), 3);
    EXPECT_EQ(GlobalUtils::calcCharCount("ab€", true), 4);
    EXPECT_EQ(GlobalUtils::GetAppointLengthUtf8String("aé€de", 1, 2), "é€");
    EXPECT_EQ(GlobalUtils::GetAppointLengthUtf8String("aé", 1, 10), "é");
    // A start at the end of the text gives back the whole text, not an empty one.
    EXPECT_EQ(GlobalUtils::GetAppointLengthUtf8String("aé", 2, 1), "aé");
    // A stray continuation byte ends the walk, so z is lost, while a character cut short at the
    // end is kept.
    EXPECT_THAT(GlobalUtils::GetUtf8Vector("éa\x80z"), ElementsAre("é", "a"));
    EXPECT_THAT(GlobalUtils::GetUtf8Vector("a\xE2\x82"), ElementsAre("a", "\xE2\x82"));
}

TEST(GlobalUtils, UrlCoding) {
    EXPECT_EQ(GlobalUtils::urlencode("a b&c~é"), "a+b%26c~%C3%A9");
    EXPECT_EQ(GlobalUtils::urldecode("a%2fb+c%zz%4"), "a/b c%zz%4");
}

TEST(CUtf, ConvertsWithinTheCapacity) {
    std::array<char32_t, 3> wide{};
    // One of the three places goes to the closing zero, so the third character is left out.
    EXPECT_EQ(CUtf::Utf8ToWcs("aé€", wide), 2u);
    EXPECT_THAT(wide, ElementsAre(U'a', U'é', 0));
    // A four-byte character fails the whole conversion, although GetWcsLen counts it as one.
    EXPECT_EQ(CUtf::Utf8ToWcs("a\xF0\x9F\x98\x80", wide), 0u);
    EXPECT_EQ(CUtf::GetWcsLen("\xF0\x9F\x98\x80"), 1u);
    EXPECT_EQ(CUtf::GetWcsLen("a\x80"), 0u);

    std::array<char, 5> bytes{};
    // The characters take 3 and 2 bytes, which would fill all five and leave no room for the
    // closing zero.
    EXPECT_EQ(CUtf::WcsToUtf8(U"€é", bytes), 3u);
    EXPECT_STREQ(bytes.data(), "€");
    EXPECT_EQ(CUtf::GetUtfLen(U"a€é"), 6u);
}

TEST(StringTransfer, AnOddCharacterCostsOnlyItself) {
    StringTransfer splitter;
    splitter.parseString("a&\xF0\x9F\x98\x80é\xFFz");
    EXPECT_THAT(splitter.getContentVector(), ElementsAre("a", "é", "z"));
    EXPECT_EQ(charConvert("plain"), "plain");
}

TEST(StringTransfer, SeparatesExpressionsFromText) {
    const auto plain = [](const char* text) { return ChatInfo{ChatInfo::Type::Text, text}; };
    const auto code = [](const char* text) { return ChatInfo{ChatInfo::Type::Expression, text}; };
    EXPECT_THAT(StringTransfer().selectedString(""), IsEmpty());
    // A code is && with two digits; the last one has a single digit and stays text.
    EXPECT_THAT(StringTransfer().selectedString("hi&&01you&&02&&0"),
                ElementsAre(plain("hi"), code("&&01"), plain("you"), code("&&02"), plain("&&0")));
}
