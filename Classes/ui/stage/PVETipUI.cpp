/*
 * Fills the popup that describes one stage and passes its closing on. init loads the layout, makes
 * the popup modal and writes the fixed captions; loadStageInfoData then puts one stage's values
 * into that same layout, so it needs init to have run first. A touch that reaches the popup goes
 * to the star map's removeTip, because the star map holds the reference to the open popup.
 */
#include "ui/stage/PVETipUI.h"

#include "data/record/MapRecords.h"
#include "data/table/TextReader.h"
#include "ui/stage/PVESceneUI.h"
#include "util/GlobalUtils.h"

namespace {

/// What a popup shows of each kind of stage.
struct StageLook {
    EPVE_MAP_STAGE_TYPE type;
    std::string_view head;
    std::string_view gainIcon;
    std::string_view gainName;
};
// Searched by type. A stage whose type has no row here, such as Treasure or Hidden, keeps the head
// and gain pictures that the layout came with.
constexpr StageLook kLooks[] = {
    {EPVE_MAP_STAGE_TYPE::RivalBase, "ui_icon_pve_head05.png", "ui_icon_crystal.png", "STR_HINT_HINT_SPAR"},
    {EPVE_MAP_STAGE_TYPE::Equipment, "ui_icon_pve_head06.png", "ui_icon_equip.png", "STR_BUTTON_EQUIP"},
    {EPVE_MAP_STAGE_TYPE::Material, "ui_icon_pve_head07.png", "ui_icon_material.png", "STR_BUTTON_MATERIAL"},
    {EPVE_MAP_STAGE_TYPE::Titanium, "ui_icon_pve_head08.png", "ui_icon_mecha.png", "STR_TITANIUM_ALLOY"},
};
constexpr float kEquipmentHeadShift = 10;

}  // namespace

bool PVETipUI::init() {
    layout_ = loadFitted("wbk/ui/StageDetailUI_1.json");
    dimBackground();
    makeModal();
    LoadPVETipUIPanel();
    return true;
}

void PVETipUI::LoadPVETipUIPanel() {
    layout_.button("attackBtn").show("STR_BUTTON_ATTACK");
    layout_.button("checkBtn").show("STR_BUTTON_VIEW");
    const ButtonHandle change = layout_.button("changeBtn");
    change.show("STR_BTN_MODIFY");
    // The third button takes no touches until a caller enables it through getModifyBtn.
    change->setTouchEnabled(false);
    layout_.label("gain_title").show("STR_HINT_GAIN_PROBALITY");
    layout_.label("gain_title")->setOutline(engine::colors::black, 1);
}

bool PVETipUI::handleTouchBegan(const engine::Touch& /*touch*/) {
    GlobalUtils::playEffect(Sound::Close);
    if (stageMap_) stageMap_->removeTip();
    return true;
}

void PVETipUI::loadStageInfoData(const StageInfoMessage& stage) {
    const auto type = static_cast<EPVE_MAP_STAGE_TYPE>(stage.stageType);
    const LabelHandle level = layout_.label("level");
    level.showText(fmt::format("Lv {}", stage.level));
    const LabelHandle name = layout_.label("name");
    // A rival base's name is shown as it arrived, while the name of any other stage is a string id
    // that text looks up.
    name.showText(type == EPVE_MAP_STAGE_TYPE::RivalBase ? stage.name : text(stage.name));
    // The level's text must be set before this, as its width decides where the name starts: a
    // level at x 40 that is 60 wide puts the name at 105.
    name->setPositionX(level->getPositionX() + level->getContentSize().width + 5);

    // A rival base shows "?" for all three yields, whatever amounts the message carries.
    const bool unknownYield = type == EPVE_MAP_STAGE_TYPE::RivalBase;
    const auto yield = [&](std::string_view label, int amount) {
        if (unknownYield) return layout_.label(label).showNumber("?");
        layout_.label(label).showNumber(amount);
    };
    yield("crystalNum", stage.crystal);
    yield("waSiNum", stage.gas);
    yield("shengWangNum", stage.prestige);

    for (const StageLook& look : kLooks) {
        if (look.type != type) continue;
        const ImageHandle head = layout_.image("headIcon");
        head->loadTexture("wbk/ui/pveSceneUI/Img/" + std::string(look.head));
        if (type == EPVE_MAP_STAGE_TYPE::Equipment) head->setPositionX(head->getPositionX() - kEquipmentHeadShift);
        const ImageHandle gain = layout_.image("gain_icon_1");
        gain->loadTexture("wbk/ui/icon/item/gain/" + std::string(look.gainIcon));
        gain->setVisible(true);
        gain.label("name").show(look.gainName);
    }
}
