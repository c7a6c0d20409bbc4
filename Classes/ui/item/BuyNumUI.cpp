/*
 * Lets the player choose how many of an item to buy and shows the cost. The popup is filled
 * through setBuyItem() and setPriceTypeAndCanUseNum(); the price has to be set before the count is
 * changed, as change() multiplies by it. A touch on plus or minus goes through step(), which swaps
 * the picture, changes the count on release and then lets setAddBtnAndCutBtnDisplay() settle the
 * buttons. Without batch_ the count stays as it is and both buttons are switched off there.
 */
#include "ui/item/BuyNumUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/game/ItemData.h"
#include "ui/item/ItemLook.h"
#include "util/GlobalUtils.h"

namespace {

constexpr int kMostCount = 99;
constexpr int kStepsOfOne = 10;

const char* currencyPicture(int priceType) {
    switch (priceType) {
        case PriceType::StarStones: return "wbk/ui/common/ui_icon_starstone.png";
        case PriceType::Atoms: return "wbk/ui/common/ui_icon_yuanzi.png";
        case PriceType::Honour: return "wbk/ui/common/ui_icon_rongyu.png";
        default: return nullptr;
    }
}

}  // namespace

bool BuyNumUI::init() {
    ItemPopup::init();
    loadBuyNumUI();
    return true;
}

bool BuyNumUI::handleTouchBegan(const engine::Touch& touch) {
    // Touches on the frame end here; those outside it, or with no frame in the layout, are left to
    // the base popup.
    if (const auto frame = layout_.widget("Bg"); frame.exists() && frame->getWorldBounds().contains(touch.location)) {
        return true;
    }
    return ItemPopup::handleTouchBegan(touch);
}

int BuyNumUI::nextCount(int count) {
    // Single steps up to 10, then tens, capped at the limit: 9 gives 10, 10 gives 20, and 90 gives
    // 100, which is cut to 99.
    return std::min(count < kStepsOfOne ? count + 1 : count + kStepsOfOne, kMostCount);
}

void BuyNumUI::loadBuyNumUI() {
    layout_ = loadLayout("wbk/ui/BuyNumUI_1.json");
    layout_.button("cancel").show("STR_BUTTON_CANCEL");
    layout_.button("cancel").onTap(Sound::Close, [this] { cancelBtnClk(); });
    layout_.button("ok").show("STR_BUTTON_DETERMINE");
    layout_.label("ItemType").show("STR_HINT_ITEM_TYPE");
    layout_.label("countLbl").show("STR_COUNT_COST");
    layout_.label("num").showNumber(count_);

    // The pictures on the buttons follow the finger, which a tap handler alone cannot do.
    layout_.button("addBtn").onTouch([this](engine::Widget*, engine::TouchEvent event) { addBtnClk(event); });
    layout_.button("cutBtn").onTouch([this](engine::Widget*, engine::TouchEvent event) { cutBtnClk(event); });
}

void BuyNumUI::cancelBtnClk() {
    removeCallback();
}

void BuyNumUI::addBtnClk(engine::TouchEvent event) {
    step(event, {"addImg", "wbk/ui/common/ui_btn_add_selected01.png", "wbk/ui/common/ui_btn_add_normal01.png"}, [this] {
        if (batch_ && count_ <= kMostCount - 1) change(nextCount(count_));
    });
}

void BuyNumUI::cutBtnClk(engine::TouchEvent event) {
    step(event, {"cutImg", "wbk/ui/common/ui_btn_minus_selected01.png", "wbk/ui/common/ui_btn_minus_normal01.png"},
         [this] {
             // Minus goes by one at any count, unlike plus: 20 gives 19, and plus then gives 29.
             if (batch_ && count_ > 1) change(count_ - 1);
         });
}

void BuyNumUI::step(engine::TouchEvent event, const Stepper& stepper, const std::function<void()>& released) {
    const ImageHandle picture = layout_.image(stepper.image);
    switch (event) {
        case engine::TouchEvent::Pressed:
            GlobalUtils::playEffect(Sound::Selected);
            picture->loadTexture(stepper.pressed);
            break;
        case engine::TouchEvent::Released:
            // The order matters: the count changes first, the normal picture comes next, and the
            // display step, which judges by the new count, may replace that picture with the
            // disabled one, as it does for plus at 99.
            released();
            picture->loadTexture(stepper.normal);
            setAddBtnAndCutBtnDisplay();
            break;
        case engine::TouchEvent::Cancelled: picture->loadTexture(stepper.normal); break;
        default: break;
    }
}

void BuyNumUI::change(int count) {
    count_ = count;
    layout_.label("num").showNumber(count_);
    const LabelHandle cost = layout_.label("costNum");
    // Widened before the multiplication: 30,000,000 times 99 is 2,970,000,000, more than a 32-bit
    // int can hold.
    cost.showNumber(static_cast<int64_t>(price_) * count_);
    cost->setColor(getLeftNum() < 0 ? engine::colors::red : engine::colors::white);
}

void BuyNumUI::setBuyItem(const std::string& icon, std::string_view name, int quality, int itemType, int packSize) {
    layout_.image("Icon")->loadTexture(ItemData::getItemIconPath(icon, itemType));
    const LabelHandle nameLabel = layout_.label("name");
    nameLabel.showText(name);
    nameLabel->setOutline(engine::colors::black, 1);
    if (packSize > 1) {
        const LabelHandle pack = layout_.label("itemNum");
        pack->setVisible(true);
        pack.showNumber(fmt::format("X {}", packSize));
        pack->setOutline(engine::colors::black, 1);
    }
    const LabelHandle qualityLabel = layout_.label("QualityLbl");
    // A quality without a look leaves the background and the name's colour as they were and clears
    // the quality text.
    if (const ItemLook::Quality* look = ItemLook::quality(quality)) {
        const ImageHandle background = layout_.image("ItemBg");
        background->loadTexture(look->background);
        if (engine::Armature* glow = ItemLook::particle(quality)) {
            glow->setPosition({0, -background->getContentSize().height / 3});
            background->addChild(glow);
        }
        qualityLabel.show(look->name);
        nameLabel->setColor(look->colour);
        // Quality 1 colours the name but leaves the quality label in its own colour.
        if (quality != 1) qualityLabel->setColor(look->colour);
    } else {
        qualityLabel.showText("");
    }
    if (const std::string_view kind = ItemLook::kindName(itemType); !kind.empty()) layout_.label("TypeInfo").show(kind);
}

void BuyNumUI::setPriceTypeAndCanUseNum(int price, int priceType, int64_t balance) {
    price_ = price;
    priceType_ = priceType;
    balance_ = balance;
    // For a price type without a picture, the one in place stays.
    if (const char* picture = currencyPicture(priceType)) layout_.image("costImg")->loadTexture(picture);
    const LabelHandle cost = layout_.label("costNum");
    // Shows and judges the price of one; the total for a larger count comes from change().
    cost.showNumber(price_);
    if (balance_ < price_) cost->setColor(engine::colors::red);
}

void BuyNumUI::setAddBtnAndCutBtnDisplay() {
    const ButtonHandle add = layout_.button("addBtn");
    const ButtonHandle cut = layout_.button("cutBtn");
    if (!batch_) {
        add->setTouchEnabled(false);
        cut->setTouchEnabled(false);
        layout_.image("cutImg")->loadTexture("wbk/ui/common/ui_btn_minus_disable01.png");
        layout_.image("addImg")->loadTexture("wbk/ui/common/ui_btn_add_disable01.png");
        return;
    }
    // Plus is left alone here. Even if it was switched off at 99, minus goes down by one, so the
    // branch for 2 to 98 has switched it on again before the count is back at 1.
    if (count_ <= 1) {
        cut->setTouchEnabled(false);
        layout_.image("cutImg")->loadTexture("wbk/ui/common/ui_btn_minus_disable01.png");
    } else if (count_ < kMostCount) {
        add->setTouchEnabled(true);
        cut->setTouchEnabled(true);
        layout_.image("cutImg")->loadTexture("wbk/ui/common/ui_btn_minus_normal01.png");
        layout_.image("addImg")->loadTexture("wbk/ui/common/ui_btn_add_normal01.png");
    } else {
        // Plus reaches 99 from a count of 89 or more, where minus is already on, so minus needs no
        // change.
        add->setTouchEnabled(false);
        layout_.image("addImg")->loadTexture("wbk/ui/common/ui_btn_add_disable01.png");
    }
}
