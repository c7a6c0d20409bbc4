/*
 * Builds units and armatures from one catalogue that maps a kind to its unit class and art names.
 * findArt fetches the row, ArtLoader turns the row and a level into file names and registers or
 * requests them, and createUnit and createArmature build on both. On the direct path the files are
 * registered first, then the armature is created and added to the unit. With async,
 * createPlayerWithEnum requests the files for the new unit and returns it without an armature.
 * Mecha equipment and bullets bypass the catalogue and derive their file names from a given name.
 */
#include "core/PlayerFactory.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "core/AsyncTileManager.h"
#include "data/game/GameData.h"
#include "data/table/BulletData.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tile/unit/CollectionWorker.h"
#include "tile/unit/Commander.h"
#include "tile/unit/MechanicalWorker.h"
#include "tile/unit/PatrolAirplane.h"
#include "util/DrawUtils.h"

using engine::Armature;

namespace {

constexpr std::string_view kCharacterFolder = "wbk/character/";

using Sheets = std::vector<std::string_view>;
// Tells whether the art has a shadow sheet to register along with its own.
enum class Shadow : bool { No, Yes };

// One row of the catalogue: how to make the unit, and the name parts from which its file names are
// built.
struct UnitArt {
    /// Null for art that no unit wears.
    Player* (*makeUnit)(GridMapRender*);
    // Together with the base and the level, this gives the names of the picture, sheet,
    // description and shadow files.
    std::string_view character;
    // Also names the armature itself, so it has to agree with the name inside the description
    // file.
    std::string_view base;
    // Registered on every path, direct or in the background. The names carry no level, so kinds
    // can share a sheet.
    Sheets effects;
    Shadow shadow;
    /// Requested before the effects, and only by a load in the background.
    Sheets backgroundEffects = {};
};

// Gives the create function of each unit class one common signature, so that a catalogue row can
// hold it as a plain function pointer returning Player*.
template <class Unit>
Player* make(GridMapRender* render) {
    return Unit::create(render);
}

// Looks up the row of a kind, or null if it has none. The map is static and const, built on the
// first call, so the returned pointer stays valid and ArtLoader may keep a reference to the row. A
// new kind needs a row here before any method can make its unit or its armature.
const UnitArt* findArt(PlayerEnum fileSet) {
    static const std::map<PlayerEnum, UnitArt> catalogue = {
        {PlayerEnum::BATTLE_DROID, {make<Soldier>, "BattleDroid", "Character_BattleDroid", {"FirePoint0"}, Shadow::No}},
        {PlayerEnum::MECHA_SOLDIER,
         {make<Soldier>,
          "MechaSoldier",
          "Character_MechaSoldier",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_01", "Effect_Machinegun_01"},
          Shadow::Yes}},
        {PlayerEnum::THOR_TANK,
         {make<Soldier>,
          "ThorTanks",
          "Character_Thor",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_02"},
          Shadow::Yes}},
        {PlayerEnum::PULSE_ARMOR,
         {make<Soldier>,
          "PulseArmor",
          "Character_PulseArmor",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_02", "Effect_Pulse_01", "Flaming_Tail_02"},
          Shadow::Yes}},
        {PlayerEnum::INTERSTELLAR_CARRIER_PLANE,
         {make<Aircraft>,
          "InterstellarCarrierPlane",
          "Character_InterstellarCarrier_plane",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_01", "Flaming_Tail_01"},
          Shadow::Yes}},
        {PlayerEnum::GHOST_FIGHTER,
         {make<Aircraft>,
          "GhostFighter",
          "Character_GhostFighter",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_01", "Effect_Machinegun_01", "Flaming_Tail_02"},
          Shadow::Yes}},
        {PlayerEnum::INTERSTELLAR_CARRIER,
         {make<Aircraft>,
          "InterstellarCarrier",
          "Character_InterstellarCarrier",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_03", "Flaming_Tail_01"},
          Shadow::Yes}},
        {PlayerEnum::MECHANICAL_WORKER,
         {make<MechanicalWorker>,
          "MechanicalWorker",
          "Character_MechanicalWorker",
          {"Effect_Character_Spark_01"},
          Shadow::Yes,
          {"AttackPoint", "Effect_Character_Explosion_01"}}},
        {PlayerEnum::COLLECTION_WORKER,
         {make<CollectionWorker>,
          "worker",
          "Character_Worker",
          {},
          Shadow::Yes,
          {"AttackPoint", "Effect_Character_Explosion_01"}}},
        {PlayerEnum::COMMANDER,
         {make<Commander>,
          "Commander",
          "Character_Commander",
          {"AttackPoint", "FirePoint", "Effect_Gow_01"},
          Shadow::No}},
        {PlayerEnum::MACHINE_GUNNER,
         {make<Soldier>,
          "MachineGunner",
          "Character_Gunner",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_01", "Effect_Gunfire_01"},
          Shadow::Yes}},
        {PlayerEnum::HUGE_LOCKE,
         {make<Soldier>,
          "HugeLocke",
          "Character_Locke",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_02", "Effect_Fire_01"},
          Shadow::Yes}},
        {PlayerEnum::ELECTROMAGNETIC_SOLDIER,
         {make<Soldier>,
          "ElectromagneticSoldier",
          "Character_ElectromagneticSoldier",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_01", "Effect_Electromagnetic_01"},
          Shadow::Yes}},
        {PlayerEnum::IRON_MAN,
         {make<Soldier>,
          "IronMan",
          "Character_IronMan",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_02", "Effect_IronMan_01"},
          Shadow::Yes}},
        {PlayerEnum::ION_EMITTER,
         {make<Soldier>,
          "IonEmitter",
          "Character_IonEmitter",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_01"},
          Shadow::Yes}},
        {PlayerEnum::LASER_MECHA,
         {make<Soldier>,
          "LaserMecha",
          "Character_LaserMecha",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_02", "Effect_Laser_01"},
          Shadow::Yes}},
        {PlayerEnum::ALLOY_CHARIOTS,
         {make<Soldier>,
          "AlloyChariots",
          "Character_AlloyChariots",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_02", "Effect_Gunfire_01"},
          Shadow::Yes}},
        {PlayerEnum::HORNETS_FIGHTER,
         {make<Aircraft>,
          "HornetsFighter",
          "Character_HornetsFighter",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_01", "Flaming_Tail_02"},
          Shadow::Yes}},
        {PlayerEnum::DESTROYER,
         {make<Aircraft>,
          "Destroyer",
          "Character_Destroyer",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_02", "Flaming_Tail_03"},
          Shadow::Yes}},
        {PlayerEnum::PHANTOM_PIONEER,
         {make<Aircraft>,
          "PhantomPioneer",
          "Character_PhantomPioneer",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_02", "Effect_Smoke_01"},
          Shadow::Yes}},
        {PlayerEnum::MILKY_WAY_BATTLESHIP,
         {make<Aircraft>,
          "MilkyWayBattleship",
          "Character_MilkyWayBattleship",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_03", "Effect_Laser_01", "Flaming_Tail_01"},
          Shadow::Yes}},
        {PlayerEnum::PATROLAIRCRAFT,
         {make<PatrolAirplane>,
          "PatrolAircraft",
          "Character_PatrolAircraft",
          {"AttackPoint", "FirePoint", "Effect_Character_Explosion_01", "Effect_Machinegun_01", "Flaming_Tail_02"},
          Shadow::Yes}},
        {PlayerFactory::kCommanderPortraitFiles,
         {nullptr, "Commander", "Character_Commander_Big", {"AttackPoint", "FirePoint", "Effect_Gow_01"}, Shadow::No}},
    };
    const auto entry = catalogue.find(fileSet);
    return entry == catalogue.end() ? nullptr : &entry->second;
}

/// The sheets of a mecha's weapon, by the letter in its name.
Sheets mechaWeaponSheets(std::string_view name) {
    // The letter follows the prefix, at index 10: "Character_B_01" gives 'B' and its two sheets. A
    // name with nothing after the prefix reads as a blank and, like an unknown letter, gives an
    // empty list.
    constexpr size_t kLetter = std::string_view("Character_").size();
    switch (name.size() > kLetter ? name[kLetter] : ' ') {
        case 'A': return {"Effect_Laser_01"};
        case 'B': return {"Effect_Axlight_01", "Effect_Axlight_02"};
        case 'C': return {"Effect_Battletech_01"};
        case 'D': return {"Effect_Sniper_01", "Effect_Gow_01"};
        case 'E': return {"Effect_Electromagnetic_02"};
        case 'F': return {"Effect_Fattack_01"};
        default: return {};
    }
}

/// Registers the sheets of one unit's art with its description: at once, or in the background for a node.
class ArtLoader {
public:
    // The description name is worked out once, because the player, effect and shadow sheets are
    // all registered under it. The art is held by reference and must outlive the loader, as
    // catalogue rows do.
    ArtLoader(const UnitArt& art, int level)
        : art_(art),
          level_(level),
          description_(PlayerFactory::getArmatureExportJsonName(art.character, art.base, level)) {}

    void addPlayerArmatureFileInfo() const { add(playerFiles()); }
    // Registers the sheets in list order; an empty list, such as the worker's, registers nothing.
    void addEffectArmatureFileInfo(const Sheets& effects) const {
        for (const std::string_view effect : effects) add(effectFiles(effect));
    }
    void addShadowArmatureFileInfo() const { add(shadowFiles()); }

    // The async methods choose the same files as their direct counterparts, but pass them on as
    // requests tied to the node.
    void asyncLoadPlayerArmatureFileInfo(TileNode& node) const { request(node, playerFiles()); }
    void asyncLoadEffectArmatureFileInfo(TileNode& node, const Sheets& effects) const {
        for (const std::string_view effect : effects) request(node, effectFiles(effect));
    }
    void asyncLoadShadowArmatureFileInfo(TileNode& node) const { request(node, shadowFiles()); }

private:
    // A picture and the sheet that describes it, which are handed on together.
    struct Files {
        std::string image;
        std::string sheet;
    };

    Files playerFiles() const {
        return {PlayerFactory::getArmaturePngName(art_.character, art_.base, level_),
                PlayerFactory::getArmaturePlistName(art_.character, art_.base, level_)};
    }
    // Static because an effect's files depend on neither the unit nor its level.
    static Files effectFiles(std::string_view effect) {
        return {PlayerFactory::getEffectPngName(effect, false), PlayerFactory::getEffectPlistName(effect)};
    }
    // Shadows are drawn per level, like the unit's own files, and ask for the pvr picture where
    // effects ask for the other form.
    Files shadowFiles() const {
        return {PlayerFactory::getShadowPngName(art_.character, art_.base, level_, true),
                PlayerFactory::getShadowPlistName(art_.character, art_.base, level_)};
    }

    void add(const Files& files) const { engine::armatures::add(files.image, files.sheet, description_); }
    // Takes the node by reference, since a request needs one; loadingArmatureFile checks the
    // pointer before it comes here.
    void request(TileNode& node, const Files& files) const {
        AsyncTileManager::shareInstance()->addOneTileArmature(&node, files.image, files.sheet, description_);
    }

    const UnitArt& art_;
    int level_;
    std::string description_;
};

}  // namespace

// The instance is created on the first call and lives until the program ends, so callers must not
// delete it.
PlayerFactory* PlayerFactory::shareInstance() {
    static PlayerFactory instance;
    return &instance;
}

// Makes the unit with its files registered at once, as async is left at false. The troop type
// selects the kind and is then stored as both id and type.
Player* PlayerFactory::createPlayer(GridMapRender* render, int troopType, int level) const {
    const PlayerEnum kind = GameData::getPlayerEnumFromType(troopType);
    Player* unit = createPlayerWithEnum(render, kind, level);
    unit->setId(troopType);
    unit->setType(troopType);
    unit->setTypeEnum(kind);
    unit->setLevel(level);
    return unit;
}

// Adds the name, the motion mode and, with async, the file request to what createUnit makes. On
// the direct path the level is left to the caller, as createPlayer does, except for the commander,
// whose level createUnit sets.
Player* PlayerFactory::createPlayerWithEnum(GridMapRender* render, PlayerEnum kind, int level, bool async) const {
    Player* unit = createUnit(render, kind, level, async);
    if (!unit) return nullptr;

    unit->setObjectName(std::string(kindName(kind)));
    // Relies on the order of the enum: HORNETS_FIGHTER and the kinds after it get air motion here,
    // so a new kind's place in the enum matters. Kinds before it keep the mode their class gave
    // them.
    if (kind >= PlayerEnum::HORNETS_FIGHTER) unit->setMotionMode(MOTION_MODE_AIR);
    if (async) {
        // The unit makes its armature from these two when the files arrive.
        unit->setTypeEnum(kind);
        unit->setLevel(level);
        // Both flags are set before the request, so that nothing the load changes on the unit is
        // overwritten here.
        unit->setIsAsyncLoading(true);
        unit->setIsAsyncLoaded(false);
        loadingArmatureFile(kind, level, true, unit);
    }
    return unit;
}

// Makes the bare unit and, on the direct path, gives it its armature. Null when the kind has no
// row, when the row has no unit class, as with the portrait, or when the class fails to create
// one.
Player* PlayerFactory::createUnit(GridMapRender* render, PlayerEnum kind, int level, bool async) const {
    const UnitArt* art = findArt(kind);
    Player* unit = art && art->makeUnit ? art->makeUnit(render) : nullptr;
    if (!unit) return nullptr;

    // Set ahead of the async return, so a commander knows its level on both paths and before its
    // armature is added.
    if (kind == PlayerEnum::COMMANDER) unit->setLevel(level);
    // An async unit leaves without an armature, because its files may not be registered yet.
    // Requesting them is up to createPlayerWithEnum.
    if (async) return unit;

    unit->addArmature(createArmature(kind, level, false), Player::kArmatureDepth);
    // Comes after the armature is added; an async worker has returned by now and does not get this
    // state here.
    if (kind == PlayerEnum::COLLECTION_WORKER) unit->setState(UnitState::Stand);
    return unit;
}

// Kinds from NONE upwards give null without a look in the catalogue. Here async only means that
// the files are not registered again.
Armature* PlayerFactory::createPlayerArmatureWithEum(PlayerEnum kind, int level, bool async) const {
    engine::log("playerEnum:%d\n", static_cast<int>(kind));
    return kind < PlayerEnum::NONE ? createArmature(kind, level, async) : nullptr;
}

// Takes a template id, which GameData maps to a kind by another lookup than the troop type that
// createPlayer takes.
Armature* PlayerFactory::createPlayerArmature(int templateId, int level) const {
    return createPlayerArmatureWithEum(GameData::getPlayerEnumFromId(templateId), level);
}

// For use once a background load has finished: passing true skips the registration, so the files
// must be in place already.
Armature* PlayerFactory::createAsyncLoadOkArmature(PlayerEnum kind, int level) const {
    return createPlayerArmatureWithEum(kind, level, true);
}

Armature* PlayerFactory::createArmature(PlayerEnum fileSet, int level, bool async) const {
    const UnitArt* art = findArt(fileSet);
    if (!art) return nullptr;

    // Must come before the create below, which is given only a name and relies on the files
    // registered under it.
    if (!async) loadingArmatureFile(fileSet, level);
    // The commander's files of every level name their armature alike.
    const bool isCommander = fileSet == PlayerEnum::COMMANDER || fileSet == kCommanderPortraitFiles;
    // A level 7 commander thus registers its level 7 files but asks for the armature named for
    // level 1, while a level 7 tank uses 7 for both.
    return Armature::create(getArmatureLevelName(art->base, isCommander ? 1 : level));
}

// Collects the description names and hands them over in one call. Only descriptions are prepared,
// not pictures or sheets; a kind without a row is skipped, and a repeated pair is passed on twice.
void PlayerFactory::prepareArt(std::span<const std::pair<PlayerEnum, int>> units) const {
    std::vector<std::string> descriptions;
    for (const auto& [kind, level] : units) {
        if (const UnitArt* art = findArt(kind))
            descriptions.push_back(getArmatureExportJsonName(art->character, art->base, level));
    }
    engine::armatures::prepare(descriptions);
}

// Registers a kind's art in one of three ways. With async and a node, everything is requested in
// the background; with async alone, the same files are registered at once; without async, the
// background effects are left out. A kind without a row does nothing.
void PlayerFactory::loadingArmatureFile(PlayerEnum fileSet, int level, bool async, TileNode* node) const {
    const UnitArt* art = findArt(fileSet);
    if (!art) return;

    const ArtLoader loader(*art, level);
    // For a MECHANICAL_WORKER this makes five requests: its own sheet, two background effects, one
    // effect and the shadow. A direct load registers three, without the background effects.
    if (async && node) {
        loader.asyncLoadPlayerArmatureFileInfo(*node);
        loader.asyncLoadEffectArmatureFileInfo(*node, art->backgroundEffects);
        loader.asyncLoadEffectArmatureFileInfo(*node, art->effects);
        if (art->shadow == Shadow::Yes) loader.asyncLoadShadowArmatureFileInfo(*node);
        return;
    }
    loader.addPlayerArmatureFileInfo();
    // Without a node there is nothing to tie a request to, so the files are registered now, but
    // the set stays that of a background load.
    if (async) loader.addEffectArmatureFileInfo(art->backgroundEffects);
    loader.addEffectArmatureFileInfo(art->effects);
    if (art->shadow == Shadow::Yes) loader.addShadowArmatureFileInfo();
}

// Registers a mecha's own files, the common sheets and those of its weapon. The name becomes part
// of file paths, so one that is not plain is reported as missing and nothing is loaded.
void PlayerFactory::loadingEquipAnimation(const std::string& name) const {
    if (!engine::files::isPlainName(name)) return engine::reportMissing("armature", name);

    // The common and weapon sheets below are registered under the mecha's own description, not one
    // of theirs.
    const std::string description = name + ".ExportJson";
    DrawUtils::loadPvrEffectArmature(kCharacterFolder, name);
    DrawUtils::loadPathArmature(kCharacterFolder, name + "0.pvr.ccz", name + "0.plist", description);
    // The common sheets come first, then those chosen by letter. "Character_D_01" loads three and
    // two, while a name with an unknown letter loads just the three.
    for (const Sheets& sheets :
         {Sheets{"AttackPoint", "FirePoint", "Effect_Character_Explosion_02"}, mechaWeaponSheets(name)}) {
        for (const std::string_view sheet : sheets) {
            DrawUtils::loadPathArmature(kCharacterFolder, fmt::format("{}.png", sheet), fmt::format("{}.plist", sheet),
                                        description);
        }
    }
}

// The folder is given without a trailing slash, as one is put in here: "wbk/bullet" and "shot"
// give the stem "wbk/bullet/shot", to which the three extensions are added.
void PlayerFactory::addArmatureFileInfo(std::string_view folder, std::string_view name, bool pvrImage) {
    const std::string stem = fmt::format("{}/{}", folder, name);
    engine::armatures::add(stem + (pvrImage ? ".pvr.ccz" : ".png"), stem + ".plist", stem + ".ExportJson");
}

// Serves hit effects too, through createBulletHitEffectArmature. The picture is a .png, hence the
// false. A name that is not plain registers nothing, and create then has only earlier
// registrations to draw on.
Armature* PlayerFactory::createBulletArmature(const std::string& name) const {
    if (engine::files::isPlainName(name)) addArmatureFileInfo("wbk/bullet", name, false);
    return Armature::create(name);
}

// The row's animationIndex serves as the armature's name and its file name.
Armature* PlayerFactory::createBulletArmature(int bulletId) const {
    const BulletDataItem* row = GameData::shareInstance()->getBulletData(bulletId);
    return row ? createBulletArmature(row->animationIndex) : nullptr;
}

// Reads the same row as the bullet itself, but takes the name from effectIndex.
Armature* PlayerFactory::createBulletHitEffectArmature(int bulletId) const {
    const BulletDataItem* row = GameData::shareInstance()->getBulletData(bulletId);
    return row ? createBulletHitEffectArmature(row->effectIndex) : nullptr;
}
