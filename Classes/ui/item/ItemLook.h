#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

struct ItemInfomation;

/// How every item screen presents an item: kinds, slots, qualities, property names and the way a property's value is
/// written. A screen that differs says so where it calls these.
namespace ItemLook {

/// One of the five qualities. `colour` is that of the name and the quality label; quality 1 colours only the name.
struct Quality {
    const char* name;  ///< text id
    engine::Color colour;
    const char* background;  ///< the card's backdrop
    const char* cellFrame;   ///< a bag cell
};

/// Null for a quality outside 1 to 5.
const Quality* quality(int quality);
/// The particle armature that glows on a card of that quality; null outside 1 to 5.
engine::Armature* particle(int quality);

/// "STR_BUTTON_EQUIP" and its siblings for item kinds 1 to 4; empty for any other.
std::string_view kindName(int itemType);
/// The localized slot name of 1 to 5; empty for any other number.
std::string slotName(int slot);
/// The localized names of the slots in a ";"-joined list, each followed by a blank.
std::string slotNames(std::string_view slots);
/// The picture of a bag cell by quality; empty outside 1 to 5.
std::string cellFrame(int quality);

std::string iconPath(const ItemInfomation& item);
/// The size of every item cell's name, in the bag and the workshop alike.
inline constexpr float kCellNameSize = 15;
/// Where a name stands on its plate: in the middle of its two lines, or on the lower line alone, which leaves the
/// upper line's right end to a mecha's level badge.
enum class NameLine { Middle, Lower };
/// Sets an item cell's name on a dark plate of two lines across the cell, between the frame's sides, `inset` in from
/// each: every name at one size, a long one wrapped onto the second line, so that names and plates agree across a
/// grid. The label keeps its anchor and its place, which is the plate's top (a name on the lower line moves down by
/// a line). Call again after a change of text. Yields the plate's rectangle in the cell's space.
engine::Rect plateCellName(engine::Node& cell, engine::Label& name, float inset, NameLine line = NameLine::Middle);
/// The name with a short closing number bound to the word before it, so that a wrap never leaves it alone.
std::string keepNumberWithWord(std::string_view name);
/// Sets a cell's count on a dark plate of its own, so that it reads over any picture. Call again after a change of
/// text.
void plateCellCount(engine::Label& count);
/// The number size of a mecha's level badge on a cell's plate.
inline constexpr float kCellBadgeSize = 16;
/// Keeps a badge anchored at its top right corner on the plate's upper line, above a name on the lower line.
void fitBadge(engine::Label& badge, const engine::Label& name, engine::Rect plate);
/// Scales a centre-anchored picture to the largest size that fits in `box`, and centres it there.
void fitPicture(engine::Node& picture, engine::Rect box);
/// The small picture of a stone set in a socket.
std::string inlayPath(std::string_view icon);

/// The shares per mille, which a card shows as a percentage.
constexpr bool isPercentKey(int key) {
    return key >= 2032 && key <= 2044;
}

/// Where a value is written; the cards differ in which keys are thousandths.
enum class Panel { Equipment, Spar, Comparison, Refine };

/// A property's value as that panel writes it. `stone` marks a row that a socketed stone adds, or a stone itself.
std::string formatValue(int key, int value, Panel panel, bool stone = false);
/// The localized name of a property key; the key itself for one that has no name.
std::string propertyName(int key);

/// One property line of an equipment panel; `stone` marks a line that a socketed stone adds.
struct PropertyRow {
    int key;
    int value;
    bool stone;
};

/// The lines of an equipment panel: the non-zero random properties in key order, then those of each stone found in
/// the bag for the sockets, a ";"-joined list of uuids. Each socket that names a stone gets its picture on
/// `sockets`. `baseBonus` takes the value of key 2032 or 2040, the later one winning.
std::vector<PropertyRow> equipmentRows(const std::map<int, int>& random, const std::string& socketList,
                                       engine::Node& sockets, float& baseBonus);
/// Draws the lines into `container`, one every 30 points down; `percent` says which keys get a "%" behind the value.
void drawRows(engine::Node& container, const std::vector<PropertyRow>& rows, Panel panel, bool (*percent)(int key));
/// A base value with the bonus per mille of the random properties.
std::string boostedBase(int value, float baseBonus);

/// A label made in code, added to `parent`: in the number font when `number`, else in the text font.
engine::Label* addLabel(engine::Node& parent, std::string_view content, bool number, float size, engine::Vec2 anchor,
                        engine::Vec2 at, engine::Color colour = engine::colors::white);
/// A picture made in code, added to `parent`.
engine::ImageView* addImage(engine::Node& parent, std::string_view file, engine::Vec2 anchor, engine::Vec2 at,
                            int z = 0);

/// Whether a ";"-joined list of numbers holds `number`.
bool listHolds(std::string_view list, int number);

}  // namespace ItemLook
