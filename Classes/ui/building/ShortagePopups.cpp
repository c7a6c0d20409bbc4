/*
 * Fills the popups for missing star stones, builders and resources, and writes their amounts and
 * prices as rows of text and icons. The setters only store values; `initData` or `setNum` turns
 * them into labels, so a value set afterwards does not reach the screen. Buttons are bound last,
 * because they are looked up in the layout that `initData` loads.
 */
#include "ui/building/ShortagePopups.h"

#include <algorithm>

#include "data/record/GoodsType.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "net/data/Store.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/DialogParts.h"

using dialog::kCyan;
using dialog::numberLabel;
using dialog::textLabel;

namespace {

constexpr int kWordGap = 10;
constexpr float kWorkerLineSize = 25;
constexpr float kResourceLineSize = 23;

/// Writes "Spend", a star stone and the price into the host.
dialog::Line addPriceLine(engine::Node* host, int64_t price, float fontSize, engine::Color priceColor) {
    return dialog::Line(host)
        .add(textLabel(text("STR_DESCRIBE_FOUR"), fontSize, kCyan))
        .addIcon(dialog::kStarStoneIcon, kWordGap)
        .add(numberLabel(price, fontSize, priceColor), kWordGap);
}

}  // namespace

// Runs the whole sequence for the caller. The missing amount has to be stored before `initData`,
// which builds the sentence from it.
LackStarStoneUI* LackStarStoneUI::open(engine::Node& screen, int64_t missing, Handler ok, Handler close) {
    LackStarStoneUI* popup = create();
    if (!ok) ok = requestStore;
    // The default handler holds a plain pointer to the popup, so it must not be kept for use after
    // the popup is gone.
    if (!close) close = [popup] { popup->removeFromParent(); };

    popup->setAddObject(kNested);
    popup->setLackStarNum(missing);
    popup->initData();
    popup->setButton(std::move(ok), close);
    // In front of whatever the screen holds, its other popups included.
    int depth = 0;
    // Taking the highest depth is enough, since among equal depths the child added last lies in
    // front. Children at 0, 5 and 3 give 5; if all are negative, the starting 0 wins.
    for (const engine::Node* child : screen.getChildren()) depth = std::max(depth, child->getZOrder());
    screen.addChild(popup, depth);
    return popup;
}

void LackStarStoneUI::requestStore() {
    VQNet::CGOpenStoreData request;
    request.set_goodstype(GoodsType::StarStones);
    send(request);
}

void LackStarStoneUI::initData() {
    loadPopup("wbk/ui/ui_lackStarStoneUI.json", Frame::Dimmed);
    layout_.label("Title").show("STR_HINT_LACK_STAR");
    layout_.label("Label_25").show("STR_HINT_LACK");
    // The number goes directly before the table's text, so any space between them has to come from
    // that text.
    layout_.label("StarNum").showText(std::to_string(lackStarNum_) + text("STR_HINT_ENTER_SHOP"));
    layout_.label("Label_28")->setVisible(false);
}

void LackStarStoneUI::setButton(Handler ok, const Handler& close) {
    prepareOk("OkButton").onTap(Sound::Buy, std::move(ok));
    bindTaggedClose({"Button_30"}, close);
}

void LackIdleWorkerUI::initData() {
    loadPopup("wbk/ui/ui_lackIdleWorkerUI.json", Frame::Dimmed);
    layout_.label("Title").show("STR_HINT_LACK_WORDER");
    layout_.label("Describe").show("STR_HINT_FREE_WORKER");
    // The nodes become children of `costLabel` and start at its origin. The price is cyan whatever
    // the player owns, unlike the one in `setNum`.
    addPriceLine(layout_.widget("costLabel"), costNumber_, kWorkerLineSize, kCyan);
}

void LackIdleWorkerUI::setButton(Handler ok, const Handler& close) {
    prepareOk("OkButton").onTap(Sound::Buy, std::move(ok));
    bindTaggedClose({"CloseButton"}, close);
}

UpgradeResultUI::~UpgradeResultUI() {
    engine::log("UpgradeResultUI release");
}

void UpgradeResultUI::initData() {
    loadPopup("wbk/ui/ui_addResourcesItem.json", Frame::Clear);
    layout_.label("Title").show("STR_HINT_ADD_RESOURCE");
}

void UpgradeResultUI::setButton(Handler ok, const Handler& close) {
    dialog::bindGlowing(prepareOk("Okbutton"), Sound::Buy, std::move(ok), dialog::kPopupGlowScale);
    bindTaggedClose({"ExitButton", "Button_57"}, close);
}

// Writes two separate lines: the missing amounts start at the crystal icon, the price at the star
// icon. Each call adds new nodes and removes none, so fill a popup once.
void UpgradeResultUI::setNum(int64_t crystal, int64_t gas, int64_t stars, bool warn) {
    showMissing(crystal, gas);
    const std::string closing = text(warn ? "STR_HINT_ADD_WARNING" : "STR_DESCRIBE_FIVE");
    // `addPriceLine` returns the line with its extent, so the closing words carry on behind the
    // price instead of starting at the origin again.
    addPriceLine(layout_.image("StarIcon"), stars, kResourceLineSize, dialog::starPriceColor(stars))
        .add(textLabel(closing, kResourceLineSize, kCyan), kWordGap);
}

// For 500 crystal and 200 gas the line reads: words, crystal icon, 500, gas icon, 200. Gas
// continues from the extent the crystal part left, so the order of the two blocks is the order on
// screen. When neither amount is positive, nothing is added.
void UpgradeResultUI::showMissing(int64_t crystal, int64_t gas) {
    dialog::Line line(layout_.image("CrystalIcon"));
    if (crystal > 0) {
        line.add(textLabel(text(isLackWorker_ ? "STR_LACK_WORKER" : "STR_DESCRIBE_THREE"), kResourceLineSize, kCyan))
            .addIcon("wbk/ui/common/ui_icon_crystal.png")
            .add(numberLabel(crystal, kResourceLineSize, kCyan));
        if (isLackWorker_) {
            layout_.label("Label_55").show("STR_HINT_COMPLETE");
            layout_.label("Label_55")->setVisible(true);
        }
    }
    if (gas > 0) line.addIcon(dialog::kGasIcon).add(numberLabel(gas, kResourceLineSize, kCyan));
}
