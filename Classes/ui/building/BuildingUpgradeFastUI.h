#pragma once

#include <string>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/building/BuildingDialog.h"

class Building;

/// Asks whether to drop a change of builders that was not confirmed. Its own close button removes it.
class AbandonWorkerDeployUI : public QuestionPopup {
public:
    static AbandonWorkerDeployUI* create() { return engine::make<AbandonWorkerDeployUI>(); }

    void initData();
    void setButton(Handler ok);
};

/// Lets the player put idle builders on a construction and take them off again. It edits a copy of the workers that
/// the player's store lists when `initData` runs; on OK the menu sends the difference. Call the operations in the order
/// in which they stand here.
class BuildingUpgradeFastUI : public BuildingDialog {
public:
    using Uuids = std::vector<std::string>;

    static BuildingUpgradeFastUI* create() { return engine::make<BuildingUpgradeFastUI>(); }

    void initData();
    void setText();
    const std::string& getBuildingUUID() const { return buildingUUID_; }
    void setBuildingUUID(std::string uuid) { buildingUUID_ = std::move(uuid); }
    const std::string& getBuildingName() const { return buildingName_; }
    void setBuildingName(std::string textId) { buildingName_ = std::move(textId); }
    Building* getBuildingDelegate() const { return building_.get(); }
    void setBuildingDelegate(Building* building);
    /// Closing reopens the building's menu, after a question when there are changes.
    void setClosebutton();
    /// Sorts the workers into the idle ones and those on this building.
    void setWorkerVector();
    /// Notes who is on the building now, to tell changes by.
    void initWokerUUIDVector();
    /// Shows the strip of builders and their speed.
    void addWorker();
    void setWorkerbutton(Handler ok);

    const std::vector<WorkerInfo>& getIdleWorkerVector() const { return idleWorkers_; }
    void setIdleWorkerVector(std::vector<WorkerInfo> workers) { idleWorkers_ = std::move(workers); }
    const std::vector<WorkerInfo>& getBuildingWorkerVector() const { return buildingWorkers_; }
    void setBuildingWorkerVector(std::vector<WorkerInfo> workers) { buildingWorkers_ = std::move(workers); }
    /// Who was idle, and who was on the building, when the panel was filled.
    const Uuids& getBeforeIdleVector() const { return beforeIdle_; }
    void setBeforeIdleVector(Uuids uuids) { beforeIdle_ = std::move(uuids); }
    const Uuids& getBeforeBuildVector() const { return beforeBuild_; }
    void setBeforeBuildVector(Uuids uuids) { beforeBuild_ = std::move(uuids); }
    /// The workers who have joined the building since the panel opened, and those who have left it.
    Uuids getHiredWorkers() const { return getDifferentUUID(buildingWorkers_, beforeBuild_); }
    Uuids getFiredWorkers() const { return getDifferentUUID(idleWorkers_, beforeIdle_); }

    /// How long work that takes `left` seconds at `fromSpeed` per cent takes at `toSpeed`: the builders share the
    /// work that is left, so the time goes as the speeds' ratio. Rounded to the second, and never below one while work
    /// is left.
    static int64_t timeAtSpeed(int64_t left, float fromSpeed, float toSpeed);

private:
    /// The uuids of those workers who are not among `known`.
    static Uuids getDifferentUUID(const std::vector<WorkerInfo>& workers, const Uuids& known);

    Layout makeWorkerSlot(const WorkerInfo& worker, bool removable);
    Layout makeEmptySlot();
    void addWorkerCallback();
    void removeWorkerCallback(const std::string& workerUUID);
    /// In the panel's copy, puts the worker on this building, or takes it off.
    void updateWorkerBuild(const std::string& workerUUID);
    void updateWorkerIdle(const std::string& workerUUID);
    /// The time left at the speed shown, and the time that the crew at opening would take, once they differ.
    void showTimeLeft(float speed);
    /// Follows the building's bar, second by second, while the panel is open.
    void followClock();
    void closeCallback();
    void abandonCloseCallback();

    std::string buildingUUID_;
    std::string buildingName_;
    engine::Weak<Building> building_;
    std::vector<WorkerInfo> workers_;
    std::vector<WorkerInfo> idleWorkers_;
    std::vector<WorkerInfo> buildingWorkers_;
    Uuids beforeIdle_;
    Uuids beforeBuild_;
    /// The speed of the crew when the panel was filled, and the seconds of work left at that speed, as the building's
    /// bar last showed them.
    float openingSpeed_ = 0;
    int64_t openingLeft_ = 0;
    float shownSpeed_ = 0;
    engine::Weak<engine::ScrollView> strip_;
};
