/*
 * Lists the members of the viewed legion in a table and carries out changes to them. The records
 * stay in LegionData; the page keeps only the row count and the selected index, so fillTableView
 * has to run after the records arrive. A touch goes through the hub to the member menu, which
 * calls back into the public click methods. Those send a request and leave the list alone; the
 * reply handlers then update the store first and the table after it.
 */
#include "ui/legion/LegionMemberUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/ui/TableView.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMemberItemUI.h"

namespace {

// Together with kMember, the lower and upper bound of the positions that jobAdjustBtnClk accepts.
constexpr int kLegatus = 1;
/// Where a cell keeps its row.
constexpr int kRowTag = 456;
constexpr engine::Size kTableSize{824, 320};
constexpr int kMember = 5;

LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

}  // namespace

bool LegionMemberUI::init() {
    layout_ = loadCentred("wbk/ui/ui_legionMemberUI.json");
    // The table takes its length from rows_, not from the store, so a change in the number of
    // members shows only after fillTableView.
    table_ = engine::TableView::create(
        kTableSize, LegionMemberItemUI::kSize,
        {[this] { return rows_; }, [this](engine::Panel& cell, int index) { tableCellAtIndex(cell, index); }});
    table_->setName("MemberTable");
    // The origin of the layout's ScrollView is taken through world space, so the table lands on it
    // however deeply that widget is nested.
    table_->setPosition(layout_->convertToNodeSpace(layout_.widget("ScrollView")->convertToWorldSpace({})));
    layout_->addChild(table_);
    table_->onCellTouched([this](engine::Panel&, int index) { tableCellTouched(index); });
    table_->onCellHighlighted([](engine::Panel& cell, int, bool lit) {
        if (auto* row = dynamic_cast<LegionMemberItemUI*>(cell.getChildByTag(kRowTag))) row->setHighlighted(lit);
    });
    onReply(MessageId::ChangeLegionPositionReply, this, &LegionMemberUI::changePositionHandleCallback);
    onReply(MessageId::FireLegionReply, this, &LegionMemberUI::fireMemberHandleCallback);
    loadMemberPanel();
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

// Counts before reloading, because the reload asks for rows_. With no viewed legion the table is
// left as it is.
void LegionMemberUI::fillTableView() {
    const auto& viewed = store().getViewLegionMsg();
    if (viewed.empty()) return;
    rows_ = static_cast<int>(viewed.front().members.size());
    table_->reloadData();
}

void LegionMemberUI::tableCellAtIndex(engine::Panel& cell, int index) {
    const LegionMemberInfoData* member = getLegionMemberInfoData(index);
    if (!member) return;
    auto* row = dynamic_cast<LegionMemberItemUI*>(cell.getChildByTag(kRowTag));
    if (!row) {
        row = LegionMemberItemUI::create();
        row->setTag(kRowTag);
        row->setPosition({1, 0});
        cell.addChild(row);
    }
    row->setName(fmt::format("MemberRow{}", index));
    // A reused row may still be lit from the member it showed before.
    row->setHighlighted(false);
    row->FillData(*member);
}

// The pointer leads into the stored list, so it must not be kept across a change of that list.
// With three members, indexes 0 to 2 give a record, while -1 and 3 give null.
const LegionMemberInfoData* LegionMemberUI::getLegionMemberInfoData(int index) {
    const auto& viewed = store().getViewLegionMsg();
    if (viewed.empty() || index < 0 || index >= static_cast<int>(viewed.front().members.size())) return nullptr;
    return &viewed.front().members[static_cast<size_t>(index)];
}

const LegionMemberInfoData* LegionMemberUI::getCurMemberInfoData() const {
    return getLegionMemberInfoData(selected_);
}

/// The touched row becomes the selected one; a member other than the player gets the menu.
void LegionMemberUI::tableCellTouched(int row) {
    selected_ = row;
    const LegionMemberInfoData* member = getLegionMemberInfoData(row);
    // The player is recognised by nickname. The own row is still selected, but opens no menu.
    if (!member || member->name == UserData::shareInstance()->getNickName()) return;
    addManagerMenu(*member);
}

void LegionMemberUI::addManagerMenu(const LegionMemberInfoData& member) {
    hub().showMemberMenu(member);
}

void LegionMemberUI::jobAdjustBtnClk(const LegionMemberInfoData& member, int position) {
    if (position < kLegatus || position > kMember) return;
    const LegionMemberInfoData* own = store().getSelfLegionData();
    // A legatus who hands the post over skips the check for free posts below, as the one post in
    // question is the player's own. Anyone else asking for position 1 goes through that check.
    if (position == kLegatus && own && own->position == kLegatus) {
        const std::string question =
            TextReader::shareInstance()->getText("STR_IS_GIVEUP_LEGATUS") + chattext::shown(member.name);
        // The id is captured by value, since the member reference may no longer be valid when the
        // question is answered.
        confirm(question, [this, id = member.humanUUID] { giveUpLegatus(id); });
        return;
    }
    const LegionPositionTemplateData* rights = store().getPositionTemplate(position);
    const auto taken = store().getPositionPeopleNum();
    const auto held = taken.find(position);
    // A position missing from the map counts as held by nobody. With numberOfPositions at 3, two
    // holders let the request go out and three give the tip, as does a position without a
    // template.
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
    // Worked out before the store changes, so it tests the position the player held when the reply
    // came in.
    const bool handedOver = reply.position() == kLegatus && own && own->position == kLegatus;
    store().updateMemberPosition(reply.humanuuid(), reply.position());
    // The reply names only the new legatus, so the player's own step down is made here: the member
    // goes to 1 and the player from 1 to 5.
    if (handedOver) store().updataSelfPosition(kMember);
    // A new position leaves the number of rows as it was, so a plain reload is enough.
    table_->reloadData();
}

void LegionMemberUI::fireMemberHandleCallback(const VQNet::GCFireLegionData& reply) {
    store().removeMemberInfoData(reply.humanuuid());
    // A member fewer means a new row count, which reloadData alone would not pick up.
    fillTableView();
}
