/*
 * Keeps one constant table of the values in which the building menus differ, and answers lookups
 * in it. A row names just the fields where its kind departs from the defaults in MenuKind, so a
 * field left out here takes the header's value, and a message id left out is an empty optional.
 * One function finds a single row by its kind, the other hands out the whole table. Both give
 * access to the same constexpr array without copying, so pointers and spans stay valid for the
 * whole run and are not to be freed. Nothing is filled in at run time, so the calls need no setup
 * or order.
 */
#include "ui/menu/MenuKinds.h"

#include <algorithm>
#include <array>

namespace {

using enum BuildingEum;
using Id = MessageId;
namespace Gate = UpgradeGate;

// The second and third strings are field names and must match the reply message letter for letter.
// replyFields::number returns 0 for a name that the message lacks, so a slip here reads as a zero
// figure and raises no error. This row is shared as row B by combined panels with the Attack look,
// such as the cannon's, and by separate panels such as the bunker's; a change of caption or field
// reaches them all.
constexpr MenuRow kAttack{"STR_POPUP_ATK", "attack", "attackNext"};
// Serves as row C of the bunker, whose entry also sets hidesRowC. The separate panels therefore
// have the caption and field names but keep the row out of sight.
constexpr MenuRow kGarrison{"STR_POPUP_GARRISON_TROOPS", "space", "spaceNext"};
// Reads the same two fields as the garrison row under another caption, for the electromagnetic
// gun, whose row C is hidden too. Two constants are needed because a MenuRow ties one caption to
// its fields.
constexpr MenuRow kChargedTroops{"STR_POPUP_CHARGED_TROOPS", "space", "spaceNext"};
// Row B of both the barracks and the spacecraft centre. Neither of them names a row C, so that one
// stays a MenuRow with three empty strings.
constexpr MenuRow kQueue{"STR_POPUP_CRAFT_QUEUE", "makeQueue", "makeQueueNext"};
// Row B of the crystal storage. That entry pairs it with a yield in row C and the Storage look,
// which treats row C as a figure per hour; a kind given this look needs a yield there, not some
// other number.
constexpr MenuRow kStorage{"STR_POPUP_CRYSTAL_STORAGE", "totalStorage", "totalStorageNext"};
// Same reply fields as the crystal row, since each storage kind has a reply of its own and the
// field names can repeat; only the caption tells the two apart.
constexpr MenuRow kGasStorage{"STR_POPUP_GAS_STORAGE", "totalStorage", "totalStorageNext"};

// clang-format off
constexpr std::array kKinds{
    MenuKind{.kind = BASCE_CENTER, .information = Id::OpenBaseCenterPanel, .upgradePanel = Id::OpenUpgradeBaseCenterPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeBaseCenterPanel, .panels = MenuPanels::Separate,
             .gates = Gate::PlayerLevel, .upgradeUsesEnergy = false, .cancelAlwaysUpgrade = true,
             .freeFinishStep = TutorialStep::FinishBaseCenter,
             .rowB = {"STR_POPUP_PROVIDED_POPULATION", "population", "populationNext"}, .pictureScale = 0.8f,
             .upgradePictureScale = 1},
    MenuKind{.kind = SPACE_STATION, .information = Id::OpenSpaceStationPanel, .upgradePanel = Id::OpenUpgradeSpaceStationPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeSpaceStationPanel, .panels = MenuPanels::Separate,
             .rowB = {"STR_POPUP_POPULATION_CEILING", "population", "populationNext"}, .pictureAnchorY = 0.45f,
             .upgradePictureAnchorY = 0.46f},
    MenuKind{.kind = ENERGY_STATION, .information = Id::OpenEnergyStationPanel, .upgradePanel = Id::OpenUpgradeEnergyStationPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeEnergyStationPanel, .panels = MenuPanels::Separate,
             .gates = Gate::BaseCentreLevel, .upgradeUsesEnergy = false,
             .rowB = {"STR_POPUP_ENERGY_CEILING", "energyRestriction", "energyRestrictionNext"},
             .rowC = {"STR_POPUP_ENERGY_RECOVER", "energyReserves", "energyReservesNext"}, .rowCPerHour = true,
             .pictureAnchorY = 0.52f, .pictureScale = 1.5f},
    MenuKind{.kind = CRYSTAL_STORAGE, .information = Id::OpenCrystalWareHousePanel, .upgradePanel = Id::OpenUpgradeCrystalWareHousePanel,
             .fastBuild = Id::OpenSpeedUpUpgradeCrystalWareHousePanel, .rowB = kStorage,
             .rowC = {"STR_CRYSTAL_REFINE", "crystalYield", "crystalYieldNext"}, .look = CombinedLook::Storage,
             .titleText = "STR_BUILDING_CRYSTAL_WAREHOUSE", .informationText = "STR_INFO_CRYSTAL_WAREHOUSE", .stripNote = "STR_BUILDING_CRYSTAL_WAREHOUSE",
             .pictureAnchorX = 0.45f, .pictureAnchorY = 0.52f},
    MenuKind{.kind = GAS_STORAGE, .information = Id::OpenGasStoragePanel, .upgradePanel = Id::OpenUpgradeGasStoragePanel,
             .fastBuild = Id::OpenSpeedUpUpgradeGasStoragePanel, .rowB = kGasStorage,
             .rowC = {"STR_GAS_EXTRACT", "gasYield", "gasYieldNext"}, .look = CombinedLook::Storage,
             .stripInInformation = true, .titleText = "STR_BUILDING_GAS_STORAGE", .informationText = "STR_INFO_GAS_STORAGE",
             .stripNote = "STR_BUILDING_GAS_STORAGE",
             .pictureAnchorY = 0.45f},
    MenuKind{.kind = CANNON, .information = Id::OpenCannonPanel, .upgradePanel = Id::OpenUpgradeCannonPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeCannonPanel, .rowB = kAttack, .look = CombinedLook::Attack,
             .pictureAnchorY = 0.55f},
    MenuKind{.kind = BUNKER, .information = Id::OpenBunkerPanel, .upgradePanel = Id::OpenUpgradeBunkerPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeBunkerPanel, .panels = MenuPanels::Separate,
             .gates = Gate::BaseCentreLevel, .upgradeUsesEnergy = false, .cancelMarksAtOnce = true,
             .freeFinishStep = TutorialStep::FinishBunker,
             .rowB = kAttack, .rowC = kGarrison, .hidesRowC = true,
             .pictureAnchorX = 0.48f, .pictureAnchorY = 0.48f},
    MenuKind{.kind = BARRACKS, .information = Id::OpenMachineryFactoryPanel, .upgradePanel = Id::OpenUpgradeMachineryFactoryPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeMachineryFactoryPanel, .panels = MenuPanels::Separate, .cancelMarksAtOnce = true,
             .rowB = kQueue},
    MenuKind{.kind = GAS_COLLECTION, .panels = MenuPanels::InformationOnly, .pictureAnchorY = 0.44f},
    MenuKind{.kind = AIR_DEFENSE_MISSILE, .information = Id::OpenAirDefensePanel, .upgradePanel = Id::OpenUpgradeAirDefensePanel,
             .fastBuild = Id::OpenSpeedUpUpgradeAirDefensePanel, .rowB = kAttack, .look = CombinedLook::Attack,
             .titleText = "STR_BUILDING_AIR_DEFENSE", .pictureAnchorX = 0.48f, .pictureAnchorY = 0.6f},
    MenuKind{.kind = DESTRUCTION_HUGE_CANNON, .information = Id::OpenDestrutionCannonPanel,
             .upgradePanel = Id::OpenUpgradeDestrutionCannonPanel, .fastBuild = Id::OpenSpeedUpUpgradeDestrutionCannonPanel,
             .panelStaysUnderShortage = true, .warningResendsCancel = true, .rowB = kAttack, .look = CombinedLook::Attack,
             .titleText = "STR_BUILDING_DESTRUTION_CANNON",
             .pictureAnchorX = 0.48f, .pictureAnchorY = 0.55f},
    MenuKind{.kind = ELECTRO_MAGNETIC_GUN, .information = Id::OpenElectromagneticGunPanel,
             .upgradePanel = Id::OpenUpgradeElectromagneticGunPanel, .fastBuild = Id::OpenSpeedUpUpgradeElectromagneticGunPanel,
             .panels = MenuPanels::Separate, .rowB = kAttack, .rowC = kChargedTroops, .hidesRowC = true,
             .pictureAnchorY = 0.6f},
    MenuKind{.kind = SPACE_CRAFT_CENTER, .information = Id::OpenSpacecraftCenterPanel, .upgradePanel = Id::OpenUpgradeSpacecraftCenterPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeSpacecraftCenterPanel, .panels = MenuPanels::Separate, .cancelMarksAtOnce = true,
             .rowB = kQueue,
             .pictureScale = 0.8f},
    MenuKind{.kind = PATROL_AIRCRAFT, .information = Id::OpenPatrolAircraftPanel, .upgradePanel = Id::OpenUpgradePatrolAircraftPanel,
             .fastBuild = Id::OpenSpeedUpUpgradePatrolAircraftPanel,
             .rowB = {"STR_POPUP_RECOVERY_TIME", "recoveryTime", "recoveryTimeNext"}, .look = CombinedLook::Patrol,
             .stripInInformation = true, .titleText = "STR_BUILDING_PATROL_AIRCRAFT", .pictureAnchorX = 0.59f,
             .pictureAnchorY = 0.48f},
    MenuKind{.kind = RESEARCH_CENTER, .information = Id::OpenResearchCenterPanel, .upgradePanel = Id::OpenUpgradeResearchCenterPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeResearchCenterPanel, .titleText = "STR_BUILDING_RESEARCH_CENTER",
             .pictureAnchorY = 0.52f},
    MenuKind{.kind = INTERFACE_LOCATION, .information = Id::OpenInterfaceLocationPanel,
             .upgradePanel = Id::OpenUpgradeInterfaceLocationPanel, .fastBuild = Id::OpenSpeedUpUpgradeInterfaceLocationPanel,
             .gates = Gate::Power | Gate::BaseCentreLevel, .upgradeUsesEnergy = false, .repeatsUpgradePanel = true,
             .quietFastBuild = true, .rowB = {"STR_HINT_ADD_SPACE", "space", "spaceNext"}},
    MenuKind{.kind = STARRYGATE, .information = Id::OpenStarryGatePanel, .upgradePanel = Id::OpenUpgradeStarryGatePanel,
             .fastBuild = Id::OpenSpeedUpUpgradeStarryGatePanel, .gates = Gate::BaseCentreLevel, .upgradeUsesEnergy = false,
             .unguardedRequests = true, .finishKeepsCountdown = true, .showsUpgradeGains = false,
             .pictureAnchorY = 0.56f},
    MenuKind{.kind = RADAR, .information = Id::OpenRadarPanel, .upgradePanel = Id::OpenUpgradeRadarPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeRadarPanel, .panels = MenuPanels::Separate, .cancelMarksAtOnce = true,
             .rowB = {"STR_POPUP_MAP_SPACE", "exploreRange", "exploreRangeNext"},
             .rowC = {"STR_POPUP_SEARCH_TARGE", "searchNumber", "searchNumberNext"}, .hidesRowC = true,
             .pictureAnchorY = 0.48f},
    MenuKind{.kind = PROTECTIVE_WAREHOUSE, .information = Id::OpenProtectWarehousePanel,
             .upgradePanel = Id::OpenUpgradeProtectWarehousePanel, .fastBuild = Id::OpenSpeedUpUpgradeProtectWarehousePanel,
             .panels = MenuPanels::Separate, .cancelMarksAtOnce = true,
             .rowB = {"STR_POPUP_CRYSTAL_PROTECT", "crystalProtect", "crystalProtectNext"},
             .rowC = {"STR_POPUP_GAS_PROTECT", "gasProtect", "gasProtectNext"}, .pictureAnchorY = 0.52f,
             .pictureScale = 1.2f},
    MenuKind{.kind = LANDER, .information = Id::OpenLanderPanel, .upgradePanel = Id::OpenUpgradeLanderPanel,
             .fastBuild = Id::OpenSpeedUpUpgradeLanderPanel, .panels = MenuPanels::Separate,
             .gates = Gate::Power | Gate::BaseCentreLevel, .upgradeUsesEnergy = false, .cancelMarksAtOnce = true,
             .rowB = {"STR_HINT_MOUNT_SPACE", "loadingSpace", "loadingSpaceNext"}, .pictureScale = 0.7f},
    // The Doctor's upgrade panel only shows; it asks the server nothing.
    MenuKind{.kind = DOCTOR, .information = Id::OpenDoctorBuildingPanel, .fastBuild = Id::OpenSpeedUpUpgradeDoctorPanel,
             .gates = 0, .unguardedRequests = true, .finishKeepsCountdown = true,
             .pictureAnchorX = 0.52f},
    MenuKind{.kind = REMAINS, .panels = MenuPanels::OwnPopup},
};
// clang-format on

}  // namespace

// Callers must test the result for null before use, and then test the optional ids too:
// GAS_COLLECTION and REMAINS have rows without a single message id, and DOCTOR lacks only
// upgradePanel. For example, LANDER yields gates of 1 | 2 = 3, so the energy test is left out,
// while CANNON names no gates and gets Family, 1 | 2 | 4 = 7. Each row that sets upgradeUsesEnergy
// to false also leaves out the energy bit, 4.
const MenuKind* menuKindOf(BuildingEum kind) {
    // Scans from the front and compares only the kind member, through the projection. The position
    // of a row therefore need not equal its enum value, but a second row for the same kind would
    // never be reached, so a kind may appear once.
    const auto row = std::ranges::find(kKinds, kind, &MenuKind::kind);
    // The end iterator points at no element, so it has to be ruled out before the address is
    // taken. The address is that of the table's own element, not of a copy.
    return row == kKinds.end() ? nullptr : &*row;
}

// A walk over this span also meets the kinds without message ids and REMAINS, whose own popup
// takes the place of the bar, so code that registers replies has to check each optional first.
std::span<const MenuKind> allMenuKinds() {
    // The array converts to a span that holds just a pointer and a length. This works because the
    // table has static storage; a span over a local array would dangle on return.
    return kKinds;
}
