/*
 * Asks the server for the match list once, copies the reply into matches_ and lets a table view
 * draw it. init must build the panel before initData sends the request, because the reply's
 * handler uses table_ and layout_. The table pulls its data through two callbacks: the row count
 * from CellNum and the row contents from fillRow, which reads matches_.
 */
#include "ui/ladder/LadderHistoryUI.h"

#include "engine/ui/TableView.h"
#include "main/MainScene.h"
#include "net/data/Match.pb.h"
#include "net/messages/MessageManager.h"
#include "util/Time.h"

namespace {

constexpr engine::Size kTableSize{869, 450};
constexpr engine::Size kRowSize{869, 50};
constexpr int kRowTag = 456;

}  // namespace

bool LadderHistoryUI::init() {
    // A tab of the hub, which scales it: it only takes the window's size in design units.
    setScreenAdapter(kDesignSize, engine::windowSize(), BaseUIScaleMode::FitAll);
    setContentSize(getTargetSize());
    loadLadderHistoryPanel();
    initData();
    return true;
}

void LadderHistoryUI::loadLadderHistoryPanel() {
    layout_ = loadCentred("wbk/ui/LadderHistoryUI_1.json");
    layout_.label("DuiShouLbl").show("STR_LADDER_OPPONENT");
    layout_.label("ResultLbl").show("STR_LADDER_MATCH_RESULT");
    layout_.label("ScoreLbl").show("STR_LADDER_GET_SCORE");
    layout_.label("DateLbl").show("STR_LADDER_MATCH_DATE");

    const ScrollHandle frame = layout_.scroll("ItemScrollView");
    table_ = engine::TableView::create(kTableSize, kRowSize,
                                       {[this] { return static_cast<int>(CellNum); },
                                        [this](engine::Panel& cell, int index) { fillRow(cell, index); }});
    table_->setName("HistoryTable");
    // The table is a child of the layout, not of the scroll view whose place it takes, so that
    // view's origin is carried through world space into the layout's coordinates.
    table_->setPosition(layout_->convertToNodeSpace(frame->convertToWorldSpace({})));
    layout_->addChild(table_);
}

void LadderHistoryUI::initData() {
    // Registered before the request is sent, so the reply cannot arrive unheard.
    onReply(MessageId::OpenMatchHistoryReply, this, &LadderHistoryUI::historyDataHandle);
    send(VQNet::CGOpenMatchHistoryData());
}

void LadderHistoryUI::setSubNodeTouchEnable(bool on) {
    layout_.scroll("ItemScrollView")->setTouchEnabled(on);
}

void LadderHistoryUI::historyDataHandle(const VQNet::GCOpenMatchHistoryData& reply) {
    offReply(MessageId::OpenMatchHistoryReply, this);
    MainScene::shareInstance()->stopLoginLoading();
    saveHistoryData(reply);
    // CellNum must be set before reloadData, since the table's row count callback reads it;
    // otherwise the table would still count 0 rows.
    setCellNum(static_cast<unsigned>(matches_.size()));
    table_->reloadData();
    // An empty history says so rather than standing blank under its headings.
    const LabelHandle none = layout_.label("NoHistoryLbl");
    none.show("STR_LADDER_NO_HISTORY");
    none->setVisible(matches_.empty());
}

void LadderHistoryUI::saveHistoryData(const VQNet::GCOpenMatchHistoryData& reply) {
    for (const VQNet::MatchHistoryData& match : reply.history()) {
        matches_.push_back({match.name(), match.iswin(), match.mark(), match.reward(), match.matchtime()});
    }
}

void LadderHistoryUI::fillRow(engine::Panel& cell, int index) {
    if (index < 0 || index >= static_cast<int>(matches_.size())) return;
    Layout row(dynamic_cast<engine::Widget*>(cell.getChildByTag(kRowTag)));
    // A cell may come back for another index: one that already holds a row, found by its tag,
    // keeps it and just gets new texts. Each label is therefore set again on each call.
    if (!row.exists()) {
        row = readLayout("wbk/ui/LadderHistoryItem_1.json");
        row->setTag(kRowTag);
        cell.addChild(row);
    }
    const MatchHistoryData& match = matches_[index];
    row.label("Name").showText(match.name);
    row.label("Result").show(match.isWin ? "STR_WINDOW_WIN" : "STR_WINDOW_LOST");
    row.label("Score").showNumber(match.score);
    row.label("Reward").showNumber(match.reward);
    row.label("HistoryTime").showNumber(Time::getStandTimeString(match.matchTime));
    row.widget("ShareBtn").setActive(false);
    row.widget("PlayBtn").setActive(false);
}
