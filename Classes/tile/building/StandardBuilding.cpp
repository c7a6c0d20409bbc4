/*
 * Runs the set-up, upgrade check and menu calls that the building kinds share, with the
 * differences read from one constant table. The constructor binds a building to its row, and the
 * later methods branch on that row instead of on the kind. initProperty applies it once,
 * resetProperty renews level and costs as far as the row asks, and canUpgrade leaves its shortfall
 * in members for the getters.
 */
#include "tile/building/StandardBuilding.h"

#include <algorithm>

#include "data/game/UserData.h"
#include "util/Formula.h"

/// What sets one kind of building apart in the flow that all share.
struct BuildingTraits {
    /// What `resetProperty` renews; each includes those before it.
    enum Reset { Nothing, Level, CrystalCost, GasCost };

    BuildingEum kind;
    /// Of the art from the middle of the footprint, in fractions of the placeholder size.
    engine::Vec2 offset;
    Reset reset = Nothing;
    BuildingCategory category = BuildingCategory::None;
    /// Whether only half of its cost is returned.
    bool halfReturn = false;
    // The starting value for the menu scale; setUIAnimationScale can replace it later.
    float uiScale = 1;
};

namespace {

using enum BuildingEum;
using enum BuildingTraits::Reset;

// Fields left out keep their defaults. The rows that name their fields do so to reach uiScale
// without spelling out those between. The other rows go by position, so a change in the order of
// the struct's fields changes their meaning.
constexpr BuildingTraits kTraits[] = {
    {BASCE_CENTER, {0.01f, 0.24f}, Level},
    {SPACE_STATION, {-0.04f, 0.5f}, CrystalCost, BuildingCategory::Facility},
    {ENERGY_STATION, {0.025f, 0.35f}, GasCost, BuildingCategory::Production, true},
    {.kind = CRYSTAL_STORAGE, .offset = {0.05f, 0.1f}, .uiScale = 0.8f},
    {GAS_STORAGE, {0, 0.4f}},
    {.kind = CANNON, .offset = {-0.02f, 0.06f}, .uiScale = 1.5f},
    {BUNKER, {0.02f, 0.26f}, CrystalCost, BuildingCategory::Facility},
    {BARRACKS, {0.005f, 0.4f}, CrystalCost, BuildingCategory::Production},
    {AIR_DEFENSE_MISSILE, {0.015f, 0.06f}},
    {DESTRUCTION_HUGE_CANNON, {0.02f, 0.2f}},
    {ELECTRO_MAGNETIC_GUN, {0.01f, 0.01f}, Level, BuildingCategory::Facility},
    {SPACE_CRAFT_CENTER, {-0.012f, 0.4f}, Level, BuildingCategory::Facility},
    {PATROL_AIRCRAFT, {-0.15f, 0.25f}},
    {RESEARCH_CENTER, {-0.03f, 0.15f}},
    {INTERFACE_LOCATION, {0, 0.22f}},
    {STARRYGATE, {-0.01f, -0.05f}},
    {RADAR, {}, GasCost, BuildingCategory::None, true},
    {PROTECTIVE_WAREHOUSE, {-0.06f, -0.09f}, GasCost, BuildingCategory::None, true},
    {LANDER, {}, Level},
    {DOCTOR, {-0.01f, -0.05f}},
};

}  // namespace

// The kind must have a row in the table, since the search result is dereferenced directly. traits_
// is declared before uiAnimationScale_ and is therefore ready when the scale is read from it.
StandardBuilding::StandardBuilding(BuildingEum kind)
    : traits_(*std::ranges::find(kTraits, kind, &BuildingTraits::kind)), uiAnimationScale_(traits_.uiScale) {}

bool StandardBuilding::initProperty() {
    if (traits_.halfReturn) setReturnResourceRate(0.5f);
    category_ = traits_.category;
    Building::initProperty();
    resetProperty(1);
    setSize(record_.gridSize);
    placeArt();
    initArrowHint();
    resumeRunningUpgrade();
    uiAnimationName_ = animationName(BuildingAnimation::Idle);
    return true;
}

void StandardBuilding::placeArt() {
    setUpPlacement(placeholderFraction(traits_.offset));
}

// The comparisons rely on the order of the Reset enumerators. BARRACKS, with CrystalCost, gets its
// level and crystal cost renewed but not its gas cost.
void StandardBuilding::resetProperty(int level) {
    if (traits_.reset >= Level) setLevel(level);
    if (traits_.reset >= CrystalCost) setUpgradeCostCrystal(record_.costCrystal);
    if (traits_.reset >= GasCost) setUpgradeCostGas(record_.costGas);
}

// With a cost of 500 crystal and 100 gas against a stock of 300 and 150, 200 crystal and 0 gas are
// missing, and the price is worked out for those. A result of 1 leaves the star price of an
// earlier call in place, so read it only after a 0.
int StandardBuilding::canUpgrade() {
    const UserData& user = *UserData::shareInstance();
    missingCrystal_ = std::max<int64_t>(0, record_.costCrystal - user.getCrystalTotalNum());
    missingGas_ = std::max<int64_t>(0, record_.costGas - user.getGasTotalNum());
    if (missingCrystal_ == 0 && missingGas_ == 0) return 1;
    missingStars_ = Formula::shareInstance()->getResourcesStar(missingGas_, missingCrystal_);
    return 0;
}

void StandardBuilding::openBuildingUI() {
    openMenu(traits_.kind);
}

void StandardBuilding::closeBuildingUI(bool bounceDone) {
    closeMenu(traits_.kind, bounceDone);
}
