#include "ui/item/ItemOfEquipCompareUI.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/UserData.h"
#include "ui/item/ItemLook.h"
#include "util/FontName.h"

const ItemOfEquipCompareUI::Names ItemOfEquipCompareUI::kWorn{
    "dressItemBg",   "DressItem",        "dressTitle",   "DressQuality",      "dressItemType",
    "dressuseLevel", "Label_82",         "Label_56",     "dressbaseproperty", "dressAddNumber",
    "Label_50",      "DressRowsCaption", "DressBaseRule"};
const ItemOfEquipCompareUI::Names ItemOfEquipCompareUI::kCandidate{
    "ItemBg",   "Item",         "Label_27", "Quality",  "ItemType",    "uselevel", "Label_83",
    "Label_57", "currentLevel", "Label_53", "Label_52", "RowsCaption", "BaseRule"};

namespace {

// Heights on a card, from its top: the base line, the first of the rows under their caption, and what a card needs
// under its last line for the sockets' note and the button at its foot.
constexpr float kBaseLine = 208;
constexpr float kFirstRow = 272;
constexpr float kRowStep = 30;
constexpr float kFoot = 105;
// A card is never shorter than this, so that its margins on the backing above and below stay near those at its
// sides; the height that it has beyond its lines is shared out evenly over its top, the gap between its head and its
// rows, and the gap above its foot.
constexpr float kLeastHeight = 440;
// Lines lower than this under a card's top belong to its rows rather than to its head.
constexpr float kHeadDepth = 160;
constexpr std::array<const char*, 3> kFootWidgets{"Label_82", "Label_83", "Button_58"};

}  // namespace

void ItemOfEquipCompareUI::initData() {
    // Like the single item card, the comparison stands on a clear backdrop: the commander screen stays in sight around
    // it, and only the card's own backing is opaque.
    layout_ = loadLayout("wbk/ui/ui_itemOfEquipCompare.json");
    keepOpenOver("ImageView_23", 1.0f, 0.5f, true);
    const int language = UserData::shareInstance()->getLanguageAllType();
    if (language == 0) layout_.image("ImageView_59")->loadTexture("wbk/ui/common/ui_icon_yizhuangbei.png");
    if (language == 1) layout_.image("ImageView_59")->loadTexture("wbk/ui/common/english/ui_icon_yizhuangbei.png");
}

void ItemOfEquipCompareUI::showQuality(const Names& names, int quality) {
    const LabelHandle title = layout_.label(names.title);
    const LabelHandle qualityLabel = layout_.label(names.quality);
    title->setOutline(engine::colors::black, 1);
    qualityLabel->setOutline(engine::colors::black, 1);
    const ItemLook::Quality* look = ItemLook::quality(quality);
    if (!look) return;
    qualityLabel.show(look->name);
    const ImageHandle background = layout_.image(names.background);
    if (quality == 1) {
        title->setColor(engine::colors::white);
        background->setVisible(false);
        return;
    }
    background->loadTexture(look->background);
    if (engine::Armature* glow = ItemLook::particle(quality)) {
        glow->setPosition({0, -background->getContentSize().height / 3});
        background->addChild(glow);
    }
    title->setColor(look->colour);
    qualityLabel->setColor(look->colour);
}

void ItemOfEquipCompareUI::setImage(int wornQuality, int candidateQuality) {
    showQuality(kWorn, wornQuality);
    showQuality(kCandidate, candidateQuality);
    for (const auto& [names, side] : {std::pair{&kCandidate, &candidate_}, std::pair{&kWorn, &worn_}}) {
        // The backdrop may be hidden, so the icon stands beside it rather than on it.
        layout_.image(names->icon)->setZOrder(2);
        layout_.image(names->icon)->loadTexture(side->imagePath);
    }
}

void ItemOfEquipCompareUI::setText(int wornDetailType, int candidateDetailType) {
    const int commanderLevel =
        GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::CommanderLevel);
    for (const auto& [names, side, detail] :
         {std::tuple{&kWorn, &worn_, wornDetailType}, std::tuple{&kCandidate, &candidate_, candidateDetailType}}) {
        layout_.label(names->title).showText(side->title);
        if (detail >= 1 && detail <= 4) layout_.label(names->slot).showText(ItemLook::slotName(detail));
        const LabelHandle level = layout_.label(names->level);
        level.showNumber(side->level);
        if (side->level > commanderLevel) level->setColor(engine::colors::red);
    }
    for (const char* caption : {"Label_38", "Label_39"}) layout_.label(caption).show("STR_HINT_ITEM_TYPE");
    for (const char* caption : {"Label_40", "Label_41"}) layout_.label(caption).show("STR_BUTTON_EQUIP");
    for (const char* caption : {"Label_43", "Label_45"}) layout_.label(caption).show("STR_HINT_USE_LEVEL");
}

size_t ItemOfEquipCompareUI::showRows(const Names& names, Side& side, const std::string& sockets,
                                      bool (*percent)(int)) {
    const LabelHandle container = layout_.label(names.rows);
    container->setText("");
    std::string socketList = sockets;
    if (sockets == ";;") {
        layout_.label(names.socketCaption)->setVisible(false);
        socketList.clear();
    }
    const auto rows =
        ItemLook::equipmentRows(side.random, socketList, *layout_.image(names.background), side.baseBonus);
    ItemLook::drawRows(*container, rows, ItemLook::Panel::Comparison, percent);
    // The rows are the piece's added properties, set apart from its base value by their own caption.
    layout_.label(names.rowsCaption)->setVisible(!rows.empty());
    return rows.size();
}

/// Both cards take the height that the longer list of rows needs, so that neither keeps an empty band under its
/// lines, and stay centred on the backing, which keeps hiding the screen under them. What stands at a card's foot
/// rises with the foot.
void ItemOfEquipCompareUI::fitCards(size_t rows) {
    const float lastLine = rows > 0 ? kFirstRow + kRowStep * static_cast<float>(rows - 1) : kBaseLine;
    const float full = layout_.widget("WornSide")->getContentSize().height;
    const float needed = lastLine + kFoot;
    const float cut = full - std::max(needed, kLeastHeight);
    if (cut <= 0) return;
    const float share = std::max(0.0f, kLeastHeight - needed) / 3;
    for (const char* name : {"WornSide", "CandidateSide"}) {
        engine::Widget& card = *layout_.widget(name);
        const engine::Rect bounds = card.getWorldBounds();
        const float perUnit = bounds.size.height / full;
        std::vector<std::pair<engine::Node*, engine::Vec2>> placed;
        for (const auto& child : card.getChildren()) {
            const bool atFoot = std::ranges::find(kFootWidgets, child->getName()) != kFootWidgets.end();
            const float depth = (bounds.maxY() - card.convertToWorldSpace(child->getPosition()).y) / perUnit;
            const bool inRows = depth > kHeadDepth;
            const float drop = atFoot ? -cut / 2 : cut / 2 + share * (inRows ? 2 : 1);
            placed.emplace_back(child.get(),
                                card.convertToWorldSpace(child->getPosition()) - engine::Vec2{0, drop * perUnit});
        }
        const engine::Size size = card.getContentSize();
        card.setContentSize({size.width, size.height - cut});
        for (const auto& [child, world] : placed) child->setPosition(card.convertToNodeSpace(world));
    }
}

void ItemOfEquipCompareUI::showBaseLine(const Names& names, const Side& side) {
    const LabelHandle name = layout_.label(names.baseName);
    const LabelHandle value = layout_.label(names.baseValue);
    const LabelHandle sign = layout_.label(names.baseSign);
    sign->setFontName(FontName::getNumberFont());
    bool any = false;
    for (const auto& [key, amount] : side.base) {
        if (amount == 0) continue;
        any = true;
        name.showText(ItemLook::propertyName(key));
        value.showNumber(ItemLook::boostedBase(amount, side.baseBonus));
    }
    if (!any) {
        for (const LabelHandle& label : {name, value, sign}) label->setVisible(false);
    }
    // The base line's rule goes with it.
    layout_.image(names.baseRule)->setVisible(any);
}

void ItemOfEquipCompareUI::setEquipPanel(const std::string& wornSockets, const std::string& candidateSockets) {
    layout_.label("dressBaseLevel").show("STR_BASE_PROPERTY");
    layout_.label("baselabel").show("STR_BASE_PROPERTY");
    for (const char* caption : {"DressRowsCaption", "RowsCaption"})
        layout_.label(caption).show("STR_HINT_ADD_PROPERTY");
    const size_t wornRows = showRows(kWorn, worn_, wornSockets, [](int key) {
        return ItemLook::isPercentKey(key) || key == PropertyKey::EnergyRecovery;
    });
    const size_t candidateRows =
        showRows(kCandidate, candidate_, candidateSockets, [](int key) { return ItemLook::isPercentKey(key); });
    showBaseLine(kWorn, worn_);
    showBaseLine(kCandidate, candidate_);
    fitCards(std::max(wornRows, candidateRows));
}

void ItemOfEquipCompareUI::setButton(Handler equip) {
    const ButtonHandle button = layout_.button("Button_58");
    button.show("STR_BUTTON_DRESS");
    button->setTag(buttonTag_);
    button.onTap(Sound::Selected, std::move(equip));
}
