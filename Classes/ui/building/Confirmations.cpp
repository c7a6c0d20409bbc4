/*
 * Fills and binds three question popups: cancelling a running job, a priced or storage question,
 * and destroying a missile. The first two get their frame from the shared popup base, while the
 * missile one reads its layout and makes its touch group here. Widgets are found by name in the
 * loaded layout, so the call that fills a popup has to run before its `setButton`.
 */
#include "ui/building/Confirmations.h"

#include "data/table/TextReader.h"
#include "ui/building/DialogParts.h"

void UpgradeCancelUI::initData() {
    loadFrame("wbk/ui/ui_upgradeCancel.json", Frame::Dimmed);
    layout_.label("Title").show("STR_BUTTON_CANCEL_LEVEL");
    layout_.label("FirstLabel").show("STR_POPUP_UNDO_UPGRADE_A");
    layout_.label("LastLabel").show("STR_POPUP_UNDO_UPGRADE_B");
}

// One close handler serves two widgets, so it comes by const reference, while `ok` is moved into
// its single button.
void UpgradeCancelUI::setButton(Handler ok, const Handler& close) {
    dialog::bindGlowing(prepareOk("OkButton"), Sound::Close, std::move(ok), dialog::kPopupGlowScale);
    bindClose({"ExitButton", "Button_46"}, close);
}

void UpgradeCompletedUI::initData(int64_t price) {
    loadPopup(Frame::Dimmed, text("STR_POPUP_COMPLETE_IMMEDIATELY"), text("STR_POPUP_COST_RESOURCES_A"),
              text("STR_POPUP_COST_RESOURCES_C"));
    showPrice(price, text("STR_POPUP_COST_RESOURCES_B"));
}

// This variant names no price, so the star is hidden and `showPrice` is not called. It also swaps
// the OK sound, which `setButton` reads when it binds; filling after binding would leave the
// purchase sound in place.
void UpgradeCompletedUI::initResourceData() {
    loadPopup(Frame::Clear, text("STR_HINT_INFORMATION"), text("STR_HINT_BEYOND_LIMIT"),
              text("STR_HINT_BEYOND_LIMIT1"));
    layout_.image("StarIcon")->setVisible(false);
    okSound_ = Sound::Close;
}

void UpgradeCompletedUI::setInfoContent(int64_t price, std::string_view title, std::string_view cost,
                                        std::string_view afterPrice, std::optional<std::string_view> last) {
    constexpr int kBeforeMenus = -501;
    loadPopup(Frame::Dimmed, title, cost, last);
    getTouchGroup()->setTouchPriority(kBeforeMenus);
    showPrice(price, afterPrice);
}

void UpgradeCompletedUI::setButton(Handler ok, const Handler& close) {
    dialog::bindGlowing(prepareOk("OkButton"), okSound_, std::move(ok), dialog::kPopupGlowScale);
    bindClose({"ExitButton", "Button_47"}, close);
}

void UpgradeCompletedUI::loadPopup(Frame standingAlone, std::string_view title, std::string_view cost,
                                   std::optional<std::string_view> last) {
    // A popup nested in a scaled screen ignores the frame its caller asked for, so
    // `setIsHaveScale` has an effect only before this point.
    loadFrame("wbk/ui/ui_completedUI.json", isHaveScale_ ? Frame::Nested : standingAlone);
    layout_.label("Title").showText(title);
    layout_.label("CostLabel").showText(cost);
    layout_.label("Label_40").showText(last.value_or(""));
    // Only an absent `last` hides the label. An empty text that is present leaves it visible but
    // blank.
    layout_.label("Label_40")->setVisible(last.has_value());
}

// Positions of the star, `StarNum` and `CostLabel` are compared directly, so the layout must keep
// the three in one coordinate space. With the star's left edge at 100, `StarNum` at 140 and an
// extent of 160, the line spans 100 to 300 and its middle is 200. If `CostLabel` stands at 230,
// both nodes move right by 30, which keeps the gap between them.
void UpgradeCompletedUI::showPrice(int64_t price, std::string_view afterPrice) {
    constexpr float kFontSize = 25;
    engine::Node* line = layout_.label("StarNum");
    const int extent = dialog::Line(line)
                           .add(dialog::numberLabel(price, kFontSize, dialog::starPriceColor(price)))
                           .add(dialog::textLabel(afterPrice, kFontSize, dialog::kCyan))
                           .extent();
    // The star, the price and the words after it stand as one line centred under the line above.
    engine::Node* star = layout_.image("StarIcon");
    const float left = star->getBoundingBox().minX();
    const float right = line->getPositionX() + static_cast<float>(extent);
    const float shift = layout_.label("CostLabel")->getPositionX() - (left + right) / 2;
    star->setPositionX(star->getPositionX() + shift);
    line->setPositionX(line->getPositionX() + shift);
}

void MissileDestructConfirmUI::initData(std::string_view nameTextId) {
    layout_ = readLayout("wbk/ui/ui_missileDestructConfirm.json");
    engine::TouchGroup* group = engine::TouchGroup::create();
    group->addChild(layout_);
    // The group is moved, not the layout. For a window centre of (480, 320) and a background of
    // 400 by 300 it lands at (280, 170), which centres a background that starts at the layout's
    // origin.
    group->setPosition(engine::windowCentre() - layout_.image("ImageView_BackGround")->getContentSize().centre());
    addChild(group);

    layout_.label("Label_Note_First").show("STR_POPUP_DETERMINE_A");
    layout_.label("Label_Note_Daodan").show(nameTextId);
    // The question mark is added here, so the table's text needs none.
    layout_.label("Label_Note_End").showText(text("STR_POPUP_DETERMINE_B") + "?");
    layout_.label("Label_OK").show("STR_BUTTON_DETERMINE");
}

void MissileDestructConfirmUI::setButton(Layout::TapHandler ok, Layout::TapHandler cancel) {
    layout_.button("Button_OK").onTap(Sound::Buy, std::move(ok));
    layout_.button("Button_Cancle").onTap(Sound::Close, std::move(cancel));
}
