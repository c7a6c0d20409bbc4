/*
 * Shows what the next legion level brings and costs, and asks the server for it. init sets the
 * fixed captions and then loadData fills in badge, levels and figures from the hub and LegionData.
 * A tap checks funds and prestige locally before sending, and the reply refreshes the legion page
 * and removes this one.
 */
#include "ui/legion/LegionUpgradeUI.h"

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/legion/LegionPictures.h"
#include "util/GlobalUtils.h"

namespace {

LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

}  // namespace

bool LegionUpgradeUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionUpgradeUI_1.json");
    LoadLegionUpgradePanel();
    loadData();
    return true;
}

void LegionUpgradeUI::LoadLegionUpgradePanel() {
    for (const char* name : {"closeBtn", "Button_103"})
        layout_.button(name).onTap(Sound::Close, [this] { hub().removeLegionUpgradeUI(); });
    layout_.button("upgradeBtn").show("STR_BUTTON_UPGRADE");
    layout_.button("upgradeBtn").onTap(Sound::Selected, [this] { upgradeBtnClk(); });
    const std::pair<const char*, const char*> captions[] = {{"Label_72", "STR_LEGION_UPGRADE"},
                                                            {"level", "STR_POPUP_LEVEL"},
                                                            {"peopleNum", "STR_HINT_PERSON_NUMBER"},
                                                            {"needReputation", "STR_NEED_LEGION_PRESTIGE"},
                                                            {"cost", "STR_CONSUME"}};
    for (const auto& [name, text] : captions) layout_.label(name).show(text);
    legionlook::follow(layout_.widget("Label_72"), layout_.widget("ImageView_71"), 3);
    // Runs here for the captions and again at the end of loadData, once the figures have their
    // texts.
    placeInLine();
}

void LegionUpgradeUI::loadData() {
    const LegionBadge& badge = hub().getBadgeRecord();
    layout_.image("badgeFloor")->loadTexture(legionlook::regiment(badge.badgeFloor));
    layout_.image("badgeGlyph")->loadTexture(legionlook::glyph(badge.badgeGlyph));
    const int level = store().getMyLegionInfo().level;
    layout_.label("levelCur").showNumber(level);
    layout_.label("levelNext").showNumber(level + 1);
    // The row of a level holds the price of leaving it: going from 3 to 4 costs what row 3 says,
    // while row 4 gives only the new population.
    const LegionLevelTemplateData* now = store().getLevelTemplate(level);
    const LegionLevelTemplateData* next = store().getLevelTemplate(level + 1);
    // Without a row for either level, as at the top, the figures are left untouched and only the
    // line is arranged.
    if (!now || !next) return placeInLine();
    layout_.label("peopleNumCur").showNumber(now->population);
    layout_.label("peopleNumNext").showNumber(next->population);
    layout_.label("needReputationNum").showNumber(now->prestigeLimit);
    layout_.label("moneyNum").showNumber(now->costMoney);
    placeInLine();
}

/// Each picture and figure follows the caption before it on its line.
void LegionUpgradeUI::placeInLine() {
    // The order matters, as a widget is placed from the one before it, which must already have
    // moved: caption, picture, then figure.
    legionlook::follow(layout_.widget("needReputation"), layout_.widget("ImageView_69"), 5);
    legionlook::follow(layout_.widget("ImageView_69"), layout_.widget("needReputationNum"), 5);
    legionlook::follow(layout_.widget("cost"), layout_.widget("ImageView_25"), 5);
    legionlook::follow(layout_.widget("ImageView_25"), layout_.widget("moneyNum"), 5);
}

void LegionUpgradeUI::upgradeBtnClk() {
    const LegionInfoMessage legion = store().getMyLegionInfo();
    const LegionLevelTemplateData* level = store().getLevelTemplate(legion.level);
    // No row for the current level means it cannot be raised; the toast is left out at level 0.
    if (!level) {
        if (legion.level != 0) hub().showToastWidget("STR_LEGION_IS_MAX_LEVEL");
        return;
    }
    // Funds are checked before prestige, so a legion short of both hears about funds. Having
    // exactly the required amount passes.
    if (legion.money < level->costMoney) return hub().showToastWidget("STR_LEGION_MONEY_LACK");
    if (legion.prestige < level->prestigeLimit) return hub().showToastWidget("STR_LEGION_PRESTIGE_LACK");
    // Bound before the request goes out, so that the reply finds its handler.
    onReply(MessageId::UpgradeLegionReply, this, &LegionUpgradeUI::upgradeLegionHandleCallback);
    send(VQNet::CGUpgradeLegionData());
}

void LegionUpgradeUI::upgradeLegionHandleCallback(const VQNet::GCUpgradeLegionData&) {
    GlobalUtils::playEffect(Sound::Upgrade);
    LegionEnterUI& owner = hub();
    // The legion page is reloaded only if it is open. The hub is fetched beforehand and the
    // removal comes last, since this page should not be used after it.
    if (LegionMyLegionUI* page = owner.getLegionMyLegionUI()) page->InitData(0);
    owner.removeLegionUpgradeUI();
}
