// The workshop panel's frame: the item lists, the card grid, dragging, the cards and the counters.
#include "ui/workshop/DoctorCommonUI.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "ui/item/CommonExplainUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/item/ItemOfMechaUI.h"
#include "ui/workshop/DoctorSprite.h"
#include "util/TypeCast.h"

using engine::Vec2;

namespace {

constexpr int kColumns = 3;
constexpr int kLeastRows = 3;
constexpr float kRowGap = 7;
/// The width of a card frame's rim, inside which its name and picture lie.
constexpr float kFrameBorder = 4;
constexpr float kNameSize = 18;
constexpr int kMechaSlot = 5;
// Tags of the children inside a card. The grid builder sets them and fillCard finds the parts
// again by them, so both must use the same values.
constexpr int kCardIcon = 0;
constexpr int kCardName = 1;
constexpr int kCardCount = 3;
constexpr int kDraggedZ = 50;
constexpr const char* kPlainIcon = "wbk/ui/common/ui_doctor_item.png";
constexpr const char* kPlainFrame = "wbk/ui/common/ui_table_04.png";

// False sorts before true, so mechas come after all other pieces. Within each group quality
// outweighs level: quality 2 at level 9 stands before quality 3 at level 1.
bool CompareRules(const ItemRef& a, const ItemRef& b) {
    const bool aMecha = a->itemDetailType == kMechaSlot;
    const bool bMecha = b->itemDetailType == kMechaSlot;
    return std::tie(aMecha, a->quality, a->level, a->templateId) <
           std::tie(bMecha, b->quality, b->level, b->templateId);
}

// The flag is negated so that worn pieces come first. That makes it a temporary, which std::tie
// cannot bind, hence make_tuple. Here level outweighs quality, the reverse of CompareRules.
bool composeCompare(const ItemRef& a, const ItemRef& b) {
    return std::make_tuple(!a->isInDress, a->level, a->quality, a->templateId) <
           std::make_tuple(!b->isInDress, b->level, b->quality, b->templateId);
}

bool stoneCompare(const ItemRef& a, const ItemRef& b) {
    return std::tie(a->itemDetailType, a->level, a->templateId) < std::tie(b->itemDetailType, b->level, b->templateId);
}

// Equipment comes before everything else, and each group is then ordered by its own keys. Settling
// mixed pairs first keeps the two sets of keys from ever being compared with each other, which the
// sort needs for a consistent order.
bool improveCompare(const ItemRef& a, const ItemRef& b) {
    const bool aPiece = a->itemType == ItemKind::Equipment;
    const bool bPiece = b->itemType == ItemKind::Equipment;
    if (aPiece != bPiece) return aPiece;
    if (aPiece) return std::tie(a->level, a->quality, a->templateId) < std::tie(b->level, b->quality, b->templateId);
    return stoneCompare(a, b);
}

/// The quality tile's scale in a socket, whose size its picture takes.
constexpr float kQualityTileScale = 0.6f;

std::string iconOf(const ItemInfomation& item) {
    return ItemData::getItemIconPath(item.icon, item.itemType);
}

}  // namespace

// A hidden icon counts as empty even if it still carries a uuid, so hiding the icon is enough to
// free the socket for every check that goes through here.
bool DoctorCommonUI::Socket::filled() const {
    return icon && icon->isVisible() && !icon->uuid.empty();
}

ItemData& DoctorCommonUI::bag() const {
    return *GameData::shareInstance()->getAllItemData();
}

bool DoctorCommonUI::init() {
    layout_ = loadLayout("wbk/ui/ui_doctorCommonUI.json");
    layout_.label("YuanZiLabel").show("STR_DOCTOR_MAIN_YUANZI");
    layout_.label("YuanZiNum").showNumber(0);
    titanium_ = GameData::shareInstance()->getHumanData()->getPropertyValues(3006);
    layout_.label("TaiNum").showNumber(titanium_);
    for (const char* info : {"InfoBtn", "Button_756"}) {
        layout_.button(info).onTap(Sound::Selected, [this] { explainCallback(); });
    }
    bindSections();
    layout_.label("FusionHint").show("STR_DOCTOR_FUSION_HINT");
    scheduleUpdate();
    return true;
}

// Names and hints are worked out from the sockets on every frame, so code that fills or empties a
// socket does not have to update them itself. The exists() tests skip sockets that have not been
// bound to a button.
void DoctorCommonUI::update(float /*dt*/) {
    showDropHints();
    if (page() == EDoctor_Page_Type::Inlay && equipSocket_.button.exists()) {
        nameUnder(equipSocket_, "ImproveEquipName");
        const bool anyStone = std::ranges::any_of(stoneSockets_, [](const Socket& socket) { return socket.filled(); });
        layout_.label("ImproveHint")->setVisible(!anyStone);
    }
    if (page() == EDoctor_Page_Type::Refine && refineSocket_.button.exists()) {
        nameUnder(refineSocket_, "refineItemName");
        showRefineMaterialHeld();
    }
    const bool stones = page() == EDoctor_Page_Type::Compose || page() == EDoctor_Page_Type::FuseStones;
    if (!stones || !middle_.button.exists()) return;
    nameUnder(middle_, "MiddleName");
    // In fusion the hint takes the place of the middle socket, so it shows only while that button
    // is hidden.
    layout_.label("FusionHint")->setVisible(page() == EDoctor_Page_Type::FuseStones && !middle_.button->isVisible());
}

// The piece in a socket is named under it, in its quality's colour, as long as it stays there.
void DoctorCommonUI::nameUnder(const Socket& socket, std::string_view labelName) {
    // The button must be visible as well as filled; a hidden socket that still holds a piece gets
    // no name.
    const bool held = socket.button->isVisible() && socket.filled();
    const LabelHandle name = layout_.label(labelName);
    const ItemRef item = held ? bag().getItemFromMap(socket.icon->uuid) : ItemRef();
    const bool named = item && !item->name.empty();
    // This runs each frame, so text and colour are written only when the name differs from the one
    // already shown.
    if (named && name->getText() != item->name) {
        name.showText(item->name);
        const ItemLook::Quality* look = ItemLook::quality(item->quality);
        name->setColor(look ? look->colour : engine::colors::white);
    }
    name->setVisible(named);
}

// An empty socket says what goes into it. The fusion's middle says instead what fusing gives.
void DoctorCommonUI::showDropHints() {
    const auto mark = [](const Socket& socket, std::string_view what, bool allowed) {
        if (!socket.button.exists() || !socket.button.has("DropHint")) return;
        const LabelHandle hint = socket.button.label("DropHint");
        const bool shown = allowed && !socket.filled();
        // The comparison is with the translated text, so a hint is rewritten only when its wording
        // changes, as when the outer sockets go from taking pieces to taking stones.
        if (shown && hint->getText() != text(what)) hint.show(what);
        hint->setVisible(shown);
    };
    const bool fusion = page() == EDoctor_Page_Type::FuseStones;
    for (const Socket& socket : dismantleSockets_) mark(socket, "STR_DOCTOR_ADD_PIECE", true);
    const std::string_view what = fusion ? "STR_DOCTOR_ADD_STONE" : "STR_DOCTOR_ADD_PIECE";
    for (const Socket& socket : outer_) mark(socket, what, true);
    mark(middle_, what, !fusion);
}

void DoctorCommonUI::bindSections() {
    LoadDoctorDestroyPanel();
    LoadDoctorImprovePanel();
    LoadDoctorStonePanel();
    LoadDoctorRefinePanel();
}

// The grid and its contents are picked through page(), not through the argument, so page() must
// already answer with the new section when this is called. The order matters as well: the item
// lists decide how many cells are built, and the cells must exist before SetItemSellData can fill
// them.
void DoctorCommonUI::openPage(EDoctor_Page_Type page, int atoms) {
    InitItemData();
    if (page == EDoctor_Page_Type::Inlay) InitImproveItem();
    if (page == EDoctor_Page_Type::Compose || page == EDoctor_Page_Type::FuseStones) InitComposeItem();
    if (page == EDoctor_Page_Type::Refine) InitRefineItem();
    InitDestroyItemScrollView();
    SetItemSellData(true);
    atoms_ = atoms;
    layout_.label("YuanZiNum").showNumber(atoms_);
    showSection(page);
}

// Hiding all four sections first means that the previous one need not be known. Compose and fusion
// share the stone section, and a page without a case here leaves everything hidden.
void DoctorCommonUI::showSection(EDoctor_Page_Type page) {
    HideDoctorDestroyPanel();
    HideDoctorImprovePanel();
    HideDoctorStonePanel();
    HideDoctorRefinePanel();
    switch (page) {
        case EDoctor_Page_Type::Dismantle: return ShowDoctorDestroyPanel();
        case EDoctor_Page_Type::Inlay: return ShowDoctorImprovePanel();
        case EDoctor_Page_Type::Compose:
        case EDoctor_Page_Type::FuseStones: return ShowDoctorStonePanel();
        case EDoctor_Page_Type::Refine: return ShowDoctorRefinePanel();
        default: return;
    }
}

void DoctorCommonUI::ShowDoctorDestroyPanel() {
    layout_.widget("DismantleSection").setPresent(true);
    layout_.image("DestroyFrameLbl")->setVisible(true);
    layout_.image("DestroyInfoFrameLbl")->setVisible(true);
    layout_.image("Tai")->setVisible(true);
    layout_.label("TaiNum")->setVisible(true);
    layout_.label("TaiLabel")->setVisible(true);
    // The sockets' icons take the touches, not the sockets.
    for (Socket& socket : dismantleSockets_) socket.button->setTouchEnabled(false);
}

void DoctorCommonUI::HideDoctorDestroyPanel() {
    layout_.widget("DismantleSection").setPresent(false);
    layout_.image("Tai")->setVisible(false);
    layout_.label("TaiNum")->setVisible(false);
    layout_.label("TaiLabel")->setVisible(false);
}

void DoctorCommonUI::ShowDoctorImprovePanel() {
    layout_.widget("ImproveSection").setPresent(true);
    layout_.image("ImproveFrameLbl")->setVisible(true);
    layout_.image("ImproveInfoFrameLbl")->setVisible(false);
}

void DoctorCommonUI::HideDoctorImprovePanel() {
    layout_.widget("ImproveSection").setPresent(false);
}

void DoctorCommonUI::ShowDoctorStonePanel() {
    layout_.widget("StoneSection").setPresent(true);
    layout_.image("StoneFrameLbl")->setVisible(true);
    const bool compose = page() == EDoctor_Page_Type::Compose;
    layout_.button("StoneComposeBtn").setActive(compose);
    layout_.widget("StoneInfoFrameLbl").setPresent(compose);
    layout_.button("StoneInfoBtn").setActive(!compose);
    layout_.label("StoneLbl")->setVisible(false);
    // update reacts to this hidden button by showing the fusion hint.
    if (!compose) layout_.button("StoneImgM")->setVisible(false);
}

void DoctorCommonUI::HideDoctorStonePanel() {
    layout_.widget("StoneSection").setPresent(false);
}

void DoctorCommonUI::ShowDoctorRefinePanel() {
    layout_.widget("RefineSection").setPresent(true);
    layout_.image("RefineFrameLbl")->setVisible(true);
    layout_.image("RefineInfoFrameLbl")->setVisible(true);
}

void DoctorCommonUI::HideDoctorRefinePanel() {
    layout_.widget("RefineSection").setPresent(false);
}

// Sorts the bag into the lists behind the pages. With four loose pieces that can be destroyed, one
// of them a mecha, and three loose stones, the dismantle list gets 4, the compose list 3, the
// stone list 3 and the inlay list 6.
void DoctorCommonUI::InitItemData() {
    dismantleList_.clear();
    composeList_.clear();
    inlayList_.clear();
    stoneList_.clear();
    std::vector<ItemRef> stones;
    for (const ItemRef& item : bag().getItemDeque()) {
        // Worn pieces and those that cannot be destroyed are kept out of every list, because the
        // compose and inlay lists grow from this same test.
        if (item->itemType == ItemKind::Equipment && item->canDestroy && !item->isInDress) {
            dismantleList_.push_back(item);
            if (item->itemDetailType != kMechaSlot) composeList_.push_back(item);
        }
        if (item->itemType == ItemKind::Spar && !item->isEquiped) stones.push_back(item);
    }
    stoneList_ = stones;
    inlayList_ = composeList_;
    inlayList_.insert(inlayList_.end(), stones.begin(), stones.end());
}

// A card's tag and its icon's listIndex are positions in the list returned here. Any change to the
// order or the length of that list therefore calls for the cards to be filled again. Inlay and
// refine share one list through the default case.
std::vector<ItemRef>& DoctorCommonUI::shownList() {
    switch (page()) {
        case EDoctor_Page_Type::Dismantle: return dismantleList_;
        case EDoctor_Page_Type::Compose: return composeList_;
        case EDoctor_Page_Type::FuseStones: return stoneList_;
        default: return inlayList_;
    }
}

const std::vector<ItemRef>& DoctorCommonUI::shownList() const {
    // Shares the switch with the other overload. The cast changes nothing by itself, and the
    // caller gets the list back as const.
    return const_cast<DoctorCommonUI*>(this)->shownList();
}

// Rebuilds the grid with blank cells sized for the current page. Cards and icons from before are
// discarded, so SetItemSellData has to follow to show any items.
void DoctorCommonUI::InitDestroyItemScrollView() {
    const ScrollHandle list = layout_.scroll("DestroyItemScrollView");
    list->getInnerContainer()->removeAllChildren();
    list->setDirection(engine::ScrollView::Direction::Vertical);
    list->setTouchEnabled(true);

    const std::vector<ItemRef>& shown = shownList();
    int cells = static_cast<int>(shown.size());
    if (page() == EDoctor_Page_Type::Inlay || page() == EDoctor_Page_Type::Refine) {
        cells = 0;
        // On these pages an entry reserves gridNum cells, and at least one, so the grid can have
        // more cells than the list has entries. The cells left over stay blank frames.
        for (const ItemRef& item : shown) cells += std::max(item->gridNum, 1);
    }
    // Adding kColumns - 1 rounds up: 10 cells give 12 / 3 = 4 rows. Four cells would need 2 rows
    // and are raised to the least of 3.
    const int rows = std::max((cells + kColumns - 1) / kColumns, kLeastRows);
    // This image is never added to the scene; it only supplies the frame's size.
    const engine::Size card = engine::ImageView::create(kPlainFrame)->getContentSize();
    const float needed = static_cast<float>(rows) * card.height + static_cast<float>(rows - 1) * kRowGap;
    // The list's box runs down to the sections' bottom edge; the view keeps its top edge and shows whole rows only, as
    // many as the box holds, or fewer when the list is shorter. Under a longer list a mark says that more cards lie
    // below, and over it, once it has scrolled, that more lie above.
    if (listBox_.height <= 0) {
        // Taken once, while the view still has its size from the layout. The lines below shrink
        // the view, so measuring again on a later call would lose the full box.
        listBox_ = list->getContentSize();
        listTop_ = list->getPosition().y + listBox_.height;
    }
    // One gap is added to the box because n rows have only n - 1 gaps between them. A box of 400
    // with cards of 120 gives 407 / 127, so 3 rows, which are 3 * 120 + 2 * 7 = 374 high.
    const int wholeRows = std::max(1, static_cast<int>((listBox_.height + kRowGap) / (card.height + kRowGap)));
    const float wholeHeight = static_cast<float>(wholeRows) * card.height + static_cast<float>(wholeRows - 1) * kRowGap;
    const engine::Size view{listBox_.width, std::min(needed, wholeHeight)};
    list->setContentSize(view);
    // The position is the bottom edge, so it moves up as the view gets shorter. With the top at
    // 500, a view of 374 sits at 126.
    list->setPositionY(listTop_ - view.height);
    list->setInnerSize(needed > view.height ? engine::Size{view.width, needed} : view);
    list->onScroll([this](engine::ScrollView::Event) { showMoreCards(); });

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Tags run row by row from the top left, so row 2, column 1 is 7. SetItemSellData
            // looks up list entry 7 under that tag.
            const int tag = r * kColumns + c;
            engine::Button* cell = engine::Button::create(kPlainFrame);
            cell->setName(fmt::format("Card{}", tag));
            cell->setAnchorPoint({0, 0});
            // Heights count up from the bottom, so the first row gets the largest one. With 4 rows
            // of 120-high cards it lies at 3 * 127 = 381, and the last row at 0.
            cell->setPosition({static_cast<float>((c + 1) * 4) + static_cast<float>(c) * card.width,
                               static_cast<float>(rows - r - 1) * (card.height + kRowGap)});
            cell->setTag(tag);
            list->getInnerContainer()->addChild(cell);

            const Vec2 corner{0, 0};
            engine::Label* name = ItemLook::addLabel(*cell, "", false, kNameSize, {0.5f, 0.5f}, {});
            name->setTag(kCardName);
            name->setZOrder(3);
            engine::Label* count = ItemLook::addLabel(*cell, "", true, 18, {1, 0}, corner + Vec2(card.width - 8, 5));
            count->setTag(kCardCount);
            count->setName("Count");
            count->setVisible(false);
            count->setZOrder(3);
            // The count stands on the picture's corner.
            count->setOutline(engine::colors::black, 1);
            DoctorSprite* icon = DoctorSprite::create(kPlainIcon);
            icon->setName("touchSprite");
            icon->setTag(kCardIcon);
            // The icon stays hidden until fillCard gives it an item, which is why cells beyond the
            // end of the list show only their frame.
            icon->setVisible(false);
            icon->setPosition(card.centre());
            // The picture sits under the name, but the whole card takes the press that drags it.
            icon->setTouchArea({{0, 0}, card});
            icon->addTouchEventListener([this](DoctorSprite& sprite, DoctorSprite::Event event) {
                retreatCallback(sprite, static_cast<int>(event));
            });
            cell->addChild(icon, 2);
        }
    }
    showMoreCards();
}

void DoctorCommonUI::showMoreCards() {
    const ScrollHandle list = layout_.scroll("DestroyItemScrollView");
    const float offset = list->getInnerContainer()->getPositionY();
    // The container's offset runs from this value, at the top of the list, up to 0 at its end. A
    // view of 374 over 628 of content starts at -254: there the lower mark shows and the upper one
    // does not. The margin of 1 absorbs rounding at both ends.
    const float top = list->getContentSize().height - list->getInnerSize().height;
    layout_.widget("MoreCardsAbove")->setVisible(offset > top + 1);
    layout_.widget("MoreCardsBelow")->setVisible(offset < -1);
}

// The figure on a card can differ from the item's own count. The card being fused shows
// fusionCount_, and on inlay and refine an entry in cardCounts_ wins for its card. Both are keyed
// by list position, not by item.
int DoctorCommonUI::shownCount(int index, const ItemInfomation& item) const {
    if (page() == EDoctor_Page_Type::FuseStones && index == fusionCard_) return fusionCount_;
    if (page() == EDoctor_Page_Type::Inlay || page() == EDoctor_Page_Type::Refine) {
        if (const auto found = cardCounts_.find(index); found != cardCounts_.end()) return found->second;
    }
    return item.num;
}

// Sorting moves items to other positions, so everything that remembers an index goes stale with
// it; passing false refreshes the cards and keeps the positions. The sort is stable, so entries
// with equal keys keep the order in which they came.
void DoctorCommonUI::SetItemSellData(bool sort) {
    std::vector<ItemRef>& shown = shownList();
    if (sort) {
        switch (page()) {
            case EDoctor_Page_Type::Dismantle: std::ranges::stable_sort(shown, CompareRules); break;
            case EDoctor_Page_Type::Compose: std::ranges::stable_sort(shown, composeCompare); break;
            case EDoctor_Page_Type::FuseStones: std::ranges::stable_sort(shown, stoneCompare); break;
            default: std::ranges::stable_sort(shown, improveCompare); break;
        }
    }
    const ScrollHandle list = layout_.scroll("DestroyItemScrollView");
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* card = dynamic_cast<engine::Button*>(list->getInnerContainer()->getChildByTag(static_cast<int>(i)));
        const bool inlayList = page() == EDoctor_Page_Type::Inlay || page() == EDoctor_Page_Type::Refine;
        // A missing cell is logged and skipped, so one gap between list and grid does not stop the
        // other cards from being filled.
        if (!engine::softAssert(card != nullptr, inlayList ? "pItem !!" : "pItem !!!")) continue;
        fillCard(*card, *shown[i], static_cast<int>(i));
    }
}

// Expects a cell fresh from InitDestroyItemScrollView. Name, count and icon are found by tag and
// reused, while the level badge, the stone marks and the worn mark are added as new children.
void DoctorCommonUI::fillCard(engine::Widget& widget, const ItemInfomation& item, int index) {
    auto& card = static_cast<engine::Button&>(widget);
    // The name now follows the item. Lookups by position go on using the tag, which does not
    // change.
    card.setName(fmt::format("Piece{}", item.templateId));
    // The server's quality picks one of five frames; any other takes the plain one.
    const std::string frame = ItemLook::cellFrame(item.quality);
    card.loadTextureNormal(frame.empty() ? kPlainFrame : frame);
    const engine::Size size = card.getContentSize();
    const Vec2 corner{0, 0};
    auto* name = card.getChildByTag<engine::Label>(kCardName);
    name->setText(item.name);
    name->setVisible(true);
    // The name reads on its plate at the card's top, as in the bag, and the picture takes the face below it. A
    // mecha's level is the badge at the upper right end of the plate, and its name keeps
    // to the lower line.
    const bool mechaLevel = page() == EDoctor_Page_Type::Dismantle && item.itemDetailType == kMechaSlot;
    name->setAnchorPoint({0.5f, 1});
    name->setPosition(corner + Vec2(size.width / 2, size.height - 1));
    if (mechaLevel) {
        engine::Label* level =
            ItemLook::addLabel(card, fmt::format("+{}", item.level), true, ItemLook::kCellBadgeSize, {1, 1},
                               corner + Vec2(size.width - 10, size.height - 1), engine::colors::yellow);
        level->setOutline(engine::colors::black, 1);
        level->setZOrder(3);
        level->setName("Level");
    }
    const engine::Rect plate = ItemLook::plateCellName(
        card, *name, kFrameBorder, mechaLevel ? ItemLook::NameLine::Lower : ItemLook::NameLine::Middle);
    if (mechaLevel) ItemLook::fitBadge(*static_cast<engine::Label*>(card.getChildByName("Level")), *name, plate);
    auto* count = card.getChildByTag<engine::Label>(kCardCount);
    count->setText(std::to_string(shownCount(index, item)));
    count->setVisible(true);
    ItemLook::plateCellCount(*count);

    auto* icon = card.getChildByTag<DoctorSprite>(kCardIcon);
    icon->setFile(iconOf(item));
    // The picture gets what the name's plate leaves free, less the rim. On a card 100 wide whose
    // plate begins at 90, that is 92 by 82 from (4, 4), which ends 4 below the plate.
    ItemLook::fitPicture(*icon, {corner + Vec2(kFrameBorder, kFrameBorder),
                                 {size.width - 2 * kFrameBorder, plate.minY() - 2 * kFrameBorder}});
    // The icon carries its own copy of the item's data. setDocSpr passes it on to a socket, and
    // listIndex leads takeDropped back to the list entry.
    icon->uuid = item.itemUUID;
    icon->templateId = item.templateId;
    icon->listIndex = index;
    icon->icon = item.icon;
    icon->itemType = item.itemType;
    icon->level = item.level;
    icon->quality = item.quality;
    icon->inDress = item.isInDress;
    icon->usePart = item.equipType;
    icon->sockets = item.stoneUUID;
    icon->setVisible(true);
    icon->touchable = true;
    icon->setOpacity(255);

    if (page() != EDoctor_Page_Type::FuseStones && !item.stoneUUID.empty()) {
        const std::vector<std::string> parts = stringSplit(item.stoneUUID, ";");
        for (size_t k = 0; k < parts.size(); ++k) {
            // An empty part draws nothing but keeps its place. For "a;;b" the marks appear in the
            // first and third positions, 92 apart.
            if (parts[k].empty()) continue;
            engine::ImageView* mark =
                engine::ImageView::create(ItemLook::inlayPath(bag().getItemFromMap(parts[k])->icon));
            const engine::Size markSize = mark->getContentSize();
            mark->setPosition(corner + Vec2(markSize.width / 2 + 46.0f * static_cast<float>(k), markSize.height / 2));
            card.addChild(mark, 10);
        }
    }
    if (page() == EDoctor_Page_Type::Compose && item.isInDress) {
        engine::ImageView* worn =
            ItemLook::addImage(card, "wbk/ui/common/ui_icon_yizhuangbei.png", {0.5f, 0.5f}, {}, 4);
        const engine::Size mark = worn->getContentSize();
        worn->setPosition(corner + Vec2(size.width - mark.width / 3, size.height - mark.height / 2));
    }
    // While a piece sits in the inlay socket, stones that cannot go into its kind are dimmed.
    if (page() == EDoctor_Page_Type::Inlay && item.itemType == ItemKind::Spar && placedKind_ != 0 &&
        !ItemLook::listHolds(item.equipType, placedKind_)) {
        icon->setOpacity(128);
        icon->touchable = false;
    }
}

// Each socket gets one icon that stays for good; filling and emptying only change its data and
// visibility. It starts hidden and untouchable, so the new socket counts as empty until setDocSpr
// fills it.
DoctorCommonUI::Socket DoctorCommonUI::makeSocket(Layout button, float /*scale*/, int tag) {
    Socket socket{button, DoctorSprite::create(kPlainIcon)};
    socket.icon->setTag(tag);
    socket.icon->setName(fmt::format("{}Icon", button->getName()));
    socket.icon->setVisible(false);
    socket.icon->touchable = false;
    socket.icon->addTouchEventListener([this](DoctorSprite& sprite, DoctorSprite::Event event) {
        retreatToItemScrollCallback(sprite, static_cast<int>(event));
    });
    button->addChild(socket.icon, 2);
    button->setTouchEnabled(false);
    return socket;
}

void DoctorCommonUI::fitInto(engine::Node& picture, engine::Size box) {
    const engine::Size size = picture.getContentSize();
    // A picture without a size would make the next line divide by zero.
    if (size.width <= 0 || size.height <= 0) return;
    // The smaller ratio keeps the whole picture inside the box. A picture of 100 by 50 in a box of
    // 80 by 80 gives 0.6 * 0.8 = 0.48, so it is drawn 48 by 24.
    picture.setScale(kQualityTileScale * std::min(box.width / size.width, box.height / size.height));
}

// Moves the item shown by handled_ into the socket: data and picture are copied over, then the
// source icon is hidden and disabled so that the piece appears in one place only. handled_ must
// therefore be the card's icon when this is called; without it nothing happens.
void DoctorCommonUI::setDocSpr(Socket& socket, float /*scale*/) {
    DoctorSprite* from = handled_.get();
    if (!from || !socket.icon) return;
    DoctorSprite& to = *socket.icon;
    to.setFrame(from->getFrame());
    fitInto(to, socket.button->getContentSize());
    to.uuid = from->uuid;
    to.templateId = from->templateId;
    to.level = from->level;
    to.quality = from->quality;
    to.itemType = from->itemType;
    to.listIndex = from->listIndex;
    to.icon = from->icon;
    to.usePart = from->usePart;
    to.sockets = from->sockets;
    to.setVisible(true);
    to.touchable = true;
    from->setVisible(false);
    from->touchable = false;
}

std::string DoctorCommonUI::getDocQualityImg(int quality) {
    // Only qualities 2 to 5 have a tile here. The empty string tells setQualityImg that there is
    // none to load.
    return quality >= 2 && quality <= 5 ? ItemLook::cellFrame(quality) : std::string();
}

void DoctorCommonUI::setQualityImg(Socket& socket, int quality, bool show) {
    const ImageHandle glow = socket.button.image("EquipImg");
    if (!show) return glow->setVisible(false);
    const std::string picture = getDocQualityImg(quality);
    if (picture.empty()) return;
    glow->loadTexture(picture);
    glow->setScale(kQualityTileScale);
    glow->setVisible(true);
}

bool DoctorCommonUI::isTouchInnerScrollView(Vec2 world) const {
    const ScrollHandle list = layout_.scroll("DestroyItemScrollView");
    return list->getLocalBounds().contains(list->convertToNodeSpace(world));
}

bool DoctorCommonUI::isOver(const Layout& socket, Vec2 world) const {
    return socket.exists() && socket->getLocalBounds().contains(socket->convertToNodeSpace(world));
}

// What follows the finger is a copy, so the original icon stays where it is and a drop that hits
// nothing needs no undoing. The copy is made on the first move and reused for the rest of the
// drag.
void DoctorCommonUI::moveDragged(DoctorSprite& icon) {
    DoctorSprite* copy = dragged_.get();
    if (!copy) {
        copy = DoctorSprite::create(kPlainIcon);
        copy->setName("DraggedItem");
        layout_->addChild(copy, kDraggedZ);
        dragged_ = copy;
    }
    copy->setFrame(icon.getFrame());
    copy->setScale(icon.getScale() * 1.2f);
    copy->setPosition(layout_->convertToNodeSpace(icon.getTouchMovePos()));
}

// Handles the icons on the cards. Dragged arrives repeatedly while the finger moves, and any other
// event ends the touch. dragging_ then tells whether it was a drag, which becomes a drop, or a
// tap, which opens the details.
void DoctorCommonUI::retreatCallback(DoctorSprite& icon, int event) {
    const ScrollHandle list = layout_.scroll("DestroyItemScrollView");
    if (event == static_cast<int>(DoctorSprite::Event::Dragged)) {
        // Stops the list from scrolling along under the card that is being dragged.
        list->stopScrolling();
        handled_ = &icon;
        // Cards reach beyond the visible part of the list, so a touch that started outside it must
        // not pick one up.
        if (icon.doubleClick || !isTouchInnerScrollView(icon.getTouchStartPos())) return;
        dragging_ = true;
        return moveDragged(icon);
    }
    if (icon.doubleClick) return;
    // Reads and clears the flag in one step, so the next touch starts clean whatever the drop
    // does.
    if (std::exchange(dragging_, false)) return dropDragged();
    if (!isTouchInnerScrollView(icon.getTouchStartPos())) icon.setIsShowDetail(false);
    if (icon.isShowDetail()) checkItemDetail(icon.uuid, false);
}

// The counterpart for icons in sockets. A tap shows the details with the button that takes the
// piece out, and a drag takes it out only when it ends over the list. Released anywhere else, the
// piece stays in its socket.
void DoctorCommonUI::retreatToItemScrollCallback(DoctorSprite& icon, int event) {
    if (event == static_cast<int>(DoctorSprite::Event::Dragged)) {
        dragging_ = true;
        handled_ = &icon;
        return moveDragged(icon);
    }
    if (icon.doubleClick) return;
    if (!std::exchange(dragging_, false)) return checkItemDetail(icon.uuid, true);

    DoctorSprite* copy = dragged_.get();
    // The centre of the copy decides, not the finger. The copy has to be on the scene for this
    // conversion, so it is removed only afterwards.
    if (copy && isTouchInnerScrollView(copy->convertToWorldSpace(copy->getContentSize().centre()))) takeOut(icon);
    if (copy) copy->removeFromParent();
}

// Finds the socket by comparing icon addresses, which works because each socket keeps its one
// icon. What happens next depends on the page; an icon that belongs to none of the page's sockets
// is mostly ignored.
void DoctorCommonUI::takeOut(DoctorSprite& icon) {
    const auto holds = [&icon](const Socket& socket) { return socket.icon == &icon; };
    switch (page()) {
        case EDoctor_Page_Type::Dismantle:
            for (Socket& socket : dismantleSockets_) {
                if (holds(socket)) DestroyItemToItemScrollViewDoubleCLK(socket);
            }
            return;
        case EDoctor_Page_Type::Compose:
            if (holds(middle_)) return ComposeItemToItemScrollViewDoubleCLK();
            for (Socket& socket : outer_) {
                if (holds(socket)) putDownComposeEquip(socket);
            }
            return;
        // Taking out any stone cancels the whole fusion. The card index is cleared first, so that
        // shownCount goes back to the item's own count.
        case EDoctor_Page_Type::FuseStones: fusionCard_ = -1; return stoneCancelMix();
        case EDoctor_Page_Type::Inlay:
            if (holds(equipSocket_)) return ImproveItemToItemScrollViewDoubleCLK();
            for (int k = 0; k < static_cast<int>(stoneSockets_.size()); ++k) {
                if (holds(stoneSockets_[k]) && icon.isCanDrag()) {
                    putDownImproveStone(k);
                    // The stone's return can change the list, so the grid is sized anew before it
                    // is sorted and filled.
                    InitDestroyItemScrollView();
                    SetItemSellData(true);
                }
            }
            return;
        case EDoctor_Page_Type::Refine: return putDownRefineItem();
        default: return;
    }
}

void DoctorCommonUI::dropDragged() {
    switch (page()) {
        case EDoctor_Page_Type::Dismantle: return DestroyItemPageMoveEnd();
        case EDoctor_Page_Type::Compose: return ComposeItemPageMoveEnd();
        case EDoctor_Page_Type::FuseStones: return StoneItemPageMoveEnd(false);
        case EDoctor_Page_Type::Inlay: return ImproveItemPageMoveEnd();
        case EDoctor_Page_Type::Refine: return RefineItemPageMoveEnd();
        default: return;
    }
}

// Ends a drag from the list and reports where the copy was and which item it stood for. The copy
// is removed even when the result is empty, so an unusable drop leaves nothing hanging on the
// screen.
std::optional<DoctorCommonUI::Drop> DoctorCommonUI::takeDropped() {
    DoctorSprite* copy = dragged_.get();
    DoctorSprite* icon = handled_.get();
    if (!copy) return std::nullopt;
    // Read before the removal, because the conversion goes through the copy's parents.
    const Vec2 at = copy->convertToWorldSpace(copy->getContentSize().centre());
    copy->removeFromParent();
    if (!icon) return std::nullopt;
    const int index = icon->listIndex;
    const std::vector<ItemRef>& shown = shownList();
    // The index was written when the card was filled, so it is checked against the list as it is
    // now.
    if (index < 0 || index >= static_cast<int>(shown.size())) return std::nullopt;
    return Drop{at, shown[index], index};
}

void DoctorCommonUI::DestroyItemPageMoveEnd() {
    const std::optional<Drop> drop = takeDropped();
    if (!drop) return;
    for (Socket& socket : dismantleSockets_) {
        // A drop on a filled socket or beside all of them does nothing. Only the copy is gone by
        // then, and the card still shows its piece.
        if (isOver(socket.button, drop->at) && !socket.filled() && !drop->item->isInDress) {
            return putUpDestroyEquip(socket, drop->item);
        }
    }
}

void DoctorCommonUI::ComposeItemPageMoveEnd() {
    const std::optional<Drop> drop = takeDropped();
    if (!drop) return;
    // The middle piece is the base, so it is tested first. The outer sockets accept nothing until
    // it is in place and answer with a toast instead.
    if (isOver(middle_.button, drop->at) && !middle_.filled()) return putUpComposeEquip(middle_, drop->item, true);
    for (Socket& socket : outer_) {
        if (!isOver(socket.button, drop->at)) continue;
        if (!middle_.filled()) return addToastWidget("STR_PUT_CENTER_EQUIP");
        return putUpComposeEquip(socket, drop->item, false);
    }
}

void DoctorCommonUI::StoneItemPageMoveEnd(bool fromCard) {
    // The details card's button comes this way. No copy is being dragged then, so the item is read
    // straight from handled_ with the same bounds check as in takeDropped.
    if (fromCard) {
        const DoctorSprite* icon = handled_.get();
        const std::vector<ItemRef>& shown = shownList();
        if (!icon || icon->listIndex < 0 || icon->listIndex >= static_cast<int>(shown.size())) return;
        return putUpStoneMix(shown[icon->listIndex], icon->listIndex);
    }
    const std::optional<Drop> drop = takeDropped();
    if (!drop) return;
    for (const Socket& socket : outer_) {
        // Every outer socket leads to the same call, which is not told which one was hit.
        if (isOver(socket.button, drop->at)) return putUpStoneMix(drop->item, drop->index);
    }
}

void DoctorCommonUI::ImproveItemPageMoveEnd() {
    const std::optional<Drop> drop = takeDropped();
    if (!drop) return;
    const ItemRef& item = drop->item;
    if (isOver(equipSocket_.button, drop->at)) {
        // The equipment socket settles the drop here even if it refuses it, so the stone sockets
        // are not tried afterwards.
        if (item->itemType == ItemKind::Equipment && !equipSocket_.filled()) putUpImproveEquip(item);
        return;
    }
    for (int k = 0; k < static_cast<int>(stoneSockets_.size()); ++k) {
        if (!isOver(stoneSockets_[k].button, drop->at) || item->itemType != ItemKind::Spar) continue;
        // Stones need a piece to go into, so an empty equipment socket gets a toast, even before
        // the stone socket itself is checked.
        if (!equipSocket_.filled()) return addToastWidget("STR_PUT_EQUIP_FIRST");
        if (!stoneSockets_[k].filled()) putUpImproveStone(k, item);
        return;
    }
}

void DoctorCommonUI::RefineItemPageMoveEnd() {
    const std::optional<Drop> drop = takeDropped();
    // takeDropped has already removed the copy, so a drop beside the socket or onto a filled one
    // needs no further cleaning up.
    if (drop && isOver(refineSocket_.button, drop->at) && !refineSocket_.filled()) {
        putUpRefineItem(drop->item, drop->index);
    }
}

int DoctorCommonUI::indexOfUuid(const std::string& uuid) const {
    const std::vector<ItemRef>& shown = shownList();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->itemUUID == uuid) return static_cast<int>(i);
    }
    return -1;
}

// Searches from the end, unlike indexOfUuid. For the uuids a, b, b, c and a search for b, that one
// gives 1 and this gives 2. The caller chooses what an unsuccessful search returns.
int DoctorCommonUI::lastCardOf(const std::vector<ItemRef>& list, const std::string& uuid, int otherwise) {
    // Testing before the decrement keeps the unsigned index from wrapping, so an empty list goes
    // straight to the fallback.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i]->itemUUID == uuid) return static_cast<int>(i);
    }
    return otherwise;
}

void DoctorCommonUI::checkItemDetail(const std::string& uuid, bool fromSocket) {
    // One details card at a time; a further tap is ignored while either kind is open.
    if (itemCard_ || mechaCard_) return;
    const ItemRef item = bag().getItemFromMap(uuid);
    if (item->itemUUID.empty()) return;
    // The uuid is remembered instead of the icon or its index, and useItemCallback looks the piece
    // up again when the button is pressed.
    detailUuid_ = uuid;
    detailFromSocket_ = fromSocket;
    const std::string_view title = fromSocket ? "STR_BUTTON_DISCHARGE" : "STR_BUTTON_USE";
    const auto close = [this] { removeItemInfo(); };

    if (item->itemType == ItemKind::Equipment && item->itemDetailType == kMechaSlot) {
        ItemOfMechaUI* card = ItemOfMechaUI::create();
        card->initData();
        card->setScreenScaleX(host_->getTargetScale().x);
        card->setScreenScaleY(host_->getTargetScale().y);
        card->fillFrom(*item);
        card->setOneButton(title, [this] { useItemCallback(); });
        card->setRemoveCallback(close);
        host_->addChild(card, 20);
        mechaCard_ = card;
        return;
    }
    if (item->itemType != ItemKind::Equipment && item->itemType != ItemKind::Spar &&
        item->itemType != ItemKind::Material) {
        return;
    }
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->setScreenScaleX(host_->getTargetScale().x);
    card->setScreenScaleY(host_->getTargetScale().y);
    card->fillFrom(*item);
    if (item->itemType == ItemKind::Equipment) {
        card->setEquipPanel(item->itemDetailType, item->stoneUUID);
        card->setOneButton(title, [this] { useItemCallback(); });
    } else if (item->itemType == ItemKind::Spar) {
        card->setSparPanel({});
        // A stone that is already set into a piece can be looked at but gets no button.
        item->isEquiped ? card->setButtonUnVisible() : card->setOneButton(title, [this] { useItemCallback(); });
    } else {
        card->setMaterialPanel({});
        card->setButtonUnVisible();
    }
    card->setRemoveCallback(close);
    host_->addChild(card, 20);
    itemCard_ = card;
}

void DoctorCommonUI::removeItemInfo() {
    if (ItemOfEquipUI* card = itemCard_.get()) card->removeFromParent();
    if (ItemOfMechaUI* card = mechaCard_.get()) card->removeFromParent();
}

// Does by button what a drag does by hand. detailFromSocket_, set when the card was opened,
// decides the direction: out of a socket, or from the list into one.
void DoctorCommonUI::useItemCallback() {
    removeItemInfo();
    if (detailFromSocket_) {
        // Looks through the sockets of all pages, but only a filled one with the remembered uuid
        // counts. If the piece has left its socket in the meantime, nothing happens.
        const auto holding = [this](std::initializer_list<Socket*> sockets) -> DoctorSprite* {
            for (Socket* socket : sockets) {
                if (socket->icon && socket->filled() && socket->icon->uuid == detailUuid_) return socket->icon;
            }
            return nullptr;
        };
        DoctorSprite* icon =
            holding({&dismantleSockets_[0], &dismantleSockets_[1], &dismantleSockets_[2], &dismantleSockets_[3],
                     &dismantleSockets_[4], &middle_, &outer_[0], &outer_[1], &outer_[2], &outer_[3], &equipSocket_,
                     &stoneSockets_[0], &stoneSockets_[1], &stoneSockets_[2], &refineSocket_});
        if (icon) {
            // With the icon hidden, filled() already reports the socket as empty by the time
            // takeOut runs.
            if (page() == EDoctor_Page_Type::Dismantle || page() == EDoctor_Page_Type::Compose) icon->setVisible(false);
            takeOut(*icon);
        }
        return;
    }
    const int index = indexOfUuid(detailUuid_);
    if (index < 0) return;
    const ScrollHandle list = layout_.scroll("DestroyItemScrollView");
    auto* card = list->getInnerContainer()->getChildByTag(index);
    if (!card) return;
    // Stands in for the drag that would have set handled_. setDocSpr takes the data from it, so it
    // must point at this card's icon before any of the calls below.
    handled_ = card->getChildByTag<DoctorSprite>(kCardIcon);
    const ItemRef item = shownList()[index];
    switch (page()) {
        case EDoctor_Page_Type::Dismantle: return DestroyItemDoubleCLK();
        case EDoctor_Page_Type::Compose: return ComposeItemDoubleClk();
        case EDoctor_Page_Type::FuseStones: return StoneItemPageMoveEnd(true);
        case EDoctor_Page_Type::Inlay: return ImproveItemDoubleClk();
        case EDoctor_Page_Type::Refine:
            if (!refineSocket_.filled()) putUpRefineItem(item, index);
            return;
        default: return;
    }
}

// A change that would take the total below zero is dropped as a whole, not cut short: from 30, a
// delta of -50 leaves 30, while +20 gives 50. The host receives the new total too, so that its own
// display agrees with this one.
void DoctorCommonUI::updataYuanZiNum(int delta) {
    const int total = atoms_ + delta;
    if (total < 0) return;
    atoms_ = total;
    layout_.label("YuanZiNum").showNumber(atoms_);
    host_->setCurrentYuanZi(atoms_);
    host_->getDoctorInfoLbl().showNumber(atoms_);
}

// Sets the total on this panel only. Unlike updataYuanZiNum, it does not pass the value on to the
// host.
void DoctorCommonUI::setAtoms(int atoms) {
    atoms_ = atoms;
    layout_.label("YuanZiNum").showNumber(atoms_);
}

void DoctorCommonUI::addToastWidget(std::string_view textId) {
    host_->showToast(textId);
}

void DoctorCommonUI::removeExplainUI() {
    if (CommonExplainUI* open = explain_.get()) open->removeFromParent();
}

void DoctorCommonUI::explainCallback() {
    if (explain_) return;
    CommonExplainUI* popup = CommonExplainUI::create();
    // The page's numeric value selects the text, so renumbering EDoctor_Page_Type would bring up a
    // different explanation.
    popup->loadTextData(static_cast<int>(page()));
    popup->setRemoveCallback([this] { removeExplainUI(); });
    host_->addChild(popup, 20);
    explain_ = popup;
}
