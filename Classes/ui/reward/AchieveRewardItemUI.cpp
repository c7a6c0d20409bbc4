/*
 * Fills a modal popup with one reward stage. init loads the panel, blanks the numbers and hides
 * the optional parts; SetInfo comes after it and only switches parts on, so it expects a freshly
 * built popup. The creator attaches the tap handlers through the button getters.
 */
#include "ui/reward/AchieveRewardItemUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "net/data/Achievement.pb.h"

bool AchieveRewardItemUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/ui_achieveRewardItemUI.json");
    dimBackground();
    LoadAchieveRewardItemPanel();
    return true;
}

void AchieveRewardItemUI::LoadAchieveRewardItemPanel() {
    struct Part {
        const char* name;
        const char* missing;
    };
    constexpr Part kParts[] = {
        {"CloseBtn", "m_pCloseBtn is null"},
        {"AchieveLbl", "AchieveLbl is null"},
        {"AchieveInfoLbl", "m_pAchieveInfoLbl is null"},
        {"Num1", "m_pCystleInfoLbl is null"},
        {"Num2", "m_pGasInfoLbl is null"},
        {"Num3", "m_pMoneyInfoLbl is null"},
        {"Num4", "m_pEXPInfoLbl is null"},
        {"Num5", "m_pItemInfoLbl is null"},
        {"GetRewardBtn", "m_pGetRewardBtn is null"},
        {"NoRewardLbl", "m_pNoRewardLbl is null"},
    };
    for (const Part& part : kParts) engine::softAssert(layout_.has(part.name), part.missing);
    layout_.label("AchieveLbl").show("STR_ACHIEVE_POPBOX_REWARD_REACH");
    getGetRewardBtn().show("STR_ACHIEVE_ITEM_GETREWARD");
    layout_.label("NoRewardLbl").show("STR_ACHIEVE_POPBOX_NO_REWARD");
    layout_.label("NoRewardLbl")->setVisible(false);
    layout_.image("Img3")->setVisible(false);
    layout_.image("ItemIcon")->setVisible(false);
    for (int k = 1; k <= 5; ++k) layout_.label(fmt::format("Num{}", k)).showText("");
}

void AchieveRewardItemUI::SetInfo(const VQNet::RewardData& stage) {
    // The rate is a fraction: 0.25 is written as 25.
    layout_.label("AchieveInfoLbl").showNumber(fmt::format("{:.0f}", stage.rate() * 100));
    layout_.label("Num1").showNumber(stage.crystal());
    layout_.label("Num2").showNumber(stage.gas());
    layout_.label("Num4").showNumber(stage.exp());
    // Just the first item counts, and 0 stands for no item, whether the list is empty or the id
    // itself is 0.
    const int firstItem = stage.item().empty() ? 0 : stage.item(0).itemid();
    // A stage that gives nothing shows the notice and cannot be claimed. Otherwise an item goes
    // before money: with both, Img3 stays hidden, while money 50 without an item shows Img3 and
    // Num3.
    if (stage.gas() == 0 && stage.crystal() == 0 && stage.money() == 0 && stage.exp() == 0 && firstItem == 0) {
        layout_.label("NoRewardLbl")->setVisible(true);
        getGetRewardBtn()->setTouchEnabled(false);
    } else if (firstItem != 0 || stage.money() < 1) {
        layout_.label("Num5").showNumber(firstItem);
        layout_.image("ItemIcon")->setVisible(true);
    } else {
        layout_.image("Img3")->setVisible(true);
        layout_.label("Num3").showNumber(stage.money());
    }
    // A stage already received still shows its gains, but its button no longer takes touches.
    if (stage.isreceived()) getGetRewardBtn()->setTouchEnabled(false);
}
