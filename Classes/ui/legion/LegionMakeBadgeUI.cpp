/*
 * Lets the player pick a badge floor and a glyph, and writes each pick to the hub's badge record
 * at the moment of the tap. The confirm button therefore carries no badge itself: it hides the
 * maker and brings back the page that the hub's view mode stands for, which then reads the record.
 * An opener has to set the view mode before the player confirms.
 */
#include "ui/legion/LegionMakeBadgeUI.h"

#include <fmt/format.h>

#include "ui/legion/LegionCreateUI.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionManagerUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/legion/LegionPictures.h"

namespace {

constexpr const char* kChosen = "wbk/ui/common/ui_icon_bg_green.png";
constexpr const char* kOther = "wbk/ui/common/ui_icon_bg_blue.png";
/// The maker's own design, centred in the window within the hub.
constexpr engine::Size kMakerDesign{812, 500};

/// The chosen cell is green, pressed or not.
void markChosen(engine::Button& button, bool chosen) {
    button.loadTextureNormal(chosen ? kChosen : kOther);
    button.loadTexturePressed(chosen ? kChosen : kOther);
}

}  // namespace

/// The maker lies in the hub, which takes every touch that misses it; hidden, it takes none.
bool LegionMakeBadgeUI::init() {
    layout_ = loadCentred("wbk/ui/ui_legionMakeBadgeUI.json", kMakerDesign);
    LoadLegionMakeBadgPanel();
    return true;
}

void LegionMakeBadgeUI::LoadLegionMakeBadgPanel() {
    layout_.label("PreviewLbl").show("STR_BADGE_PREVIEW");
    layout_.label("ScaulptureLbl").show("STR_BADGE_GLYPH");
    layout_.label("BadgeBordLbl").show("STR_BADGE_FLOOR");
    layout_.button("MakeBadgeBtn").show("STR_BUTTON_DETERMINE");
    layout_.button("MakeBadgeBtn").onTap(Sound::Selected, [this] { MakeBadgeBtnClk(); });
    layout_.button("Button_2069").onTap(Sound::Close, [this] { hub().BackBtnClk(); });
    // The widget names are built from the index, BadgeBordBtn0 to BadgeBordBtn13 and likewise for
    // the glyphs, so the layout must hold a button for each index below kBadges. The handlers
    // capture the index by value, because they run long after the loop has ended.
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

void LegionMakeBadgeUI::SetSubNodeTouchEnable(bool on) {
    layout_.button("MakeBadgeBtn")->setTouchEnabled(on);
    layout_.button("Button_2069")->setTouchEnabled(on);
    for (int index = 0; index < legionlook::kBadges; ++index) {
        layout_.button(fmt::format("BadgeBordBtn{}", index))->setTouchEnabled(on);
        layout_.button(fmt::format("ScaulptureBtn{}", index))->setTouchEnabled(on);
    }
}

// Switches the buttons together with the page, so that a maker shown again after being hidden
// takes taps once more.
void LegionMakeBadgeUI::setPresent(bool present) {
    LegionPage::setPresent(present);
    SetSubNodeTouchEnable(present);
}

/// Back to whichever page opened the maker, which then shows the hub's badge record.
void LegionMakeBadgeUI::MakeBadgeBtnClk() {
    LegionEnterUI& owner = hub();
    setPresent(false);
    owner.setBackButtonActive(false);
    owner.setTabsTouchable(true);
    // The view mode tells who opened the maker: LegionManagerUI sets SettingsBadge before it shows
    // it, and the create page is view Create.
    switch (owner.getViewMode()) {
        case LegionEnterUI::View::Create:
            if (LegionCreateUI* page = owner.getLegionCreateUI()) {
                page->setPresent(true);
                page->loadBadgeImage();
            }
            break;
        case LegionEnterUI::View::SettingsBadge:
            owner.setViewMode(LegionEnterUI::View::Settings);
            if (LegionMyLegionUI* page = owner.getLegionMyLegionUI()) page->setPresent(true);
            if (LegionManagerUI* settings = owner.getLegionManagerUI()) {
                settings->setPresent(true);
                settings->loadBadgeImage(true);
            }
            break;
        // In any other view the maker is hidden and the tabs take touches, but the hub's close
        // buttons and sub nodes stay as they were.
        default: return;
    }
    owner.setCloseButtonsTouchable(true);
    owner.SetSubNodeVisible(true);
    owner.SetSubNodeTouchEnable(true);
}

// The tap handlers need a cell index, so both values go through badgeIndex first. The record is
// written twice: going from floor 2 and glyph 5 to indices 3 and 7, it holds 3 and 5 after the
// first call, then 3 and 7.
void LegionMakeBadgeUI::initTwoBtnClk(int floor, int glyph) {
    BadgeBordBtnClk(legionlook::badgeIndex(floor));
    ScaulptureBtnClk(legionlook::badgeIndex(glyph));
}

void LegionMakeBadgeUI::BadgeBordBtnClk(int floor) {
    floor_ = floor;
    // Every cell is repainted, so the one chosen before turns blue again without being remembered:
    // floor 3 leaves cell 3 green and the other 13 blue.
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
    // The record takes the pair as a whole, so the floor chosen last goes along unchanged, or 0
    // when none has been chosen yet.
    hub().setBadgeRecord(floor_, glyph_);
}
