/*
 * Shows the price of the legion gift beside what the player has contributed, and claims the gift
 * on request. `loadData` stores the price for the commander level in `needed_`, and both the
 * button's look and the tap check compare the member's total with it. The reply hands the gift to
 * the hub, updates the own legion page if there is one, and closes the popup.
 */
#include "ui/legion/LegionRewardUI.h"

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/LegionData.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/legion/LegionPictures.h"

namespace {

// Green when the contribution covers the price, red when it falls short.
constexpr engine::Color kEnoughColour{110, 222, 90};
constexpr engine::Color kShortColour{255, 110, 100};

}  // namespace

bool LegionRewardUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionRewardUI_1.json");
    // Clear around it, like the contribution popup beside it.
    for (const char* name : {"closeBtn", "Button_39"})
        layout_.button(name).onTap(Sound::Close, [this] { hub().removeLegionRewardUI(); });
    layout_.button("getBtn").show("STR_BUTTON_RECEIVE");
    layout_.button("getBtn").onTap(Sound::UseItem, [this] { getBtnClk(); });
    layout_.image("rewardImg")->loadTexture("wbk/ui/icon/item/prop/Icon_Box_supplie_3.png");
    const std::pair<const char*, const char*> captions[] = {{"text1", "STR_LEGION_REWARD_TEXT1"},
                                                            {"text2", "STR_LEGION_REWARD_TEXT2"},
                                                            {"text3", "STR_LEGION_REWARD_TEXT3"},
                                                            {"title", "STR_LEGION_REWARD"},
                                                            {"needContribution", "STR_NEED_CONTRIBUTATION"}};
    for (const auto& [name, text] : captions) layout_.label(name).show(text);
    // Has to follow the captions, as the picture is placed from the end of the title's text.
    legionlook::placeAfter(layout_.widget("PointRight"), layout_.widget("title"));
    onReply(MessageId::LegionReceiveGiftReply, this, &LegionRewardUI::getHandleCallback);
    loadData();
    return true;
}

void LegionRewardUI::loadData() {
    const LegionData& store = *GameData::shareInstance()->getLegionData();
    const int commanderLevel =
        GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::CommanderLevel);
    // Stored before `showOwnContribution` runs at the end, which judges the player's total against
    // it.
    needed_ = store.getNeedContributeWithLevel(commanderLevel);
    layout_.label("contributionNum").showNumber(needed_);
    // The figure follows its caption, 5 px after the caption's end.
    const LabelHandle caption = layout_.label("needContribution");
    // A caption at x 200 with anchor 0 and width 120 ends at 320, which puts the figure at 325.
    const float end = caption->getPositionX() + (1 - caption->getAnchorPoint().x) * caption->getContentSize().width;
    layout_.label("contributionNum")->setPositionX(end + 5);
    showOwnContribution();
}

void LegionRewardUI::showOwnContribution() {
    // What the player has given stands under the price, and the button looks ready only when it is enough. A tap
    // on it still answers, with the tip that says why not.
    const LegionMemberInfoData* own = GameData::shareInstance()->getLegionData()->getSelfLegionData();
    const int given = own ? own->contributeTotal : 0;
    // Without a member record the figure reads 0 and the result is false, even if the price were
    // 0.
    const bool enough = own && given >= needed_;
    const LabelHandle figure = layout_.label("ownContributionNum");
    figure.showNumber(given);
    figure->setColor(enough ? kEnoughColour : kShortColour);
    layout_.button("getBtn")->setBright(enough);
}

// Reads the member record again instead of relying on the button's look, which dates from the last
// `showOwnContribution`. Meeting the price exactly is enough: at 500 needed, 499 gives the tip and
// 500 sends.
void LegionRewardUI::getBtnClk() {
    const LegionMemberInfoData* own = GameData::shareInstance()->getLegionData()->getSelfLegionData();
    if (!own || own->contributeTotal < needed_) return tip("STR_CONTRIBUTATION_NOTENOUGH");
    send(VQNet::CGLegionReceiveGiftData());
}

void LegionRewardUI::getHandleCallback(const VQNet::GCLegionReceiveGiftData& reply) {
    // The hub is taken once at the start, so the remaining steps go through it and not through
    // this popup.
    LegionEnterUI& owner = hub();
    owner.showGiftGetData(reply);
    if (LegionMyLegionUI* page = owner.getLegionMyLegionUI()) {
        page->InitData(0);
        page->setActivityComplate(2);
    }
    // Stays last: the hub drops this popup here, so no member may be used afterwards.
    owner.removeLegionRewardUI();
}
