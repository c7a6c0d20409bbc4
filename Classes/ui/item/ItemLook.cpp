/*
 * Gives item cells and cards a common look: names, frames and effects by quality or kind, property
 * lines with their number formats, and name plates for grid cells. For a card, equipmentRows
 * gathers the lines and draws the socket marks, and drawRows then writes the lines through
 * formatValue. For a cell, plateCellName sizes the name and returns its plate's rectangle, which
 * fitBadge can take to fit a badge above the name. The functions keep no state between calls; they
 * add children to the nodes passed in, and the plates are found again by child name.
 */
#include "ui/item/ItemLook.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/record/ItemInfomation.h"
#include "data/record/PropertyKey.h"
#include "data/table/TextReader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Controls.h"
#include "util/FontName.h"
#include "util/TypeCast.h"

namespace ItemLook {
namespace {

// Ordered by quality from 1 to 5, so a quality's entry stands at index quality - 1. The range
// check in quality() and the switch in particle() have to follow if an entry is added.
constexpr std::array<Quality, 5> kQualities{{
    {"STR_HINT_TYPE_NORMOL", {255, 255, 255}, "wbk/ui/common/ui_pic_wupin_bg01.png", "wbk/ui/common/ui_table_04.png"},
    {"STR_HINT_TYPE_FINE",
     {124, 252, 0},
     "wbk/ui/common/ui_pic_wupin_bg02.png",
     "wbk/ui/common/ui_pic_wupin_green.png"},
    {"STR_HINT_TYPE_SUPER",
     {15, 222, 248},
     "wbk/ui/common/ui_pic_wupin_bg01.png",
     "wbk/ui/common/ui_pic_wupin_blue.png"},
    {"STR_HINT_TYPE_RARE",
     {187, 103, 210},
     "wbk/ui/common/ui_pic_wupin_bg03.png",
     "wbk/ui/common/ui_pic_wupin_purple.png"},
    {"STR_HINT_TYPE_TALE",
     {253, 250, 8},
     "wbk/ui/common/ui_pic_wupin_bg04.png",
     "wbk/ui/common/ui_pic_wupin_yellow.png"},
}};

// Text ids for slots 1 to 5, each at index slot - 1.
constexpr std::array<std::string_view, 5> kSlotNames{"STR_CLASSIFY_WEAPON", "STR_CLASSIFY_ARMOR", "STR_CLASSIFY_ENGINE",
                                                     "STR_CLASSIFY_DEVICE", "STR_NAME_FLY1"};

// Tells whether a raw value counts thousandths, which depends on the panel as well as the key. Key
// 2014 is divided on the Equipment panel but printed whole on the others. Key 2010 is divided on
// Spar regardless of the flag, and elsewhere just for a line marked as a stone's.
bool isThousandths(int key, Panel panel, bool stone) {
    switch (panel) {
        case Panel::Equipment: return (key == 2010 && stone) || key == 2013 || key == 2014 || key > 2044;
        case Panel::Spar: return key == 2010 || key == 2013;
        case Panel::Comparison:
        case Panel::Refine: return (key == 2010 && stone) || key == 2013 || key > 2044;
    }
    return false;
}

}  // namespace

// Null for a quality outside 1 to 5, so check before reading. The entry belongs to a constant
// table and must not be freed.
const Quality* quality(int quality) {
    return quality >= 1 && quality <= 5 ? &kQualities[quality - 1] : nullptr;
}

// Qualities 1 and 3 share the blue effect, and a quality outside 1 to 5 has none and gives null.
engine::Armature* particle(int quality) {
    EffectFactory* effects = EffectFactory::shareInstance();
    switch (quality) {
        case 1:
        case 3: return effects->getParticleBlueArmature();
        case 2: return effects->getParticleGreenArmature();
        case 4: return effects->getParticlePurpleArmature();
        case 5: return effects->getParticleYellowArmature();
        default: return nullptr;
    }
}

// Returns a text id, not the localized words that slotName gives, so it still has to go through
// text(). An unknown kind gives an empty view.
std::string_view kindName(int itemType) {
    switch (itemType) {
        case 1: return "STR_BUTTON_EQUIP";
        case 2: return "STR_BUTTON_PROP";
        case 3: return "STR_BUTTON_MATERIAL";
        case 4: return "STR_HINT_HINT_SPAR";
        default: return {};
    }
}

std::string slotName(int slot) {
    return slot >= 1 && slot <= 5 ? text(kSlotNames[slot - 1]) : std::string();
}

// Turns a list such as "1;3" into the names of slots 1 and 3, each followed by a space, so the
// result ends in one. A number outside 1 to 5 adds just the space.
std::string slotNames(std::string_view slots) {
    std::string names;
    for (int slot : TypeCast::string2IntVector(slots, ";")) names += slotName(slot) + " ";
    return names;
}

std::string cellFrame(int quality) {
    // The parameter hides the function of the same name, hence the qualified call.
    const Quality* look = ItemLook::quality(quality);
    return look ? look->cellFrame : std::string();
}

std::string iconPath(const ItemInfomation& item) {
    return ItemData::getItemIconPath(item.icon, item.itemType);
}

std::string inlayPath(std::string_view icon) {
    return fmt::format("wbk/ui/icon/inlaySpar/UI_{}.png", icon);
}

// Percent keys are tested first and hold tenths: 125 becomes "12.5", and "12.5%" on the Spar
// panel. Of the other keys, those in thousandths turn 1500 into "1.5", and the rest are printed as
// whole numbers.
std::string formatValue(int key, int value, Panel panel, bool stone) {
    if (isPercentKey(key)) {
        const std::string tenths = fmt::format("{:.1f}", value / 10.0f);
        return panel == Panel::Spar ? tenths + "%" : tenths;
    }
    if (isThousandths(key, panel, stone)) return fmt::format("{:.1f}", value / 1000.0f);
    return std::to_string(value);
}

// A key without a text is shown as its number, so the line never loses its name.
std::string propertyName(int key) {
    return HumanData::getText(key).value_or(std::to_string(key));
}

// Lists the item's own non-zero values in ascending key order, then those of the stones in socket
// order, and adds a picture for each filled socket to the sockets node. baseBonus is written just
// when the item's own values hold a non-zero attack or defence bonus, so the caller must set it
// beforehand; if both are present, the higher key wins. Bonuses on stones leave it alone.
std::vector<PropertyRow> equipmentRows(const std::map<int, int>& random, const std::string& socketList,
                                       engine::Node& sockets, float& baseBonus) {
    std::vector<PropertyRow> rows;
    for (const auto& [key, value] : random) {
        if (value == 0) continue;
        rows.push_back({key, value, false});
        if (key == PropertyKey::AttackBonus || key == PropertyKey::DefenceBonus) baseBonus = static_cast<float>(value);
    }
    if (socketList.empty()) return rows;

    const ItemData* bag = GameData::shareInstance()->getAllItemData();
    const std::vector<std::string> parts = stringSplit(socketList, ";");
    size_t stonesFound = 0;
    for (size_t socket = 0; socket < parts.size(); ++socket) {
        // An empty socket is skipped but keeps its index, so the marks after it stay in place:
        // sockets 0, 1 and 2 lie at x -90, -44 and 2.
        if (parts[socket].empty()) continue;
        const ItemRef stone = bag->getItemFromMap(parts[socket]);
        if (!stone->itemUUID.empty()) {
            for (const std::map<int, int>* values : {&stone->randomPropertie, &stone->basePropertie}) {
                for (const auto& [key, value] : *values) {
                    if (value != 0) rows.push_back({key, value, false});
                }
            }
            ++stonesFound;
        }
        engine::ImageView* mark =
            addImage(sockets, inlayPath(stone->icon), {0, 0}, {46.0f * static_cast<float>(socket) - 90, -90}, 3);
        // The level is added hidden, as a child of the mark, so it moves with the mark and needs
        // just setVisible to appear.
        addLabel(*mark, fmt::format("Lv{}", stone->level), false, 20, {0, 0.5f}, {50, 30})->setVisible(false);
    }
    // The last lines are the stones' by count of stones, not of lines, as the cards always marked them.
    if (stonesFound <= rows.size()) {
        // Stones whose values are all 0 add no line, so without the check above the unsigned
        // difference could wrap round. With 2 own lines and one stone of 3 values, i starts at 5 -
        // 1 = 4 and the last line alone is marked.
        for (size_t i = rows.size() - stonesFound; i < rows.size(); ++i) rows[i].stone = true;
    }
    return rows;
}

// Draws row n at 30 * n below the container's origin. The percent callback must not be null and
// decides which rows get a separate "%". On the Spar panel formatValue already ends percent keys
// with that sign, so the callback should return false for them there.
void drawRows(engine::Node& container, const std::vector<PropertyRow>& rows, Panel panel, bool (*percent)(int key)) {
    constexpr engine::Color kGain{124, 250, 0};
    constexpr engine::Color kStoneLine{255, 0, 255};
    constexpr float kStep = 30;
    constexpr float kFont = 20;
    for (size_t n = 0; n < rows.size(); ++n) {
        const PropertyRow& row = rows[n];
        const float y = -kStep * static_cast<float>(n);
        const std::string name =
            row.stone ? fmt::format("{} {} {} {}", "(", text("STR_HINT_HINT_SPAR"), ")", propertyName(row.key))
                      : propertyName(row.key);
        engine::Label* nameLabel =
            addLabel(container, name, false, kFont, {0, 0.5f}, {0, y}, row.stone ? kStoneLine : engine::colors::white);
        // Halved as a whole number, so a label 25 high gives 12 and the picture's offset has no
        // fraction.
        const float half = static_cast<float>(static_cast<int>(nameLabel->getContentSize().height) / 2);
        addImage(container, "wbk/ui/common/ui_pic_blue.png", {0.5f, 0.2f}, {120, y - half});
        engine::Label* plus = addLabel(container, "+", true, kFont, {0, 0.5f}, {230, y}, kGain);
        // Sets the value right behind the plus sign, which starts at 230: a sign 12 wide gives 92,
        // and 150 + 92 = 242. A percent sign is then set behind the value in the same way.
        const int valueX = static_cast<int>(plus->getContentSize().width + 80);
        engine::Label* value = addLabel(container, formatValue(row.key, row.value, panel, row.stone), false, kFont,
                                        {0, 0.5f}, {150.0f + static_cast<float>(valueX), y}, kGain);
        if (percent(row.key)) {
            const int percentX = valueX + static_cast<int>(value->getContentSize().width);
            addLabel(container, "%", true, kFont, {0, 0.5f}, {150.0f + static_cast<float>(percentX), y}, kGain);
        }
    }
}

// Takes the bonus in thousandths, as equipmentRows reports it, and rounds to a whole number: a
// base of 200 with a bonus of 150 gives 200 * 1.15 = 230. A bonus of 0 leaves the base as it is.
std::string boostedBase(int value, float baseBonus) {
    return fmt::format("{:.0f}", static_cast<float>(value) * (baseBonus / 1000.0f + 1.0f));
}

engine::Label* addLabel(engine::Node& parent, std::string_view content, bool number, float size, engine::Vec2 anchor,
                        engine::Vec2 at, engine::Color colour) {
    engine::Label* label =
        engine::Label::create(content, number ? FontName::getNumberFont() : FontName::getTextFont(), size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    parent.addChild(label);
    return label;
}

namespace {

/// The dark plate behind a cell's name and its count.
constexpr engine::Color kPlateFill{8, 12, 20, 190};
constexpr float kNameOutline = 1;

/// The width that a name may take on its plate: its outline and its glyphs' overhang stay inside.
float nameRoom(float cellWidth, float inset) {
    // A cell 100 wide with an inset of 4 leaves 100 - 8 - 4 = 88. The lower limit keeps a tiny
    // cell from giving a box of zero or negative width.
    return std::max(cellWidth - 2 * inset - 2 * (kNameOutline + 1), 1.0f);
}

/// The share of the style's size at which the name's widest word fits `room`: 1 unless one word alone is wider, as
/// lines break between words only.
float widestWordFits(const std::string& text, engine::TextStyle style, float room) {
    // The style is this function's own copy. Wrapping and limits are switched off so that a probe
    // reports a word's full width on one line.
    style.wrap = false;
    style.box = {};
    style.maxWidth = 0;
    float widest = 0;
    for (const std::string& word : stringSplit(text, " ")) {
        if (word.empty()) continue;
        engine::Label* probe = engine::Label::create(word, style.font, style.fontSize);
        probe->setStyle(style);
        widest = std::max(widest, probe->getContentSize().width);
    }
    // A little under the room, for the outline and the glyphs' overhang that a line adds.
    const float fits = room - 2 * (kNameOutline + 1);
    // The result applies to the font size that the style came with, so set that first. With a room
    // of 88, fits is 84, and a widest word of 105 gives 0.8. A name without words leaves widest at
    // 0 and gives 1.
    return widest > fits ? fits / widest : 1.0f;
}

}  // namespace

// "Mk 12" is joined by a no-break space, while "Mk 100" stays as it is because its number has
// three digits. Calling it again on a joined name changes nothing, since the joined part no longer
// reads as a bare number.
std::string keepNumberWithWord(std::string_view name) {
    // A short number at the end ("Mk 2", "Stone 1") stays on the line of the word before it: a line that breaks
    // before it leaves the figure alone on the second line.
    constexpr size_t kShortest = 2;
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    const size_t space = name.find_last_of(' ');
    // Without a space, or with the last one at the very start, there is no word before the number
    // to join it to.
    if (space == std::string_view::npos || space == 0) return std::string(name);
    const std::string_view last = name.substr(space + 1);
    const bool number = !last.empty() && last.size() <= kShortest &&
                        std::ranges::all_of(last, [](char c) { return c >= '0' && c <= '9'; });
    if (!number) return std::string(name);
    return fmt::format("{}{}{}", name.substr(0, space), kNoBreakSpace, last);
}

// Styles the name, puts the dark plate behind it and returns the plate's rectangle in the cell's
// coordinates. A repeated call starts from kCellNameSize again and reuses the plate, so shrinking
// does not add up. With NameLine::Lower each call moves the label down by one line, so set its
// position anew before calling again.
engine::Rect plateCellName(engine::Node& cell, engine::Label& name, float inset, NameLine line) {
    constexpr const char* kPlate = "NamePlate";
    // Must come before the words are measured: a number joined to its word counts as part of that
    // word's width, since the split is at plain spaces.
    name.setText(keepNumberWithWord(name.getText()));
    const float width = std::max(cell.getContentSize().width - 2 * inset, 1.0f);
    const float room = nameRoom(cell.getContentSize().width, inset);

    engine::TextStyle style = name.getStyle();
    style.fontSize = kCellNameSize;
    style.fontSize *= widestWordFits(name.getText(), style, room);
    style.wrap = false;
    style.box = {};
    style.maxWidth = 0;
    name.setStyle(style);
    // Measured while the style has neither wrapping nor a box, so this is the height of a single
    // line at the final font size. The box and plate heights below are built on it.
    const float lineHeight = name.getContentSize().height;
    // Every cell's plate is two lines high, whether its name takes one or two, so that names, plates and pictures
    // line up across a grid; only a single word wider than the plate is shrunk. A name kept to the lower line has a
    // box of that line alone, and its plate reaches up over the upper one.
    const bool lower = line == NameLine::Lower;
    style.wrap = !lower;
    style.box = {room, lower ? lineHeight : 2 * lineHeight};
    style.align = engine::Align::Center;
    style.verticalAlign = engine::VerticalAlign::Center;
    style.outline = engine::colors::black;
    style.outlineWidth = kNameOutline;
    style.maxWidth = room;
    name.setStyle(style);
    if (lower) name.setPositionY(name.getPositionY() - lineHeight);

    // The plate is the label's own child, drawn behind its text, so that it follows the label wherever it goes.
    auto* plate = dynamic_cast<engine::ColorLayer*>(name.getChildByName(kPlate));
    if (!plate) {
        plate = engine::ColorLayer::create(kPlateFill);
        plate->setName(kPlate);
        name.addChild(plate, -1);
    }
    const engine::Rect box = name.getBoundingBox();
    plate->setContentSize({width, 2 * lineHeight});
    // A child's position counts from the label's own lower left corner, so the label's left edge
    // is subtracted to make the plate start at inset within the cell.
    plate->setPosition({inset - box.minX(), 0});
    return {{inset, box.minY()}, {width, 2 * lineHeight}};
}

// Fits the plate to the count's present size, so call it again after the text changes; the plate
// is reused. A count of 40 by 20 gets a plate of 46 by 22, set off by -3 and -1 so that it shows
// on each side.
void plateCellCount(engine::Label& count) {
    constexpr const char* kPlate = "CountPlate";
    constexpr engine::Vec2 kPad{3, 1};
    auto* plate = dynamic_cast<engine::ColorLayer*>(count.getChildByName(kPlate));
    if (!plate) {
        plate = engine::ColorLayer::create(kPlateFill);
        plate->setName(kPlate);
        count.addChild(plate, -1);
    }
    const engine::Size size = count.getContentSize();
    plate->setContentSize({size.width + 2 * kPad.x, size.height + 2 * kPad.y});
    plate->setPosition({-kPad.x, -kPad.y});
}

// Expects the rectangle that plateCellName returned for this name. The room for the badge is the
// gap between the plate's top and the name's top, which is one line for a name kept to the lower
// line.
void fitBadge(engine::Label& badge, const engine::Label& name, engine::Rect plate) {
    const float line = plate.maxY() - name.getBoundingBox().maxY();
    badge.setPositionY(plate.maxY());
    const float height = badge.getContentSize().height;
    // A name that fills both lines leaves no gap, and the badge then keeps its size. Otherwise a
    // badge 25 high in a gap of 20 has its font scaled by 0.8.
    if (height <= line || line <= 0) return;
    engine::TextStyle style = badge.getStyle();
    style.fontSize *= line / height;
    badge.setStyle(style);
}

// Scales both axes alike by the tighter ratio, so the picture keeps its proportions: 100 by 50 in
// a box of 60 by 60 gets 0.6, not 1.2. A smaller picture is enlarged. It is placed at the middle
// of the box, which centres it if its anchor is its own middle.
void fitPicture(engine::Node& picture, engine::Rect box) {
    const engine::Size size = picture.getContentSize();
    // Keeps the divisions below from running on a picture without a size, and leaves scale and
    // position untouched when either side is empty.
    if (size.width <= 0 || size.height <= 0 || box.size.width <= 0 || box.size.height <= 0) return;
    picture.setScale(std::min(box.size.width / size.width, box.size.height / size.height));
    picture.setPosition(box.origin + engine::Vec2(box.size.width / 2, box.size.height / 2));
}

engine::ImageView* addImage(engine::Node& parent, std::string_view file, engine::Vec2 anchor, engine::Vec2 at, int z) {
    engine::ImageView* image = engine::ImageView::create(file);
    image->setAnchorPoint(anchor);
    image->setPosition(at);
    parent.addChild(image, z);
    return image;
}

// Compares whole numbers, not characters, so 1 is not found in "10;12".
bool listHolds(std::string_view list, int number) {
    for (int entry : TypeCast::string2IntVector(list, ";")) {
        if (entry == number) return true;
    }
    return false;
}

}  // namespace ItemLook
