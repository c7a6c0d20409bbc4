// The building panels that the menus open but that are not built yet. Delete this file with the panels' arrival.

#include "ui/building/AttackBuildingUI.h"
#include "ui/building/BuildingInfoUI.h"
#include "ui/building/BuildingUpgradeFastUI.h"
#include "ui/building/BuildingUpgradeUI.h"
#include "ui/building/WorkerInfoUI.h"
#include "util/NotBuiltYet.h"

// The commented-out parameter names keep the signature equal to the declaration without
// unused-parameter warnings. The level is dropped here.
void BuildingPanel::showLevel(int /*level*/) {
    notBuiltYet("BuildingPanel");
}
void BuildingPanel::showPowerWarning(std::string_view /*textId*/) {
    notBuiltYet("BuildingPanel");
}

// Every AttackBuildingUI member here passes the same string, so a report tells which panel was
// reached but not which of its methods.
void AttackBuildingUI::initData() {
    notBuiltYet("AttackBuildingUI");
}
// The handler is neither copied nor run here, so nothing the caller captured in it is kept by this
// call.
void AttackBuildingUI::setCloseButton(const Handler& /*close*/) {
    notBuiltYet("AttackBuildingUI");
}
void AttackBuildingUI::setImage(int /*typeId*/, std::string_view /*movement*/, engine::Vec2 /*anchor*/) {
    notBuiltYet("AttackBuildingUI");
}
void AttackBuildingUI::setText() {
    notBuiltYet("AttackBuildingUI");
}
void AttackBuildingUI::setEnergyLabel(int /*energy*/, int /*nextEnergy*/) {
    notBuiltYet("AttackBuildingUI");
}
void AttackBuildingUI::setThreeTextUnVisible() {
    notBuiltYet("AttackBuildingUI");
}
void AttackBuildingUI::setInformationPanel() {
    notBuiltYet("AttackBuildingUI");
}
void AttackBuildingUI::setAttackInfoPanel(bool /*move*/) {
    notBuiltYet("AttackBuildingUI");
}
// Here the handler comes by value, so the parameter and its captures are destroyed once the call
// is over, without having run.
void AttackBuildingUI::setUpgradePanel(Handler /*upgrade*/) {
    notBuiltYet("AttackBuildingUI");
}
void AttackBuildingUI::setGasCollectionPanel() {
    notBuiltYet("AttackBuildingUI");
}

// The path is not read and no layout is loaded by this body, so callers can't count on widgets
// existing after it.
void BuildingInfoUI::initData(std::string_view /*layoutPath*/) {
    notBuiltYet("BuildingInfoUI");
}
void BuildingInfoUI::setCloseButton(const Handler& /*close*/) {
    notBuiltYet("BuildingInfoUI");
}
void BuildingInfoUI::setText() {
    notBuiltYet("BuildingInfoUI");
}
void BuildingInfoUI::setNum() {
    notBuiltYet("BuildingInfoUI");
}
void BuildingInfoUI::setImage(int /*typeId*/, std::string_view /*movement*/) {
    notBuiltYet("BuildingInfoUI");
}
void BuildingInfoUI::setPanel(std::string_view /*descriptionTextId*/) {
    notBuiltYet("BuildingInfoUI");
}
void BuildingInfoUI::setEnergyLabel(int /*energy*/) {
    notBuiltYet("BuildingInfoUI");
}
void BuildingInfoUI::setWorkerTextUnVisible() {
    notBuiltYet("BuildingInfoUI");
}
void BuildingInfoUI::setMakePanel() {
    notBuiltYet("BuildingInfoUI");
}

// These definitions are the ones the linker binds to. A second definition of the same member in
// another source file would clash with them, so a panel's block has to go when its own source
// comes in.
void BuildingUpgradeUI::initData() {
    notBuiltYet("BuildingUpgradeUI");
}
void BuildingUpgradeUI::setCloseButton(const Handler& /*close*/) {
    notBuiltYet("BuildingUpgradeUI");
}
void BuildingUpgradeUI::setData(std::string_view /*title*/, int /*typeId*/, Handler /*upgrade*/) {
    notBuiltYet("BuildingUpgradeUI");
}
void BuildingUpgradeUI::setEnergyLabel(int /*energy*/, int /*nextEnergy*/) {
    notBuiltYet("BuildingUpgradeUI");
}
void BuildingUpgradeUI::setWorkerTextUnVisible() {
    notBuiltYet("BuildingUpgradeUI");
}
void BuildingUpgradeUI::setInformationPanel() {
    notBuiltYet("BuildingUpgradeUI");
}
void BuildingUpgradeUI::setDescribePanel() {
    notBuiltYet("BuildingUpgradeUI");
}

void BuildingUpgradeFastUI::initData() {
    notBuiltYet("BuildingUpgradeFastUI");
}
void BuildingUpgradeFastUI::setText() {
    notBuiltYet("BuildingUpgradeFastUI");
}
// The pointer is not stored, so this call puts no demand on how long the building lives.
void BuildingUpgradeFastUI::setBuildingDelegate(Building* /*building*/) {
    notBuiltYet("BuildingUpgradeFastUI");
}
void BuildingUpgradeFastUI::setClosebutton() {
    notBuiltYet("BuildingUpgradeFastUI");
}
void BuildingUpgradeFastUI::setWorkerVector() {
    notBuiltYet("BuildingUpgradeFastUI");
}
void BuildingUpgradeFastUI::initWokerUUIDVector() {
    notBuiltYet("BuildingUpgradeFastUI");
}
void BuildingUpgradeFastUI::addWorker() {
    notBuiltYet("BuildingUpgradeFastUI");
}
// The confirmation handler is discarded unrun, so no request that it would send leaves from here.
void BuildingUpgradeFastUI::setWorkerbutton(Handler /*ok*/) {
    notBuiltYet("BuildingUpgradeFastUI");
}
// The one member in these stubs with a result. Both arguments are ignored, so two listed workers
// and no known ids give the same default Uuids as two empty lists.
BuildingUpgradeFastUI::Uuids BuildingUpgradeFastUI::getDifferentUUID(const std::vector<WorkerInfo>& /*workers*/,
                                                                     const Uuids& /*known*/) {
    notBuiltYet("BuildingUpgradeFastUI");
    // Needed because running off the end of a function that returns a value is undefined
    // behaviour.
    return {};
}

void WorkerInfoUI::initData() {
    notBuiltYet("WorkerInfoUI");
}
void WorkerInfoUI::setClosebutton(const Handler& /*close*/) {
    notBuiltYet("WorkerInfoUI");
}
void WorkerInfoUI::setImage() {
    notBuiltYet("WorkerInfoUI");
}
// The base centre is not remembered, so later calls on this panel can't reach it through this one.
void WorkerInfoUI::setBaseCenterDelegate(BaseCenter* /*baseCenter*/) {
    notBuiltYet("WorkerInfoUI");
}
void WorkerInfoUI::addWorker() {
    notBuiltYet("WorkerInfoUI");
}
void WorkerInfoUI::setText() {
    notBuiltYet("WorkerInfoUI");
}
// The id is not looked up, and no list of workers changes here.
void WorkerInfoUI::refreshWorkerData(const std::string& /*buildingUUID*/) {
    notBuiltYet("WorkerInfoUI");
}
