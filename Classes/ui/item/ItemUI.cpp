/*
 * Shows the bag as a grid of cells and leads from a cell to its card and on to what the card's
 * buttons do. Records go from the bag into one list per kind and into `shown_`, from which the
 * grid is drawn; a cell knows its item just by its index in `shown_`, so list and grid must change
 * together. Using a prop or buying a cell sends a request, and its reply refreshes the data and
 * redraws. A `maxCellNum_` of 0 stands for a tab without locked cells.
 */
#include "ui/item/ItemUI.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Item.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"
#include "ui/host/GameUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/item/ItemOfMechaUI.h"
#include "ui/item/TenOpenItemUI.h"
#include "ui/widget/MoreMarks.h"
#include "ui/workshop/DoctorMainUI.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"
#include "world/GameLayer.h"

using engine::Vec2;

namespace {

constexpr int kColumns = 5;
constexpr float kGap = 10;
/// The width of a cell frame's rim, inside which its name and picture lie.
constexpr float kFrameBorder = 4;
constexpr float kNameSize = 20;
constexpr Vec2 kGridAt{75, 90};
// The most of one stack that a single request uses.
constexpr int kMostOpenedAtOnce = 10;
// Taken from a locked cell's index to get its price: index 20 costs 3.
constexpr int kCellPriceOffset = 17;
// The order at which cards and popups are added, above the window's own contents.
constexpr int kCardsOver = 10;
// The detail type of equipment that opens the mecha card instead of the equipment card.
constexpr int kMechaSlot = 5;

// Both ends belong to the range. Props in it get a compose button on their card.
constexpr int kFirstSlice = 3890001;
constexpr int kLastSlice = 3890006;
/// Props that only other screens use.
constexpr std::array kUnusable{3840101, 3840102, 3840103, 3880101, 3880102, 3890000, 3890101, 3890102};

// A tab answers to two buttons. `button` carries the title and the picture that changes with the
// choice, while `target` is just a second place to tap.
struct TabLook {
    ItemUI::Tab tab;
    const char* button;
    const char* target;
    const char* title;
};
// `initData` binds the buttons from these rows and `chooseTab` repaints them, so a new tab needs a
// row here as well as a case in `tabCallback`.
constexpr std::array<TabLook, 5> kTabs{{
    {ItemUI::Tab::All, "AllItemButton", "Button_40", "STR_BUTTON_ALL_ITEM"},
    {ItemUI::Tab::Props, "PropButton", "Button_41", "STR_BUTTON_PROP"},
    {ItemUI::Tab::Equipment, "EquipButton", "Button_42", "STR_BUTTON_EQUIP"},
    {ItemUI::Tab::Materials, "MaterialButton", "Button_43", "STR_BUTTON_MATERIAL"},
    {ItemUI::Tab::Spars, "SparButton", "Button_44", "STR_HINT_HINT_SPAR"},
}};

ItemData* bag() {
    return GameData::shareInstance()->getAllItemData();
}

// Both flags must be clear, whatever the kind. `setItemDeque` tests just the flag that matters to
// equipment or to spars.
bool isLoose(const ItemInfomation& item) {
    return !item.isInDress && !item.isEquiped;
}

// Rounds up to whole rows: 10 cells take 2 rows, 11 take 3, and 0 take none.
int rowsFor(int cells) {
    return (cells + kColumns - 1) / kColumns;
}

/// An item's cell is named by this and the item's template id; empty and locked cells are named otherwise.
constexpr std::string_view kItemCell = "Item";

// Tells the scroll marks which cells count: "Item3840101" does, "Locked20" does not.
bool isItemCell(const engine::Node& cell) {
    return cell.getName().starts_with(kItemCell);
}

// Stable, so that several stacks of one template keep their order from one redraw to the next.
void sortByTemplate(std::vector<ItemRef>& items) {
    std::ranges::stable_sort(items, {}, [](const ItemRef& item) { return item->templateId; });
}

}  // namespace

// Loads the widgets that `setButton` and `setText` fill, so it comes before them.
void OpenBagSpaceUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_openBackSpace.json");
}

// The OK button takes the tag as it is at this moment.
void OpenBagSpaceUI::setButton(Handler ok, const Handler& close) {
    layout_.button("CloseButton").onTap(close);
    const ButtonHandle okButton = layout_.button("OkButton");
    okButton.show("STR_BUTTON_DETERMINE");
    okButton->setTag(buttonTag_);
    okButton.onTap(std::move(ok));
}

void OpenBagSpaceUI::setText(int price) {
    layout_.label("FirstLabel").show("STR_HINT_OPEN_BAGSPACE");
    const LabelHandle cost = layout_.label("CostNumber");
    cost.showNumber(price);
    // Having exactly the price is enough; the price turns red from one star stone less.
    if (UserData::shareInstance()->getStarNum() < price) cost->setColor(engine::colors::red);
    layout_.label("LastLabel").show("STR_HINT_IS_OPEN");
    // Comes last, since the row is measured from the texts just written.
    setQuestionOnOneLine();
}

// The question reads as one sentence: its first words, the star stone, the price and its last words, centred as a row
// on the first label's line above the OK button, whatever the width of the price.
void OpenBagSpaceUI::setQuestionOnOneLine() {
    constexpr float kGap = 6;
    const std::array<engine::Widget*, 4> parts{layout_.label("FirstLabel"), layout_.widget("Stone"),
                                               layout_.label("CostNumber"), layout_.label("LastLabel")};
    // Four parts have three gaps between them. Widths of 100, 30, 20 and 50 with 18 for the gaps
    // make 218, so the row starts 109 left of the OK button's position.
    float width = kGap * static_cast<float>(parts.size() - 1);
    for (const engine::Widget* part : parts) width += part->getContentSize().width * part->getScaleX();
    const engine::Widget* first = parts.front();
    float x = layout_.button("OkButton")->getPositionX() - width / 2;
    const float y = first->getPositionY();
    for (engine::Widget* part : parts) {
        // With the anchor at the left middle, `x` is the part's left edge, and parts of different
        // heights share one centre line.
        part->setAnchorPoint({0, 0.5f});
        part->setPosition({x, y});
        x += part->getContentSize().width * part->getScaleX() + kGap;
    }
}

// Sets up the window without its layout. `initData` has to follow before there is anything to
// show.
bool ItemUI::init() {
    fitToWindow();
    dimBackground();
    makeModal();
    return true;
}

// Binds the buttons, then loads the lists and counts, and draws last.
void ItemUI::initData() {
    layout_ = loadCentred("wbk/ui/ui_itemUI.json");
    layout_.label("Title").show("STR_TITLE_ITEM");
    if (engine::Armature* backdrop = EffectFactory::shareInstance()->getSpecialBgArmature()) {
        layout_.image("BackGround")->addChild(backdrop);
    }
    // Two buttons close the window in the same way.
    for (const char* close : {"CloseButton", "Button_36"}) {
        layout_.button(close).onTap(Sound::Close, [this] { closeCallback(); });
    }
    for (const TabLook& look : kTabs) {
        layout_.button(look.button).show(look.title);
        for (const char* name : {look.button, look.target}) {
            layout_.button(name).onTap(Sound::Tab, [this, tab = look.tab] { tabCallback(tab); });
        }
    }
    setItemDeque();
    // `addItem` draws from the two cell counts and `shown_`, so these are set before it. The
    // window starts with loose items of every kind, like the tab for all items.
    maxCellNum_ = bag()->getMaxCellNum();
    cell_ = bag()->getCellNum();
    shown_ = loose(false);
    addItem();
}

void ItemUI::tabCallback(Tab tab) {
    switch (tab) {
        case Tab::All: return allItemCallback();
        case Tab::Props: return propCallBack();
        case Tab::Equipment: return equipCallback();
        case Tab::Materials: return materialCallback();
        case Tab::Spars: return sparCallback();
    }
}

// Sorts the bag's records into the lists behind the four kind tabs, leaving out worn equipment and
// spars that are set in a piece. It does not touch `shown_`, so the indexes of the cells on screen
// stay right.
void ItemUI::setItemDeque() {
    props_.clear();
    equipment_.clear();
    materials_.clear();
    spars_.clear();
    for (const ItemRef& item : bag()->getItemDeque()) {
        switch (item->itemType) {
            case ItemKind::Equipment:
                if (!item->isInDress) equipment_.push_back(item);
                break;
            case ItemKind::Prop: props_.push_back(item); break;
            case ItemKind::Material: materials_.push_back(item); break;
            case ItemKind::Spar:
                if (!item->isEquiped) spars_.push_back(item);
                break;
            default: break;
        }
    }
}

// Works from the bag itself and not from the kind lists, so it also returns kinds that
// `setItemDeque` skips, unless just props are asked for.
std::vector<ItemRef> ItemUI::loose(bool propsOnly) const {
    std::vector<ItemRef> items;
    for (const ItemRef& item : bag()->getItemDeque()) {
        if (isLoose(*item) && (!propsOnly || item->itemType == ItemKind::Prop)) items.push_back(item);
    }
    return items;
}

// Repaints the tab buttons even when the tab is already open, but rebuilds the grid just on a
// change.
void ItemUI::chooseTab(Tab tab) {
    for (const TabLook& look : kTabs) {
        // The first button has pictures of its own, numbered 01; the others share those numbered
        // 02.
        const bool first = look.tab == Tab::All;
        const char* picture =
            look.tab == tab
                ? (first ? "wbk/ui/common/ui_btn_green_normal01.png" : "wbk/ui/common/ui_btn_green_normal02.png")
                : (first ? "wbk/ui/common/ui_btn_blue_selected01.png" : "wbk/ui/common/ui_btn_blue_selected02.png");
        layout_.button(look.button)->loadTextureNormal(picture);
    }
    // Remembers which of the two tabs that show props was used last. The reply to a used prop
    // picks its list by this; the other tabs leave it alone.
    if (tab == Tab::All || tab == Tab::Props) lastPropTab_ = tab;
    if (tab == tab_) return;

    // `addItem` below makes a new grid, so the old one has to go first.
    if (engine::ScrollView* grid = grid_.get()) grid->removeFromParent();
    if (tab == Tab::All) {
        shown_ = loose(false);
        maxCellNum_ = bag()->getMaxCellNum();
    } else {
        std::vector<ItemRef>& kind = tab == Tab::Props       ? props_
                                     : tab == Tab::Equipment ? equipment_
                                     : tab == Tab::Materials ? materials_
                                                             : spars_;
        // Sorts the kind's own list, which `shown_` then copies.
        sortByTemplate(kind);
        shown_ = kind;
        // Turns the locked cells off: `drawCells` then sizes the grid by the open cells alone.
        maxCellNum_ = 0;
    }
    // Set before drawing, because the message for an empty tab depends on it.
    tab_ = tab;
    addItem();
}

// The layout's own scroll view serves as the measure for a new one. Callers remove the previous
// grid themselves.
void ItemUI::addItem() {
    engine::ScrollView* grid = engine::ScrollView::create(layout_.scroll("ItemScrollView")->getContentSize());
    grid->setName("ItemGrid");
    grid->setPosition(kGridAt);
    grid->setTouchEnabled(true);
    layout_->addChild(grid);
    grid_ = grid;
    drawCells(*grid);
    // The arrows tell of items out of sight; the empty and locked cells after the last item are no reason to scroll.
    markMore(*grid, {.scale = kColumnMarkScale, .counts = isItemCell});
}

// Redraws inside the present grid instead of replacing it. Clearing the container also removes an
// earlier empty plate with its icon and message.
void ItemUI::addAllItem() {
    engine::ScrollView* grid = grid_.get();
    if (!grid) return addItem();
    grid->getInnerContainer()->removeAllChildren();
    grid->setDirection(engine::ScrollView::Direction::Vertical);
    grid->setTouchEnabled(true);
    drawCells(*grid);
}

// Draws locked, empty and item cells from `cell_`, `maxCellNum_` and `shown_`, which the caller
// has set. It adds to what the grid holds, so the grid must be new or cleared.
void ItemUI::drawCells(engine::ScrollView& grid) {
    const float width = grid.getInnerSize().width;
    // This picture is made just to be measured; its size sets the spacing of the whole grid.
    const engine::Size cell = engine::ImageView::create("wbk/ui/common/ui_table_04.png")->getContentSize();
    // Gives a cell's lower left corner, counted down from the grid's top. Cell 12 is in row 2,
    // column 2: with cells of 100 by 100 it stands at x 220 and 320 below the top. The height is
    // read at the call, so the grid must have grown before a cell is placed.
    const auto place = [&](int k) {
        const auto row = static_cast<float>(k / kColumns);
        const auto column = static_cast<float>(k % kColumns);
        const float top = grid.getInnerSize().height;
        return Vec2(column * (cell.width + kGap), top - cell.height - row * (cell.height + kGap));
    };
    const auto growTo = [&](int cells) {
        grid.setInnerSize({width, (cell.height + kGap) * static_cast<float>(rowsFor(cells))});
    };

    // With locked cells the grid is as high as the largest bag, and this must be settled before
    // the first call of `place`.
    if (maxCellNum_ > 0) growTo(maxCellNum_);
    // With 20 open cells of 25, the cells 20 to 24 are locked.
    for (int k = cell_; k < maxCellNum_; ++k) {
        engine::Button* locked = engine::Button::create("wbk/ui/common/ui_table_04.png");
        locked->setName(fmt::format("Locked{}", k));
        locked->setAnchorPoint({0, 0});
        locked->setPosition(place(k));
        locked->setTag(k);
        // The cell is anchored at its corner, from which its children count.
        ItemLook::addImage(*locked, "wbk/ui/common/ui_icon_lock.png", {0.5f, 0.5f}, cell.centre());
        Handle<engine::Button>(locked).onTap([this, k] { openSpaceCallback(k); });
        grid.addChild(locked);
    }
    // Without locked cells the open ones set the height, again before cells are placed.
    if (maxCellNum_ == 0) growTo(cell_);
    // Fills the open cells after the last item: 3 items in 20 cells leave 3 to 19 empty. A full
    // bag skips the loop.
    for (int k = static_cast<int>(shown_.size()); k < cell_; ++k) {
        const Layout empty = readLayout("wbk/ui/ui_gridItem.json");
        empty->setAnchorPoint({0, 0});
        // The commander's grid shares the slot; here it takes the size of an item cell, so that the rows line up.
        const engine::Size slot = empty->getContentSize();
        // An empty size would be a division by zero, so such a slot keeps its scale.
        if (slot.width > 0 && slot.height > 0) {
            empty->setScaleX(cell.width / slot.width);
            empty->setScaleY(cell.height / slot.height);
        }
        empty->setPosition(place(k));
        empty->setTag(k);
        grid.addChild(empty);
    }
    // Must come before the cells are made: a cell stores its index, and a tap looks that index up
    // in this same order.
    sortByTemplate(shown_);
    for (size_t k = 0; k < shown_.size(); ++k)
        addItemCell(grid, *shown_[k], static_cast<int>(k), place(static_cast<int>(k)));
    if (maxCellNum_ == 0) growTo(cell_);

    if (shown_.empty()) addEmptyHint(grid, cell);

    // A bag that is exactly full gives no message.
    if (static_cast<int>(shown_.size()) > cell_) showToast("STR_HINT_PACKAGE_FULL");
}

// A tab with nothing in it says so on a plate of its own: the plate lies over the grid's whole rows of empty cells, so
// that no cell frame shows beside the message, and leaves the locked cells, which can be bought, in sight. The bag's
// picture and the message stand in the middle of what the view shows of the plate.
void ItemUI::addEmptyHint(engine::ScrollView& grid, engine::Size cell) {
    const char* text = "STR_BAG_EMPTY_ALL";
    switch (tab_) {
        case Tab::All: break;
        case Tab::Props: text = "STR_BAG_EMPTY_PROPS"; break;
        case Tab::Equipment: text = "STR_BAG_EMPTY_EQUIPMENT"; break;
        case Tab::Materials: text = "STR_BAG_EMPTY_MATERIALS"; break;
        case Tab::Spars: text = "STR_BAG_EMPTY_STONES"; break;
    }
    constexpr float kMessageSize = 22;
    constexpr float kPad = 40;
    constexpr float kIconRise = 40;
    constexpr float kMessageDrop = 50;
    constexpr engine::Insets kPlateCorners{24, 24, 24, 24};
    constexpr engine::Color kMessageColour{201, 214, 226};
    engine::Node& inner = *grid.getInnerContainer();
    // Five cells and the four gaps between them: cells 100 wide make a plate of 540.
    const float rowWidth = static_cast<float>(kColumns) * (cell.width + kGap) - kGap;
    // Whole rows of open cells, but at least one. With 23 open cells the plate covers 4 rows, and
    // the fifth, shared with locked cells, stays in sight.
    const int rows = std::max(1, cell_ / kColumns);
    const float height = static_cast<float>(rows) * (cell.height + kGap) - kGap;
    const float top = grid.getInnerSize().height;

    auto* plate = engine::ImageView::create("wbk/ui/common/ui_pic_bag_empty.png");
    plate->setName("EmptyHintPlate");
    plate->setSliced(kPlateCorners);
    plate->setContentSize({rowWidth, height});
    plate->setAnchorPoint({0, 0});
    plate->setPosition({0, top - height});
    // Cells are added without an order of their own, so 5 puts the plate over them and 6 puts the
    // icon and the message over the plate.
    inner.addChild(plate, 5);

    // The view opens on the grid's top.
    const Vec2 middle{rowWidth / 2, top - std::min(height, grid.getContentSize().height) / 2};
    auto* icon = engine::ImageView::create("wbk/ui/common/ui_icon_bag_empty.png");
    icon->setName("EmptyHintIcon");
    icon->setPosition(middle + Vec2(0, kIconRise));
    inner.addChild(icon, 6);

    // The local `text` hides the function of that name, hence the `::`.
    engine::Label* hint =
        ItemLook::addLabel(inner, ::text(text), false, kMessageSize, {0.5f, 0.5f}, middle - Vec2(0, kMessageDrop));
    hint->setName("EmptyHint");
    hint->setColor(kMessageColour);
    // This is a copy, so the changes take effect when it is set again. The text wraps 40 inside
    // the plate on either side: a plate of 540 leaves 460.
    engine::TextStyle style = hint->getStyle();
    style.wrap = true;
    style.box = {rowWidth - 2 * kPad, 0};
    style.align = engine::Align::Center;
    hint->setStyle(style);
    hint->setZOrder(6);
}

void ItemUI::addItemCell(engine::ScrollView& grid, const ItemInfomation& item, int index, Vec2 at) {
    engine::Button* cell = engine::Button::create(ItemLook::cellFrame(item.quality));
    cell->setName(fmt::format("{}{}", kItemCell, item.templateId));
    cell->setAnchorPoint({0, 0});
    cell->setPosition(at);
    cell->setTag(index);
    // The tap carries the index and not the record, so it finds whatever `shown_` holds at that
    // place when it comes.
    Handle<engine::Button>(cell).onTap(Sound::Selected, [this, index] { viewInfoCallback(index); });
    grid.addChild(cell);

    // The cell is anchored at its corner, from which its children count.
    const engine::Size size = cell->getContentSize();
    const Vec2 corner{0, 0};
    engine::ImageView* icon = ItemLook::addImage(*cell, ItemLook::iconPath(item), {0.5f, 0.5f}, size.centre());
    icon->setName("Icon");
    if (!item.isClick) {
        ItemLook::addImage(*cell, "wbk/ui/common/ui_pic_new.png", {0, 0}, corner + Vec2(-2, 0), 4)->setName("NEWICON");
    }
    engine::Label* name = ItemLook::addLabel(*cell, item.name, false, kNameSize, {0.5f, 1},
                                             corner + Vec2(size.width / 2, size.height - 1));
    name->setName("Name");
    // The name reads on its plate at the top, and the picture takes the face below it. A mecha's level is the badge
    // at the upper right end of the plate, and its name keeps to the lower line.
    const bool mecha = item.itemDetailType == kMechaSlot && item.itemType == ItemKind::Equipment;
    if (mecha) {
        engine::Label* level =
            ItemLook::addLabel(*cell, fmt::format("+{}", item.level), true, ItemLook::kCellBadgeSize, {1, 1},
                               corner + Vec2(size.width - 10, size.height - 1), engine::colors::yellow);
        level->setOutline(engine::colors::black, 1);
        level->setName("Level");
        level->setZOrder(1);
    }
    // The plate's box comes back because the badge and the picture below are both fitted to it.
    const engine::Rect plate = ItemLook::plateCellName(*cell, *name, kFrameBorder,
                                                       mecha ? ItemLook::NameLine::Lower : ItemLook::NameLine::Middle);
    if (mecha) ItemLook::fitBadge(*static_cast<engine::Label*>(cell->getChildByName("Level")), *name, plate);
    // The picture gets the space between the rim and the plate. In a cell 100 wide whose plate
    // begins at 70, the box starts at 4, 4 and measures 92 by 62.
    ItemLook::fitPicture(*icon, {corner + Vec2(kFrameBorder, kFrameBorder),
                                 {size.width - 2 * kFrameBorder, plate.minY() - 2 * kFrameBorder}});
    engine::Label* count =
        ItemLook::addLabel(*cell, std::to_string(item.num), true, 20, {1, 0}, corner + Vec2(size.width - 10, 5));
    count->setOutline(engine::colors::black, 1);
    count->setName("Count");
    count->setZOrder(1);
    ItemLook::plateCellCount(*count);
    // An empty entry draws nothing but still counts as a place: a stone, an empty entry and a
    // stone stand at 0 and 92.
    const std::vector<std::string> sockets = stringSplit(item.stoneUUID, ";");
    for (size_t i = 0; i < sockets.size(); ++i) {
        if (sockets[i].empty()) continue;
        ItemLook::addImage(*cell, ItemLook::inlayPath(bag()->getItemFromMap(sockets[i])->icon), {0, 0},
                           corner + Vec2(46.0f * static_cast<float>(i), 0), 3);
    }
}

// Ignores an index outside the list, then picks the card by the item's kind. The kind lists are
// refreshed on the way, but `shown_` stays as drawn.
void ItemUI::viewInfoCallback(int index) {
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    const ItemRef item = shown_[index];
    bag()->setCellNum(cell_);
    setItemDeque();
    switch (item->itemType) {
        case ItemKind::Equipment:
            return item->itemDetailType == kMechaSlot ? openMechaCard(*item, index) : openEquipmentCard(*item, index);
        case ItemKind::Spar: return openSparCard(*item);
        case ItemKind::Prop: return openPropCard(*item, index);
        case ItemKind::Material:
            // Materials of another detail type have no card, so a tap on them opens nothing.
            if (item->itemDetailType == 0) openPropCard(*item, index);
            return;
        default: return;
    }
}

// Shares `itemCard_` with the spar and prop cards, so one of the three can be open at a time. The
// tag is set before `setButton`, and `fillFrom` stores the property bags before `setEquipPanel`
// reads them.
void ItemUI::openEquipmentCard(const ItemInfomation& item, int index) {
    if (itemCard_) return;
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    card->setButtonTag(index);
    card->fillFrom(item);
    card->setButton([this] { itemUserCallback(); }, [this] { itemDispathCallback(); });
    card->setEquipPanel(item.itemDetailType, item.stoneUUID);
    card->setRemoveCallback([this] { removeCallback(); });
    addChild(card, kCardsOver);
    itemCard_ = card;
}

// Has a handle of its own, apart from the other cards. `fillFrom` does the drawing, and the tag
// must be set before `setButton` passes it to the buttons. No worn side is shown.
void ItemUI::openMechaCard(const ItemInfomation& item, int index) {
    if (mechaCard_) return;
    ItemOfMechaUI* card = ItemOfMechaUI::create();
    card->initData();
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    card->fillFrom(item);
    card->setButtonTag(index);
    card->setRemoveCallback([this] { removeCallback(); });
    card->setButton([this] { mechaItemUserCallback(); }, [this] { itemDispathCallback(); });
    addChild(card, kCardsOver);
    mechaCard_ = card;
}

// Takes no index: the use button leads to the workshop, which is not told which stone was tapped.
void ItemUI::openSparCard(const ItemInfomation& item) {
    if (itemCard_) return;
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    card->fillFrom(item);
    card->setSparPanel([this] { sparItemUserCallback(); });
    card->setRemoveCallback([this] { removeCallback(); });
    addChild(card, kCardsOver);
    itemCard_ = card;
}

// Sets the few values a prop or material needs by hand, without level or property bags. The image
// path goes before `setImage`, the title before `setText` and the description before the panel,
// since each of those reads what was set.
void ItemUI::openPropCard(const ItemInfomation& item, int index) {
    if (itemCard_) return;
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    card->setImagePath(ItemLook::iconPath(item));
    card->setImage(item.quality);
    card->setDescribe(item.describe);
    card->setTitle(item.name);
    card->setText(item.itemType, item.itemDetailType);
    card->setRemoveCallback([this] { removeCallback(); });
    card->setButtonTag(index);
    if (item.itemType == ItemKind::Prop) {
        card->setMaterialPanel([this, index] { propItemUserCallback(index); });
        if (item.templateId >= kFirstSlice && item.templateId <= kLastSlice) {
            // Composing is the same request as using one prop; just the button's title differs.
            // Such a prop gets no button for ten, however many there are.
            card->setOneButton("STR_DOCTOR_COMPOSE_BTN", [this, index] { propItemUserCallback(index); });
            card->setComposeDescribe();
        } else if (item.num > 1) {
            card->setTenOpenButton([this, index] { propTenUseCallback(index); });
        }
    } else {
        card->setMaterialPanel([this] { materialItemUserCallback(); });
    }
    // Comes after the buttons were set up, so that it has the last word on whether they show.
    if (std::ranges::find(kUnusable, item.templateId) != kUnusable.end()) card->setButtonUnVisible();
    addChild(card, kCardsOver);
    itemCard_ = card;
}

// The way out for each card and for the popup of many rewards: it takes down whichever of them is
// open. The popup for buying a cell has its own close.
void ItemUI::removeCallback() {
    for (engine::Node* popup :
         {static_cast<engine::Node*>(itemCard_.get()), static_cast<engine::Node*>(mechaCard_.get()),
          static_cast<engine::Node*>(tenOpen_.get())}) {
        if (popup) popup->removeFromParent();
    }
}

void ItemUI::closeCallback() {
    if (host_) host_->closeItem();
}

void ItemUI::itemUserCallback() {
    if (!host_) return;
    // Closing the inventory can end this window, so the host is kept in a local and no member is
    // read afterwards.
    GameUI* host = host_;
    host->closeItem();
    host->setCommanderEnterType(0);
    host->openCommanderMecha();
}

void ItemUI::itemDispathCallback() {
    openWorkshopTab(false);
}

void ItemUI::sparItemUserCallback() {
    if (itemCard_) openWorkshopTab(true);
}

// Takes the card down first. Without the building a tip appears and the inventory stays open; with
// it the workshop replaces the inventory, on the fusing tab for stones or the dismantling tab
// otherwise.
void ItemUI::openWorkshopTab(bool fuseStones) {
    removeCallback();
    if (!GameData::shareInstance()->isHaveBuildBuilding(BuildingEum::DOCTOR)) {
        return MainScene::shareInstance()->AddTipString(text("STR_BUILD_DOCTOR_FIRST"));
    }
    if (!host_) return;
    // Kept in a local because the members may be gone once the inventory is closed.
    GameUI* host = host_;
    host->closeItem();
    host->openDoctor();
    if (DoctorMainUI* workshop = host->getDoctorMainUI()) {
        fuseStones ? workshop->StoneMixBtnClk() : workshop->OpenDestroyBtnClk();
    }
}

void ItemUI::materialItemUserCallback() {
    removeCallback();
    GameLayer* layer = MainScene::shareInstance()->getGameLayer();
    GridMapRender* world = layer ? layer->getMapRender() : nullptr;
    if (!world || !host_) return;
    // Returns from the first pass, so the first research centre found is opened. Without one, the
    // card has closed and nothing more happens.
    for (Building* centre : world->getBuildinges(BuildingEum::RESEARCH_CENTER)) {
        const CommonBuildingDetailInfo& record = centre->getCommonBuildingDetailInfo();
        // The research screen's close closes the inventory too.
        return host_->openResearchFromInventory(record.buildingUUID, record.level, [this] { closeCallback(); });
    }
}

void ItemUI::propItemUserCallback(int index) {
    sendPropUseMessage(index, 1);
}

void ItemUI::propTenUseCallback(int index) {
    // Checked here as well as in `sendPropUseMessage`, because the count is read from the list
    // first.
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    // A stack of 7 is used up whole, and from a stack of 25 ten are used.
    sendPropUseMessage(index, std::min(shown_[index]->num, kMostOpenedAtOnce));
}

void ItemUI::sendPropUseMessage(int index, int count) {
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    const ItemInfomation& item = *shown_[index];
    const int playerLevel = GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::PlayerLevel);
    // Refused before the card is closed, so the player still sees it under the message.
    if (playerLevel < item.baseLevelLimit) {
        return replaceToast(text("STR_NEED_PLAYER_LEVEL") + std::to_string(item.baseLevelLimit) +
                            text("STR_HINT_LEVEL"));
    }
    removeCallback();
    // Lets one request run at a time. The flag is taken here and given back by the reply; a use in
    // between closes the card but sends nothing.
    if (!std::exchange(ready_, false)) return;
    onReply(MessageId::UseItemReply, this, &ItemUI::propItemUserHandleCallback);
    VQNet::CGUseItemData request;
    request.set_itemuuid(item.itemUUID);
    request.set_count(count);
    send(request);
}

ItemRef ItemUI::getItemInformation(int templateId) {
    // The last cell of the template, which the bag has just received.
    ItemRef record;
    // The loop runs on past a match, so the last one wins. Without a match the result is empty,
    // which `rewardLines` checks for.
    for (const ItemRef& item : bag()->getItemDeque()) {
        if (item->templateId == templateId) record = item;
    }
    return record;
}

std::vector<GetItemData> ItemUI::rewardLines(const VQNet::UseItemData& use) const {
    // The `::` picks the free function over this member of the same name. Resources come first,
    // items after them.
    std::vector<GetItemData> lines = ::rewardLines({{RewardResource::StarStones, use.diamond()},
                                                    {RewardResource::Crystal, use.crystal()},
                                                    {RewardResource::Gas, use.gas()},
                                                    {RewardResource::Atom, use.atom()},
                                                    {RewardResource::Titanium, use.ti()},
                                                    {RewardResource::Experience, use.exp()}},
                                                   {});
    for (const auto& entry : use.items()) {
        const ItemRef record = getItemInformation(entry.key());
        GetItemData line;
        // An item that the bag does not hold still gets a line, with its count but without name or
        // picture from a record.
        if (record) {
            line = GetItemData::ofItem(*record);
            line.kind = record->itemType == ItemKind::Spar ? GetItemKind::LargeItem : GetItemKind::Item;
        }
        line.count = entry.value();
        lines.push_back(line);
    }
    return lines;
}

void ItemUI::propItemUserHandleCallback(const VQNet::GCUseItemData& reply) {
    // Set before the result is looked at, so that a refused use does not block the next one.
    ready_ = true;
    if (!reply.success()) return;
    std::vector<std::vector<GetItemData>> lists;
    for (const auto& use : reply.useitemdata()) lists.push_back(rewardLines(use));

    // A single use shows its rewards through the host. For more, a popup takes one list per use,
    // unless such a popup is open already.
    if (reply.count() == 1) {
        // A reply without an entry has nothing to show, but the bag has changed all the same.
        if (!lists.empty() && host_) host_->addGetItemUI(lists.front(), reply.useitemdata(0).exp() >= 1);
    } else if (!tenOpen_) {
        TenOpenItemUI* popup = TenOpenItemUI::create();
        popup->setAllItemVector(std::move(lists));
        popup->initData();
        popup->setScreenScaleX(getTargetScale().x);
        popup->setScreenScaleY(getTargetScale().y);
        popup->setRemoveCallback([this] { removeCallback(); });
        addChild(popup, kCardsOver);
        tenOpen_ = popup;
    }
    GlobalUtils::playEffect(Sound::UseItem);
    // The bag has changed, so lists and grid are rebuilt. Whoever came from the props tab sees
    // props again, otherwise loose items of every kind.
    setItemDeque();
    shown_ = loose(lastPropTab_ == Tab::Props);
    sortByTemplate(shown_);
    addAllItem();
}

void ItemUI::openSpaceCallback(int index) {
    // Cells below `cell_` are open already, and one popup at a time is enough.
    if (index < cell_ || spacePopup_) return;
    OpenBagSpaceUI* popup = OpenBagSpaceUI::create();
    popup->initData();
    popup->setButton([this] { spaceUIOkCallback(); }, [this] { spaceUICloseCallback(); });
    popup->setText(index - kCellPriceOffset);
    addChild(popup, kCardsOver);
    spacePopup_ = popup;
}

// The request names no cell. The popup stays until the reply or its close button takes it down.
void ItemUI::spaceUIOkCallback() {
    onReply(MessageId::OpenCellReply, this, &ItemUI::openCellHandleCallback);
    send(VQNet::CGOpenCellData());
}

void ItemUI::spaceUICloseCallback() {
    if (OpenBagSpaceUI* open = spacePopup_.get()) open->removeFromParent();
}

// The popup closes whether or not the purchase worked; the grid changes just on success.
void ItemUI::openCellHandleCallback(const VQNet::GCOpenCellData& reply) {
    if (OpenBagSpaceUI* popup = spacePopup_.get()) popup->removeFromParent();
    if (!reply.opensuccess() || !grid_) return;
    grid_->removeFromParent();
    // One reply opens one cell. The count is raised and stored in the bag before `addItem` draws
    // from it, so the first locked cell becomes an empty one.
    ++cell_;
    bag()->setCellNum(cell_);
    addItem();
}
