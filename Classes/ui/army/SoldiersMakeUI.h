#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/BaseUI.h"

class CountDownTimer;
class GameUI;
class LackStarStoneUI;
class SoldierInfoViewUI;
class TrainSoldierItemUI;
class UpgradeResultUI;

namespace VQNet {
class GCBuildTroopsData;
class GCCancelBuildTroopsData;
class GCOpenBuildTroopsPanelData;
}  // namespace VQNet

/// The production screen of a barracks or a spacecraft centre: a card a troop type to order from, and the queue
/// with its rows, its countdown and its finish-now price. The server keeps the queue; the screen mirrors it between
/// replies, so that the rows count down by themselves.
class SoldiersMakeUI : public BaseUI {
public:
    static SoldiersMakeUI* create() { return engine::make<SoldiersMakeUI>(); }
    ~SoldiersMakeUI() override;
    bool init() override;

    /// Everything of the panel reply, in the order that the screen needs it, with the opener's close handler.
    void fill(const VQNet::GCOpenBuildTroopsPanelData& panel, std::function<void()> close);

    void initData();
    void setMakeQueue(int population) { queueCount_ = population; }
    void setMaxNum(int population) { maxNum_ = population; }
    void setSimpleTroopInfoDeque(std::deque<SimpleTroopInfo> queue) { queue_ = std::move(queue); }
    void setTroopsRemainTime(int64_t seconds) { troopsRemainTime_ = seconds; }
    void setNextTroopLeftTime(int seconds) { nextTroopLeftTime_ = seconds; }
    void setRestTroopLeftTime(int seconds) { restTroopLeftTime_ = seconds; }
    void setText();
    void setCloseButton(std::function<void()> close);
    void setAllTroopInfoVector(std::vector<TroopInfo> troops) { troops_ = std::move(troops); }
    const std::string& getBuildingUUID() const { return buildingUUID_; }
    void setBuildingUUID(std::string uuid) { buildingUUID_ = std::move(uuid); }
    GameUI* getGameUIDelegate() const { return host_; }
    void setGameUIDelegate(GameUI* host) { host_ = host; }
    void addsoldiers();
    /// The rows of the queue that the panel reply brought.
    void addBuildingSoldiers();

    /// One troop of the building is done. After finish-all-now this empties the queue display.
    void updateBuildingNum(int population);

    /// Takes every touch, and writes each into the log.
    bool handleTouchBegan(const engine::Touch& touch) override;

private:
    std::string factoryName() const;
    // Ordering.
    void makeCallback(int index, engine::TouchEvent event);
    void holdTick();
    /// False when a check failed and holding should stop.
    bool tryOrder(int index);
    void order(int index);
    void sendOrder(int index);
    void openPricedPopup(int index, int64_t crystal, int64_t gas);
    void payForShortage(int index);
    void buildTroopsHandleCallback(const VQNet::GCBuildTroopsData& reply);

    // The queue.
    TrainSoldierItemUI* findRow(int troopType) const;
    void addRow(int troopType, int count, int secondsLeft);
    void startFirstRow(TrainSoldierItemUI& row, int secondsLeft, int64_t carriedMs = 0);
    void placeRows();
    void unitFinished(TrainSoldierItemUI* row);
    void rowFinished(TrainSoldierItemUI* row);
    void rowDeleted(TrainSoldierItemUI* row);
    void showQueueCount();
    void hideQueue();
    void startTotalTime(int64_t seconds, int nextTroopSeconds = 0);
    const CountDownTimer* leadingCountdown(int64_t seconds, int nextTroopSeconds) const;
    void allTimeChangeCallback();
    void bindFinishButton();
    void deleteNumberCallback(int troopType);
    void deleteNumberHandleCallback(const VQNet::GCCancelBuildTroopsData& reply);
    void onceFinishCallback();
    void finishResult();

    void viewInformationCallback(int index);

    Layout layout_;
    engine::ScrollView* strip_ = nullptr;
    GameUI* host_ = nullptr;
    std::string buildingUUID_;
    std::vector<TroopInfo> troops_;
    std::deque<SimpleTroopInfo> queue_;
    std::vector<engine::Weak<TrainSoldierItemUI>> rows_;
    std::vector<Layout> cards_;
    engine::Weak<CountDownTimer> totalTimer_;
    engine::Weak<UpgradeResultUI> pricedPopup_;
    engine::Weak<LackStarStoneUI> starPopup_;
    engine::Weak<SoldierInfoViewUI> infoView_;
    std::function<void()> close_;
    std::function<void()> tutorialClose_;

    int maxNum_ = 0;
    int queueCount_ = 0;
    int64_t troopsRemainTime_ = 0;
    int nextTroopLeftTime_ = 0;
    int restTroopLeftTime_ = 0;
    int selectedCard_ = -1;
    int64_t starPrice_ = 0;
    bool orderAllowed_ = true;
    bool cancelAllowed_ = true;
    bool finishRequested_ = false;
    bool moved_ = false;
    bool tutorialBatchSent_ = false;
};
