#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "data/record/Kinds.h"

class GridMapRender;
class Player;
class TileNode;

namespace engine {
class Armature;
}

/// Makes the units and the armatures of units and bullets, and knows the names of their files and pictures.
///
/// A unit is not added to the map, and an armature plays nothing yet. With `async`, a unit gets its armature when its
/// files have loaded in the background, and an armature is made from files that are registered already.
class PlayerFactory {
    using Armature = engine::Armature;

public:
    /// The files of the large commander portrait, beside those of the kinds.
    static constexpr auto kCommanderPortraitFiles = static_cast<PlayerEnum>(23);

    static PlayerFactory* shareInstance();
    /// The factory keeps nothing, so there is nothing to release.
    static void releaseInstance() {}

    /// A unit of a troop type, with its id, type, kind and level set.
    Player* createPlayer(GridMapRender* render, int troopType, int level) const;
    /// Null for an unknown kind.
    Player* createPlayerWithEnum(GridMapRender* render, PlayerEnum kind, int level, bool async = false) const;
    Armature* createPlayerArmatureWithEum(PlayerEnum kind, int level, bool async = false) const;
    Armature* createPlayerArmature(int templateId, int level) const;
    Armature* createAsyncLoadOkArmature(PlayerEnum kind, int level) const;

    Armature* createBulletArmature(const std::string& name) const;
    Armature* createBulletHitEffectArmature(const std::string& name) const { return createBulletArmature(name); }
    /// By the bullet table; null for an id without a row.
    Armature* createBulletArmature(int bulletId) const;
    Armature* createBulletHitEffectArmature(int bulletId) const;

    /// Reads the art of these units, each a kind and level, side by side, so that making them one by one next finds it
    /// read. Registers nothing.
    void prepareArt(std::span<const std::pair<PlayerEnum, int>> units) const;
    /// Registers a kind's files now, or with `async` in the background for `node`.
    void loadingArmatureFile(PlayerEnum fileSet, int level, bool async = false, TileNode* node = nullptr) const;
    /// Registers the files of a mecha, such as "Character_A_01".
    void loadingEquipAnimation(const std::string& name) const;
    /// Every unit registers its own files, so a stage has none to load ahead.
    void preLoadingArmatureFile() const {}
    int getSyncLoadingArmatureFileNum() const { return 0; }

    // Pictures by troop type and by military rank; empty for an unknown one.
    static std::string getSoldierBigPath(int troopType);
    static std::string getSoldierMakePath(int troopType);
    static std::string getSoldierMakeGrayPath(int troopType);
    static std::string getSoldierLanderPath(int troopType);
    /// An unknown type still gives the folder and the suffixes.
    static std::string getSoldierFightPath(int troopType, bool disabled, bool withExtension);
    static std::string getRankIconPath(int rankId);
    /// Ranks count from 1.
    static std::string getRankBigIconPath(int number);

    // Names of armatures and files. A level is written with two digits.
    static std::string getArmatureLevelName(std::string_view base, int level);
    static std::string getArmatureFileName(std::string_view character, std::string_view base, int level);
    static std::string getArmaturePngName(std::string_view character, std::string_view base, int level);
    static std::string getArmaturePlistName(std::string_view character, std::string_view base, int level);
    static std::string getArmatureExportJsonName(std::string_view character, std::string_view base, int level);
    static std::string getShadowPngName(std::string_view character, std::string_view base, int level, bool pvrImage);
    static std::string getShadowPlistName(std::string_view character, std::string_view base, int level);
    /// A negative index is left out.
    static std::string getEffectFileName(std::string_view effect, int index = -1);
    static std::string getEffectPngName(std::string_view effect, bool pvrImage);
    static std::string getEffectPlistName(std::string_view effect);
    /// Registers the picture, sheet and description that share a name in a folder.
    static void addArmatureFileInfo(std::string_view folder, std::string_view name, bool pvrImage = true);

    // The kinds one by one. These leave a unit unnamed, and with `async` request none of its files.
    Player* createBattleDroid(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::BATTLE_DROID, level, async);
    }
    Player* createMechaSoldier(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::MECHA_SOLDIER, level, async);
    }
    Player* createThorTanks(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::THOR_TANK, level, async);
    }
    Player* createPulseArmor(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::PULSE_ARMOR, level, async);
    }
    Player* createInterstellarCarrierPlane(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::INTERSTELLAR_CARRIER_PLANE, level, async);
    }
    Player* createGhostFighter(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::GHOST_FIGHTER, level, async);
    }
    Player* createInterstellarCarrier(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::INTERSTELLAR_CARRIER, level, async);
    }
    Player* createMechanicalWorker(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::MECHANICAL_WORKER, level, async);
    }
    Player* createCollectionWorker(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::COLLECTION_WORKER, level, async);
    }
    Player* createCommander(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::COMMANDER, level, async);
    }
    Player* createMachineGunner(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::MACHINE_GUNNER, level, async);
    }
    Player* createHugeLocke(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::HUGE_LOCKE, level, async);
    }
    Player* createElectromagneticSoldier(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::ELECTROMAGNETIC_SOLDIER, level, async);
    }
    Player* createIronMan(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::IRON_MAN, level, async);
    }
    Player* createIonEmitter(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::ION_EMITTER, level, async);
    }
    Player* createLaserMecha(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::LASER_MECHA, level, async);
    }
    Player* createAlloyChariots(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::ALLOY_CHARIOTS, level, async);
    }
    Player* createHornetsFighter(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::HORNETS_FIGHTER, level, async);
    }
    Player* createDestroyer(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::DESTROYER, level, async);
    }
    Player* createPhantomPioneer(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::PHANTOM_PIONEER, level, async);
    }
    Player* createMilkyWayBattleship(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::MILKY_WAY_BATTLESHIP, level, async);
    }
    Player* createPatrolAirplane(GridMapRender* render, int level, bool async = false) const {
        return createUnit(render, PlayerEnum::PATROLAIRCRAFT, level, async);
    }

    Armature* createBattleDroidArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::BATTLE_DROID, level, async);
    }
    Armature* createMechaSoldierArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::MECHA_SOLDIER, level, async);
    }
    Armature* createThorTanksArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::THOR_TANK, level, async);
    }
    Armature* createPulseArmorArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::PULSE_ARMOR, level, async);
    }
    Armature* createInterstellarCarrierPlaneArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::INTERSTELLAR_CARRIER_PLANE, level, async);
    }
    Armature* createGhostFighterArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::GHOST_FIGHTER, level, async);
    }
    Armature* createInterstellarCarrierArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::INTERSTELLAR_CARRIER, level, async);
    }
    Armature* createMechanicalWorkerArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::MECHANICAL_WORKER, level, async);
    }
    Armature* createCollectionWorkerArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::COLLECTION_WORKER, level, async);
    }
    Armature* createCommanderArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::COMMANDER, level, async);
    }
    Armature* createMachineGunnerArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::MACHINE_GUNNER, level, async);
    }
    Armature* createHugeLockeArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::HUGE_LOCKE, level, async);
    }
    Armature* createElectromagneticSoldierArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::ELECTROMAGNETIC_SOLDIER, level, async);
    }
    Armature* createIronManArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::IRON_MAN, level, async);
    }
    Armature* createIonEmitterArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::ION_EMITTER, level, async);
    }
    Armature* createLaserMechaArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::LASER_MECHA, level, async);
    }
    Armature* createAlloyChariotsArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::ALLOY_CHARIOTS, level, async);
    }
    Armature* createHornetsFighterArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::HORNETS_FIGHTER, level, async);
    }
    Armature* createDestroyerArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::DESTROYER, level, async);
    }
    Armature* createPhantomPioneerArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::PHANTOM_PIONEER, level, async);
    }
    Armature* createMilkyWayBattleshipArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::MILKY_WAY_BATTLESHIP, level, async);
    }
    Armature* createPatrolAirplaneArmature(int level, bool async = false) const {
        return createArmature(PlayerEnum::PATROLAIRCRAFT, level, async);
    }
    Armature* createCommanderBgArmature(int level, bool async = false) const {
        return createArmature(kCommanderPortraitFiles, level, async);
    }

private:
    Player* createUnit(GridMapRender* render, PlayerEnum kind, int level, bool async) const;
    Armature* createArmature(PlayerEnum fileSet, int level, bool async) const;
};
