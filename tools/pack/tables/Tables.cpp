/*
 * Builds the client's data tables from hand-written JSON and from the balance catalog. planTables
 * drives it: written tables and ready-made files come first, and the rest follows if there is a
 * balance folder. The add functions collect rows of titled cells, mostly pad them with
 * appendColumns to the width the client expects, and give them to addTable. Columns are matched by
 * position, so the order of cells and of form letters matters throughout.
 */
#include "pack/tables/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "balance/Catalog.h"
#include "balance/Texts.h"
#include "pack/core/Files.h"
#include "pack/tables/Table.h"

namespace pack {
namespace {

using namespace balance;

// The forms start at column 3 because levelRow itself writes the level, the building and the art
// as columns 0 to 2.
struct LevelTable {
    BuildingType type;
    const char* name;
    const char* forms;  ///< from column 3 on
};

// Each i takes the next of levelRow's integers, whatever letters stand between. The "iiiii" of
// MissileBox thus holds hp, energy, crystal, gas and seconds and drops the rest, while longer
// forms end in zeros.
constexpr LevelTable kLevelTables[] = {
    {AIR_DEFENSE, "AirDefense", "iiiiiirfpiliiiii"},
    {BASE_CENTER, "BaseCenter", "iiiiiiiiiiii"},
    {BUNKER, "Bunker", "iiiiiiirfpiliiiiii"},
    {CANNON, "Cannon", "iiiiiirfpiliiiiii"},
    {CRYSTAL_STORAGE, "CrystalWarehouse", "iiiiiippiiii"},
    {DESTRUCTION_CANNON, "DestructionCannon", "iiiiiirfpiliiiii"},
    {DOCTOR, "Doctor", "iiiiipiiii"},
    {ELECTROMAGNETIC_GUN, "ElectromagneticGun", "iiiiiiirfpiliiiiii"},
    {ENERGY_STATION, "EnergyStation", "iiiiiiipiiii"},
    {GAS_COLLECTION, "GasCollect", "iiiiipiiii"},
    {GAS_STORAGE, "GasStorage", "iiiiiippiiii"},
    {INTERFACE_LOCATION, "InterfaceLocation", "iiiiiipiiii"},
    {LANDER, "Lander", "iiiiiipiiii"},
    {BARRACKS, "MachineryFactory", "iiiiiiipiiii"},
    {MYSTERIOUS_BASE, "MysteriousBase", "iiiiiipiiii"},
    {PATROL_AIRCRAFT, "PatrolAircraft", "iiiipiiipiiii"},
    {PROTECT_WAREHOUSE, "ProtectWarehouse", "iiiiiifipiiii"},
    {RADAR, "Radar", "iiiiiiiipiiii"},
    {RESEARCH_CENTER, "ResearchCenter", "iiiiipiiii"},
    {SPACECRAFT_CENTER, "SpacecraftCenter", "iiiiiiipiiii"},
    {SPACE_STATION, "SpaceStation", "iiiiiipiiii"},
    {STAR_GATE, "StarryGate", "iiiiipiiii"},
    {MISSILE_BOX, "MissileBox", "iiiii"},
    {MISSILE_GROUP, "Missile", "iiiii"},
    {OIL_TANK, "Drums", "iiiii"},
};

/// Tables of units that the server does not field borrow the figures of the nearest troop type.
struct UnitTable {
    const char* name;
    // Written to the table as it stands; the figures are looked up by troopType.
    int id;
    int troopType;
    const char* forms;  ///< from column 5 on
};

// Three of these tables name troop type 1, so their rows differ just in the id and in the columns
// their forms select.
constexpr UnitTable kUnitTables[] = {
    {"Troops_MachineGunner", 102001, 1, "iiifiliiiiipiii"}, {"Troops_HugeLocke", 103001, 2, "iiifiliiiiipiii"},
    {"Troops_MechaSoldier", 101001, 1, "iiifiliiiiipiii"},  {"Mecha_BattleDroids", 301001, 4, "iilipiifiiifii"},
    {"Worker_MechanicalWorker", 401001, 1, "iiiiiiiiiiii"},
};

// Fills what the letters f, r and l stand for and leaves the integers and the pair to the caller.
// A weapon that reaches from 2 to 9 gives the range "2;9".
void addWeapon(const Weapon& weapon, Figures& figures) {
    figures.real = {"interval", static_cast<double>(weapon.interval())};
    figures.range = {"range", fmt::format("{};{}", weapon.min_range(), weapon.range())};
    figures.list = {"targets", weapon.targets()};
}

// The integers are listed in the order in which the i columns take them, so inserting one moves
// all that follow into other columns of each level table. The pair is the building's grid size.
Row levelRow(const Building& kind, int level, const char* forms) {
    Figures figures{.integers = {{"hp", at(kind.hp(), level)},
                                 {"energy", at(kind.energy(), level)},
                                 {"crystal", at(kind.crystal(), level)},
                                 {"gas", at(kind.gas(), level)},
                                 {"seconds", at(kind.seconds(), level)},
                                 {"attack", at(kind.weapon().attack(), level)},
                                 {"capacity", at(kind.capacity(), level)},
                                 {"output", at(kind.output(), level)},
                                 {"base centre level", centerLevelFor(kind, level)}},
                    .pair = {"grid", gridText(kind.size())}};
    addWeapon(kind.weapon(), figures);
    Row row = {{"level", level}, {"building", static_cast<int>(kind.type())}, {"art", artName(kind, level)}};
    appendColumns(row, forms, figures);
    return row;
}

/// Level 0 is the construction site.
void addLevelTables(Plan& plan, const Catalog& catalog) {
    for (const LevelTable& table : kLevelTables) {
        const Building& kind = catalog.building(table.type);
        std::vector<Row> rows;
        // Both ends count: a kind with 10 levels gets 11 rows. Level 0 also means that there is a
        // first row for addTable to read.
        for (int level = 0; level <= kind.levels(); ++level) rows.push_back(levelRow(kind, level, table.forms));
        addTable(plan, fmt::format("Buildings_{}", table.name), rows);
    }
}

// One pass fills two tables: Information_Building lists each kind, and Store just those with a
// tab.
void addBuildingLists(Plan& plan, const Book& book) {
    constexpr int kBuildingOffer = 2;
    std::vector<Row> information;
    std::vector<Row> store;
    for (const Building& kind : book.building()) {
        const int type = kind.type();
        information.push_back({{"building", type},
                               {"grid", gridText(kind.size())},
                               {"name", textIds(kind).name},
                               {"description", textIds(kind).description},
                               {"art", kind.art()},
                               {"icon", kind.icon()}});
        if (!kind.has_tab()) continue;
        // The offer shows the costs and the time of level 1. Its limit is the largest entry of the
        // allowed list, so a kind with a tab needs at least one entry there.
        store.push_back({{"id", type},
                         {"type", kBuildingOffer},
                         {"tab", static_cast<int>(kind.tab())},
                         {"building", type},
                         {"crystal", at(kind.crystal(), 1)},
                         {"gas", at(kind.gas(), 1)},
                         {"energy", at(kind.energy(), 1)},
                         {"seconds", at(kind.seconds(), 1)},
                         {"limit", std::ranges::max(kind.allowed())}});
    }
    addTable(plan, "Information_Building", information);
    addTable(plan, "Store", store);
}

// Writes one row for each level of the base centre, with a column for each kind that has a tab.
// That filter does not depend on the level, so the rows keep the same columns.
void addUnlockTable(Plan& plan, const Catalog& catalog) {
    std::vector<Row> rows;
    for (int level = 1; level <= catalog.building(BASE_CENTER).levels(); ++level) {
        int unlocked = 0;
        // Collected apart from the row, because the unlocked total stands before these cells and
        // is known only after the loop.
        Row limits;
        for (const Building& kind : catalog.book().building()) {
            if (!kind.has_tab()) continue;
            // Counts what this level adds over the one before: if one kind goes from 2 to 3 and
            // another from 0 to 1, two are unlocked. Level 1 is compared with level 0.
            unlocked += allowedCount(kind, level) - allowedCount(kind, level - 1);
            // The cell joins the building's type and its count, so type 7 with 3 allowed reads
            // "7;3".
            limits.emplace_back(kind.name(),
                                fmt::format("{};{}", static_cast<int>(kind.type()), allowedCount(kind, level)));
        }
        // The reference is valid until the next emplace_back, so it must not be kept beyond this
        // pass.
        Row& row = rows.emplace_back(Row{{"base centre level", level}, {"unlocked", unlocked}});
        row.insert(row.end(), limits.begin(), limits.end());
    }
    addTable(plan, "UnlockBuilding", rows);
}

// The figures are worked out once per table, and the attack is that of level 1, so the rows of a
// unit differ just in their level.
void addUnitTables(Plan& plan, const Catalog& catalog) {
    for (const UnitTable& table : kUnitTables) {
        const Troop& troop = catalog.troop(table.troopType);
        // No pair is set, so p columns hold the spare "0;0". The forms in kUnitTables have no r,
        // so the weapon's range reaches the table as an integer.
        Figures figures{.integers = {{"hp", troop.hp()},
                                     {"attack", at(troop.weapon().attack(), 1)},
                                     {"range", troop.weapon().range()},
                                     {"speed", troop.speed()},
                                     {"crystal", troop.cost().crystal()},
                                     {"gas", troop.cost().gas()},
                                     {"seconds", troop.seconds()},
                                     {"space", troop.space()}}};
        addWeapon(troop.weapon(), figures);
        std::vector<Row> rows;
        for (int level = 1; level <= kTroopLevels; ++level) {
            rows.push_back({{"id", table.id},
                            {"name", troop.name()},
                            {"description", troop.description()},
                            {"grid", gridText(1)},
                            {"level", level}});
            // An f that occurs twice, as in Mecha_BattleDroids, writes the interval twice.
            appendColumns(rows.back(), table.forms, figures);
        }
        addTable(plan, table.name, rows);
    }
}

void addGroundTables(Plan& plan, const Grounds& grounds) {
    // The five columns that both tables begin with. Keeping them in one place keeps the two in
    // step.
    const auto head = [](int id, const char* name, int size, const std::string& picture) {
        return Row{{"id", id}, {"name", name}, {"description", ""}, {"grid", gridText(size)}, {"picture", picture}};
    };
    std::vector<Row> deposits;
    for (const Deposit& deposit : grounds.deposit()) {
        deposits.push_back(
            head(deposit.id(), deposit.gas() ? "Gas Vent" : "Crystal Ore", deposit.size(), deposit.picture()));
        // The letters set the order, not the fields of Figures: a gas vent at 12, 7 gets "12;7"
        // and then 1, and an ore gets its tile and 0.
        appendColumns(deposits.back(), "pi",
                      {.integers = {{"gas", deposit.gas() ? 1 : 0}},
                       .pair = {"tile", fmt::format("{};{}", deposit.x(), deposit.y())}});
    }
    addTable(plan, "Resources", deposits);

    std::vector<Row> allRemains;
    for (const Remains& remains : grounds.remains()) {
        allRemains.push_back(head(remains.id(), "Remains", 1, remains.picture()));
        // There are exactly as many integers as letters, so no spare column appears.
        appendColumns(allRemains.back(), "iii",
                      {.integers = {{"crystal", remains.cost().crystal()},
                                    {"gas", remains.cost().gas()},
                                    {"star stones", remains.reward().stars()}}});
    }
    addTable(plan, "Remains", allRemains);
}

// The blast figures have to land in columns 10 and 11. The six named cells and "ifff" fill columns
// 0 to 9, and the last nine letters fill 12 to 20, so a change to either pattern or to the named
// cells shifts what follows.
void addBulletTables(Plan& plan, const Book& book) {
    std::vector<Row> rows;
    for (const Bullet& bullet : book.bullet()) {
        Row& row = rows.emplace_back(Row{{"id", bullet.id()},
                                         {"art", bullet.art()},
                                         {"hit", bullet.hit()},
                                         {"flight", bullet.flight()},
                                         {"impact point", 0},
                                         {"speed", bullet.speed()}});
        // Empty figures turn each letter into a spare zero.
        appendColumns(row, "ifff", {});
        row.emplace_back("blast radius", static_cast<double>(bullet.blast_radius()));
        row.emplace_back("blast damage", static_cast<double>(bullet.blast_damage()));
        appendColumns(row, "fiffiifif", {});
    }
    // The same rows go out under two names.
    addTable(plan, "Bullet", rows);
    addTable(plan, "Bullet_Bullet", rows);
}

struct ItemTable {
    const char* name;
    // The full width of the table, including the cells that addItemTables names itself.
    size_t columns;
};

ItemTable tableOf(const Item& item) {
    switch (item.type()) {
        case Item::PROP: return {"Items_Consumption", 14};
        case Item::MATERIAL: return {"Items_Material", 15};
        case Item::STONE: return {"Items_spar", 26};
        // Types without a case of their own land here, and the detail tells the mecha's items from
        // other equipment. The type is spelled out because a conditional expression takes no bare
        // braces.
        default: return item.detail() == kMechaSlot ? ItemTable{"Items_Mecha", 42} : ItemTable{"Items_Equip", 44};
    }
}

// Items are grouped by table name before anything is written. A table comes into being with its
// first item, so addTable does not meet an empty one, and a kind of item that the book lacks gets
// no file.
void addItemTables(Plan& plan, const Book& book) {
    std::map<std::string, std::vector<Row>> tables;
    for (const Item& item : book.item()) {
        const ItemTable table = tableOf(item);
        Row& row = tables[table.name].emplace_back(Row{{"id", item.id()},
                                                       {"name", item.name()},
                                                       {"description", item.description()},
                                                       {"icon", item.icon()},
                                                       {"quality", item.quality()},
                                                       {"level", item.level()}});
        // Pads with zeros up to the table's width: a prop has 6 named cells of 14 and gets 8 more.
        // The width must not be below the named cells, as the unsigned difference would wrap.
        appendColumns(row, std::string(table.columns - row.size(), 'i'), {});
    }
    for (const auto& [name, rows] : tables) addTable(plan, name, rows);
}

// Each row raises the quality by one, so the rows run from 1 to 4 and the top quality has none.
void addComposeTable(Plan& plan, const Progress& progress) {
    constexpr int kTopQuality = 5;
    std::vector<Row> rows;
    for (int quality = 1; quality < kTopQuality; ++quality) {
        Row& row = rows.emplace_back(Row{{"id", quality}, {"from quality", quality}, {"to quality", quality + 1}});
        for (const int level : {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}) {
            // A chance of 35 is written as 0.35. It depends on the quality alone, so the eleven
            // level columns of a row are equal.
            row.emplace_back(fmt::format("level {}", level), at(progress.compose_chance(), quality) / 100.0);
        }
    }
    addTable(plan, "Doctor_Compose", rows);
}

/// A table written by hand is a row of column titles and then its rows.
void addWrittenTable(Plan& plan, const std::filesystem::path& file) {
    const Json source = Json::load(file);
    const std::vector<Json>& titles = source[size_t{0}].items();
    std::vector<Row> rows;
    for (const Json& cells : std::span(source.items()).subspan(1)) {
        // addTable writes the titles of the first row only, so a row with a cell too few or too
        // many would put figures under the wrong titles.
        if (cells.items().size() != titles.size()) cells.fail("a row needs one cell for each title");
        Row& row = rows.emplace_back();
        for (size_t column = 0; column < titles.size(); ++column)
            row.emplace_back(titles[column].string(), cells[column]);
    }
    if (rows.empty()) source.fail("a table needs at least one row");
    // The file's name without its extension names the table: tables/Quests.json becomes
    // Data/Quests.json.
    addTable(plan, file.stem().string(), rows);
}

/// A feature's files/ folder holds files that the game reads as they stand, at their path below that folder.
void addFilesAsTheyStand(Plan& plan) {
    for (const auto& feature : std::filesystem::directory_iterator(plan.root())) {
        const std::filesystem::path folder = feature.path() / "files";
        // Plain files beside the features and features without such a folder are passed over here.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : filesBelow(folder)) {
            // The feature's name and "files" drop out of the target: shop/files/Data/a.json is
            // planned as Data/a.json.
            plan.addFile(file.string(), file.lexically_relative(folder).string(), readFile(file));
        }
    }
}

}  // namespace

// The catalog is loaded once and shared by all the tables built from it. Without a balance folder,
// the written tables and the ready-made files are still planned.
void planTables(Plan& plan) {
    for (const auto& file : plan.sources("*/tables/*.json")) addWrittenTable(plan, file);
    addFilesAsTheyStand(plan);

    const std::filesystem::path folder = plan.root() / "balance";
    if (!std::filesystem::exists(folder)) return;
    for (const auto& file : filesBelow(folder)) {
        // Relative to the root and not to the folder, so the target keeps its leading "balance/".
        plan.addFile(file.string(), file.lexically_relative(plan.root()).string(), readFile(file));
    }

    const Catalog catalog(folder);
    addLevelTables(plan, catalog);
    addBuildingLists(plan, catalog.book());
    addUnlockTable(plan, catalog);
    addUnitTables(plan, catalog);
    addGroundTables(plan, catalog.book().grounds());
    addBulletTables(plan, catalog.book());
    addItemTables(plan, catalog.book());
    addComposeTable(plan, catalog.progress());
}

// Loads a catalog of its own, so it does not depend on planTables having run. Without a balance
// folder there are no texts.
std::map<std::string, std::string> balanceTexts(const Plan& plan) {
    const std::filesystem::path folder = plan.root() / "balance";
    if (!std::filesystem::exists(folder)) return {};
    return texts(Catalog(folder).book());
}

}  // namespace pack
