/*
 * Shows a legion's summary and leads on to its members, management and activities. InitData sends
 * the request; the reply is put into the shared game data, and the summary, the manage button and
 * the completion marks are then filled from there, so no legion values appear before a reply.
 * Upgrade, settings and dissolution look up the player's rights anew at each call and answer a
 * missing right with a tip. Further screens are opened through the hub.
 */
#include "ui/legion/LegionMyLegionUI.h"

#include <fmt/format.h>

#include "data/game/ChatData.h"
#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/item/CommonExplainUI.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionPictures.h"
#include "ui/widget/TipDialogUI.h"
#include "util/GlobalUtils.h"

namespace {

// The values are also the numbers in the widget names, activityBtn1 to activityBtn4, and the ones
// setActivityComplate takes, so they can't be renumbered alone.
enum Activity { kContribution = 1, kGift = 2, kTechnology = 3, kTasks = 4 };

LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

// Null has two causes: the player has no member record, or the position has no template. Callers
// that must tell them apart check getSelfLegionData as well.
const LegionPositionTemplateData* ownRights() {
    const LegionMemberInfoData* own = store().getSelfLegionData();
    return own ? store().getPositionTemplate(own->position) : nullptr;
}

}  // namespace

bool LegionMyLegionUI::init() {
    layout_ = loadCentred("wbk/ui/ui_legionMyLegionUI.json");
    onReply(MessageId::ViewLegionReply, this, &LegionMyLegionUI::viewLegionsDataHandleCallback);
    onReply(MessageId::ShowLegionApplysReply, this, &LegionMyLegionUI::showApplyHandleCallback);
    onReply(MessageId::DissolveLegionReply, this, &LegionMyLegionUI::dismissLegionHandleCallback);
    const std::pair<const char*, const char*> captions[] = {{"ReputationLbl", "STR_PRESTIGE_IN_LEGION"},
                                                            {"MembersLbl", "STR_HINT_PERSON_NUMBER"},
                                                            {"CoinLbl", "STR_FUND"},
                                                            {"NoticeLbl", "STR_HINT_LEGION_NOTICE"},
                                                            {"ActivityLbl", "STR_LEGION_ACTIVITY"},
                                                            {"activityName1", "STR_LEGION_RES_CONTRIBUTE"},
                                                            {"activityName2", "STR_LEGION_REWARD"},
                                                            {"activityName3", "STR_LEGION_TECHNOLOGY"},
                                                            {"activityName4", "STR_LEGION_TASK"}};
    for (const auto& [name, text] : captions) layout_.label(name).show(text);
    layout_.label("LevelLbl").showText("Lv");
    layout_.button("MembersBtn").show("STR_LEGION_MEMBER");
    layout_.button("MembersBtn").onTap(Sound::Selected, [this] { MembersBtnClk(); });
    // The help button is drawn as its picture, which lights up while it is held.
    layout_.button("detailBtn").onTouch([this](engine::Widget*, engine::TouchEvent event) {
        const ImageHandle face = layout_.image("detailImg");
        switch (event) {
            case engine::TouchEvent::Pressed:
                GlobalUtils::playEffect(Sound::Selected);
                face->loadTexture("wbk/ui/common/ui_btn_detail_selected.png");
                break;
            // A cancelled touch only restores the picture; the help opens on release.
            case engine::TouchEvent::Cancelled: face->loadTexture("wbk/ui/common/ui_btn_detail_normal.png"); break;
            case engine::TouchEvent::Released:
                face->loadTexture("wbk/ui/common/ui_btn_detail_normal.png");
                explainCallback();
                break;
            default: break;
        }
    });
    layout_.button("ManagerBtn").show("STR_LEGION_MANAGE");
    layout_.button("ManagerBtn").onTap(Sound::Selected, [this] { ManageBtnClk(); });
    // Stays inactive until a reply has brought the player's position and dealManagerBtn has judged
    // it.
    layout_.button("ManagerBtn").setActive(false);
    for (int activity = kContribution; activity <= kTasks; ++activity) {
        layout_.button(fmt::format("activityBtn{}", activity)).onTap(Sound::Selected, [this, activity] {
            activityBtnClk(activity);
        });
    }
    layout_.image("activityImg2")->loadTexture("wbk/ui/icon/item/prop/Icon_Box_supplie_3.png");
    // Hidden to match the starting values of canContribute_ and canGetReward_, both true, until
    // FillActivityList sets the real state.
    layout_.widget("wanCheng1")->setVisible(false);
    layout_.widget("wanCheng2")->setVisible(false);
    return true;
}

void LegionMyLegionUI::InitData(int64_t humanUUID) {
    VQNet::CGViewLegionData request;
    request.set_humanuuid(humanUUID);
    send(request);
}

void LegionMyLegionUI::viewLegionsDataHandleCallback(const VQNet::GCViewLegionData& reply) {
    // Has to come first: the three steps after it read the stored legion, not the reply.
    GameData::shareInstance()->setViewLegionData(reply);
    FillMyLegionData();
    dealManagerBtn();
    FillActivityList();
}

void LegionMyLegionUI::FillMyLegionData() {
    const auto& viewed = store().getViewLegionMsg();
    if (viewed.empty()) return;
    const LegionInfoMessage& legion = viewed.front().legion;
    GameData::shareInstance()->getChatData()->setNewLegionInfo(legion);
    layout_.label("LevelInfoLbl").showNumber(legion.level);
    layout_.label("NameInfoLbl").showText(chattext::shown(legion.name));
    layout_.label("ReputationInfoLbl").showNumber(legion.prestige);
    layout_.label("CoinInfoLbl").showNumber(legion.money);
    layout_.label("NoticeInfoLbl").showText(chattext::shown(legion.desc));
    // The member count is shown against the level's limit, for example 12/30 for twelve members at
    // a level with a population of 30. Without a template for the level the label keeps its former
    // text.
    if (const LegionLevelTemplateData* level = store().getLevelTemplate(legion.level)) {
        layout_.label("MembersInfoLbl")
            .showNumber(fmt::format("{}/{}", viewed.front().members.size(), level->population));
    }
    // The hub gets the badge numbers as they came, while the pictures below fall back to the first
    // badge for a number out of range.
    hub().setBadgeRecord(legion.badgeFloor, legion.badgeGlyph);
    layout_.image("BadgeImg")->loadTexture(legionlook::regiment(legion.badgeFloor));
    layout_.image("GlyphImg")->loadTexture(legionlook::glyph(legion.badgeGlyph));
}

// One of these four rights is enough to make the button active; without a known position it is
// inactive.
void LegionMyLegionUI::dealManagerBtn() {
    const LegionPositionTemplateData* rights = ownRights();
    layout_.button("ManagerBtn")
        .setActive(rights && (rights->accept || rights->fired || rights->upgrade || rights->flags));
}

void LegionMyLegionUI::FillActivityList() {
    const auto& viewed = store().getViewLegionMsg();
    if (viewed.empty()) return;
    if (UserData::shareInstance()->getLanguageAllType() == 1) {
        for (const char* mark : {"wanCheng1", "wanCheng2"})
            layout_.image(mark)->loadTexture("wbk/ui/common/english/ui_pic_wancheng.png");
    }
    // The flags say what is still open and the marks show what is done, so each mark is the
    // opposite of its flag. With canContribute false, wanCheng1 appears and a tap on the
    // contribution gives a tip instead of its screen.
    canContribute_ = viewed.front().canContribute;
    canGetReward_ = viewed.front().canReceive;
    layout_.widget("wanCheng1")->setVisible(!canContribute_);
    layout_.widget("wanCheng2")->setVisible(!canGetReward_);
}

// Updates flag and mark together without asking the server again; the next view reply overwrites
// both. Technology and tasks have no such state, so 3 and 4 change nothing.
void LegionMyLegionUI::setActivityComplate(int activity) {
    if (activity == kContribution) {
        canContribute_ = false;
        layout_.widget("wanCheng1")->setVisible(true);
    } else if (activity == kGift) {
        canGetReward_ = false;
        layout_.widget("wanCheng2")->setVisible(true);
    }
}

// Only the contribution and the gift can be used up; technology and tasks open at every tap.
void LegionMyLegionUI::activityBtnClk(int activity) {
    switch (activity) {
        case kContribution:
            if (!canContribute_) return tip("STR_HAVE_CONTRIBUTE");
            return hub().showLegionResContributeUI();
        case kGift:
            if (!canGetReward_) return tip("STR_HAVE_GET_REWARD");
            return hub().showLegionRewardUI();
        case kTechnology: return hub().showLegionTechnologyUI();
        case kTasks: return hub().showLegionTaskUI();
        default: return;
    }
}

void LegionMyLegionUI::MembersBtnClk() {
    LegionEnterUI& owner = hub();
    owner.setViewMode(LegionEnterUI::View::Members);
    // The page hides and stops taking touches before the hub brings up the member list in its
    // place.
    setPresent(false);
    owner.setVisible(true);
    owner.showMyLegionMember();
    owner.setBackButtonActive(true);
    owner.setExitButtonActive(true);
}

void LegionMyLegionUI::ManageBtnClk() {
    // The manage menu is not opened while the hub is in its member view.
    if (hub().getViewMode() != LegionEnterUI::View::Members) hub().showManageMenu();
}

void LegionMyLegionUI::upgradeBtnClk() {
    const LegionPositionTemplateData* rights = ownRights();
    // Without a member record the tap is dropped silently; the tip is for a member whose position
    // lacks the right.
    if (!store().getSelfLegionData()) return;
    if (!rights || !rights->upgrade) return tip("STR_LEGION_NO_PERMISSION");
    // The highest level is the last one with a template. At level 4, for example, the upgrade
    // screen opens only if level 5 has one.
    if (!store().getLevelTemplate(store().getMyLegionInfo().level + 1)) return tip("STR_LEGION_IS_MAX_LEVEL");
    hub().showLegionUpgradeUI();
}

void LegionMyLegionUI::setBtnClk() {
    const LegionPositionTemplateData* rights = ownRights();
    if (!store().getSelfLegionData()) return;
    // All three rights are needed here, unlike the manage button, which one right can activate.
    if (!rights || !rights->flags || !rights->restrictive || !rights->prestige) return tip("STR_LEGION_NO_PERMISSION");
    hub().showLegionSetUI();
}

void LegionMyLegionUI::dismissBtnClk() {
    const LegionPositionTemplateData* rights = ownRights();
    if (!store().getSelfLegionData()) return;
    if (!rights || !rights->disband) return tip("STR_LEGION_NO_PERMISSION");
    // The confirm action is left empty; the request is attached to the sure button below, which
    // also gets its own caption.
    if (TipDialogUI* dialog = confirm("STR_DISMISS_LEGION", {})) {
        // The dialog stays until the answer closes the legion screens; its cancel buttons still work meanwhile.
        dialog->getSureBtn().show("STR_DISMISS");
        dialog->getSureBtn().onTap(Sound::Buy, [] { send(VQNet::CGDissolveLegionData()); });
    }
}

void LegionMyLegionUI::dismissLegionHandleCallback(const VQNet::GCDissolveLegionData&) {
    hub().CloseBtnClk();
}

// Only asks for the list. The screen opens from showApplyHandleCallback, once the reply is known
// to hold an application.
void LegionMyLegionUI::applyListBtnClk() {
    send(VQNet::CGShowLegionApplysData());
}

void LegionMyLegionUI::showApplyHandleCallback(const VQNet::GCShowLegionApplysData& reply) {
    // Stored before the size check, so an empty reply reaches the store too, and before
    // showApplyUI opens the list.
    store().setLegionApplyData(reply);
    if (reply.legionapplydata_size() == 0) return tip("STR_LEGION_NO_APPLY");
    hub().showApplyUI();
}

/// The rules of legions, six texts in one help popup; a second tap while it is open does nothing.
void LegionMyLegionUI::explainCallback() {
    constexpr int kRules = 6;
    // Nothing in this class resets explain_, so opening the help again relies on the weak handle
    // turning empty once the popup is gone.
    if (explain_) return;
    std::vector<std::string> rules;
    for (int rule = 1; rule <= kRules; ++rule) {
        rules.push_back(TextReader::shareInstance()->getText(fmt::format("STR_LADDER_RULE_{}", rule)));
    }
    CommonExplainUI* popup = CommonExplainUI::create();
    popup->loadTextData(rules);
    popup->setRemoveCallback([this] {
        // Goes through the weak handle rather than the raw pointer, so a popup that is already
        // gone is not touched.
        if (CommonExplainUI* open = explain_.get()) open->removeFromParent();
    });
    addChild(popup, 20);
    explain_ = popup;
}
