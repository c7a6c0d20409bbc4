// How players begin, and the computer's rivals, which a new world is populated with.
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Career.h"
#include "server/services/Grounds.h"
#include "server/services/Wallet.h"
#include "server/services/Workers.h"

namespace standin {
namespace {

using balance::Placement;
using balance::Start;

// The centre's level is read back from the base, so the placements have to be added before
// CenterDemand can be looked up for it.
void setUpBase(Player player, const Start& start) {
    for (const Placement& placement : start.building()) addBuilding(player, placement);
    for (int count = 0; count < start.builders(); ++count) addBuilder(player);
    // Starts the collection time at the moment the base comes into being; left out, it would keep
    // its protobuf default.
    player.state<Base>().set_collected_at(player.now());
    const int centerLevel = levelOf(player, balance::BASE_CENTER);
    player.set(Property::CenterDemand, at(player.catalog().progress().center_demand(), centerLevel));
}

// Attaches the new unit to the player's first building of the kind that the catalog names as the
// troop's factory. With no such building at(0) throws std::out_of_range, so the base must stand
// first and a start may list only troops whose factory it also places.
Unit& recruit(Player player, int type) {
    return addUnit(player, type, *buildingsOf(player, player.catalog().troop(type).factory()).at(0));
}

/// Each stack goes whole into the next lander in turn.
void fillLanders(Player player, const Start& start) {
    // A start that boards any stacks must also place at least one lander, since the turn is taken
    // modulo their number. With nothing boarded the loop is never entered and no lander is needed.
    const std::vector<Building*> landers = buildingsOf(player, balance::LANDER);
    size_t turn = 0;
    for (const balance::Stack& stack : start.boarded()) {
        // With two landers and three stacks, stacks 0 and 2 go to the first lander and stack 1 to
        // the second.
        const Building& lander = *landers.at(turn++ % landers.size());
        for (int count = 0; count < stack.count(); ++count) boardLander(player, recruit(player, stack.id()), lander);
    }
}

// The boarded stacks and the plain ones are separate lists in the start: a troop named in both is
// recruited for both.
void setUpArmy(Player player, const Start& start) {
    fillLanders(player, start);
    for (const balance::Stack& stack : start.troop()) {
        for (int count = 0; count < stack.count(); ++count) recruit(player, stack.id());
    }
    for (const balance::Research& line : player.catalog().book().research()) {
        // Lines above the research centre's level get no entry at all. A centre at level 3 gives
        // the start's research level to the lines that ask for 1 to 3 and passes over one that
        // asks for 4.
        if (levelOf(player, balance::RESEARCH_CENTER) < line.center_level()) continue;
        (*player.state<Army>().mutable_research_levels())[line.type()] = start.research_level();
    }
}

/// Crystal and gas are set rather than granted, so that no task counts them as earned.
void endow(Player player, Goods goods) {
    player.set(Property::Crystal, goods.crystal());
    player.set(Property::Gas, goods.gas());
    // Both were set above, so they are taken out before the grant or they would be added a second
    // time. The goods came by value, so the start itself keeps its figures.
    goods.clear_crystal();
    goods.clear_gas();
    grantWithinStorage(player, goods);
}

/// What a veteran has done before its record begins, as far as its base, army, bag and career show it.
void recallPast(Player player) {
    // Each level counts as one finished building: buildings at levels 5, 3 and 1 recall nine.
    int levels = 0;
    for (const Building& building : player.state<Base>().buildings()) levels += building.level();
    const auto& items = player.state<Bag>().items();
    // Items that are worn but of another type than equipment do not count.
    const auto wornEquipment = std::ranges::count_if(items, [&](const BagItem& item) {
        return item.worn() && player.catalog().item(item.id()).type() == balance::Item::EQUIPMENT;
    });
    player.recall(Deed::FinishedBuilding, levels);
    player.recall(Deed::TrainedTroop, player.state<Army>().units_size());
    player.recall(Deed::WoreEquipment, wornEquipment);
    // A player begins at level 1, so one at level 10 has gained nine levels and one at level 1
    // none.
    player.recall(Deed::GainedLevel, player.get(Property::Level) - 1);
    player.recall(Deed::GainedCommanderLevel, player.get(Property::CommanderLevel) - 1);
    // It has gathered at least what it holds.
    player.recall(Deed::GainedCrystal, player.get(Property::Crystal));
    player.recall(Deed::GainedGas, player.get(Property::Gas));
}

// The order matters. Recruits need the factories and landers of the base, research needs the
// research centre's level, and recallPast reads what all the other steps have left behind, so it
// stays last.
void setUp(Player player, const Start& start) {
    player.set(Property::TutorialGroup, start.tutorial_done() ? Player::kLastTutorialGroup : 0);
    setUpBase(player, start);
    setUpArmy(player, start);
    player.state<Bag>().set_cells(player.catalog().progress().bag_cells());
    for (const int id : start.worn()) addItem(player, id).set_worn(true);
    beginCareer(player, start.level());
    endow(player, start.goods());
    if (start.kind() == Start::VETERAN) recallPast(player);
}

/// What a rival keeps closest to its base centre.
std::vector<BuildingType> ringOrder(World& world) {
    using namespace balance;
    const std::vector<BuildingType> heavyGuns = {DESTRUCTION_CANNON, ELECTROMAGNETIC_GUN, AIR_DEFENSE, PATROL_AIRCRAFT};
    const std::vector<BuildingType> lightGuns = {CANNON, BUNKER};
    const std::vector<BuildingType> stores = {CRYSTAL_STORAGE, GAS_STORAGE, PROTECT_WAREHOUSE};
    const std::vector<BuildingType> services = {RESEARCH_CENTER, STAR_GATE,      DOCTOR,       INTERFACE_LOCATION,
                                                RADAR,           ENERGY_STATION, SPACE_STATION};
    const std::vector<BuildingType> yards = {BARRACKS, SPACECRAFT_CENTER};
    // One style is picked for a whole rival. The groups change places between styles, but the
    // services are outermost in all three. A kind in none of the groups, such as the lander, is
    // never built for a rival, so a rival's start must not board troops.
    const std::vector<std::vector<std::vector<BuildingType>>> styles = {
        {heavyGuns, lightGuns, yards, stores, services},
        {stores, yards, heavyGuns, lightGuns, services},
        {heavyGuns, yards, stores, lightGuns, services},
    };

    std::vector<BuildingType> order = {BASE_CENTER};
    for (const auto& ring : world.pick(styles)) order.insert(order.end(), ring.begin(), ring.end());
    return order;
}

std::vector<Placement> rivalBuildings(World& world, int centerLevel) {
    std::vector<Placement> wanted;
    for (const BuildingType type : ringOrder(world)) {
        const balance::Building& kind = world.catalog().building(type);
        // The later a kind becomes available, the lower its level may be. If centerLevelFor gives
        // 3 and the centre is at 7, the highest is 7 - 3 + 1 = 5, cut down further if the kind has
        // fewer levels.
        const int highest = std::min(centerLevel - centerLevelFor(kind, 1) + 1, kind.levels());
        for (int count = 0; count < allowedCount(kind, centerLevel); ++count) {
            Placement& placement = wanted.emplace_back();
            placement.set_type(type);
            // The centre gets its highest level exactly, while the others fall behind by a random
            // 0 to 2 levels, but never below 1.
            placement.set_level(type == balance::BASE_CENTER ? highest : std::max(1, highest - world.random(0, 2)));
        }
    }
    // The placements have only a type and a level so far. Their order in the list is all that
    // tells layOut which ring they belong to, so it must not be sorted on the way.
    return layOut(world, wanted, world.catalog().book().grounds().rival_area());
}

/// One piece for each slot, of the best quality that the level has earned.
void dressRival(World& world, Start& start, int quality) {
    // The slot is the item's detail. Only slots with at least one piece of exactly this quality
    // get an entry, so the pick below always has a choice; other slots stay bare instead of
    // falling back to a lower quality.
    std::map<int, std::vector<int>> choicesBySlot;
    for (const balance::Item& item : world.catalog().book().item()) {
        if (item.type() == balance::Item::EQUIPMENT && item.quality() == quality) {
            choicesBySlot[item.detail()].push_back(item.id());
        }
    }
    for (const auto& [slot, choices] : choicesBySlot) start.add_worn(world.pick(choices));
}

/// `strength` runs from 0 for the weakest rival towards 1. Prestige comes from fights won, so it follows the level
/// only roughly: `swing` moves it up or down from the level's share, and the two rankings differ.
Start rivalStart(World& world, double strength, double swing) {
    constexpr int kTopLevel = 40;
    constexpr int kTopQuality = 5;
    constexpr int kTopResearch = 8;
    constexpr int kTopPrestige = 7000;
    // Rounds down, and as strength stays below 1 the result stays below top. That keeps 1 +
    // share(top) within 1 to top. At strength 0.75 the level is 2 + 30 = 32, the research level 6
    // and the quality 1 + 3 = 4.
    const auto share = [strength](int top) { return static_cast<int>(strength * top); };
    const int centerLevel = 1 + share(world.catalog().building(balance::BASE_CENTER).levels());

    Start start;
    start.set_kind(Start::RIVAL);
    start.set_tutorial_done(true);
    start.set_level(2 + share(kTopLevel));
    start.set_research_level(share(kTopResearch));
    // Strength counts twice here, so prestige climbs slowly at first and steeply near the top: at
    // 0.5 the share is 3500, halved again to 1750 before the swing. The random part keeps even the
    // weakest rival above zero.
    start.mutable_goods()->set_prestige(static_cast<int>(strength * share(kTopPrestige) * swing) + world.random(5, 25));
    for (const Placement& placement : rivalBuildings(world, centerLevel)) *start.add_building() = placement;
    dressRival(world, start, 1 + share(kTopQuality));
    return start;
}

void createRivals(World& world) {
    const auto& names = world.catalog().book().rival();
    for (int index = 0; index < names.size(); ++index) {
        // Multiplying by 7 modulo 9 scatters the swings: indexes 0, 1, 2, 3 give 0.6, 1.3, 1.1,
        // 0.9. Nine rivals in a row get nine different values between 0.6 and 1.4.
        const double swing = 0.6 + 0.1 * (index * 7 % 9);
        // Strength is the place in the list of names, so the first name is the weakest rival and
        // the last stays just short of 1. The 1.0 keeps this from being an integer division, which
        // would give 0 throughout.
        const Player rival = world.createPlayer(names[index], rivalStart(world, 1.0 * index / names.size(), swing));
        // The capacity depends on the rival's own buildings, so the stores can be filled only once
        // it has been created. Multiplying before dividing keeps the percentage from rounding to
        // zero.
        rival.set(Property::Crystal, crystalCapacity(rival) * world.random(40, 80) / 100);
        rival.set(Property::Gas, gasCapacity(rival) * world.random(40, 80) / 100);
        // Each rival is some way into its level, as a player who has been playing would be.
        const int start = rival.get(Property::LevelStartExperience);
        // The share runs from 10 to 89 percent, so no rival reaches its next level here. For index
        // 1 it is 37 + 10 = 47 percent: between 1000 and 1500 experience that adds 235.
        const int into = (index * 37 % 80 + 10) * (rival.get(Property::NextLevelExperience) - start) / 100;
        rival.set(Property::Experience, start + into);
    }
}

}  // namespace

void defineBeginnings(Rules& rules) {
    // The first turn lets start rules of other features, such as the bounty's check of the
    // player's level, find the base and career already set up.
    rules.onStart(setUp, Rules::Turn::First);
    rules.onGenesis(createRivals, Rules::Turn::First);
}

}  // namespace standin
