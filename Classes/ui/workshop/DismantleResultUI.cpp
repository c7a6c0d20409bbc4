/*
 * Fills the question's texts, the picture and amount of the gain, and the buttons. initData has to
 * run first, because it loads the frame whose labels the other calls look up.
 */
#include "ui/workshop/DismantleResultUI.h"

#include <array>

#include "util/TypeCast.h"

void DismantleResultUI::initData() {
    loadFrame("wbk/ui/ui_dismantleResult.json", Frame::Dimmed);
    layout_.label("FirstLabel").show("STR_HINT_SURE_DISMANTLE");
    layout_.label("LastLabel").show("STR_HINT_LAST_LABEL");
}

void DismantleResultUI::setItemName(const std::string& name) {
    layout_.label("ItemName").showText(name);
}

void DismantleResultUI::setAddStarNum(const std::string& amount) {
    static constexpr std::array<const char*, 5> kPictures{
        "wbk/ui/common/ui_icon_star_01.png", "wbk/ui/common/ui_icon_crystal (2).png", "wbk/ui/common/ui_icon_gas.png",
        "wbk/ui/common/ui_icon_tai.png", "wbk/ui/common/ui_icon_yuanzi.png"};
    const std::vector<int> parts = TypeCast::string2IntVector(amount, ";");
    // "2;150" shows the crystal picture and 150. With fewer than two parts, picture and amount
    // both stay as they were.
    if (parts.size() < 2) return;
    // An unknown kind keeps the present picture, but its amount is still shown.
    if (parts[0] >= 1 && parts[0] <= static_cast<int>(kPictures.size())) {
        layout_.image("ImageView_29")->loadTexture(kPictures[parts[0] - 1]);
    }
    layout_.label("StarNum").showNumber(parts[1]);
}

void DismantleResultUI::setButton(Handler ok) {
    bindClose({"CloseButton"}, [this] { removeFromParent(); });
    prepareOk("OkButton").onTap(Sound::Dismantle, std::move(ok));
}
