#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
/// Puts a small picture 3 px before the start of a title, on the title's line: the mirror of `placeAfter`.
void placeBefore(Layout picture, const Layout& title);
/// Starts a widget `gap` px after the end of the one before it on its line, whatever the anchors of the two.
void follow(const Layout& before, Layout after, float gap);
/// A button of a pop-up menu: blue, or red for an action against someone, titled in the text font at size 20.
engine::Button* menuButton(std::string_view name, std::string_view textId, bool red = false);
/// Spaces a menu's buttons on its background: one makes it 100 high, two 180 high with the buttons at y 30 and -30,
/// four (and three, in the upper places) stand at y 90, 25, -40 and -105.
void placeMenuButtons(engine::Widget& background, const std::vector<engine::Button*>& buttons);
/// A close button drawn as its picture "closeImg", which lights up while it is held; `close` runs on release.
void bindCloseImage(const ButtonHandle& button, std::function<void()> close);

}  // namespace legionlook
