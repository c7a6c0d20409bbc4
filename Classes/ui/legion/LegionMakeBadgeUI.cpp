#include "ui/legion/LegionMakeBadgeUI.h"

#include <fmt/format.h>

#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionPictures.h"

namespace {

constexpr const char* kChosen = "wbk/ui/common/ui_icon_bg_green.png";
constexpr const char* kOther = "wbk/ui/common/ui_icon_bg_blue.png";

/// The chosen cell is green, pressed or not.
void markChosen(engine::Button& button, bool chosen) {
    button.loadTextureNormal(chosen ? kChosen : kOther);
    button.loadTexturePressed(chosen ? kChosen : kOther);
}

}  // namespace

bool LegionMakeBadgeUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/ui_legionMakeBadgeUI.json");
    LoadLegionMakeBadgPanel();
    initTwoBtnClk(floor_, glyph_);
    return true;
}

void LegionMakeBadgeUI::LoadLegionMakeBadgPanel() {
    layout_.label("PreviewLbl").show("STR_BADGE_PREVIEW");
    layout_.label("ScaulptureLbl").show("STR_BADGE_GLYPH");
    layout_.label("BadgeBordLbl").show("STR_BADGE_FLOOR");
    layout_.button("MakeBadgeBtn").show("STR_BUTTON_DETERMINE");
    layout_.button("MakeBadgeBtn").onTap(Sound::Selected, [this] { MakeBadgeBtnClk(); });
    layout_.button("Button_2069").onTap(Sound::Close, [this] { hub().removeMakeBadgeUI(); });
    for (int index = 0; index < legionlook::kBadges; ++index) {
        const ButtonHandle floor = layout_.button(fmt::format("BadgeBordBtn{}", index));
        floor->setTag(index);
        floor.image("Image")->loadTexture(legionlook::regimentSmall(index));
        floor.onTap(Sound::Selected, [this, index] { BadgeBordBtnClk(index); });
        const ButtonHandle glyph = layout_.button(fmt::format("ScaulptureBtn{}", index));
        glyph->setTag(index);
        glyph.image("Image")->loadTexture(legionlook::glyphSmall(index));
        glyph.onTap(Sound::Selected, [this, index] { ScaulptureBtnClk(index); });
    }
}

void LegionMakeBadgeUI::MakeBadgeBtnClk() {
    hub().removeMakeBadgeUI();
}

void LegionMakeBadgeUI::initTwoBtnClk(int floor, int glyph) {
    BadgeBordBtnClk(legionlook::badgeIndex(floor));
    ScaulptureBtnClk(legionlook::badgeIndex(glyph));
}

void LegionMakeBadgeUI::BadgeBordBtnClk(int floor) {
    floor_ = floor;
    for (int index = 0; index < legionlook::kBadges; ++index) {
        markChosen(*layout_.button(fmt::format("BadgeBordBtn{}", index)), index == floor);
    }
    layout_.image("SelectedBadgeImg")->loadTexture(legionlook::regiment(floor));
    hub().setBadgeRecord(floor_, glyph_);
}

void LegionMakeBadgeUI::ScaulptureBtnClk(int glyph) {
    glyph_ = glyph;
    for (int index = 0; index < legionlook::kBadges; ++index) {
        markChosen(*layout_.button(fmt::format("ScaulptureBtn{}", index)), index == glyph);
    }
    layout_.image("SelectedBadgeImg_Center")->loadTexture(legionlook::glyph(glyph));
    hub().setBadgeRecord(floor_, glyph_);
}
