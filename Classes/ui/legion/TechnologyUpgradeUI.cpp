/*
 * Shows one technology's level and effect beside those of the next level, and sends the request to
 * go up one level. `init` loads the layout, binds the buttons and the reply, and fills the rows
 * through `loadData`. The upgrade button changes nothing on screen: the reply is first written to
 * the legion store, then the level is read back from there and `loadData` runs again. `type_` and
 * `level_` hold what is shown between these steps. When the store has no template for the next
 * level, `loadData` ends in `setMaxLevelState`, which rearranges the rows.
 */
#include "ui/legion/TechnologyUpgradeUI.h"

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "engine/anim/Armature.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/legion/LegionPictures.h"
#include "ui/legion/LegionTechnologyUI.h"

namespace {

constexpr int kEffectTag = 11;
constexpr int kLastLevel = 9;

LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

// Both positions are taken as centres, so half of each width is added. With `before` at x 100 and
// 60 wide, `after` 40 wide and a gap of 5, `after` lands at 100 + 30 + 20 + 5 = 155. Its height is
// left as it was.
void placeAfter(const Layout& before, const Layout& after, float gap) {
    after->setPositionX(before->getPositionX() + before->getContentSize().width / 2 +
                        after->getContentSize().width / 2 + gap);
}

}  // namespace

bool TechnologyUpgradeUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/TechnologyUpgradeUI_1.json");
    loadTechnologyUpgradeUI();
    onReply(MessageId::LegionTechnologyUpgradeReply, this, &TechnologyUpgradeUI::upgradeHandleCallback);
    loadData(type_, level_);
    return true;
}

void TechnologyUpgradeUI::loadTechnologyUpgradeUI() {
    const LabelHandle title = layout_.label("title");
    title.show("STR_LEGION_TECHNOLOGY");
    legionlook::placeAfter(layout_.widget("kuai2"), title);
    layout_.label("level").show("STR_POPUP_LEVEL");
    layout_.label("effect").show("STR_TEXT_EFFECT");
    layout_.button("upgradeBtn").show("STR_BUTTON_UPGRADE");
    layout_.button("upgradeBtn").onTap(Sound::UpgradeResearch, [this] { upgradeBtnClk(); });
    // The removal comes last and goes through a local reference, so the callback touches nothing
    // of this panel afterwards.
    legionlook::bindCloseImage(layout_.button("closeBtn"), [this] {
        LegionEnterUI& owner = hub();
        if (LegionMyLegionUI* page = owner.getLegionMyLegionUI()) page->InitData(0);
        owner.removeTechnologyUpgradeUI();
    });
}

void TechnologyUpgradeUI::loadData(int type, int level) {
    type_ = type;
    level_ = level;
    // Level 0 has no template of its own to show, so the name and description are borrowed from
    // level 1. At level 0 both lookups ask for level 1, and the current effect reads "0%"; at
    // level 3 they ask for 3 and 4.
    const LegionTechnologyTemplateData* current = store().getTechnologhTemplate(type, std::max(level, 1));
    const LegionTechnologyTemplateData* next = store().getTechnologhTemplate(type, level + 1);
    if (const std::string icon = LegionTechnologyUI::iconOf(type); !icon.empty()) {
        layout_.image("icon")->loadTexture(icon);
    }
    if (current) {
        layout_.label("name").show(current->stringID);
        layout_.label("desc").show(current->describeStringID);
    }
    layout_.label("levelCur").showNumber(level);
    layout_.label("effectCur").showNumber(level == 0 || !current ? "0%" : LegionTechnologyUI::effectText(*current));
    if (!next) return setMaxLevelState();
    layout_.label("levelNew").showNumber(next->level);
    layout_.label("effectNew").showNumber(LegionTechnologyUI::effectText(*next));
    layout_.label("needLegionLevel").show("STR_NEED_LEGION_LEVEL");
    layout_.label("legionLevel").showNumber(next->levelLimit);
    layout_.label("cost").show("STR_CONSUME");
    layout_.label("ziJinNum").showNumber(next->cost);
    // The widths depend on the texts, so the row is laid out after they are set. It goes from left
    // to right, because each widget is placed from the one before it: `ziJinNum` needs the final
    // position of `ziJin`.
    placeAfter(layout_.widget("needLegionLevel"), layout_.widget("legionLevel"), 5);
    placeAfter(layout_.widget("cost"), layout_.widget("ziJin"), 5);
    placeAfter(layout_.widget("ziJin"), layout_.widget("ziJinNum"), 5);
}

/// The last level takes the middle of the rows, where the arrows to the next level were.
void TechnologyUpgradeUI::setMaxLevelState() {
    // Overwrites the level and effect that `loadData` has just written. If the template is not
    // found, the effect from `loadData` stays.
    layout_.label("levelCur").showNumber(kLastLevel);
    layout_.widget("levelCur")->setPosition(layout_.widget("ImageView_42")->getPosition());
    if (const LegionTechnologyTemplateData* last = store().getTechnologhTemplate(type_, kLastLevel)) {
        layout_.label("effectCur").showNumber(LegionTechnologyUI::effectText(*last));
    }
    layout_.widget("effectCur")->setPosition(layout_.widget("ImageView_41")->getPosition());
    for (const char* hidden : {"levelNew", "effectNew", "needLegionLevel", "legionLevel", "cost", "ziJin", "ziJinNum",
                               "ImageView_42", "ImageView_41"}) {
        layout_.widget(hidden)->setVisible(false);
    }
    layout_.button("upgradeBtn").setActive(false);
}

void TechnologyUpgradeUI::upgradeBtnClk() {
    VQNet::CGLegionTechnologyUpgradeData request;
    request.set_type(type_);
    // Asks for the level after the one shown, so a panel at 3 requests 4. `level_` itself waits
    // for the reply.
    request.set_level(level_ + 1);
    send(request);
}

/// The reply's technologies decide the level shown; the effect plays only when this one rose.
void TechnologyUpgradeUI::upgradeHandleCallback(const VQNet::GCLegionTechnologyUpgradeData& reply) {
    // The store is updated first, because the level is looked up in it below.
    for (const int id : reply.legioninfodata().technologies()) {
        store().updateTechnologyData(store().getTechnologhTemplate(id));
    }
    if (LegionMyLegionUI* page = hub().getLegionMyLegionUI()) page->InitData(0);
    const auto& own = store().getLegionTechnologyData();
    const auto found = own.find(type_);
    // Without an entry for this technology the shown level is kept, so nothing counts as a rise.
    const int reached = found == own.end() ? level_ : found->second.level;
    // Compared before `loadData`, which overwrites `level_`: a move from 3 to 4 would otherwise
    // compare 4 with 4 and never play the effect.
    const bool rose = reached > level_;
    loadData(type_, reached);
    if (rose) addUpgradeArmaturte();
}

/// Plays the upgrade effect on the icon, reusing the one that an earlier upgrade left there.
void TechnologyUpgradeUI::addUpgradeArmaturte() {
    const ImageHandle icon = layout_.image("icon");
    if (engine::Node* effect = icon->getChildByTag(kEffectTag)) {
        effect->setVisible(true);
        if (auto* armature = dynamic_cast<engine::Armature*>(effect)) armature->play("juntuankeji");
        return;
    }
    // Without an armature the new level simply shows with no effect.
    if (engine::Armature* effect = EffectFactory::shareInstance()->getTechUpgradeArmature()) {
        effect->setPosition(icon->getContentSize().centre());
        effect->setTag(kEffectTag);
        icon->addChild(effect);
    }
}
