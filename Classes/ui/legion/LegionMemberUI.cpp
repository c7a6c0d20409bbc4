#include "ui/legion/LegionMemberUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMemberItemUI.h"

namespace {

constexpr int kLegatus = 1;
constexpr int kMember = 5;

LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

}  // namespace

bool LegionMemberUI::init() {
    layout_ = loadCentred("wbk/ui/ui_legionMemberUI.json");
    loadMemberPanel();
    onReply(MessageId::ChangeLegionPositionReply, this, &LegionMemberUI::changePositionHandleCallback);
    onReply(MessageId::FireLegionReply, this, &LegionMemberUI::fireMemberHandleCallback);
    return true;
}

void LegionMemberUI::loadMemberPanel() {
    const std::pair<const char*, const char*> heads[] = {{"level", "STR_POPUP_LEVEL"},
                                                         {"name", "STR_LADDER_PLAYER_NAME"},
                                                         {"business", "STR_LEGION_POSITION"},
                                                         {"reputation", "STR_PRESTIGE"},
                                                         {"contribution", "STR_CONTRIBUTATION"}};
    for (const auto& [name, text] : heads) layout_.label(name).show(text);
}

void LegionMemberUI::visitBtnClk() {
    tip("STR_NO_THIS_FUNCTION");
}

void LegionMemberUI::mailBtnClk(const std::string& name) {
    hub().showEmailSendUI(name);
}

void LegionMemberUI::fillTableView() {
    engine::ListView* list = layout_.list("MemberList");
    list->removeAllItems();
    const auto& viewed = store().getViewLegionMsg();
    if (viewed.empty()) return;
    int index = 0;
    for (const LegionMemberInfoData& member : viewed.front().members) {
        LegionMemberItemUI* item = LegionMemberItemUI::create();
        item->setName(fmt::format("MemberRow{}", index++));
        item->FillData(member);
        item->setHighlighted(index - 1 == selected_);
        const Layout row(item);
        row.onTap(Sound::Selected, [this, member, at = index - 1] { tableCellTouched(at, member); });
        list->addItem(row);
    }
}

const LegionMemberInfoData* LegionMemberUI::getLegionMemberInfoData(int index) {
    const auto& viewed = store().getViewLegionMsg();
    if (viewed.empty() || index < 0 || index >= static_cast<int>(viewed.front().members.size())) return nullptr;
    return &viewed.front().members[static_cast<size_t>(index)];
}

const LegionMemberInfoData* LegionMemberUI::getCurMemberInfoData() const {
    return getLegionMemberInfoData(selected_);
}

/// The touched row becomes the selected one; a member other than the player gets the menu.
void LegionMemberUI::tableCellTouched(int row, const LegionMemberInfoData& member) {
    selected_ = row;
    engine::ListView* list = layout_.list("MemberList");
    for (int index = 0; index < list->getItemCount(); ++index) {
        if (auto* item = dynamic_cast<LegionMemberItemUI*>(list->getItem(index))) item->setHighlighted(index == row);
    }
    if (member.name == UserData::shareInstance()->getNickName()) return;
    addManagerMenu(member);
}

void LegionMemberUI::addManagerMenu(const LegionMemberInfoData& member) {
    hub().showMemberMenu(member);
}

void LegionMemberUI::jobAdjustBtnClk(const LegionMemberInfoData& member, int position) {
    if (position < kLegatus || position > kMember) return;
    const LegionMemberInfoData* own = store().getSelfLegionData();
    if (position == kLegatus && own && own->position == kLegatus) {
        const std::string question =
            TextReader::shareInstance()->getText("STR_IS_GIVEUP_LEGATUS") + chattext::shown(member.name);
        confirm(question, [this, id = member.humanUUID] { giveUpLegatus(id); });
        return;
    }
    const LegionPositionTemplateData* rights = store().getPositionTemplate(position);
    const auto taken = store().getPositionPeopleNum();
    const auto held = taken.find(position);
    if (!rights || (held != taken.end() && held->second >= rights->numberOfPositions))
        return tip("STR_POSITION_PEOPLE_FULL");
    sendPosition(member.humanUUID, position);
}

void LegionMemberUI::giveUpLegatus(int64_t member) {
    sendPosition(member, kLegatus);
}

void LegionMemberUI::sendPosition(int64_t member, int position) {
    VQNet::CGChangeLegionPositionData request;
    request.set_humanuuid(member);
    request.set_position(position);
    send(request);
}

void LegionMemberUI::fireBtnClk(const LegionMemberInfoData& member) {
    TextReader& texts = *TextReader::shareInstance();
    const std::string question =
        texts.getText("STR_LEGION_FIRE_SURE") + chattext::shown(member.name) + texts.getText("STR_POPUP_DETERMINE_B");
    confirm(question, [this, id = member.humanUUID] { TipConfirmBtnClk(id); });
}

void LegionMemberUI::TipConfirmBtnClk(int64_t member) {
    VQNet::CGFireLegionData request;
    request.set_humanuuid(member);
    send(request);
}

void LegionMemberUI::changePositionHandleCallback(const VQNet::GCChangeLegionPositionData& reply) {
    const LegionMemberInfoData* own = store().getSelfLegionData();
    const bool handedOver = reply.position() == kLegatus && own && own->position == kLegatus;
    store().updateMemberPosition(reply.humanuuid(), reply.position());
    if (handedOver) store().updataSelfPosition(kMember);
    fillTableView();
}

void LegionMemberUI::fireMemberHandleCallback(const VQNet::GCFireLegionData& reply) {
    store().removeMemberInfoData(reply.humanuuid());
    fillTableView();
}
