/*
 * Shows the price in stars of a quick supply with the crystal and gas it brings, and hands both
 * buttons to the caller. initData loads the layout in which setButton looks up its buttons, so it
 * must run first.
 */
#include "ui/army/FastSupplySoldierUI.h"

#include "data/game/UserData.h"

namespace {

constexpr engine::Color kPriceColor{15, 222, 248};
constexpr engine::Color kShortColor{255, 0, 0};

}  // namespace

bool FastSupplySoldierUI::init() {
    makeModal();
    return true;
}

void FastSupplySoldierUI::initData(int64_t stars, int64_t crystal, int64_t gas) {
    layout_ = loadFitted("wbk/ui/ui_qualitySupplyUI.json");
    layout_.label("Title").show("STR_HINIT_FAST_SUPPLY");
    layout_.label("FirstLabel").show("STR_HINT_DESCRIBE_ONE");
    const LabelHandle price = layout_.label("costnumber");
    price.showNumber(stars);
    // Being short changes the price's colour and nothing else: with 50 stars a price of 50 stays
    // blue and 51 turns red, while the OK button still runs the caller's handler.
    const bool short_ = UserData::shareInstance()->getStarNum() < stars;
    price->setColor(short_ ? kShortColor : kPriceColor);
    layout_.label("LastLabel").show("STR_HINT_DESCRIBE_TWO");
    layout_.label("needLabel").show("STR_HINT_NEED_RESOURCES");
    layout_.label("crystalnum").showNumber(crystal);
    layout_.label("Gasnum").showNumber(gas);
}

void FastSupplySoldierUI::setButton(Handler ok, Handler close) {
    ButtonHandle button = layout_.button("Okbutton");
    button.show("STR_BUTTON_DETERMINE");
    button.onTap(Sound::Buy, std::move(ok));
    layout_.button("DeleteButton").onTap(Sound::Close, std::move(close));
}
