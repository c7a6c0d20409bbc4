/*
 * Turns a shooter's attack beat into sounds, bullets and effects. The timer set by startShoot only
 * runs the shooter's attack animation; a bullet comes from a separate call to shootBullet, which
 * uses whatever target is held at that moment. There createBullet builds the bullet, damage and
 * buff are loaded, and only then does it go on the map and get its effect. The target is held
 * weakly and may vanish between shots, while the shooter is a plain pointer that must outlive its
 * use here.
 */
#include "tile/bullet/BulletManager.h"

#include <fmt/format.h>

#include <optional>

#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "engine/core/Log.h"
#include "tile/bullet/Bullet.h"
#include "util/Chance.h"
#include "util/GlobalUtils.h"

namespace {

constexpr std::string_view kBulletPicture = "wbk/bullet/Bullet_General_010.png";

std::optional<Sound> shotSoundOf(BuildingEum kind) {
    using enum BuildingEum;
    switch (kind) {
        case CANNON: return Sound::CannonFire;
        case BUNKER: return Sound::MachineGun;
        case AIR_DEFENSE_MISSILE: return Sound::Missile;
        case DESTRUCTION_HUGE_CANNON: return Sound::ArtilleryFire;
        case ELECTRO_MAGNETIC_GUN: return Sound::ElectromagneticTower;
        default: return std::nullopt;
    }
}

std::optional<Sound> shotSoundOf(PlayerEnum kind) {
    using enum PlayerEnum;
    switch (kind) {
        case MACHINE_GUNNER:
        case ALLOY_CHARIOTS: return Sound::CannonFire;
        case HUGE_LOCKE:
        case PATROLAIRCRAFT: return Sound::MachineGun;
        case ELECTROMAGNETIC_SOLDIER: return Sound::Electricity;
        case IRON_MAN: return Sound::Impact;
        case ION_EMITTER: return Sound::IonLaser;
        case LASER_MECHA:
        case MILKY_WAY_BATTLESHIP: return Sound::Laser;
        case HORNETS_FIGHTER: return Sound::Beam;
        case DESTROYER: return Sound::ShockWave;
        case PHANTOM_PIONEER: return Sound::Missile;
        default: return std::nullopt;
    }
}

std::optional<Sound> shotSoundOfMecha(int equipType) {
    constexpr Sound kSounds[] = {Sound::Beam, Sound::CannonFire, Sound::ElectromagneticTower, Sound::Impact,
                                 Sound::Beam, Sound::Laser,      Sound::ArtilleryBoom};
    // The equip type indexes the table directly, so the order of the entries matters: 6 gives
    // ArtilleryBoom, while 7 or -1 gives no sound.
    if (equipType < 0 || equipType >= std::ssize(kSounds)) return std::nullopt;
    return kSounds[equipType];
}

std::optional<Sound> shotSoundOf(const TileNode& shooter) {
    // This reading of the type number holds only for aircraft and soldiers; the building case
    // casts the same number to its own enum, which also selects the other overload.
    const auto unit = static_cast<PlayerEnum>(shooter.getTypeEnum());
    switch (shooter.getClassType()) {
        case OBJECT_CLASS_BUILDING: return shotSoundOf(static_cast<BuildingEum>(shooter.getTypeEnum()));
        // Depends on the order of the enum: aircraft numbered below HORNETS_FIGHTER stay silent
        // even if the table lists them.
        case OBJECT_CLASS_AIRCRAFT: return unit >= PlayerEnum::HORNETS_FIGHTER ? shotSoundOf(unit) : std::nullopt;
        case OBJECT_CLASS_SOLDIER: return shotSoundOf(unit);
        case OBJECT_CLASS_COMMANDER: return shotSoundOfMecha(shooter.getEquipType());
        default: return std::nullopt;
    }
}

}  // namespace

void BulletManager::startShoot(AbstractAttacked* target, float interval, float delay) {
    setTarget(target);
    shooter_->setShotPending(false);
    schedule(&BulletManager::addBullet, interval, kForever, delay);
}

void BulletManager::stopShoot() {
    // From here on getTarget yields null, and a later shootBullet makes a bullet that is not put
    // on the map.
    target_.reset();
    shooter_->setShotPending(false);
    unschedule(&BulletManager::addBullet);
}

TileNode* BulletManager::getTarget() const {
    return target_;
}

void BulletManager::setTarget(AbstractAttacked* target) {
    // An object that is not a TileNode becomes null and so counts as no target.
    target_ = dynamic_cast<TileNode*>(target);
}

void BulletManager::addBullet() {
    // The assert does not stop the call, hence the second check of the shooter below.
    engine::softAssert(shooter_, "bullet must added on player!");
    // A target that has left the map is no error: the shooter drops it at its next check.
    engine::softAssert(!target_.expired(), "bullet must attack on enemy!");
    if (shooter_) shooter_->runAttackAnimation();
}

Bullet* BulletManager::shootBullet(uint32_t bulletId, uint32_t skillAttack, int buffId, int buffSp, float buffRange) {
    if (bulletId == 0) bulletId = shooter_->getAttackBulletId();
    if (bulletId == 0) return nullptr;

    Bullet* bullet = createBullet(bulletId);
    bullet->setIsSkillAtk(skillAttack != 0);
    bullet->setBaseAttack(skillAttack != 0 ? skillAttack : shooter_->GetAttack());
    // Only plain shots sound here; a skill shot adds no weapon sound.
    if (skillAttack == 0) playAttackEffectWithTileNode(*shooter_);
    if (buffId != 0) bullet->setBuff({buffId, buffSp, buffRange});
    // Every shot takes one number from the shared sequence, whether or not it uses it.
    static_cast<void>(randomFraction());

    // A dead target that still exists is logged, one that is gone is passed over silently. In both
    // cases the caller still gets the bullet.
    if (target_ && !target_->getIsDie()) {
        putOnMap(*bullet);
        addEffect(*bullet);
    } else if (target_) {
        logDeadTarget(*bullet);
    }
    return bullet;
}

Bullet* BulletManager::createBullet(uint32_t bulletId) {
    const BulletDataItem* row = GameData::shareInstance()->getBulletData(static_cast<int>(bulletId));
    // Bullet::create makes a NormalBullet when the row is missing, so -1 can go with a real
    // bullet.
    bulletType_ = row ? row->bulletType : -1;

    Bullet* bullet = Bullet::create(*shooter_, target_, bulletId);
    bullet->addSprite(kBulletPicture);
    bullet->setClassType(OBJECT_CLASS_BULLET);
    bullet->setObjectName("Bullet");
    bullet->setObjectUID(fmt::format("bullet{}", bullet->getId()));
    if (shooter_->getMotionMode() == MOTION_MODE_GROUND) bullet->setMotionMode(MOTION_MODE_GROUND_BULLET);
    if (shooter_->getMotionMode() == MOTION_MODE_AIR) bullet->setMotionMode(MOTION_MODE_AIR_BULLET);
    return bullet;
}

void BulletManager::putOnMap(Bullet& bullet) const {
    // A shooter of neither camp adds its bullet nowhere, and addEffect then skips a bullet that
    // has no parent.
    if (shooter_->getCampType() == OBJECT_CAMP_ATTACKER) shooter_->getMapRender()->addAttackerBullet(&bullet);
    if (shooter_->getCampType() == OBJECT_CAMP_DEFENDER) shooter_->getMapRender()->addDefenderBullet(&bullet);
}

void BulletManager::addEffect(Bullet& bullet) const {
    if (!bullet.getParent() || bullet.getEffectName().empty()) return;
    engine::Armature* effect = PlayerFactory::shareInstance()->createBulletArmature(bullet.getEffectName());
    // One step above the shooter's z-order, so that the effect draws over it. The effect must be
    // attached and placed before playShootEffect, because kinds such as LineBullet measure and
    // stretch the armature there.
    bullet.addEffectArmature(shooter_->getMapRender(), effect, shooter_->getZOrder() + 1);
    bullet.setEffectPosition(bullet.getStartPoint());
    bullet.playShootEffect();
}

void BulletManager::logDeadTarget(const Bullet& bullet) const {
    engine::log("Enemey is die");
    // Reads the target unchecked, so this may be called only while it still exists, as shootBullet
    // ensures.
    engine::log("firePoint:(%f, %f) enemyPoint:(%f, %f) attackedPoint:(%f, %f)", bullet.getStartPoint().x,
                bullet.getStartPoint().y, target_->getPositionX(), target_->getPositionY(), bullet.getTargetPoint().x,
                bullet.getTargetPoint().y);
}

void BulletManager::removeBullet(Bullet* bullet) {
    if (bullet) bullet->removeBullet();
}

void BulletManager::playAttackEffectWithTileNode(const TileNode& shooter) {
    if (const std::optional<Sound> sound = shotSoundOf(shooter)) GlobalUtils::playEffect(*sound);
}
