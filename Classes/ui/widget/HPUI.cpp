/*
 * Draws a loading bar over a background picture and fills it by the share of current to total
 * points, so the total must be set before a value is shown.
 */
#include "ui/widget/HPUI.h"

#include <algorithm>

#include "tile/TileNode.h"

bool HPUI::init() {
    background_ = engine::ImageView::create();
    bar_ = engine::LoadingBar::create();
    addChild(background_);
    addChild(bar_, 1);
    return true;
}

void HPUI::setHP(std::string_view background, std::string_view bar) {
    if (background.empty() || bar.empty()) {
        loadPictures("wbk/ui/common/ui_pic_loading_s_01.png", "wbk/ui/common/ui_pic_loading_s_red_01.png");
    } else {
        loadPictures(background, bar);
    }
    bar_->setPercent(100);
}

void HPUI::updateHP(int hp) {
    const auto* owner = dynamic_cast<TileNode*>(getParent());
    // Pictures are loaded again only when the camp differs from the stored one; under a parent
    // that is no TileNode they stay.
    if (owner && owner->getCampType() != hpType_) {
        hpType_ = owner->getCampType();
        if (hpType_ == OBJECT_CAMP_ATTACKER) {
            loadPictures("wbk/ui/common/ui_pic_hp_green_bg.png", "wbk/ui/common/ui_pic_hp_green.png");
        } else {
            loadPictures("wbk/ui/common/ui_pic_hp_red_bg.png", "wbk/ui/common/ui_pic_hp_red.png");
        }
    }
    updateAttachHp(hp);
}

void HPUI::updateAttachHp(int hp) {
    currentHP_ = std::max(hp, 0);
    // The divisor is at least 1 in case the total is 0. With a total of 40, 30 gives 75, and 50
    // gives 100 while currentHP_ stays 50.
    const float share = static_cast<float>(currentHP_) / static_cast<float>(std::max(totalHP_, 1));
    bar_->setPercent(static_cast<int>(std::min(share, 1.0f) * 100));
}

void HPUI::loadPictures(std::string_view background, std::string_view bar) {
    background_->loadTexture(background);
    bar_->loadTexture(bar);
}
