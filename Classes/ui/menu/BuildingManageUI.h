#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "ui/Layout.h"
#include "ui/menu/MenuKinds.h"

class AttackBuildingUI;
class Building;
class BuildingInfoUI;
class BuildingSelectedUI;
class BuildingUpgradeFastUI;
class BuildingUpgradeUI;
class LackIdleWorkerUI;
class LackStarStoneUI;
class StandardBuilding;
class UpgradeCancelUI;
class UpgradeCompletedUI;
class UpgradeResultUI;
struct CommonBuildingDetailInfo;
namespace google::protobuf {
class Message;
}
namespace VQNet {
class GCCancelUpgradeBuildingData;
class GCHireWorkerData;
class GCOpenStoreData;
class GCUpgradeBuildingData;
}  // namespace VQNet

/// Which price the star-stone shortage popup measures.
enum class StarShortfallKind { Resources = 0, FinishNow = 1, ResourcesAndWorker = 2 };
/// What the shortage popup offers to buy.
enum class UpgradeShortageKind { Resources = 0, Worker = 1, ResourcesAndWorker = 2 };

/// The tap menu of one of the player's buildings: a bar of buttons at the bottom of the screen, and the panels and
/// popups that they open. All kinds share this flow; the kind's row in the menu table holds the values in which they
/// differ, and a kind's own class holds what a value cannot say.
///
/// The bar offers Info and, by the building's state, Upgrade and the kind's extra buttons, or Fast build, Cancel and
/// Complete now. Info, Upgrade and Fast build wait for their reply with the wait indicator on; while any request of the
/// menu waits, the buttons that send do nothing. Replies that name another building are not this menu's.
class BuildingManageUI : public engine::Layer {
public:
    using Message = google::protobuf::Message;

    BuildingManageUI(Building* building, const MenuKind& kind);
    bool init() override;
    /// Forgets the energy that the upgrades begun in this run took, as a new run finds it.
    static void forgetUpgradeEnergy();

    /// Builds the bar that fits the building's state, in place of any earlier bar.
    virtual void initSelectedMenu();

    // The bar's buttons.
    void enterCallback();
    void upgradeCallback();
    void upgradeFastCallback();
    void upgradeCancelCallback();
    void upgradeCompletedCallback();

    // The buttons of the panels and popups.
    /// Closes the panels and opens a fresh menu in place of this one.
    virtual void closeCallback();
    /// The upgrade panel's Upgrade: checks what the kind requires, then the resources and a free builder.
    void buildingUpgradeCallback();
    void upgradeFastOkCallback();
    void cancelOkCallback();
    void costWasteCallback();
    void upgradeCompletedOkCallback();
    void upgradeResultOkCallback();
    void upgradeResultCloseCallback();
    void lackStarOkCallback();
    void lackStarCloseCallback();

    /// Null once a cancelled construction has taken the building away.
    Building* getBuilding() const { return building_; }
    const MenuKind& getKind() const { return kind_; }
    BuildingSelectedUI* getSelectedMenu() const { return selectedMenu_; }
    bool getCanSend() const { return canSend_; }
    int64_t getCostStarNum() const { return costStarNum_; }
    void setCostStarNum(int64_t price) { costStarNum_ = price; }
    /// The remaining time of the base's shortest job, as of the last scan for a builder.
    int64_t getSmallestLeftTime() const { return smallestLeftTime_; }

    // The current bar's Upgrade and Complete now buttons, null when it has none, and the world points from which the
    // tutorial points at them: the middle of the button row, and the middle of its right edge.
    engine::Widget* getUpgradeButton() const { return upgradeButton_; }
    engine::Widget* getFinishRightAwayButton() const { return finishRightAwayButton_; }
    engine::Vec2 getUpgradeButtonPosition() const { return upgradeButtonPosition_; }
    engine::Vec2 getFinishRightAwayButtonPosition() const { return finishRightAwayButtonPosition_; }
    /// Points the tutorial at Complete now, which lies at the row's right end.
    void guideToFinishRightAway() const;
    /// Points the tutorial at Upgrade, which lies in the middle of the row.
    void guideToUpgrade() const;

protected:
    /// The record, which the building keeps.
    const CommonBuildingDetailInfo& record() const;
    /// The building as the kinds that are bought and upgraded; null for the others.
    StandardBuilding* standardBuilding() const;
    /// The movement that the panels play for the building; empty for the kinds that have none.
    std::string animationName() const;

    /// Adds a button to the bar; its handler runs when the button is released, and the sound plays on the press.
    ButtonHandle addBarButton(std::string_view textId, std::string_view icon, std::function<void()> handler,
                              std::optional<Sound> sound = Sound::Action);
    /// The buttons that an idle building of the kind offers after Upgrade.
    virtual void addExtraButtons() {}
    void removeBar();
    /// Removes the information, upgrade and builder panels, and the kind's own screens.
    void closePanels();
    virtual void closeOwnScreens() {}
    /// Closes the building's menu and opens a fresh one.
    void reopen();
    /// Adds a panel or a screen over the bar, which goes.
    void showScreen(engine::Node* screen);

    /// Sends a request that waits for its reply with the wait indicator on, unless one is waiting already.
    void sendWaiting(MessageId id, const Message& request, MessageId reply,
                     void (BuildingManageUI::*handler)(const Message&));
    /// Sends a request of the kind's own, with the same guard and no indicator. The handler reads the reply.
    bool sendGuarded(MessageId id, const Message& request);
    /// A reply to a guarded or waiting request is in: the buttons send again.
    void replyArrived();
    /// True for a reply whose record names another building.
    bool isForeign(const Message& reply) const;
    bool isForeign(const std::string& buildingUUID) const;
    /// Says why the upgrade confirmation sends nothing; a tip, unless the kind says it otherwise.
    virtual void refuseUpgrade(const std::string& refusal);
    /// Shows a tip unless the building is powered.
    bool requirePower() const;

    // What the kinds add to the replies of the panels.
    /// Stores the kind's figures of an information, upgrade-panel or builder-panel reply in the building.
    virtual void takeKindValues(const Message& /*reply*/) {}
    virtual void showInformation(const Message& reply);
    virtual void showUpgradePanel(const Message& reply);
    /// Fills the combined panel, for information or for the upgrade.
    void showCombinedPanel(const Message& reply, bool information);
    /// What a kind adds to the combined panel before its rows are written.
    virtual void addCombinedExtras(AttackBuildingUI& /*panel*/, bool /*information*/) {}
    void showInformationPanel(const Message& reply);
    /// False for a switched-off protect warehouse, whose panels show no protection.
    bool showsProtection() const;
    /// Where the panels anchor the building's picture; the upgrade panel may differ.
    engine::Vec2 pictureAnchor(bool upgrade) const;
    void showSeparateUpgradePanel(const Message& reply);
    /// Fills the separate upgrade panel up to its lower panel, and makes it the menu's upgrade panel.
    void fillUpgradePanel(BuildingUpgradeUI& panel, const Message& reply);
    /// Shows the energy and the rows below the lower panel, and adds the panel over the bar.
    void finishUpgradePanel(BuildingUpgradeUI& panel);
    /// A construction that the player cancelled before it stood is gone.
    virtual void dropCancelledConstruction();

    engine::Weak<Building> building_;
    const MenuKind& kind_;
    engine::Weak<BuildingSelectedUI> selectedMenu_;
    engine::Weak<AttackBuildingUI> attackBuildingUI_;
    engine::Weak<BuildingInfoUI> buildingInfoUI_;
    engine::Weak<BuildingUpgradeUI> buildingUpgradeUI_;
    engine::Weak<BuildingUpgradeFastUI> buildingUpgradeFastUI_;
    engine::Weak<UpgradeCancelUI> upgradeCancelUI_;
    engine::Weak<UpgradeCompletedUI> upgradeCompletedUI_;
    engine::Weak<UpgradeResultUI> upgradeResultUI_;
    engine::Weak<LackIdleWorkerUI> lackIdleWorkerUI_;
    engine::Weak<LackStarStoneUI> lackStarStoneUI_;
    bool canSend_ = true;

private:
    void rememberGuidedButtons(ButtonHandle upgrade, ButtonHandle finish);

    engine::Weak<engine::Widget> upgradeButton_;
    engine::Weak<engine::Widget> finishRightAwayButton_;
    engine::Vec2 upgradeButtonPosition_;
    engine::Vec2 finishRightAwayButtonPosition_;

    void openHandleCallback(const Message& reply);
    void openUpgradeHandleCallback(const Message& reply);
    void speedUpgradeHandleCallback(const Message& reply);
    void upgradeBuildingHandleCallback(const VQNet::GCUpgradeBuildingData& reply);
    void cancelUpgradeBuildingHandleCallback(const VQNet::GCCancelUpgradeBuildingData& reply);
    void buildUpgradeFastOKHandleCallback(const VQNet::GCHireWorkerData& reply);
    void openShopHandleCallback(const VQNet::GCOpenStoreData& reply);

    void takeRecordOf(const Message& reply);
    /// Says on the combined information view that the building is switched off, and shows what that costs.
    void warnSwitchedOff(AttackBuildingUI& panel) const;
    void halveSwitchedOff(AttackBuildingUI& panel) const;
    /// The failing gate's tip, or nothing.
    std::string gateRefusal() const;
    bool baseCentreLevelMet() const;
    bool commanderLevelMet() const;
    std::string levelRequirement() const;
    void showLevelRequirement();
    void checkResourcesAndWorker();
    void sendBuildingUpgradeMessage();
    /// Yields whether the request went out.
    bool sendCancel();
    /// Sends the finish request and closes the menu. `confirmed` is false for the tutorial's free finish.
    void finishNow(bool confirmed);
    void addLackStarUI(int64_t missing);
    /// The price of freeing a builder: finishing the base's shortest job.
    int64_t workerPrice();
    void removeShortagePopups();
    /// A new bar, unless an upgrade panel is still open under the popup that closed.
    void barUnlessPanelOpen();

    StarShortfallKind lackStarKind_ = StarShortfallKind::Resources;
    UpgradeShortageKind shortageKind_ = UpgradeShortageKind::Resources;
    int64_t smallestLeftTime_ = 0;
    int64_t costStarNum_ = 0;
};
