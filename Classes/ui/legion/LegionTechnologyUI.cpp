/*
 * Lays out one card per legion technology in a horizontal row and passes a tap on to the upgrade
 * page. loadData rebuilds the row from LegionData, with a placeholder at the end when the row is
 * short. A tap checks the level captured when the card was built, then has the hub open the
 * upgrade page and remove this one.
 */
#include "ui/legion/LegionTechnologyUI.h"

#include <fmt/format.h>

#include <cmath>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionPictures.h"

namespace {

constexpr float kCardGap = 15;
constexpr int kShownCards = 3;

}  // namespace

bool LegionTechnologyUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionTechnologyUI_1.json");
    loadLegionTechnologyUI();
    loadData();
    return true;
}

void LegionTechnologyUI::loadLegionTechnologyUI() {
    const LabelHandle title = layout_.label("Title");
    title.show("STR_LEGION_TECHNOLOGY");
    legionlook::placeAfter(layout_.widget("Kuai2"), title);
    legionlook::bindCloseImage(layout_.button("closeBtn"), [this] { hub().removeLegionTechnologyUI(); });
}

std::string LegionTechnologyUI::effectText(const LegionTechnologyTemplateData& technology) {
    // A technology carries its bonus in one of two fields; hit points count when the attack bonus
    // is zero or below.
    const float value = technology.atkAdd > 0 ? technology.atkAdd : technology.hpAdd;
    // Rounded before formatting so that halves go away from zero: 0.125 gives 12.5 and then "13%",
    // where the format alone would give "12%".
    return fmt::format("{:.0f}%", std::round(value * 100));
}

std::string LegionTechnologyUI::iconOf(int type) {
    switch (type) {
        case 1: return "wbk/ui/common/ui_icon_fh.png";
        case 2: return "wbk/ui/common/ui_icon_zy.png";
        default: return {};  // the layout's own picture stays
    }
}

void LegionTechnologyUI::loadData() {
    const ScrollHandle list = layout_.scroll("ScrollView");
    list->removeAllChildren();
    int index = 0;
    const auto place = [&](const Layout& card) {
        // The index grows with every card placed, so cards 200 wide stand at x 0, 215 and 430.
        card->setPosition({static_cast<float>(index++) * (card->getContentSize().width + kCardGap), 0});
        list->addChild(card);
    };
    for (const auto& [type, technology] : GameData::shareInstance()->getLegionData()->getLegionTechnologyData()) {
        const Layout card = readLayout("wbk/ui/TechnologyItem_1.json");
        card->setName(fmt::format("TechnologyCard{}", type));
        const ButtonHandle button = card.button("techBtn");
        button.onTap(Sound::Selected, [this, type, level = technology.level] { techBtnClk(type, level); });
        card.widget("icon")->setVisible(true);
        if (const std::string icon = iconOf(type); !icon.empty()) card.image("icon")->loadTexture(icon);
        card.label("name").show(technology.stringID);
        card.widget("descBg")->setVisible(true);
        card.label("desc").show(technology.describeStringID);
        // Level 0 means not yet unlocked: the card shows the lock caption and blanks its level and
        // bonus, but still takes taps.
        const bool locked = technology.level == 0;
        card.widget("lockBg")->setVisible(locked);
        card.label("lockLbl").show("STR_TECHNOLOGY_UNLOCK");
        card.widget("lockLbl")->setVisible(locked);
        card.label("level").showNumber(locked ? std::string() : fmt::format("Lv {}", technology.level));
        card.label("num").showNumber(locked ? std::string() : effectText(technology));
        place(card);
    }
    // At most one placeholder is added: two technologies get it as the third card, three get none.
    if (index < kShownCards) {
        const Layout card = readLayout("wbk/ui/TechnologyItem_1.json");
        card->setName("TechnologyComingSoon");
        card.widget("techBtn")->setTouchEnabled(false);
        for (const char* hidden : {"name", "desc", "descBg", "level", "num"}) card.widget(hidden)->setVisible(false);
        // A padlock where a technology's picture stands, so that the card reads as one still to come.
        card.image("icon")->loadTexture("wbk/ui/common/ui_icon_lock.png");
        card.widget("icon")->setVisible(true);
        card.widget("lockBg")->setVisible(true);
        card.label("lockLbl").show("STR_POPUP_COMEING_SOON");
        card.widget("lockLbl")->setVisible(true);
        place(card);
    }
}

void LegionTechnologyUI::techBtnClk(int type, int level) {
    if (level >= kHighestLevel) return tip("STR_TECHNOLOGY_IS_MAX_LEVEL");
    // The hub is fetched first and this page removed last, as nothing of the page should be used
    // after its removal.
    LegionEnterUI& owner = hub();
    owner.showTechnologyUpgradeUI(type, level);
    owner.removeLegionTechnologyUI();
}
