#include "ui/legion/TaskDetailUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/record/LegionRecords.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/chat/ChatText.h"
#include "ui/legion/LegionPictures.h"
#include "ui/legion/LegionTaskUI.h"
#include "ui/widget/CountDownTimer.h"
#include "ui/widget/UseStarDialog.h"
#include "util/Time.h"

namespace {

constexpr int kStars = 5;
constexpr int kRewardSlots = 3;
constexpr float kRewardStep = 110;

}  // namespace

/// The detail takes every touch over the board; one beside its controls closes it.
bool TaskDetailUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/TaskDetailUI_1.json");
    layout_.button("DetailOutside").onTap(Sound::Close, [this] { removeCallback(); });
    layout_.label("rewardLbl").show("STR_ACHIEVE_ITEM_REWARD");
    layout_.label("contribution").show("STR_SELF_CONTRIBUTATION");
    onReply(MessageId::RunLegionTaskReply, this, &TaskDetailUI::beginHandleCallback);
    onReply(MessageId::FinishLegionTaskReply, this, &TaskDetailUI::finishHandleCallback);
    onReply(MessageId::RewardLegionTaskReply, this, &TaskDetailUI::receiveHandleCallback);
    return true;
}

void TaskDetailUI::showStars(Layout holder, int stars) {
    for (int star = 1; star <= kStars; ++star) {
        holder.image(fmt::format("star{}", star))
            ->loadTexture(stars < star ? "wbk/ui/common/ui_pic_star_1.png" : "wbk/ui/common/ui_pic_star_0.png");
    }
}

void TaskDetailUI::loadData(const LegionTaskData& task) {
    position_ = task.position;
    leftTime_ = task.state == LegionTaskState::NotStarted ? task.finishTime : task.leftTime;
    const LabelHandle title = layout_.label("title");
    title.showText(chattext::shown(task.name));
    legionlook::placeAfter(layout_.widget("rightImg"), title);
    // The title is marked on both sides, as the board's is.
    legionlook::placeBefore(layout_.widget("leftImg"), title);
    showStars(layout_, task.star);
    layout_.label("contriButeAdd").showNumber(fmt::format("+ {}", task.contribution));
    const LabelHandle price = layout_.label("costMoneyNum");
    price.showNumber(task.finishCost);
    // The star stone stands 2 px before the price.
    const Layout stone = layout_.widget("moneyImg");
    const float priceStart = price->getPositionX() - price->getAnchorPoint().x * price->getContentSize().width;
    stone->setPositionX(priceStart - 2 - (1 - stone->getAnchorPoint().x) * stone->getContentSize().width);
    layout_.label("timeLbl").showNumber(Time::setTimeToString(leftTime_));
    layout_.widget("timeLbl")->setVisible(task.state <= LegionTaskState::Running);
    layout_.widget("timeImg")->setVisible(task.state <= LegionTaskState::Running);
    setSureBtnStyle(task.state);
    if (task.state == LegionTaskState::NotStarted) centreTime();

    struct Reward {
        int amount;
        const char* icon;
        const char* name;
    };
    // Each reward is named under its picture.
    const Reward rewards[] = {{task.moneyRewards, "wbk/ui/common/ui_icon_starstone_s.png", "STR_LEGION_REWARD_STARS"},
                              {task.crystalRewards, "wbk/ui/common/ui_icon_crystal.png", "STR_HINT_CRYSTAL"},
                              {task.gasRewards, "wbk/ui/common/ui_icon_wasi.png", "STR_HINT_GAS"},
                              {task.titaniumAlloyRewards, "wbk/ui/common/ui_icon_tai.png", "STR_TITANIUM_ALLOY"},
                              {task.prestigeRewards, "wbk/ui/common/ui_icon_rank_02.png", "STR_HINT_LEGION_PRESTIGE"}};
    int slot = 1;
    for (const Reward& reward : rewards) {
        if (reward.amount == 0 || slot > kRewardSlots) continue;
        const Layout box = layout_.widget(fmt::format("RewBg{}", slot++));
        box->setVisible(true);
        box.image("icon")->loadTexture(reward.icon);
        box.label("num").showNumber(reward.amount);
        box.label("name").show(reward.name);
    }
    const int shown = slot - 1;
    for (; slot <= kRewardSlots; ++slot) layout_.widget(fmt::format("RewBg{}", slot))->setVisible(false);
    // The rewards shown stand centred under their caption, which stands on the panel's middle, a slot's step apart
    // however few there are.
    const float middle = layout_.widget("rewardLbl")->getPositionX();
    for (int i = 0; i < shown; ++i) {
        const float offset = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * kRewardStep;
        layout_.widget(fmt::format("RewBg{}", i + 1))->setPositionX(middle + offset);
    }
}

/// Start, finish now at the server's price, or claim; a task that paid already offers nothing.
// Before a task starts its time stands alone on its line, without the price beside it: the clock and the time then
// stand centred under the contribution, on the detail's middle.
void TaskDetailUI::centreTime() {
    const Layout clock = layout_.widget("timeImg");
    const Layout time = layout_.widget("timeLbl");
    const float left = clock->getPositionX() - clock->getAnchorPoint().x * clock->getContentSize().width;
    const float right = time->getPositionX() + (1 - time->getAnchorPoint().x) * time->getContentSize().width;
    const float shift = layout_.widget("sureBtn")->getPositionX() - (left + right) / 2;
    clock->setPositionX(clock->getPositionX() + shift);
    time->setPositionX(time->getPositionX() + shift);
}

void TaskDetailUI::setSureBtnStyle(int state) {
    static constexpr const char* kTitles[] = {"STR_TASK_BEGIN", "STR_POPUP_COMPLETE_IMMEDIATELY", "STR_BUTTON_RECEIVE"};
    const bool priced = state == LegionTaskState::Running;
    layout_.widget("moneyImg")->setVisible(priced);
    layout_.widget("costMoneyNum")->setVisible(priced);
    const ButtonHandle sure = layout_.button("sureBtn");
    if (state < LegionTaskState::NotStarted || state > LegionTaskState::Finished) return sure.setActive(false);
    sure.setActive(true);
    sure.show(kTitles[state]);
    sure.onTap(Sound::Selected, [this] {
        if (board_) board_->sureBtnClk(position_);
    });
}

void TaskDetailUI::startTime() {
    const LabelHandle time = layout_.label("timeLbl");
    time.showNumber("");
    if (leftTime_ <= 0) return;
    CountDownTimer* countdown = CountDownTimer::create();
    countdown->setName("Timer");
    countdown->initWithString("", "Arial", 18);
    countdown->setTime(leftTime_);
    countdown->startTime();
    countdown->setFinishCallBack([this] { timeFinishCallBack(); });
    countdown->setColor({0, 228, 255});
    // The time label is left-aligned; so is the countdown that replaces its text.
    countdown->getLabel()->setAnchorPoint({0, 0.5f});
    countdown->setPosition({0, time->getContentSize().height / 2});
    time->addChild(countdown);
}

/// The board marks the task finished on its own countdown; the detail only offers the claim.
void TaskDetailUI::timeFinishCallBack() {
    layout_.button("sureBtn").show("STR_BUTTON_RECEIVE");
    layout_.widget("moneyImg")->setVisible(false);
    layout_.widget("costMoneyNum")->setVisible(false);
}

void TaskDetailUI::offerFinishNow(int price) {
    confirmStarUse(UseStarType::FinishNow, price, Sound::Buy, [this, price] { finishRightNow(price); });
}

/// The price is the server's; the client has no formula for it.
void TaskDetailUI::finishRightNow(int price) {
    const int64_t held = UserData::shareInstance()->getStarNum();
    if (held < price) {
        LackStarStoneUI::open(*this, price - held, [this] {
            if (board_) board_->openShopCallBack();
        });
        return;
    }
    VQNet::CGFinishLegionTaskData request;
    request.set_position(position_);
    send(request);
}

void TaskDetailUI::removeCallback() {
    if (remove_) remove_();
}

/// The task runs from its whole duration; its state arrives with the board that is asked for again.
void TaskDetailUI::beginHandleCallback(const VQNet::GCRunLegionTaskData& reply) {
    if (!reply.issuccess()) return;
    if (board_) board_->initData();
    startTime();
    setSureBtnStyle(LegionTaskState::Running);
}

/// The task is done at once: the detail offers the claim before the fresh board arrives.
void TaskDetailUI::finishHandleCallback(const VQNet::GCFinishLegionTaskData& reply) {
    if (!reply.issuccess()) return;
    if (board_) {
        board_->stopUpdates();
        board_->initData();
    }
    LegionTaskData* task = GameData::shareInstance()->getLegionData()->getTaskDataWithPosition(position_);
    if (!task) return;
    task->state = LegionTaskState::Finished;
    loadData(*task);
}

void TaskDetailUI::receiveHandleCallback(const VQNet::GCRewardLegionTaskData& reply) {
    if (!reply.issuccess()) return;
    if (board_) {
        board_->setIsRefresh(true);
        board_->initData();
        board_->showGetItemUI(position_);
    }
    removeCallback();
}
