#pragma once

#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/menu/BuildingManageUI.h"

class Building;
class EnergyManageUI;
class GameUI;
class GarrisonTroopsUI;
class SoldiersMakeUI;
class ToastWidget;
class TroopsBuildingUpgradeUI;
class WorkerInfoUI;
namespace VQNet {
class GCShowLegionsData;
}

/// The menu of a kind, with its bar; null for the kinds without one.
BuildingManageUI* createBuildingMenu(Building* building, BuildingEum kind);

/// A menu that the table describes completely.
template <BuildingEum Kind>
class PlainMenuUI : public BuildingManageUI {
public:
    explicit PlainMenuUI(Building* building) : BuildingManageUI(building, *menuKindOf(Kind)) {}
};

using CrystalStorageUI = PlainMenuUI<BuildingEum::CRYSTAL_STORAGE>;
using GasStorageUI = PlainMenuUI<BuildingEum::GAS_STORAGE>;
using RadarUI = PlainMenuUI<BuildingEum::RADAR>;
using ProtectWarehouseUI = PlainMenuUI<BuildingEum::PROTECTIVE_WAREHOUSE>;

/// The defence kinds keep the attack figures of their panels' replies in their record.
class DefenceMenuUI : public BuildingManageUI {
public:
    using BuildingManageUI::BuildingManageUI;

protected:
    void takeKindValues(const Message& reply) override;
};

template <BuildingEum Kind>
class PlainDefenceMenuUI : public DefenceMenuUI {
public:
    explicit PlainDefenceMenuUI(Building* building) : DefenceMenuUI(building, *menuKindOf(Kind)) {}
};

using AirDefenseMissileUI = PlainDefenceMenuUI<BuildingEum::AIR_DEFENSE_MISSILE>;
using DestructionHugeCannonUI = PlainDefenceMenuUI<BuildingEum::DESTRUCTION_HUGE_CANNON>;

/// Also asks for the troops that charge the tower.
class ElectromagneticGunUI : public DefenceMenuUI {
public:
    explicit ElectromagneticGunUI(Building* building);
    /// No button leads here: the charging troops are asked for from elsewhere.
    void electromagneticChargedCallback();

protected:
    void closeOwnScreens() override;

private:
    void electromagneticChargedHandleCallback(const Message& reply);
    engine::Weak<GarrisonTroopsUI> garrisonTroopsUI_;
};

/// Also switches the cannon between ground and air targets.
class CannonUI : public DefenceMenuUI {
public:
    explicit CannonUI(Building* building);
    void setAttackStateCallback();

protected:
    void addExtraButtons() override;

private:
    void attackStateHandleCallback(const Message& reply);
};

/// Keeps the patrol aircraft's recovery times.
class PatrolAircraftUI : public BuildingManageUI {
public:
    explicit PatrolAircraftUI(Building* building);

protected:
    void takeKindValues(const Message& reply) override;
    /// The drones and the locked slots, or the drone that the next level adds.
    void addCombinedExtras(AttackBuildingUI& panel, bool information) override;
};

/// Keeps a storage's capacities.
template <BuildingEum Kind>
class StorageMenuUI : public BuildingManageUI {
public:
    explicit StorageMenuUI(Building* building) : BuildingManageUI(building, *menuKindOf(Kind)) {}

    // The storage's collectors, and the level that opens each further one, as the information reply lists them.
    const std::vector<WorkerInfo>& getWorkVertor() const { return workVertor_; }
    void setWorkVertor(std::vector<WorkerInfo> collectors) { workVertor_ = std::move(collectors); }
    const std::vector<int>& getWorkLevelVertor() const { return workLevelVertor_; }
    void setWorkLevelVertor(std::vector<int> levels) { workLevelVertor_ = std::move(levels); }

protected:
    void takeKindValues(const Message& reply) override;
    /// The yield now is the record's, for the information reply does not repeat it.
    void addCombinedExtras(AttackBuildingUI& panel, bool information) override;

private:
    std::vector<WorkerInfo> workVertor_;
    std::vector<int> workLevelVertor_;
};

/// Also opens the builder panel.
class BaseCenterUI : public BuildingManageUI {
public:
    explicit BaseCenterUI(Building* building);
    void workerCallback();
    /// Null while the builder panel is closed.
    WorkerInfoUI* getWorkerInfoUI() const { return workerInfoUI_.get(); }

protected:
    void addExtraButtons() override;
    void closeOwnScreens() override;
    /// The upgrade panel also lists the buildings that the next level allows.
    void showUpgradePanel(const Message& reply) override;

private:
    void openWorkerHandleCallback(const Message& reply);
    engine::Weak<WorkerInfoUI> workerInfoUI_;
};

/// Also lists the base's buildings with a power switch each.
class EnergyStationUI : public BuildingManageUI {
public:
    explicit EnergyStationUI(Building* building);
    void energyManageCallback();

protected:
    void addExtraButtons() override;
    void closeOwnScreens() override;

private:
    void energyManageHandleCallback(const Message& reply);
    engine::Weak<EnergyManageUI> energyManageUI_;
};

/// A menu with one extra button that asks the server for a screen of the screen host, which needs the building powered.
/// The request waits with the menu's other requests, and its answer opens the screen; the menu closes behind the
/// screen, and a fresh one opens when the screen closes.
class ScreenMenuUI : public BuildingManageUI {
public:
    /// What the button is.
    struct Extra {
        std::string_view textId;
        std::string_view icon;
        /// The tutorial step at which the bar presses the button by itself.
        std::optional<TutorialStep> pressedAt = std::nullopt;
    };

    ScreenMenuUI(Building* building, BuildingEum kind, Extra extra);
    void extraCallback();

protected:
    void addExtraButtons() override;
    /// Sends the screen's request; its answer opens the screen.
    virtual void askForScreen() = 0;
    /// Whether the building is powered; says so when it is not.
    virtual bool powered() { return requirePower(); }
    /// The host of the building's screens; null once the building is gone.
    GameUI* screens() const;
    /// What the screen's closing ends in: a fresh menu of the building.
    virtual std::function<void()> afterScreen() const;
    /// The screen is up: the building's menu closes behind it, and the HUD shows again under the screen.
    void closeBehindScreen();
    const std::string& buildingUUID() const;
    /// Sends the request with the building's uuid, waiting with the menu's others; `handler` takes the answer.
    template <class Request, class Menu>
    void askWith(MessageId id, MessageId reply, void (Menu::*handler)(const Message&)) {
        Request request;
        request.set_buildinguuid(buildingUUID());
        sendWaiting(id, request, reply, static_cast<void (BuildingManageUI::*)(const Message&)>(handler));
    }

private:
    Extra extra_;
};

/// A troop building's menu: its upgrade panel lists the troops that the next level unlocks. While that panel is open,
/// a further upgrade-panel reply only refreshes the list and the record.
///
/// The production screen that its Make button opens belongs to this menu, which stays, hidden, until the screen closes:
/// the menu host tells the screen of every finished troop through it.
class TroopsMenuUI : public ScreenMenuUI {
public:
    using ScreenMenuUI::ScreenMenuUI;
    /// The Make button: the production screen.
    void soldierMakeCallback() { extraCallback(); }
    /// Null while the upgrade panel is closed.
    TroopsBuildingUpgradeUI* getTroopsBuildingUpgradeUI() const;
    /// Null while no production screen of this menu is open.
    SoldiersMakeUI* getSoldiersMakeUI() const { return soldiersMakeUI_.get(); }
    void forgetSoldiersMakeUI() { soldiersMakeUI_.reset(); }

protected:
    void showUpgradePanel(const Message& reply) override;
    void askForScreen() override;

private:
    /// The building keeps what it can produce and its queue, and its troops wander its yard.
    void soldierMakeHandleCallback(const Message& reply);

    engine::Weak<SoldiersMakeUI> soldiersMakeUI_;
};

class BarracksUI : public TroopsMenuUI {
public:
    explicit BarracksUI(Building* building);
    void closeCallback() override;

protected:
    std::function<void()> afterScreen() const override;

private:
    /// While the tutorial points from the finished troops to the lander, a closed barracks menu stays closed and
    /// its arrows go. Yields whether it did so.
    static bool leaveClosedForTutorial(Building& barracks);
};

class SpacecraftCenterUI : public TroopsMenuUI {
public:
    explicit SpacecraftCenterUI(Building* building);
};

class LanderUI : public ScreenMenuUI {
public:
    explicit LanderUI(Building* building);
    /// The Mount button: the loading screen.
    void mountTroopsCallback() { extraCallback(); }

protected:
    void askForScreen() override;
    std::function<void()> afterScreen() const override;
    /// Also frees the lander's pad.
    void dropCancelledConstruction() override;

private:
    void mountTroopsHandleCallback(const Message& reply);
};

class SpaceStationUI : public ScreenMenuUI {
public:
    explicit SpaceStationUI(Building* building);
    /// The Population button: the population screen.
    void populationManageCallback() { extraCallback(); }

protected:
    void askForScreen() override;

private:
    void populationManageHandleCallback(const Message& reply);
};

class ResearchCenterUI : public ScreenMenuUI {
public:
    explicit ResearchCenterUI(Building* building);
    /// The Research button: the research screen.
    void researchCallback() { extraCallback(); }

protected:
    void askForScreen() override;
    /// The upgrade-panel reply brings the player's sciences, which the upgrade view lists.
    void takeKindValues(const Message& reply) override;
    void addCombinedExtras(AttackBuildingUI& panel, bool information) override;

private:
    void researchHandleCallback(const Message& reply);
};

/// Also asks for the gate's keys, and opens the exploration with them.
class StarryGateUI : public ScreenMenuUI {
public:
    explicit StarryGateUI(Building* building);
    /// The Explore button: the gate's keys, then the exploration.
    void exploreCallback() { extraCallback(); }

protected:
    void askForScreen() override;
    /// A switched-off gate says so in a toast, and while it shows the button does nothing.
    bool powered() override;
    /// A gate that the base centre is too low for says so in a toast too.
    void refuseUpgrade(const std::string& refusal) override;

private:
    /// One toast at a time, at the window's centre.
    void showToast(const std::string& message);
    /// The toast has faded and gone, so a press may show the next.
    void onShowTipeDone() { toast_ = nullptr; }
    void exploreHandleCallback(const Message& reply);
    engine::Weak<ToastWidget> toast_;
};

/// Also opens the legion hub and, for a player who may, the legion's mail.
class InterfaceLocationUI : public ScreenMenuUI {
public:
    explicit InterfaceLocationUI(Building* building);
    bool init() override;
    /// The Legion button: the legion hub.
    void legionCallback() { extraCallback(); }
    void showLegionsEmailHandleCallback();
    /// What the legion hub's own close action, the legion mail's close buttons and a delivered mail end in: the legion
    /// hub goes, if open, and the building's menu closes without a fresh one. The menu closes behind the legion
    /// screens, so this outlives it.
    static std::function<void()> closeLegionCallback(Building* building);

protected:
    void addExtraButtons() override;
    void askForScreen() override;
    /// The hall's room for troops, which its panels show.
    void takeKindValues(const Message& reply) override;

private:
    void showLegionsDataHandleCallback(const VQNet::GCShowLegionsData& legions);
    /// Opens the legion hub; its close buttons open a fresh menu and clear the legion store.
    void legionEnterCallback(int64_t exitTime);
    /// Opens the mail to the whole legion.
    void legionEmailEnterCallback();
};

/// Also opens the workshop, which needs no request.
class DoctorUI : public BuildingManageUI {
public:
    explicit DoctorUI(Building* building);
    void studyCallback();

protected:
    void addExtraButtons() override;
};

/// The bunker, and its garrison request.
class BunkerUI : public BuildingManageUI {
public:
    explicit BunkerUI(Building* building);
    /// No button leads here: the garrison is asked for from elsewhere.
    void garrisonTroopsCallback();

protected:
    void closeOwnScreens() override;

private:
    void garrisonTroopsHandleCallback(const Message& reply);
    engine::Weak<GarrisonTroopsUI> garrisonTroopsUI_;
};

/// Only shows the collector, from what the building knows.
class GasCollectionUI : public BuildingManageUI {
public:
    explicit GasCollectionUI(Building* building);
    void initSelectedMenu() override;
};

/// Offers to clear the remains, in a popup of its own.
class RemainsUI : public BuildingManageUI {
public:
    explicit RemainsUI(Building* building);
    void initSelectedMenu() override;
    void removeCallback();
    void closeCallback() override;

private:
    void removeHandleCallback(const Message& reply);
    Layout popup_;
};
