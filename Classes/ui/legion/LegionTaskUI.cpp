/*
 * Draws the legion's tasks as cards in a scroll view and drives them by server replies. The open,
 * refresh and reset replies replace the tasks in the shared LegionData, copy counts and prices
 * into the page, restyle the refresh button and rebuild the cards, in that order. Callbacks
 * remember a task by its position and look it up again, because a reply can replace the data under
 * them. TaskDetailUI calls sureBtnClk to act on a task, and initData, stopUpdates or showGetItemUI
 * once the server has answered.
 */
#include "ui/legion/LegionTaskUI.h"

#include <fmt/format.h>

#include <tuple>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/record/RewardRecords.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/chat/ChatText.h"
#include "ui/item/GetItemUI.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionPictures.h"
#include "ui/legion/TaskDetailUI.h"
#include "ui/widget/CountDownTimer.h"
#include "ui/widget/UseStarDialog.h"
#include "util/FontName.h"
#include "util/Time.h"

namespace {

constexpr int kColumns = 2;
constexpr float kColumnGap = 16;
constexpr float kRowGap = 17;
/// Between a card's reward caption and its amount.
constexpr float kRewardGap = 3;
constexpr float kDotsInterval = 0.8f;
constexpr float kFreeCountFontSize = 22;
/// The reward popup stands over the cards and the reset panel.
constexpr int kRewardDepth = 30;
/// The ink of the layouts' outlined figures, which keeps them legible on the button.
constexpr engine::Color kCountOutline{6, 11, 19, 255};
enum RewardType { kPrestigeReward = 1, kFundsReward = 2 };

LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

int64_t starsHeld() {
    return UserData::shareInstance()->getStarNum();
}

/// Puts each widget 2 px to the right of the one before it; all are anchored at their left end.
void lineUp(Layout holder, std::initializer_list<std::string_view> names) {
    // The order of the names matters, since a widget is placed from the already moved one before
    // it. Content size ignores scale, so the width is multiplied by it: a widget at x 10, 50 wide
    // at scale 0.5, puts the next at 10 + 25 + 2 = 37.
    constexpr float kGap = 2;
    const engine::Widget* before = nullptr;
    for (std::string_view name : names) {
        engine::Widget* widget = holder.widget(name);
        if (before) {
            widget->setPositionX(before->getPositionX() + before->getContentSize().width * before->getScaleX() + kGap);
        }
        before = widget;
    }
}

}  // namespace

bool LegionTaskUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionTaskUI_1.json");
    layout_.label("titleLbl").show("STR_LEGION_TASK");
    layout_.label("tipsLbl").show("STR_LEGION_TASK_TIP");
    // Two marks flank the title, 3 px from its ends.
    const LabelHandle title = layout_.label("titleLbl");
    // The title's text is set before this, because its width places the marks. With a centred
    // title 200 wide at x 300 and marks 20 wide, the marks' centres land at 300 - 100 - 10 - 3 =
    // 187 and at 413.
    const float halfTitle = title->getContentSize().width / 2;
    const float halfMark = layout_.widget("leftImg")->getContentSize().width / 2;
    layout_.widget("leftImg")->setPositionX(title->getPositionX() - halfTitle - halfMark - 3);
    layout_.widget("rightImg")->setPositionX(title->getPositionX() + halfTitle + halfMark + 3);
    // The lambda reads refresh_ at the moment of closing, so a reward claimed while the board was
    // open is still reported to the hub.
    legionlook::bindCloseImage(layout_.button("closeBtn"), [this] { hub().removeLegionTaskUI(refresh_); });
    layout_.button("refreshBtn").onTap(Sound::Selected, [this] { refreshBtnClk(); });
    resetPanel_ = layout_.widget("ResetPanel");
    resetPanel_.button("cancelBtn").show("STR_BUTTON_CANCEL");
    resetPanel_.button("cancelBtn").onTap(Sound::Close, [this] { resetCancelBtnClk(); });
    resetPanel_.button("okBtn").show("STR_BUTTON_DETERMINE");
    resetPanel_.button("okBtn").onTap(Sound::Buy, [this] { resetOkBtnClk(); });
    setResetPanel(false);
    // The handlers are bound before initData sends the first request, so its reply finds them in
    // place.
    onReply(MessageId::OpenLegionTaskPanelReply, this, &LegionTaskUI::taskHandleCallback);
    onReply(MessageId::RefreshLegionTaskReply, this, &LegionTaskUI::refreshHandleCallback);
    onReply(MessageId::ResetLegionTaskReply, this, &LegionTaskUI::resetHandleCallback);
    initData();
    return true;
}

void LegionTaskUI::initData() {
    // Also called by TaskDetailUI after a start, an instant finish or a claim; the answer arrives
    // in taskHandleCallback and rebuilds the board.
    send(VQNet::CGOpenLegionTaskPanelData());
}

void LegionTaskUI::taskHandleCallback(const VQNet::GCOpenLegionTaskPanelData& reply) {
    // The old tasks go first, so that nothing of the previous board mixes with the new one.
    store().removeLegionTaskData();
    store().setLegionTaskData(reply);
    freeRefreshes_ = reply.freetimes();
    refreshPrice_ = reply.costnum();
    resetsDone_ = reply.resettimes();
    resetLimit_ = reply.resetmax();
    resetPrice_ = reply.resetcost();
    // The button's look depends on the store and on the counts copied above, so it is set after
    // both.
    setRefreshBtn();
    loadLegionTask();
}

void LegionTaskUI::refreshHandleCallback(const VQNet::GCRefreshLegionTaskData& reply) {
    // Ends the wait indicator that sendRefresh started. The reset figures are not read here, so
    // those of the last open or reset reply stay.
    MainScene::shareInstance()->stopLoginLoading();
    store().removeLegionTaskData();
    store().setLegionTaskData(reply);
    freeRefreshes_ = reply.freetimes();
    refreshPrice_ = reply.costnum();
    setRefreshBtn();
    loadLegionTask();
}

/// The reply's refresh price is that of the board before; the one of the open reply stands.
void LegionTaskUI::resetHandleCallback(const VQNet::GCResetLegionTaskData& reply) {
    store().removeLegionTaskData();
    store().setLegionTaskData(reply);
    freeRefreshes_ = reply.freetimes();
    resetsDone_ = reply.resettimes();
    // resetOkBtnClk leaves the panel open while its request is under way; it closes here, when the
    // new board is in.
    setResetPanel(false);
    setRefreshBtn();
    loadLegionTask();
}

/// The button re-deals the waiting tasks, free while free refreshes are left, or offers the reset once every task is
/// rewarded.
void LegionTaskUI::setRefreshBtn() {
    const ButtonHandle button = layout_.button("refreshBtn");
    button->setVisible(true);
    const Layout face = button;
    if (store().isTaskAllComplete()) {
        // In the reset state the button's own caption does the talking, so the parts that spell
        // out a refresh are all hidden.
        for (const char* part : {"refreshLbl", "refreshNum", "stoneImg", "num"}) face.widget(part)->setVisible(false);
        // The count of free refreshes, if the board showed one, would stand beside the reset as if it counted resets.
        if (engine::Widget* count = button->findWidget("numlbl")) count->setVisible(false);
        button.show("STR_RESET");
        return;
    }
    const bool free = freeRefreshes_ > 0;
    // Shown again explicitly, since an earlier reset state may have hidden it.
    face.widget("refreshLbl")->setVisible(true);
    face.widget("refreshNum")->setVisible(free);
    face.widget("stoneImg")->setVisible(!free);
    face.widget("num")->setVisible(!free);
    if (engine::Widget* count = button->findWidget("numlbl")) count->setVisible(free);
    if (free) {
        face.label("refreshLbl").show("STR_FREE_REFRESH");
        // The layout's refreshNum only lends its position to the count label; it stays hidden even
        // when refreshes are free.
        face.widget("refreshNum")->setVisible(false);
        freeCountLabel().showNumber(freeRefreshes_);
    } else {
        face.label("refreshLbl").show("STR_BTN_REFRESH");
        face.label("num").showNumber(refreshPrice_);
    }
    // Clears the reset caption a finished board may have left on the button; the refresh wording
    // is in refreshLbl.
    button.showText("");
}

/// The count of free refreshes, made once where the layout keeps its place.
LabelHandle LegionTaskUI::freeCountLabel() {
    const ButtonHandle button = layout_.button("refreshBtn");
    // Found again by name on later calls, so the button never collects a second count label from
    // here.
    if (auto* count = dynamic_cast<engine::Label*>(button->findWidget("numlbl"))) return count;
    engine::Label* count = engine::Label::create("", FontName::getNumberFont(), kFreeCountFontSize);
    count->setName("numlbl");
    count->setOutline(kCountOutline, 1);
    count->setPosition(Layout(button).widget("refreshNum")->getPosition());
    button->addChild(count);
    return count;
}

void LegionTaskUI::refreshBtnClk() {
    // The order decides what a tap means: a fully rewarded board offers the reset, a board with
    // nothing to re-deal gives a tip, a free refresh goes out at once, and a paid one asks for
    // confirmation first.
    if (store().isTaskAllComplete()) {
        loadResetPanel();
        return setResetPanel(true);
    }
    if (!store().isCanRefreshTaskData()) return tip("STR_TASK_COMPLETE");
    if (freeRefreshes_ > 0) return sendRefresh();
    confirmStarUse(UseStarType::Refresh, refreshPrice_, Sound::Buy, [this] { refreshRightNow(); });
}

void LegionTaskUI::refreshRightNow() {
    // The balance is checked after the confirmation. With a price of 50 and 30 stars held, the
    // shortage popup is opened for the missing 20; exactly 50 is enough.
    if (starsHeld() < refreshPrice_) return openShortage(refreshPrice_ - starsHeld());
    sendRefresh();
}

/// The wait indicator stays until the re-dealt board arrives.
void LegionTaskUI::sendRefresh() {
    send(VQNet::CGRefreshLegionTaskData());
    MainScene::shareInstance()->startLoginLoading();
}

void LegionTaskUI::loadResetPanel() {
    // Everything is filled in before the panel is shown, and the texts before lineUp, which
    // measures their widths. One reset done out of three reads "1/3".
    resetPanel_.label("text_1").show("STR_POPUP_COST_RESOURCES_A");
    resetPanel_.label("costNum").showNumber(resetPrice_);
    resetPanel_.label("text_2").show("STR_IS_RESET_LEGION_TASK");
    resetPanel_.label("haveReset").show("STR_TODAY_HAVE_RESET");
    resetPanel_.label("haveResetNum").showNumber(fmt::format("{}/{}", resetsDone_, resetLimit_));
    resetPanel_.label("times").show("STR_NUMBER");
    // The captions' own texts hold the spaces that set the figures apart from the words.
    lineUp(resetPanel_, {"text_1", "starImg", "costNum", "text_2"});
    lineUp(resetPanel_, {"haveReset", "haveResetNum", "times"});
}

void LegionTaskUI::setResetPanel(bool shown) {
    // The two buttons are switched along with the panel, so that neither takes taps while it is
    // hidden.
    resetPanel_.setActive(shown);
    resetPanel_.button("cancelBtn").setActive(shown);
    resetPanel_.button("okBtn").setActive(shown);
}

void LegionTaskUI::resetCancelBtnClk() {
    setResetPanel(false);
}

void LegionTaskUI::resetOkBtnClk() {
    // Reaching the limit closes the panel, whereas too few stars leaves it open under the shortage
    // popup, so the player can try again. At 3 of 3 the request is never sent.
    if (resetsDone_ >= resetLimit_) {
        setResetPanel(false);
        return tip("STR_CANNOT_RESET_LEGION_TASK");
    }
    if (starsHeld() < resetPrice_) return openShortage(resetPrice_ - starsHeld());
    send(VQNet::CGResetLegionTaskData());
}

void LegionTaskUI::openShortage(int64_t missing) {
    LackStarStoneUI::open(*this, missing, [this] { openShopCallBack(); });
}

void LegionTaskUI::openShopCallBack() {
    hub().openShopCallBack();
}

/// A position that the server left out gets no card.
void LegionTaskUI::loadLegionTask() {
    const ScrollHandle grid = layout_.scroll("scrollview");
    // Cards are built anew rather than updated. The countdown hangs in the running card, so it
    // goes with the old cards.
    grid->removeAllChildren();
    // The dots are written into a label of the old running card, so their timer stops here;
    // startRunningCountdown starts it again if the new board has a running task.
    unschedule("dots");
    runningPosition_ = -1;
    for (int position = 0; position < kTasks; ++position) {
        const LegionTaskData* task = store().getTaskDataWithPosition(position);
        if (!task) continue;
        const Layout card = readLayout("wbk/ui/TaskItemUI_1.json");
        const engine::Size size = card->getContentSize();
        const int row = position / kColumns;
        const int column = position % kColumns;
        card->setName(fmt::format("TaskCard{}", position));
        card->setTag(position);
        // The y axis points up, so rows are taken off the inner height. Position 3 is row 1,
        // column 1: with cards 300 by 100 and an inner height of 400, x is 316 and y is 400 - 200
        // - 17 = 183. A missing position leaves its place empty, as the others do not move up.
        card->setPosition({static_cast<float>(column) * (size.width + kColumnGap),
                           grid->getInnerSize().height - static_cast<float>(row + 1) * size.height -
                               static_cast<float>(row) * kRowGap});
        fillCard(card, *task);
        grid->addChild(card);
    }
}

void LegionTaskUI::fillCard(Layout card, const LegionTaskData& task) {
    const Layout face = card.widget("bg1");
    face->setTag(task.position);
    // The position is captured by value, not the task, whose reference may not outlive the next
    // reply.
    face.onTap(Sound::Selected, [this, position = task.position] { taskDetailCallback(position); });
    face.label("title").showText(chattext::shown(task.name));
    // Any reward type other than prestige is drawn as legion funds.
    const bool prestige = task.rewardType == kPrestigeReward;
    face.image("rewImg")->loadTexture(prestige ? "wbk/ui/common/ui_icon_rank_normal.png"
                                               : "wbk/ui/common/ui_icon_zijin_b.png");
    face.label("rewLbl").show(prestige ? "STR_HINT_LEGION_PRESTIGE" : "STR_HINT_LEGION_MONEY");
    face.label("rewNum").showNumber(fmt::format("+{}", task.num));
    // Placed after both texts are set, because the amount's place depends on the caption's width.
    legionlook::follow(face.widget("rewLbl"), face.widget("rewNum"), kRewardGap);
    face.label("timeInfo1").showNumber(Time::setTimeToString(task.finishTime));
    TaskDetailUI::showStars(face, task.star);
    card.widget("Bg2")->setVisible(task.state == LegionTaskState::Running);
    // Relies on Done being the highest of the states handled here; a finished but unclaimed task
    // does not get this picture.
    card.widget("finishImg")->setVisible(task.state >= LegionTaskState::Done);
    switch (task.state) {
        case LegionTaskState::Running: startRunningCountdown(card, task); break;
        case LegionTaskState::Finished:
            // The claim text replaces the duration, so the clock beside it is hidden too.
            face.label("timeInfo1").show("STR_GET_REWARD");
            face.widget("timeImg1")->setVisible(false);
            break;
        case LegionTaskState::Done:
            // Fades a card that has paid its reward; 255 would be fully opaque.
            face->setOpacity(100);
            if (UserData::shareInstance()->getLanguageAllType() == 1) {
                card.image("finishImg")->loadTexture("wbk/ui/common/english/ui_pic_wancheng.png");
            }
            break;
        default: break;
    }
}

/// The running task's card counts down to its end, and its in-progress text grows dots.
void LegionTaskUI::startRunningCountdown(Layout card, const LegionTaskData& task) {
    // Kept so that timeFinishCallBack knows which task ended; loadLegionTask sets it back to -1
    // before each rebuild.
    runningPosition_ = task.position;
    inProgress_ = card.label("inprogress");
    inProgress_.show("STR_TASK_UNDER_WAY");
    schedule("dots", kDotsInterval, [this] { dotsChangeUpdate(); });
    const LabelHandle time = card.label("timeInfo2");
    time.showNumber("");
    // A negative left time leaves the label empty and starts no countdown; zero still starts one.
    if (task.leftTime < 0) return;
    CountDownTimer* countdown = CountDownTimer::create();
    countdown->setName("Timer");
    countdown->initWithString("", "Arial", 18);
    countdown->setTime(task.leftTime);
    countdown->startTime();
    countdown->setFinishCallBack([this] { timeFinishCallBack(); });
    countdown->setColor({0, 228, 255});
    time->addChild(countdown);
    // Kept so that showTaskDetailUI can read the time really left.
    countdown_ = countdown;
}

void LegionTaskUI::dotsChangeUpdate() {
    static constexpr const char* kDots[] = {"", ".", "..", "..."};
    // Counts 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0; one round takes four ticks of 0.8
    // s, or 3.2 s. The text is composed afresh from the caption each time, so dots do not pile up.
    dotsNum_ = (dotsNum_ + 1) % 4;
    inProgress_.showText(
        fmt::format("{}{}", TextReader::shareInstance()->getText("STR_TASK_UNDER_WAY"), kDots[dotsNum_]));
}

/// The server does not say when a task ends; the board marks it finished itself.
void LegionTaskUI::timeFinishCallBack() {
    // Changing the state in the store is enough for the rebuild below to draw the claim text, and
    // for sureBtnClk to ask for the reward. If the position has no task, nothing is marked.
    if (LegionTaskData* task = store().getTaskDataWithPosition(runningPosition_))
        task->state = LegionTaskState::Finished;
    unschedule("dots");
    loadLegionTask();
}

void LegionTaskUI::showGetItemUI(int position) {
    const LegionTaskData* task = store().getTaskDataWithPosition(position);
    // One reward popup at a time; closeItemcallback clears the pointer so that the next can open.
    if (!task || reward_) return;
    // Stars, crystal and gas are left out when zero, prestige and titanium alloy when zero or
    // below. The order here is the order of the lines in the popup.
    const std::tuple<int, const char*, bool> rewards[] = {
        {task->moneyRewards, "wbk/ui/common/ui_icon_star_01.png", task->moneyRewards != 0},
        {task->crystalRewards, "wbk/ui/common/ui_icon_crystal.png", task->crystalRewards != 0},
        {task->gasRewards, "wbk/ui/common/ui_icon_wasi.png", task->gasRewards != 0},
        {task->prestigeRewards, "wbk/ui/common/ui_icon_rank_02.png", task->prestigeRewards > 0},
        {task->titaniumAlloyRewards, "wbk/ui/common/ui_icon_tai.png", task->titaniumAlloyRewards > 0}};
    std::vector<GetItemData> lines;
    for (const auto& [amount, icon, shown] : rewards) {
        if (!shown) continue;
        GetItemData line;
        line.frame = "wbk/ui/common/ui_pic_wupin_blue2.png";
        line.icon = icon;
        line.count = amount;
        line.kind = GetItemKind::Resource;
        lines.push_back(line);
    }
    GetItemUI* popup = GetItemUI::create();
    // On the board first, so that the popup centres itself in the window through the board's scale.
    addChild(popup, kRewardDepth);
    popup->initData(false, false);
    popup->addItem(lines);
    popup->setCloseButton([this] { closeItemcallback(); });
    reward_ = popup;
}

void LegionTaskUI::closeItemcallback() {
    if (reward_) reward_->removeFromParent();
    reward_ = nullptr;
}

void LegionTaskUI::taskDetailCallback(int position) {
    showTaskDetailUI(position);
}

void LegionTaskUI::showTaskDetailUI(int position) {
    // While a detail is open, further taps on cards do nothing.
    if (detail_) return;
    const LegionTaskData* task = store().getTaskDataWithPosition(position);
    if (!task) return;
    TaskDetailUI* detail = TaskDetailUI::create(this);
    detail->loadData(*task);
    detail->setRemoveCallback([this] { removeTaskDetailUI(); });
    // The store's left time dates from the last reply, so the detail takes the card's countdown
    // instead: 600 s in the reply and a tap a minute later give 540 s. This comes after loadData,
    // which sets the time from the store.
    if (task->state == LegionTaskState::Running && countdown_) {
        detail->setLeftTime(countdown_->getLeftTime());
        detail->startTime();
    }
    addChild(detail);
    detail_ = detail;
}

void LegionTaskUI::removeTaskDetailUI() {
    if (detail_) detail_->removeFromParent();
    detail_ = nullptr;
}

void LegionTaskUI::sureBtnClk(int position) {
    const LegionTaskData* task = store().getTaskDataWithPosition(position);
    if (!task) return;
    // The state is read from the store at the tap, not from what the detail showed when it opened.
    // Replies to the requests sent here are handled by TaskDetailUI.
    switch (task->state) {
        case LegionTaskState::NotStarted: {
            // Keeps to one running task, before the server is asked.
            if (store().isTaskUnderWay()) return tip("STR_HAVE_TASK_UNDER_WAY");
            VQNet::CGRunLegionTaskData request;
            request.set_position(position);
            return send(request);
        }
        case LegionTaskState::Running:
            // Finishing early costs stars, so the detail first asks for confirmation at the price
            // the server gave.
            if (detail_) detail_->offerFinishNow(task->finishCost);
            return;
        case LegionTaskState::Finished: {
            VQNet::CGRewardLegionTaskData request;
            request.set_position(position);
            return send(request);
        }
        default: return;
    }
}

void LegionTaskUI::stopUpdates() {
    // Covers the dots as well; loadLegionTask schedules them again if the next board has a running
    // task.
    unscheduleAll();
}
