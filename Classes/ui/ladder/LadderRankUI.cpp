/*
 * Draws the ranking tab and the small menu that opens on one of its rows. Choosing a league
 * redraws the table from the rows already held and sends a request for the next ones; the reply
 * appends to that league's list, moves its cursor and reloads the table. Scrolling to the bottom
 * sends the same request again until the server's total is reached. The table's callbacks look up
 * the current league's rows at the moment they run, so a change of league needs only a new group
 * number and a reload. League numbers here are the server's, 1 to 7, and slot 0 of the arrays
 * stays unused.
 */
#include "ui/ladder/LadderRankUI.h"

#include "core/EffectFactory.h"
#include "data/game/UserData.h"
#include "engine/anim/Armature.h"
#include "engine/ui/TableView.h"
#include "main/MainScene.h"
#include "net/data/Human.pb.h"
#include "net/data/Match.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/ladder/LadderMainUI.h"
#include "ui/mail/EmailSendUI.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

constexpr engine::Size kTableSize{550, 450};
constexpr engine::Size kRowSize{550, 50};
constexpr int kRowTag = 456;
constexpr Vec2 kLeagueEffectOffset{56, -18};
constexpr Vec2 kMenuAt{680, 200};
constexpr engine::Color kOwnNameColor{0, 255, 255};
constexpr int kEffectTag = 77;

// Guards every index into the per-league arrays: group_ starts at -1, and a reply carries whatever
// id the server sent.
bool isLeague(int group) {
    return group >= 1 && group <= LadderMainUI::kLeagues;
}

// The tag is what lets groupBtnClk find these effects again and strip them. A button may carry
// several under the same tag.
void addLeagueEffect(engine::Widget& button, engine::Armature* effect) {
    if (!effect) return;
    // A widget's children count from its anchor, the button's centre.
    effect->setPosition(kLeagueEffectOffset);
    button.addChild(effect, 0, kEffectTag);
}

}  // namespace

// The texts are set through layout_, so the layout must be read before loadMenu runs.
bool ViewInfoMenu::init() {
    engine::TouchGroup* group = engine::TouchGroup::create();
    addChild(group);
    layout_ = readLayout("wbk/ui/ui_viewInfoMenuUI.json");
    group->addChild(layout_);
    loadMenu();
    listenForTouches(0, engine::Swallow::Yes);
    return true;
}

void ViewInfoMenu::loadMenu() {
    getInfoBtn().show("STR_BUTTON_PERSONAL_INFORMATION");
    getMailBtn().show("STR_BUTTON_SEND_EMAIL");
}

// The menu does not remove itself: the owner's callback does, and may end this object, so no
// member is used after it.
bool ViewInfoMenu::handleTouchBegan(const engine::Touch& /*touch*/) {
    GlobalUtils::playEffect(Sound::Close);
    if (onRemove_) onRemove_();
    return true;
}

// Builds the seven league buttons, the table and the reply handler, but requests nothing. With
// group_ still at -1 the table counts zero rows until groupBtnClk chooses a league.
bool LadderRankUI::init() {
    // A tab of the hub, which scales it: it only takes the window's size in design units.
    setScreenAdapter(kDesignSize, engine::windowSize(), BaseUIScaleMode::FitAll);
    setContentSize(getTargetSize());
    layout_ = loadCentred("wbk/ui/LadderRankUI_1.json");
    ownName_ = UserData::shareInstance()->getNickName();
    for (int k = 1; k <= LadderMainUI::kLeagues; ++k) {
        layout_.label(fmt::format("Name{}", k)).show(fmt::format("STR_LADDER_GROUP_NAME_{}", k));
        layout_.label(fmt::format("Name{}", k))->setOutline(engine::colors::black, 1);
        const ButtonHandle button = layout_.button(fmt::format("GroupBtn{}", k));
        button->setTag(k);
        button.onTap(Sound::Selected, [this, k] { groupBtnClk(k); });
        addLeagueEffect(*button, EffectFactory::shareInstance()->getleftIdleArmature());
    }
    // Kept before any choice is made, because groupBtnClk puts the medal back at this position
    // each time it swaps the picture.
    medalAt_ = layout_.image("SelectedImg")->getPosition();
    layout_.label("RankLbl").show("STR_LADDER_RANK");
    layout_.label("MapNameLbl").show("STR_LADDER_PLAYER_NAME");
    layout_.label("ScoreLbl").show("STR_LADDER_SCORE");
    layout_.label("WinTimeLbl").show("STR_LADDER_WIN");
    layout_.label("NoRankInfoLbl").show("STR_LADDER_NO_RANKINFO");
    layout_.label("NoRankInfoLbl")->setVisible(false);
    if (engine::Armature* flag = EffectFactory::shareInstance()->getPlaceShowArmature()) {
        layout_.image("QiZhiImg")->addChild(flag);
    }
    if (engine::Armature* sparks = EffectFactory::shareInstance()->getParticleGreenArmature()) {
        sparks->setPosition({0, -100});
        layout_.image("QiZhiImg")->addChild(sparks);
    }

    // The layout's scroll view serves only as a marker for the place: its origin is converted
    // through world space into the layout's space, where the table is added as a child.
    const ScrollHandle frame = layout_.scroll("ItemScrollView");
    table_ = engine::TableView::create(kTableSize, kRowSize,
                                       {[this] {
                                            const auto* rows = rowsOf(group_);
                                            return rows ? static_cast<int>(rows->size()) : 0;
                                        },
                                        [this](engine::Panel& cell, int index) { fillRow(cell, index); }});
    table_->setName("RankTable");
    table_->setPosition(layout_->convertToNodeSpace(frame->convertToWorldSpace({})));
    layout_->addChild(table_);
    table_->onCellTouched([this](engine::Panel&, int index) { showViewInfoMenu(index); });
    table_->onScroll([this] { scrollViewDidScroll(); });
    onReply(MessageId::MatchRankingReply, this, &LadderRankUI::rankDataHandle);
    return true;
}

// Null for a number outside 1 to 7, which callers treat as an empty list. The pointer leads into
// rows_, so rows appended through it stay.
std::vector<LocalRankingData>* LadderRankUI::rowsOf(int group) {
    return isLeague(group) ? &rows_[group] : nullptr;
}

void LadderRankUI::setSubNodeTouchEnable(bool on) {
    for (int k = 1; k <= LadderMainUI::kLeagues; ++k) layout_.button(fmt::format("GroupBtn{}", k))->setTouchEnabled(on);
    layout_.scroll("ItemScrollView")->setTouchEnabled(on);
}

// The layout counts its buttons from 1, so index 0 gives GroupBtn1 and index 6 gives GroupBtn7.
ButtonHandle LadderRankUI::getCurGroupBtn(int index) const {
    return layout_.button(fmt::format("GroupBtn{}", index + 1));
}

// Choosing the league already shown does nothing, so repeated taps send no further requests.
// Server league 3 takes medalOf(2), since medals count from 0.
void LadderRankUI::groupBtnClk(int group) {
    if (group == group_ || !isLeague(group)) return;
    EffectFactory* effects = EffectFactory::shareInstance();
    for (int k = 1; k <= LadderMainUI::kLeagues; ++k) {
        // The button chosen before holds three effects, idle, light and selected, so the removal
        // loops until no tagged child is left; then each button gets a fresh idle one.
        const ButtonHandle button = layout_.button(fmt::format("GroupBtn{}", k));
        while (engine::Node* effect = button->getChildByTag(kEffectTag)) effect->removeFromParent();
        addLeagueEffect(*button, effects->getleftIdleArmature());
    }
    const ImageHandle medal = layout_.image("SelectedImg");
    medal->setScale(0.8f);
    medal->setPosition(medalAt_);
    medal->loadTexture(LadderMainUI::medalOf(group - 1));
    layout_.label("SelectedLbl").show(fmt::format("STR_LADDER_GROUP_NAME_{}", group));
    const ButtonHandle chosen = layout_.button(fmt::format("GroupBtn{}", group));
    addLeagueEffect(*chosen, effects->getLeftLightArmature());
    addLeagueEffect(*chosen, effects->getleftSelectArmature());

    group_ = group;
    // The rows held for the league show until its reply; whether they are all of it, that reply tells.
    table_->reloadData();
    layout_.label("NoRankInfoLbl")->setVisible(false);
    allLoaded_ = false;
    initData();
}

// Asks for the stretch after the rows already counted: a cursor of 0 asks from 0 to 25, and once
// 25 rows have come, from 25 to 50. Outside the seven leagues the request goes out without a
// range.
void LadderRankUI::initData() {
    VQNet::CGMatchRankingData request;
    request.set_id(group_);
    if (isLeague(group_)) {
        request.set_from(cursors_[group_]);
        request.set_to(cursors_[group_] + kPage);
    }
    send(request);
}

void LadderRankUI::rankDataHandle(const VQNet::GCMatchRankingData& reply) {
    const int added = setGroupRankData(reply.id(), reply.num(), reply);
    fillTableView();
    if (loadingMore_) {
        // The reload made the content taller by the new rows, and offset 0 is its bottom. Moving
        // down by their height keeps the player where the old list ended: 25 new rows of 50 give
        // -1250.
        if (added > 0) table_->setOffset({0, -kRowSize.height * static_cast<float>(added)});
        loadingMore_ = false;
    }
    MainScene::shareInstance()->stopLoginLoading();
}

// The rows come nested, pages within the reply and rows within each page, and are counted across
// all pages. A negative total leaves the stored total and the cursor as they were.
int LadderRankUI::setGroupRankData(int group, int total, const VQNet::GCMatchRankingData& reply) {
    // A reply for a league that the screen does not know has nowhere to go.
    std::vector<LocalRankingData>* rows = rowsOf(group);
    if (!rows) return 0;
    int added = 0;
    for (const VQNet::MatchRankingData& page : reply.ranking()) {
        for (const VQNet::BaseRankingData& row : page.baseranking()) {
            rows->push_back({row.position(), row.mapname(), row.mark(), row.winnum(), row.uuid()});
            ++added;
        }
    }
    if (total >= 0) {
        totals_[group] = total;
        cursors_[group] += added;
    }
    return added;
}

void LadderRankUI::fillTableView() {
    const auto* rows = rowsOf(group_);
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    // With a total of 60, lists of 25 and 50 rows leave the flag down and the third reply raises
    // it at 60, after which scrolling asks for nothing more.
    if (isLeague(group_) && count >= totals_[group_]) allLoaded_ = true;
    table_->reloadData();
    layout_.label("NoRankInfoLbl")->setVisible(count < 1);
}

// A cell may already hold a row from an earlier use. The tag finds it, so the layout is read once
// per cell, and every field is written again.
void LadderRankUI::fillRow(engine::Panel& cell, int index) {
    const auto* rows = rowsOf(group_);
    if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return;
    Layout row(dynamic_cast<engine::Widget*>(cell.getChildByTag(kRowTag)));
    if (!row.exists()) {
        row = readLayout("wbk/ui/LadderRankItem_1.json");
        row->setTag(kRowTag);
        cell.addChild(row);
    }
    const LocalRankingData& data = (*rows)[index];
    row.atlas("RankNum").showNumber(data.position);
    row.label("MapName").showText(data.name);
    // White must be set explicitly as well, or a cell that once showed the player's own row would
    // keep that colour for somebody else.
    row.label("MapName")->setColor(data.name == ownName_ ? kOwnNameColor : engine::colors::white);
    row.label("Score").showNumber(data.score);
    row.label("WinTime").showNumber(data.wins);
}

void LadderRankUI::scrollViewDidScroll() {
    if (loadingMore_ || allLoaded_) return;
    // A negative offset means rows still lie below the visible part: 25 rows are 1250 high in a
    // table of 450, so the top of the list stands at -800.
    if (table_->getOffset().y < 0) return;
    // Raised before the request, since scrolling reports again and again while the reply is on its
    // way; rankDataHandle lowers it.
    loadingMore_ = true;
    initData();
}

void LadderRankUI::showViewInfoMenu(int index) {
    const auto* rows = rowsOf(group_);
    if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return;
    // Copies, not references: a reply arriving while the menu is open appends to the list and may
    // move its rows in memory.
    selectedUuid_ = fmt::format("{}", (*rows)[index].uuid);
    selectedName_ = (*rows)[index].name;
    if (menu_) return;

    ViewInfoMenu* menu = ViewInfoMenu::create();
    menu->getNameLbl().showText(selectedName_);
    menu->getInfoBtn().onTap(Sound::Selected, [this] { viewInfoCallback(); });
    menu->getMailBtn().onTap(Sound::Selected, [this] { sendMailCallback(); });
    menu->setRemoveCallback([this] { removeViewInfoMenu(); });
    menu->setPosition(kMenuAt);
    menu_ = menu;
    layout_->addChild(menu);
}

void LadderRankUI::removeViewInfoMenu() {
    if (menu_) menu_->removeFromParent();
    menu_ = nullptr;
}

void LadderRankUI::viewInfoCallback() {
    removeViewInfoMenu();
    VQNet::CGViewHumanInfoData request;
    request.set_uuid(selectedUuid_);
    send(request);
    MainScene::shareInstance()->startLoginLoading();
}

void LadderRankUI::sendMailCallback() {
    removeViewInfoMenu();
    // mail_ is a weak reference, so it turns empty when the form goes, and another mail can then
    // be opened.
    if (selectedName_.empty() || mail_) return;
    EmailSendUI* mail = EmailSendUI::create();
    mail->setName("EmailUI");
    mail->setAddress(0, selectedName_);
    mail->setFromUUID(0);
    mail->SetSubNodeTouchEnbled(true);
    // The form's own callback holds it weakly, so a call after the form has gone does nothing.
    const engine::Weak<EmailSendUI> form(mail);
    mail->setRemoveCallback([form] {
        if (form) form->removeFromParent();
    });
    // The hub scales this tab, and the form fits itself to the window: it opens beside the hub, not inside it.
    engine::Node* hub = getParent();
    engine::Node* host = hub && hub->getParent() ? hub->getParent() : this;
    host->addChild(mail);
    mail_ = mail;
}
