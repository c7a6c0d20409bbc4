#include "ui/item/ItemOfEquipUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/record/ItemInfomation.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "ui/item/ItemLook.h"
#include "util/FontName.h"
#include "util/TypeCast.h"

using engine::Vec2;

namespace {

/// From the added properties' caption down to the first of them, as far as from the base caption to its line.
constexpr float kCaptionStep = 36;

int commanderLevel() {
    return GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::CommanderLevel);
}

}  // namespace

bool ItemOfEquipUI::init() {
    return ItemPopup::init();
}

void ItemOfEquipUI::onEnter() {
    ItemPopup::onEnter();
    if (!fitted_) fitFrameToContent();
    fitted_ = true;
}

namespace {

/// The lowest edge, in world space, of the texts and pictures under `node` that are shown, leaving out `skipped`
/// and the effects, whose glow runs past what they stand for.
float lowestShown(const engine::Node& node, const std::vector<const engine::Node*>& skipped, float lowest) {
    for (const auto& child : node.getChildren()) {
        const engine::Node* each = child.get();
        if (!each->isVisible() || std::ranges::find(skipped, each) != skipped.end()) continue;
        if (dynamic_cast<const engine::Armature*>(each)) continue;
        const engine::Rect bounds = each->getWorldBounds();
        if (bounds.size.width > 0 && bounds.size.height > 0) lowest = std::min(lowest, bounds.minY());
        lowest = lowestShown(*each, skipped, lowest);
    }
    return lowest;
}

}  // namespace

// The card lists a few lines, a prop's description or a piece's values: its frame ends a margin under them, or under
// the buttons that follow them, and stays centred on the window, so that no empty band is left between the last
// line and the card's foot.
void ItemOfEquipUI::fitFrameToContent() {
    constexpr float kMargin = 30;
    const ImageHandle frame = layout_.image("ImageView_23");
    // The description is as tall as its lines, not as its box.
    const LabelHandle describe = layout_.label("Label_42");
    engine::TextStyle style = describe->getStyle();
    style.box.height = 0;
    describe->setStyle(style);

    std::vector<engine::Widget*> buttons;
    for (const char* name : {"UseButton", "Dispatch"}) {
        if (engine::Widget* button = layout_.widget(name).get(); button->isVisible()) buttons.push_back(button);
    }
    const engine::Size size = frame->getContentSize();
    const engine::Rect outer = frame->getWorldBounds();
    if (size.height <= 0 || outer.size.height <= 0) return;
    const float scale = outer.size.height / size.height;
    const std::vector<const engine::Node*> skipped(buttons.begin(), buttons.end());
    // In the frame's own units, from its foot.
    const float contentFoot = (lowestShown(*frame, skipped, outer.maxY()) - outer.minY()) / scale;

    float lift = 0;
    float cut = contentFoot - kMargin;
    if (!buttons.empty()) {
        const engine::Rect button = buttons.front()->getWorldBounds();
        const float buttonTop = (button.maxY() - outer.minY()) / scale;
        lift = std::max(contentFoot - kMargin - buttonTop, 0.0f);
        cut = lift;
    }
    if (cut <= 0) return;
    for (const auto& child : frame->getChildren()) child->setPositionY(child->getPositionY() - cut / 2);
    for (engine::Widget* button : buttons) button->setPositionY(button->getPositionY() + lift);
    frame->setContentSize({size.width, size.height - cut});
}

void ItemOfEquipUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_itemOfEquip.json");
    keepOpenOver("ImageView_23", 0.5f, 0.5f);
}

void ItemOfEquipUI::setImage(int quality) {
    const ImageHandle background = layout_.image("ItemBg");
    if (const ItemLook::Quality* look = ItemLook::quality(quality)) {
        background->loadTexture(look->background);
        if (engine::Armature* glow = ItemLook::particle(quality)) {
            glow->setPosition({0, -background->getContentSize().height / 3});
            background->addChild(glow);
        }
        layout_.label("Quality").show(look->name);
        layout_.label("Title")->setColor(look->colour);
        if (quality != 1) layout_.label("Quality")->setColor(look->colour);
    }
    layout_.image("ItemIcon")->setZOrder(2);
    layout_.image("ItemIcon")->loadTexture(imagePath_);
}

void ItemOfEquipUI::setText(int itemType, int /*itemDetailType*/) {
    const LabelHandle title = layout_.label("Title");
    title.showText(title_);
    title->setOutline(engine::colors::black, 1);
    layout_.label("ItemType").show("STR_HINT_ITEM_TYPE");
    if (const std::string_view kind = ItemLook::kindName(itemType); !kind.empty())
        layout_.label("TypeNumber").show(kind);
    layout_.label("UserLabel").show("STR_HINT_USE_LEVEL");
    const LabelHandle level = layout_.label("levelnum");
    level.showNumber(userLevel_);
    if (userLevel_ > commanderLevel()) level->setColor(engine::colors::red);
}

void ItemOfEquipUI::setEquipPanel(int itemDetailType, const std::string& sockets) {
    if (itemDetailType >= 1 && itemDetailType <= 4) layout_.label("EquipType").showText(getPartName(itemDetailType));
    layout_.label("baseLabel").show("STR_BASE_PROPERTY");

    const LabelHandle container = layout_.label("Label_42");
    container->setText("");
    const auto rows = ItemLook::equipmentRows(random_, sockets, *layout_.image("ItemBg"), baseBonus_);
    ItemLook::drawRows(*container, rows, ItemLook::Panel::Equipment,
                       [](int key) { return ItemLook::isPercentKey(key); });
    // The added properties follow their own caption, a row under the base value.
    if (!rows.empty()) {
        const LabelHandle caption = layout_.label("RowsCaption");
        caption.show("STR_HINT_ADD_PROPERTY");
        caption->setVisible(true);
        container->setPositionY(container->getPositionY() - kCaptionStep);
    }

    std::vector<std::pair<int, int>> baseEntries;
    for (const auto& [key, value] : base_) {
        if (value != 0) baseEntries.emplace_back(key, value);
    }
    showBaseLine(baseEntries, false);
}

void ItemOfEquipUI::showBaseLine(const std::vector<std::pair<int, int>>& entries, bool spar) {
    const LabelHandle name = layout_.label("currentLabel");
    const LabelHandle number = layout_.label("addnumber");
    layout_.label("Label")->setFontName(FontName::getNumberFont());
    for (const auto& [key, value] : entries) {
        name.showText(ItemLook::propertyName(key));
        if (spar) {
            number.showNumber(ItemLook::formatValue(key, value, ItemLook::Panel::Spar));
        } else {
            number.showNumber(ItemLook::boostedBase(value, baseBonus_));
        }
    }
    if (entries.empty()) name->setVisible(false);
    // The base line's rule goes with it.
    layout_.image("BaseRule")->setVisible(!entries.empty());
}

void ItemOfEquipUI::setSparPanel(Handler use) {
    layout_.label("EquipType").showText(ItemLook::slotNames(userPart_));
    layout_.image("ImageView_48")->setVisible(false);
    layout_.label("baseLabel").show("STR_HINT_INFO_DESCRIBE");
    layout_.label("Label_42").showText(describe_);
    const ButtonHandle useButton = layout_.button("UseButton");
    useButton.setActive(true);
    useButton.show("STR_BUTTON_USE");
    if (use) useButton.onTap(Sound::Selected, std::move(use));
    layout_.button("Dispatch").setActive(false);

    std::vector<std::pair<int, int>> entries;
    for (const auto& [key, value] : base_) {
        if (value != 0) entries.emplace_back(key, value);
    }
    for (const auto& [key, value] : random_) {
        if (value != 0 && !base_.contains(key)) entries.emplace_back(key, value);
    }
    std::ranges::sort(entries);
    showBaseLine(entries, true);
}

void ItemOfEquipUI::setMaterialPanel(Handler use) {
    for (const char* hidden : {"EquipType", "ImageView_48", "currentLabel", "BaseRule"})
        layout_.widget(hidden)->setVisible(false);
    layout_.label("Label")->setVisible(false);
    layout_.label("addnumber")->setVisible(false);
    layout_.label("baseLabel").show("STR_HINT_INFO_DESCRIBE");
    const LabelHandle describe = layout_.label("Label_42");
    describe.showText(describe_);
    // No base line stands under the caption here, so the description's first line takes its place.
    constexpr float kHalfRow = 15;
    describe->setPositionY(layout_.label("currentLabel")->getPositionY() + kHalfRow);
    const ButtonHandle useButton = layout_.button("UseButton");
    useButton.setActive(true);
    useButton.show("STR_BUTTON_USE");
    useButton->setTag(buttonTag_);
    if (use) useButton.onTap(Sound::Selected, std::move(use));
    layout_.button("Dispatch").setActive(false);
}

void ItemOfEquipUI::setButton(Handler use, Handler dismantle) {
    const ButtonHandle useButton = layout_.button("UseButton");
    useButton.show("STR_BUTTON_USE");
    useButton.onTap(Sound::Selected, std::move(use));
    const ButtonHandle dispatch = layout_.button("Dispatch");
    dispatch->setTag(buttonTag_);
    dispatch.show("STR_BUTTON_DISMANTLE");
    dispatch.onTap(Sound::Selected, std::move(dismantle));
}

void ItemOfEquipUI::setOneButton(std::string_view title, Handler handler) {
    useButton_ = layout_.button("UseButton");
    useButton_.setActive(true);
    useButton_.show(title);
    useButton_->setTag(buttonTag_);
    useButton_.onTap(Sound::Selected, std::move(handler));
    layout_.button("Dispatch").setActive(false);
}

void ItemOfEquipUI::setButtonUnVisible() {
    layout_.button("UseButton").setActive(false);
    layout_.button("Dispatch").setActive(false);
}

void ItemOfEquipUI::setTenOpenButton(Handler handler) {
    const ButtonHandle dispatch = layout_.button("Dispatch");
    dispatch.setActive(true);
    dispatch->setTag(buttonTag_);
    dispatch.onTap(Sound::Selected, std::move(handler));
    dispatch.show("STR_BUTTON_TEN_OPEN");
    // Use Ten is a second way of using the prop, not a dismantle: it takes the use button's face, and the two share
    // the card's foot as the equipment card's two buttons do, under a description of the card's whole width.
    const ButtonHandle use = layout_.button("UseButton");
    dispatch->loadTextures(use->getNormalFile(), use->getNormalFile());
    dispatch->setContentSize(use->getContentSize());
}

void ItemOfEquipUI::setComposeDescribe() {
    const LabelHandle line = layout_.label("currentLabel");
    line->setVisible(true);
    line.show("STR_CONSUME_SHARDS");
    // The shards' line takes the first row under the caption, so the description starts a row lower.
    constexpr float kRow = 28;
    layout_.label("Label_42")->setPositionY(line->getPositionY() - kRow);
    layout_.label("Label")->setVisible(false);
    layout_.label("addnumber")->setVisible(false);
}

void ItemOfEquipUI::fillFrom(const ItemInfomation& item) {
    setImagePath(ItemLook::iconPath(item));
    setTitle(item.name);
    setDescribe(item.describe);
    setUserLevel(item.level);
    setBaseHumanData(item.basePropertie);
    setRandomHumanData(item.randomPropertie);
    setUserPart(item.equipType);
    setImage(item.quality);
    setText(item.itemType, item.itemDetailType);
}

std::string ItemOfEquipUI::getPartName(int slot) {
    return ItemLook::slotName(slot);
}
