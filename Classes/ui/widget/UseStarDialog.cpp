/*
 * Fills one of two panels in a shared layout, one for purchases and one for the other uses. The
 * type has to be set first, because it decides which panel and which label names the later calls
 * look up. Lining up comes last, since it measures pieces whose texts and numbers must already be
 * in place.
 */
#include "ui/widget/UseStarDialog.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kGap = 3;

struct Wording {
    UseStarType type;
    std::array<const char*, 3> textIds;
};

constexpr std::array<const char*, 3> kTextLabels{"text_1", "text_2", "text_3"};
// Rows with two texts leave the third pointer null, which ends the loop in setDlgType.
constexpr std::array<Wording, 4> kWordings{{
    {UseStarType::BuyCrystal, {"STR_HINT_BUY_1", "STR_HINT_BUY_2", "STR_HINT_BUY_3"}},
    {UseStarType::BuyGas, {"STR_HINT_BUY_1", "STR_HINT_BUY_2", "STR_HINT_BUY_4"}},
    {UseStarType::Refresh, {"STR_DOCTOR_ISUSE", "STR_REFRESH_TIP_1"}},
    {UseStarType::FinishNow, {"STR_DOCTOR_ISUSE", "STR_POPUP_COMPLETE_IMMEDIATELY"}},
}};

/// Puts each piece to the right of the one before it.
void lineUp(const Layout& panel, std::initializer_list<const char*> names) {
    // The first piece keeps its place and anchors the row. After a piece at 100 that is 40 wide,
    // the next starts at 143.
    engine::Widget* previous = nullptr;
    for (const char* name : names) {
        engine::Widget* piece = panel.widget(name);
        if (previous) piece->setPositionX(previous->getPositionX() + previous->getContentSize().width + kGap);
        previous = piece;
    }
}

}  // namespace

bool UseStarDialog::init() {
    makeModal();
    dimBackground();
    layout_ = loadLayout("wbk/ui/UseStarTipUI_1.json");
    sureBtn_ = layout_.button("sureBtn");
    closeBtn_ = layout_.button("closeBtn");
    sureBtn_.show("STR_BUTTON_DETERMINE");
    return true;
}

void UseStarDialog::onEnter() {
    BaseUI::onEnter();
    centreInWindow(layout_);
}

void UseStarDialog::setDlgType(UseStarType type) {
    type_ = type;
    const auto wording =
        std::find_if(kWordings.begin(), kWordings.end(), [type](const Wording& each) { return each.type == type; });
    // A type without a wording, such as None, is stored but changes nothing on screen.
    if (wording == kWordings.end()) return;

    panel()->setVisible(true);
    for (size_t i = 0; i < kTextLabels.size() && wording->textIds[i]; ++i) {
        panel().label(kTextLabels[i]).show(wording->textIds[i]);
    }
    // The picture beside the second amount is the resource that the stones buy.
    if (type == UseStarType::BuyGas) panel().image("crystalImg")->loadTexture("wbk/ui/common/ui_icon_wasi.png");
}

void UseStarDialog::setText(int price, bool notEnough, int secondAmount) {
    if (isPurchase()) panel().label("num2").showNumber(secondAmount);
    // The purchase panel numbers its amounts num1 and num2, while the other panel has a single
    // num.
    const LabelHandle priceLabel = panel().label(isPurchase() ? "num1" : "num");
    priceLabel.showNumber(price);
    if (notEnough) priceLabel->setColor(engine::colors::red);
}

void UseStarDialog::alertPosition() {
    if (isPurchase()) {
        lineUp(panel(), {"text_1", "stoneImg", "num1"});
        lineUp(panel(), {"text_2", "crystalImg", "num2", "text_3"});
    } else {
        lineUp(panel(), {"text_1", "stoneImg", "num", "text_2"});
    }
}
