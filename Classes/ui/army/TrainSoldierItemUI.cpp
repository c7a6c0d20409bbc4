/*
 * Draws one queue row and runs its countdown in step with its unit count. The row's plain fields
 * must be set first: initData loads the layout, setData draws picture and count from those fields,
 * and setTime starts the timer. From then on the timer drives timeChanged, which redraws the bar,
 * takes off a finished unit, starts the next one and reports to the owner through the stored
 * callbacks.
 */
#include "ui/army/TrainSoldierItemUI.h"

#include "core/PlayerFactory.h"
#include "data/game/UserData.h"
#include "ui/widget/CountDownTimer.h"

void TrainSoldierItemUI::initData() {
    layout_ = readLayout("wbk/ui/ui_trainSoliderItem.json");
    addChild(layout_);
    setContentSize(layout_->getContentSize());
}

void TrainSoldierItemUI::setData() {
    layout_.image("soliderBg")->loadTexture(PlayerFactory::getSoldierFightPath(troopType_, false, true));
    showNumber();
}

// The tag takes the troop type at the time of this call, while a tap reads the field when it
// happens, so the type has to be set first.
void TrainSoldierItemUI::setDeleteButton(std::function<void(int troopType)> deleted) {
    for (const char* name : {"DeleteButton", "Button_39"}) {
        layout_.button(name)->setTag(troopType_);
        layout_.button(name).onTap(Sound::Close, [deleted, this] { deleted(troopType_); });
    }
}

void TrainSoldierItemUI::setLoadingBarIsVisible(bool visible) {
    layout_.widget("TimeLabel")->setVisible(visible);
    layout_.widget("TimeBottom")->setVisible(false);
    layout_.widget("TimeTop")->setVisible(false);
}

void TrainSoldierItemUI::setTime(int secondsLeft, int64_t carriedMs) {
    layout_.widget("TimeLabel")->setVisible(true);
    layout_.widget("TimeTop")->setVisible(false);
    // The timer is made on the first call and reused later; only its times and callbacks are set
    // again.
    if (!timer_) {
        CountDownTimer* timer = CountDownTimer::create();
        timer->initWithString("", "Arial", 16);
        timer->setAnchorPoint({0, 0.5f});
        timer->setPosition({20, 0});
        layout_.widget("TimeLabel")->addChild(timer);
        timer_ = timer;
    }
    timer_->setTime(trainTime_);
    // A frame that overshoots zero ends the countdown without a last tick.
    timer_->setTimeChangeCallBack([this] { timeChanged(); });
    timer_->setFinishCallBack([this] { timeChanged(); });
    timer_->continueTime(secondsLeft > 0 ? secondsLeft : trainTime_, carriedMs);
    showProgress(secondsLeft > 0 ? secondsLeft : trainTime_);
}

const CountDownTimer* TrainSoldierItemUI::getCountdown() const {
    return timer_.get();
}

void TrainSoldierItemUI::stopTime() {
    if (timer_) timer_->stopTime();
}

void TrainSoldierItemUI::showProgress(int secondsLeft) {
    layout_.widget("TimeBottom")->setVisible(true);
    ImageHandle top = layout_.image("TimeTop");
    top->setVisible(true);
    const engine::Size size = top->getContentSize();
    const int total = std::max(trainTime_, 1);
    // The bar shrinks with the time left.
    const int width = static_cast<int>(size.width) * std::clamp(secondsLeft, 0, total) / total;
    top->setTextureRect(engine::Rect({0, 0}, {static_cast<float>(width), size.height}));
}

void TrainSoldierItemUI::timeChanged() {
    const int left = static_cast<int>(timer_->getLeftTime());
    showProgress(left);
    // The last second reads 0 but is not over: the unit is done when the server's is, not a second before.
    if (timer_->hasTimeLeft()) return;

    // The unit is done only when the population has room for it; until then the row waits.
    if (UserData::shareInstance()->getRemainPerson() < provideSpace_) {
        fire(lackPerson_, this);
        setLoadingBarIsVisible(false);
        return stopTime();
    }
    // The next unit starts where this one really ended, as the server's does.
    overrunMs_ = timer_->getOverrunMs();
    // The next unit starts before timeSlice_ runs, so that callback already finds the new
    // countdown and the lowered count. The row must outlive that callback, because the count is
    // read again after it.
    timer_->continueTime(trainTime_, overrunMs_);
    --trainNumber_;
    showNumber();
    fire(timeSlice_, this);
    if (trainNumber_ > 0) return;
    stopTime();
    fire(numberFinished_, this);
}

void TrainSoldierItemUI::addNumber(int count) {
    trainNumber_ += count;
    showNumber();
}

void TrainSoldierItemUI::subNumber() {
    showNumber();
}

void TrainSoldierItemUI::subNumber(int count) {
    trainNumber_ -= count;
    showNumber();
    if (trainNumber_ > 0) return;
    layout_.button("DeleteButton")->setTouchEnabled(false);
    fire(deleteFinished_, this);
}

void TrainSoldierItemUI::showNumber() {
    layout_.label("Number").showNumber(trainNumber_);
}

// Skips an empty callback and runs a copy of a set one, so the function stays alive even if the
// call replaces the stored callback or drops the row.
void TrainSoldierItemUI::fire(const RowCallback& callback, TrainSoldierItemUI* row) {
    if (RowCallback copy = callback) copy(row);
}
