#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/building/BuildingDialog.h"

class BaseCenter;
class Building;
class GameUI;
class CountDownTimer;
class LackStarStoneUI;
class UpgradeCompletedUI;

namespace VQNet {
class GCBuyWorkerData;
}

/// Lists the builders that the player's store holds when `initData` runs, finishes their work for star stones, and
/// sells one more. Call the operations in the order in which they stand here.
class WorkerInfoUI : public BuildingDialog {
public:
    static WorkerInfoUI* create() { return engine::make<WorkerInfoUI>(); }

    void initData();
    void setClosebutton(const Handler& close);
    void setImage();
    /// The star stones that one more builder costs.
    int getWorkerCostMoney() const { return workerCostMoney_; }
    void setWorkerCostMoney(int price) { workerCostMoney_ = price; }
    /// The base-centre level that the next builder needs; negative when none is for sale.
    int getNeedLevel() const { return needLevel_; }
    void setNeedLevel(int level) { needLevel_ = level; }
    BaseCenter* getBaseCenterDelegate() const;
    void setBaseCenterDelegate(BaseCenter* baseCenter);
    GameUI* getGameUIDelegate() const { return screens_.get(); }
    void setGameUIDelegate(GameUI* screens);
    Building* getBuildingDelegate() const { return building_.get(); }
    void setBuildingDelegate(Building* building);
    /// Shows the rows.
    void addWorker();
    void setText();

    /// A building is finished, and its builders are idle.
    void refreshWorkerData(const std::string& buildingUUID);
    /// Idle builders among the rows on show.
    int getIdleWorkerCount() const { return idleWorkerCount_; }

private:
    void takeListedWorkers();
    int64_t timeLeftOf(const WorkerInfo& worker) const;
    /// What finishing the builder's job now is priced by.
    int64_t workLeftOf(const WorkerInfo& worker) const;
    Layout makeWorkerRow(const WorkerInfo& worker);
    void addCountdown(const Layout& row, const WorkerInfo& worker);
    static void showIdle(const Layout& card);
    void workerFinished(const Layout& card, const std::string& workerUUID);
    Layout makeBuyRow();

    void finishBuildingCallback(const WorkerInfo& worker);
    void finishBuildingOkCallback(const std::string& buildingUUID, int64_t price);
    void finishBuildCloseCallback();
    void buyWorkerCallback();
    void buyWorkerHandleCallback(const VQNet::GCBuyWorkerData& reply);
    /// Shows the shortage popup when the answer is no.
    bool canPay(int64_t price);

    std::vector<WorkerInfo> workers_;
    /// When the workers' remaining times were true.
    int64_t listedAtMs_ = 0;
    int workerCostMoney_ = 0;
    int needLevel_ = 0;
    int idleWorkerCount_ = 0;
    engine::Weak<BaseCenter> baseCenter_;
    engine::Weak<GameUI> screens_;
    engine::Weak<Building> building_;
    engine::Weak<UpgradeCompletedUI> question_;
    engine::Weak<LackStarStoneUI> shortage_;
};
