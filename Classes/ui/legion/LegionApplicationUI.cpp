/*
 * Shows the store's applications as rows and approves them one at a time. An approve tap checks
 * for room in the legion and sends the applicant's id; the reply takes that application out of the
 * store and rebuilds the rows. The store is the source of the rows, so a change there shows only
 * after fillTableView runs again.
 */
#include "ui/legion/LegionApplicationUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/mail/EmailUI.h"
#include "util/GlobalUtils.h"

namespace {

LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

}  // namespace

// The list is still empty after this; its rows come with fillTableView.
bool LegionApplicationUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionApplicationUI_1.json");
    loadApplyPanel();
    for (const char* name : {"ApplyOutside", "CloseBtn"})
        layout_.button(name).onTap(Sound::Close, [this] { hub().removeApplyUI(); });
    onReply(MessageId::AgreeApplyLegionReply, this, &LegionApplicationUI::agreeHandleCallback);
    return true;
}

void LegionApplicationUI::loadApplyPanel() {
    const std::pair<const char*, const char*> heads[] = {{"level", "STR_POPUP_LEVEL"},
                                                         {"name", "STR_LADDER_PLAYER_NAME"},
                                                         {"reputation", "STR_PRESTIGE"},
                                                         {"time", "STR_APPLY_TIME"}};
    for (const auto& [name, text] : heads) layout_.label(name).show(text);
    layout_.label("ApplyTitle").show("STR_APPLY_LIST");
}

void LegionApplicationUI::fillTableView() {
    const auto& applications = store().getLegionApplyData();
    if (applications.empty()) return hub().removeApplyUI();
    engine::ListView* list = layout_.list("ApplyList");
    // The rows are rebuilt from scratch, so the old ones must go first or they would appear twice.
    list->removeAllItems();
    int index = 0;
    for (const LegionApplyData& application : applications) {
        const Layout row = readLayout("wbk/ui/ui_legionApplicationItemUI.json");
        row->setName(fmt::format("ApplyRow{}", index++));
        row.label("level").showNumber("Lv");
        row.label("levelNum").showNumber(application.member.level);
        row.label("name").showText(chattext::shown(application.member.name));
        row.label("reputationNum").showNumber(application.member.prestige);
        row.label("time").showNumber(EmailUI::getEmailTimeString(application.applyTime));
        // The approve button takes the place of the row's "agreeBtn", which only marks where it goes.
        const ButtonHandle place = row.button("agreeBtn");
        place.setActive(false);
        auto* approve = engine::Button::create("wbk/ui/common/ui_btn_green_normal_s.png",
                                               "wbk/ui/common/ui_btn_green_selected_s.png");
        approve->setName("ApproveBtn");
        // index has already moved on since the row was named, so it steps back: the button in
        // ApplyRow0 gets tag 0.
        approve->setTag(index - 1);
        approve->setPosition(place->getPosition());
        ButtonHandle(approve).show("STR_APPROVE");
        approve->setTitleFontSize(20);
        approve->setTitleOutline(engine::colors::black, 1);
        // The applicant's id is captured, not the row number, because row numbers shift when an
        // earlier application is removed.
        ButtonHandle(approve).onTap(Sound::Selected, [this, id = application.member.humanUUID] { agreeCallBack(id); });
        row->addChild(approve);
        list->addItem(row);
    }
}

void LegionApplicationUI::agreeCallBack(int64_t applicant) {
    const LegionInfoMessage legion = store().getMyLegionInfo();
    const LegionLevelTemplateData* level = store().getLevelTemplate(legion.level);
    const auto& viewed = store().getViewLegionMsg();
    const size_t members = viewed.empty() ? 0 : viewed.front().members.size();
    // With a population of 30, 29 members leave room and 30 do not. A level without a template
    // counts as full, and an empty view in the store counts as no members.
    if (!level || static_cast<int>(members) >= level->population) return tip("STR_LEGION_PEOPLE_FULL");
    VQNet::CGAgreeApplyLegionData request;
    request.set_humanuuid(applicant);
    send(request);
}

/// The reply names its applicant, so two approvals in flight each remove their own.
void LegionApplicationUI::agreeHandleCallback(const VQNet::GCAgreeApplyLegionData& reply) {
    const auto& applications = store().getLegionApplyData();
    for (size_t index = 0; index < applications.size(); ++index) {
        if (applications[index].member.humanUUID != reply.humanuuid()) continue;
        GlobalUtils::playEffect(Sound::Join);
        store().removeApplyDataWithIdx(static_cast<int>(index));
        // Stops at once, since the removal changes the list being walked.
        break;
    }
    if (LegionMyLegionUI* page = hub().getLegionMyLegionUI()) page->InitData(0);
    // Comes last, because with no application left it has the hub remove this page. It also runs
    // when no application matched the reply.
    fillTableView();
}
