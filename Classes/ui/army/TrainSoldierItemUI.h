#pragma once

#include <functional>

#include "engine/ui/Widget.h"
#include "ui/Layout.h"

class CountDownTimer;

/// One troop type of a training queue: its head picture, the units left and a delete button. The first row of the
/// strip also counts its current unit down; it counts one unit for each full period of `trainTime`.
class TrainSoldierItemUI : public engine::Panel {
public:
    using RowCallback = std::function<void(TrainSoldierItemUI*)>;

    static TrainSoldierItemUI* create() { return engine::make<TrainSoldierItemUI>(); }

    int getTrainTime() const { return trainTime_; }
    void setTrainTime(int seconds) { trainTime_ = seconds; }
    int getTroopType() const { return troopType_; }
    void setTroopType(int type) { troopType_ = type; }
    int getTrainNumber() const { return trainNumber_; }
    void setTrainNumber(int count) { trainNumber_ = count; }
    int getProvideSpace() const { return provideSpace_; }
    void setProvideSpace(int space) { provideSpace_ = space; }

    void initData();
    void setData();
    /// Both delete buttons run `deleted` with the row's troop type.
    void setDeleteButton(std::function<void(int troopType)> deleted);
    /// Counts the unit in training down from `secondsLeft`, or from its whole time for 0, less `carriedMs` by which
    /// the unit before it ran over.
    void setTime(int secondsLeft, int64_t carriedMs = 0);
    /// By how much the last unit's countdown ran past its end, in milliseconds.
    int64_t getOverrunMs() const { return overrunMs_; }
    /// The countdown of the unit in training; null before the row counts.
    const CountDownTimer* getCountdown() const;
    void setLoadingBarIsVisible(bool visible);
    void stopTime();

    void addNumber(int count);
    /// Shows the count again.
    void subNumber();
    /// Takes units away; at none the row says so and leaves the strip.
    void subNumber(int count);

    void setNumberFinishCallback(RowCallback callback) { numberFinished_ = std::move(callback); }
    void setDeleteFinishCallback(RowCallback callback) { deleteFinished_ = std::move(callback); }
    void setLackPersonCallback(RowCallback callback) { lackPerson_ = std::move(callback); }
    void setTimeSliceCallback(RowCallback callback) { timeSlice_ = std::move(callback); }

private:
    void timeChanged();
    void showNumber();
    void showProgress(int secondsLeft);
    static void fire(const RowCallback& callback, TrainSoldierItemUI* row);

    int trainTime_ = 0;
    int troopType_ = 0;
    int trainNumber_ = 0;
    int provideSpace_ = 0;
    Layout layout_;
    engine::Weak<CountDownTimer> timer_;
    int64_t overrunMs_ = 0;
    RowCallback numberFinished_;
    RowCallback deleteFinished_;
    RowCallback lackPerson_;
    RowCallback timeSlice_;
};
