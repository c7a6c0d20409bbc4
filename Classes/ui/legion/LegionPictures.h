#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/Layout.h"

/// Pictures and words of legions. Badge indices come from the server: one outside 0 to 13 shows the first picture.
namespace legionlook {

constexpr int kBadges = 14;

int badgeIndex(int index);
std::string regiment(int floor);
std::string regimentSmall(int floor);
std::string glyph(int glyph);
std::string glyphSmall(int glyph);
/// The text id of a position 1 to 5; empty for any other.
std::string_view positionText(int position);
/// The text id of join type 1 to 3; empty for any other.
std::string_view joinTypeText(int joinType);
/// Puts a small picture 3 px after the end of a title, on the title's line.
void placeAfter(Layout picture, const Layout& title);
/// A close button drawn as its picture "closeImg", which lights up while it is held; `close` runs on release.
void bindCloseImage(const ButtonHandle& button, std::function<void()> close);

}  // namespace legionlook
