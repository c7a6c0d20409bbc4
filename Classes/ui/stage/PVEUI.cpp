/*
 * Builds a star map marker from its layout file and offers setters for the pictures and texts in
 * it. init fails if the layout cannot be read or lacks one of the widgets in kParts, so the
 * setters can look their widgets up by name without testing for them.
 */
#include "ui/stage/PVEUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "util/LabelPlate.h"

namespace {

constexpr std::string_view kImages = "wbk/ui/pveSceneUI/Img/";
constexpr std::string_view kParts[] = {"LineImg",  "BaseImg",     "StageBgImg", "LevelInfoLbl",
                                       "StageBtn", "NameInfoLbl", "HeadImg"};

void setPicture(const ImageHandle& image, std::string_view picture) {
    // A picture name that is not a plain file name is passed over, and the widget keeps the
    // picture it had.
    if (engine::files::isPlainName(picture)) image->loadTexture(std::string(kImages) + std::string(picture));
}

}  // namespace

bool PVEUI::init() {
    engine::TouchGroup* group = engine::TouchGroup::create();
    if (!group) return false;
    addChild(group);
    layout_ = readLayout("wbk/ui/ui_pveUI.json");
    if (!layout_.exists()) return false;
    group->addChild(layout_);
    return LoadPVEUIPanel();
}

bool PVEUI::LoadPVEUIPanel() {
    // A widget that a setter newly relies on belongs in kParts too, or its absence would go
    // unnoticed here.
    return std::ranges::all_of(kParts, [this](std::string_view part) { return layout_.has(part); });
}

Layout PVEUI::getWidgetByName(std::string_view name) const {
    engine::softAssert(!name.empty() && layout_.exists(), "m_pMain and name must isn't null!");
    return layout_.widget(name);
}

void PVEUI::SetLineIcon(std::string_view picture) const {
    setPicture(layout_.image("LineImg"), picture);
}

void PVEUI::SetStageIcon(std::string_view picture) const {
    setPicture(layout_.image("BaseImg"), picture);
}

void PVEUI::SetStageBgIcon(std::string_view picture) const {
    setPicture(layout_.image("StageBgImg"), picture);
}

void PVEUI::SetHeadImg(std::string_view picture) const {
    setPicture(layout_.image("HeadImg"), picture);
}

void PVEUI::SetNameInfoLbl(std::string_view name) const {
    LabelHandle label = layout_.label("NameInfoLbl");
    label.showText(name);
    // The plate is sized to the caption, so it must be laid after the text is set.
    placeNamePlate(*label);
}

void PVEUI::placeNamePlate(engine::Label& caption) {
    placeLabelPlate(caption, "NamePlate", {8, 12, 20, 170}, {8, 2});
}

void PVEUI::SetLevelInfoLbl(int level) const {
    layout_.label("LevelInfoLbl").showNumber(level);
}
