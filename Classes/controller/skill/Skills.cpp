// The commander skills, by their ids. Each reads its numbers from the skill record that the server sent.

#include <memory>

#include "controller/skill/SkillBase.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "tile/bullet/BulletManager.h"
#include "tile/unit/Commander.h"
#include "tile/unit/ReplicationPlane.h"
#include "ui/widget/HPUI.h"
#include "util/DrawUtils.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

// The shield and mark armatures are found again by these tags, since the skills keep no pointer to
// them. Skill3 puts the first on the commander, Skill11 the second on its target.
constexpr int kShieldTag = 10005;
constexpr int kMarkTag = 10004;
constexpr int kShieldBarDepth = 10;
/// Pixels between the HP bar and the shield's gauge under it.
constexpr float kShieldBarDrop = 10;

/// An aura: each second the value is taken back from last second's targets and given to those now in range. It first
/// acts when the first whole second has passed, not at the cast.
class AuraSkill : public SkillBase {
public:
    AuraSkill(bool friends, Sound sound) : friends_(friends), sound_(sound) {}

    void StartSkill() override {
        SkillBase::StartSkill();
        GlobalUtils::playEffect(sound_);
        showEffects();
    }
    // The base runs first, so a skill that has just completed gives nothing more. With a duration
    // of 5 the value is renewed at about 1, 2, 3 and 4 s, and at 5 s only if an update falls
    // exactly on 5000 ms.
    void UpDate(float dt) override {
        SkillBase::UpDate(dt);
        if (!complete_ && isNewSecond()) reapply();
    }
    // The last targets still carry the value when the aura ends, so it has to be taken back here,
    // also when the commander dies early.
    void StopSkill() override {
        takeBack();
        SkillBase::StopSkill();
    }

protected:
    virtual void showEffects() = 0;
    // Taking must subtract just what giving added. Both calls work the amount out afresh, so it
    // has to rest on numbers that stay the same between them.
    virtual void give(TileNode& node, bool on) = 0;
    virtual void onReapply(TileNode& /*node*/) {}

private:
    void takeBack() {
        for (const auto& weak : targets_) {
            if (TileNode* node = weak) give(*node, false);
        }
        targets_.clear();
    }
    // Taking back first keeps the value from piling up: with +10 a second, a unit in range for
    // three seconds has +10, not +30. The search is centred on where the commander is now, so the
    // aura moves with it and a unit that stepped out loses the value at the next renewal.
    void reapply() {
        takeBack();
        for (TileNode* node : search(friends_, owner()->getPosition())) {
            give(*node, true);
            onReapply(*node);
            targets_.emplace_back(node);
        }
    }

    bool friends_;
    Sound sound_;
    std::vector<engine::Weak<TileNode>> targets_;
};

/// Faster attacks and steps, for friends or, as a slow, for enemies.
class SpeedAura : public AuraSkill {
public:
    using AuraSkill::AuraSkill;

protected:
    void showEffects() override {
        showEffect(record_.skillEffectDown, 1, point_, static_cast<float>(record_.duration), true);
        showEffect(record_.skillEffectUp, 2, point_, static_cast<float>(record_.duration), true);
    }
    // The sign only tells giving from taking. Whether the change speeds up or slows down depends
    // on the record's values, as the side is not looked at here.
    void give(TileNode& node, bool on) override {
        const float sign = on ? 1.0f : -1.0f;
        node.setAttachAttackSpeed(node.getAttachAttackSpeed() + sign * static_cast<float>(scaled(record_.attackSpeed)));
        node.setAttachSpeed(node.getAttachSpeed() + sign * static_cast<float>(scaled(record_.moveSpeed)));
    }
};

/// Faster friends (4101001).
class Skill1 : public SpeedAura {
public:
    Skill1() : SpeedAura(true, Sound::SkillHaste) {}
};

/// Slower enemies (4104001).
class Skill4 : public SpeedAura {
public:
    Skill4() : SpeedAura(false, Sound::SkillSlow) {}
};

/// Less damage taken by friends (4109001).
class Skill9 : public AuraSkill {
public:
    Skill9() : AuraSkill(true, Sound::SkillFortify) {}

protected:
    void showEffects() override {
        showEffect(record_.skillEffectUp, 2, point_, static_cast<float>(record_.duration), true);
    }
    void give(TileNode& node, bool on) override {
        const float change = static_cast<float>(scaled(record_.reduceDamage));
        node.setReduceDamage(node.getReduceDamage() + (on ? change : -change));
    }
};

/// Enemies attack harder but take damage every second (4110001).
class Skill10 : public AuraSkill {
public:
    Skill10() : AuraSkill(false, Sound::SkillWeaken) {}

protected:
    void showEffects() override {
        showEffect(record_.skillEffectUp, 2, point_, static_cast<float>(record_.duration), true);
    }
    // The attack change is the record's plain number, without the SP share that the other auras
    // add through scaled.
    void give(TileNode& node, bool on) override {
        node.setAttachAttack(node.getAttachAttack() + (on ? record_.attack : -record_.attack));
    }
    // The damage is scaled, cut to a whole number and sent with the commander's UID each time the
    // aura is renewed.
    void onReapply(TileNode& node) override {
        node.skillHurt(owner()->getObjectUID(), static_cast<uint32_t>(scaled(record_.damage)));
    }
};

/// Heals every second: round the commander (4105001) or, soldiers only, round the aimed point (4117001).
class HealSkill : public SkillBase {
public:
    HealSkill(bool atPoint, Sound sound) : atPoint_(atPoint), sound_(sound) {}

    void StartSkill() override {
        SkillBase::StartSkill();
        // Sound::Button means here that the skill has no sound of its own to play.
        if (sound_ != Sound::Button) GlobalUtils::playEffect(sound_);
        // The effects follow the commander when the healing does, and stay at the point otherwise.
        showEffect(record_.skillEffectDown, 1, point_, static_cast<float>(record_.duration), !atPoint_);
        showEffect(record_.skillEffectUp, 2, point_, static_cast<float>(record_.duration), !atPoint_);
    }
    // Heals once in each full second before the end: a duration of 3 heals at about 1 and 2 s, as
    // the update past 3000 ms completes the skill first.
    void UpDate(float dt) override {
        SkillBase::UpDate(dt);
        if (complete_ || !isNewSecond()) return;
        const auto amount = static_cast<int>(scaled(record_.sustainedRecovery));
        for (TileNode* node : search(true, atPoint_ ? point_ : owner()->getPosition())) {
            // The aimed heal passes over everything but soldiers and commanders, while the heal
            // round the commander takes whatever the search finds on its own side.
            if (atPoint_ && node->getClassType() != OBJECT_CLASS_SOLDIER &&
                node->getClassType() != OBJECT_CLASS_COMMANDER)
                continue;
            node->setBaseHp(std::min(node->getBaseHp() + amount, node->getMaxHp()));
            if (auto* unit = dynamic_cast<Player*>(node)) unit->upDateHpUi();
        }
    }

private:
    bool atPoint_;
    Sound sound_;
};

/// Heals round the commander (4105001).
class Skill5 : public HealSkill {
public:
    Skill5() : HealSkill(false, Sound::SkillHeal) {}
};

/// Heals the soldiers round the aimed point (4117001).
class Skill16 : public HealSkill {
public:
    Skill16() : HealSkill(true, Sound::Button) {}
};

/// A shield that soaks damage until it breaks or the time is up (4103001). Its own green gauge, under the
/// commander's HP bar, shows what is left of it.
class Skill3 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        GlobalUtils::playEffect(Sound::SkillShield);
        Commander& commander = *owner();
        const auto shield = static_cast<int>(scaled(record_.absorbDamage));
        commander.setAttachHp(shield);
        if (engine::files::isPlainName(record_.impactEffect2)) {
            DrawUtils::loadPngEffectArmature("wbk/effect/", record_.impactEffect2);
            auto* armature = engine::Armature::create(record_.impactEffect2);
            armature->playByIndex(0, engine::Loop::Forever);
            armature->setTag(kShieldTag);
            commander.addChild(armature);
        }
        HPUI& gauge = shieldBar(commander);
        gauge.setTotalHP(shield);
        gauge.updateAttachHp(shield);
        gauge.setVisible(true);
    }
    // Reads what is left after the damage done since the last run. At zero it stops at once
    // instead of waiting for the commander; StopSkill can therefore run twice for one cast and
    // must allow that.
    void UpDate(float dt) override {
        SkillBase::UpDate(dt);
        const int left = owner()->getAttachHp();
        if (HPUI* gauge = owner()->getShieldBar()) gauge->updateAttachHp(left);
        if (left > 0) return;
        started_ = false;
        complete_ = true;
        StopSkill();
    }
    void StopSkill() override {
        Commander& commander = *owner();
        commander.removeChildByTag(kShieldTag);
        // A shield that runs out of time may still have points left, which must not outlast it.
        commander.setAttachHp(0);
        if (HPUI* gauge = commander.getShieldBar()) gauge->setVisible(false);
        SkillBase::StopSkill();
    }

private:
    // Made on the first cast and kept by the commander, so a later cast finds the same gauge and
    // only shows it again.
    static HPUI& shieldBar(Commander& commander) {
        if (HPUI* gauge = commander.getShieldBar()) return *gauge;
        HPUI* gauge = HPUI::create();
        commander.addChild(gauge, kShieldBarDepth);
        gauge->setHP("wbk/ui/common/ui_pic_hp_green_bg1.png", "wbk/ui/common/ui_pic_hp_green1.png");
        gauge->setPosition(commander.getCurHpPoint() - Vec2(0, kShieldBarDrop));
        commander.setShieldBar(gauge);
        return *gauge;
    }
};

/// A blast that follows its delay, then leaves the skill's debuff (4106001).
class Skill6 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        record_.duration = 1;
        holding_ = true;
    }
    // Runs in two stages without the base, so the record's duration does not end it. With a delay
    // of 1.5 the blast shows at 1500 ms and the clock restarts; the damage and the debuff follow
    // 1000 ms later, at about 2.5 s, when the skill no longer holds the commander.
    void UpDate(float /*dt*/) override {
        if (holding_) {
            if (static_cast<float>(elapsedMs()) < record_.skillDelay * 1000) return;
            holding_ = false;
            restartClock();
            showEffect(record_.skillEffectUp, 2, point_, 1, false);
            GlobalUtils::playEffect(Sound::SkillBlast);
            return;
        }
        if (elapsedMs() < 1000) return;
        complete_ = true;
        hitEnemiesAt(point_, scaled(record_.damage));
        applyBuff();
    }
};

/// A copy of the commander that fights beside it for a while (4107001).
class Skill7 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        GlobalUtils::playEffect(Sound::SkillCopy);
        showEffect(record_.releaseEffectUp, 2, owner()->getPosition(), record_.releaseTime, true);
    }
    // The base keeps the time limit. The copy comes once releaseTime has passed; if it cannot be
    // made, made_ stays false and the next update tries again.
    void UpDate(float dt) override {
        SkillBase::UpDate(dt);
        // One copy a cast: one that falls early stays fallen.
        if (made_ || static_cast<float>(elapsedMs()) < record_.releaseTime * 1000) return;
        makeCopy();
    }
    void StopSkill() override {
        // The copy leaves the map and the attackers, so that the loss rule still sees who is left.
        if (Commander* copy = copy_.getEvenIfRetired(); copy && copy->getMapRender()) {
            copy->setVisible(false);
            copy->setIsDie(true);
            copy->getMapRender()->removeAttacker(copy);
        }
        SkillBase::StopSkill();
    }

private:
    void makeCopy() {
        Commander& caster = *owner();
        GridMapRender* world = caster.getMapRender();
        auto* copy =
            world ? dynamic_cast<Commander*>(PlayerFactory::shareInstance()->createCommander(world, 1)) : nullptr;
        if (!copy) return;
        const GridMap& map = *world->getGridMap();
        const Vec2 tile = map.pixelToTile(caster.getPosition());
        Vec2 place = tile;
        // Looks at the caster's tile and the next seven with lower y, and does not stop at an
        // unmarked one, so the farthest unmarked tile wins. From y 20 with 20, 18 and 15 unmarked
        // the copy goes to 15; with none unmarked it shares tile 20.
        for (int step = 0; step < 8; ++step) {
            const Vec2 candidate{tile.x, tile.y - static_cast<float>(step)};
            if (!map.isPointMarkHit(static_cast<int>(candidate.x), static_cast<int>(candidate.y))) place = candidate;
        }
        copy->setPosition(map.tileToPixel(place, true));
        world->addAttacker(copy);
        copy->setIsReplica(true);
        copy->initData();
        // The stats are written after initData, so whatever it sets for them is replaced. The
        // share applies to the caster's present values: with a share of 0.5, a caster at 600 of
        // 1000 HP makes a copy with 300, and 300 is also its maximum.
        const auto share = static_cast<float>(scaled(record_.puppetProperties));
        copy->setBaseAttack(
            static_cast<int>(static_cast<unsigned>(static_cast<float>(caster.getBaseAttack()) * share)));
        copy->setBaseDefense(static_cast<int>(static_cast<float>(caster.getBaseDefense()) * share));
        copy->setBaseHp(static_cast<int>(static_cast<float>(caster.getBaseHp()) * share));
        copy->setBaseSp(static_cast<int>(static_cast<float>(caster.getBaseSp()) * share));
        copy->setMaxHp(copy->getBaseHp());
        if (HPUI* bar = copy->getHpUI()) bar->setTotalHP(copy->getBaseHp());
        copy->setMainState(ObjectMainState::Fighting);
        copy->setState(UnitState::SearchTarget);
        copy_ = copy;
        made_ = true;
    }

    engine::Weak<Commander> copy_;
    bool made_ = false;
};

/// A strong shot at a marked target after the delay (4111001).
class Skill11 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        holding_ = true;
        GlobalUtils::playEffect(Sound::SkillMark);
        showEffect(record_.releaseEffectUp, 2, owner()->getPosition(), record_.skillDelay, true);
        TileNode* target = target_;
        if (target && engine::files::isPlainName(record_.impactEffect1)) {
            DrawUtils::loadPngEffectArmature("wbk/effect/", record_.impactEffect1);
            auto* mark = engine::Armature::create(record_.impactEffect1);
            mark->playByIndex(0, engine::Loop::Forever);
            mark->setTag(kMarkTag);
            target->addChild(mark);
        }
    }
    // Holds the commander for the delay, then takes the mark off and shoots on the following run,
    // so the two never fall in the same update.
    void UpDate(float /*dt*/) override {
        if (holding_) {
            if (static_cast<float>(elapsedMs()) < record_.skillDelay * 1000) return;
            holding_ = false;
            restartClock();
            if (TileNode* target = target_) target->removeChildByTag(kMarkTag);
            GlobalUtils::playEffect(Sound::SkillMarkedShot);
            return;
        }
        // Set before the checks, so the skill ends even when the target has died or gone and no
        // shot is fired.
        complete_ = true;
        TileNode* target = target_;
        BulletManager* gun = owner()->getBulletManager();
        if (!target || target->getIsDie() || !gun) return;
        // The power adds to a multiplier of the attack here, not to a flat damage. Attack 100,
        // record attack 0.5, SP 100 and coefficient 0.01 give 100 x (1 + 0.5 + 0.63), about 213.
        const double power = std::pow(static_cast<double>(owner()->getBaseSp()), 0.9) * record_.engineryCoefficient;
        gun->setTarget(target);
        gun->shootBullet(
            static_cast<uint32_t>(record_.bulletID),
            static_cast<uint32_t>(static_cast<double>(owner()->GetAttack()) * ((1 + record_.attack) + power)));
        gun->stopShoot();
    }
    void StopSkill() override {
        // Needed when the skill is stopped during the delay, as the mark would otherwise stay on
        // the target.
        if (TileNode* target = target_) target->removeChildByTag(kMarkTag);
        SkillBase::StopSkill();
    }
};

/// Unseen until the first hit, which is a strong one (4112001).
class Skill12 : public SkillBase {
public:
    // There is no UpDate of its own, so the base ends the cloak after the record's duration unless
    // a hit ends it first.
    void StartSkill() override {
        SkillBase::StartSkill();
        Commander& commander = *owner();
        commander.setIsInvisible(true);
        commander.setEnemyID("");
        commander.setState(UnitState::Stand);
        if (engine::Armature* armature = commander.getArmature()) armature->setOpacity(128);
    }
    void StopSkill() override {
        reveal();
        SkillBase::StopSkill();
    }
    // Called through hitWhileInvisible. An unknown target changes nothing and the cloak stays up;
    // a found one takes the damage, and the commander is shown at once rather than when StopSkill
    // runs.
    void attack(const std::string& uid) {
        GridMapRender* world = owner()->getMapRender();
        TileNode* enemy = uid.empty() || !world ? nullptr : world->findGameObject(uid);
        if (!enemy) return;
        enemy->skillHurt("", static_cast<uint32_t>(scaled(record_.damage)));
        reveal();
        complete_ = true;
    }

private:
    void reveal() {
        owner()->setIsInvisible(false);
        if (engine::Armature* armature = owner()->getArmature()) armature->setOpacity(255);
    }
};

/// A field that leaves the skill's debuff on the enemies in it (4113001).
class Skill13 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        GlobalUtils::playEffect(Sound::SkillField);
        showEffect(record_.skillEffectDown, 1, point_, static_cast<float>(record_.duration), false);
        // The debuff picks its targets once, at the cast, so an enemy that walks into the field
        // later is not caught. From here on the BuffManager times it, independently of this skill.
        applyBuff();
    }
};

/// Three bombers fly over the aimed point (4115001).
class Skill15 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        holding_ = true;
        GlobalUtils::playEffect(Sound::SkillBombingRun);
        showEffect(record_.releaseEffectUp, 2, owner()->getPosition(), record_.releaseTime, true);
        GridMapRender* world = owner()->getMapRender();
        if (!world) return;
        constexpr std::array<Vec2, 3> kOffsets = {Vec2{-120, 20}, Vec2{0, 0}, Vec2{120, -20}};
        for (int index = 0; index < static_cast<int>(kOffsets.size()); ++index) {
            ReplicationPlane* plane = ReplicationPlane::create(world);
            if (!plane) continue;
            const Vec2 offset = kOffsets[static_cast<size_t>(index)];
            // Start and end share the offset, so the planes fly on parallel lines. Aimed at (500,
            // 300), the first goes from (1380, 1120) to (380, 320).
            const Vec2 start = point_ + Vec2(1000, 800) + offset;
            plane->setBaseSpeed(400);
            plane->setCampType(OBJECT_CAMP_NONE);
            plane->setPosition(start);
            plane->setStartPoint(start);
            plane->setEndPoint(point_ + offset);
            plane->setSkill(record_, index);
            plane->addAnimation();
            planes_.emplace_back(plane);
        }
    }
    // The damage waits for the planes, not for a clock: it falls in the first update that finds
    // each plane finished or gone. The delay only decides how long the commander stands.
    void UpDate(float /*dt*/) override {
        if (holding_ && static_cast<float>(elapsedMs()) >= record_.skillDelay * 1000) holding_ = false;
        for (const auto& weak : planes_) {
            const ReplicationPlane* plane = weak.getEvenIfRetired();
            if (plane && !plane->isFinished()) return;
        }
        complete_ = true;
        hitEnemiesAt(point_, scaled(record_.damage));
    }
    void StopSkill() override {
        for (const auto& weak : planes_) {
            if (ReplicationPlane* plane = weak) plane->removeFromParent();
        }
        SkillBase::StopSkill();
    }

private:
    std::vector<engine::Weak<ReplicationPlane>> planes_;
};

/// A strike that falls on the aimed point after its delay (4120001).
class Skill20 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        holding_ = true;
        GlobalUtils::playEffect(Sound::SkillStrikeCall);
        showEffect(record_.releaseEffectUp, 2, owner()->getPosition(), record_.skillDelay, true);
        showEffect(record_.skillEffectUp, 2, point_, record_.skillDelay, false);
    }
    // Two stages as in Skill6, with a longer second one: a delay of 3 shows the impact at 3 s and
    // deals the damage 2000 ms later, when the impact effect's two seconds are over.
    void UpDate(float /*dt*/) override {
        if (holding_) {
            if (static_cast<float>(elapsedMs()) < record_.skillDelay * 1000) return;
            holding_ = false;
            restartClock();
            showEffect(record_.impactEffect1, 2, point_, 2, false);
            GlobalUtils::playEffect(Sound::SkillStrikeHit);
            return;
        }
        if (elapsedMs() < 2000) return;
        hitEnemiesAt(point_, scaled(record_.damage));
        complete_ = true;
    }
};

/// Fires on the commander's next attack frame (4130001); the commander's frame event does the shooting.
class Skill21 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        holding_ = true;
    }
    // Once the delay has passed it frees the commander and completes, whether or not a shot was
    // fired, and the record's duration plays no part.
    void UpDate(float /*dt*/) override {
        if (static_cast<float>(elapsedMs()) <= record_.skillDelay * 1000) return;
        holding_ = false;
        complete_ = true;
    }
};

/// A quick shot at the target (4140001).
class Skill22 : public SkillBase {
public:
    void StartSkill() override {
        SkillBase::StartSkill();
        holding_ = true;
    }
    void UpDate(float /*dt*/) override {
        // The shot needs a skillDelay of more than 0.4: with 0.2 the skill can be complete, and
        // taken off, before 400 ms are reached.
        constexpr int64_t kShotMs = 400;
        if (!fired_ && elapsedMs() >= kShotMs) {
            fired_ = true;
            TileNode* target = target_;
            BulletManager* gun = owner()->getBulletManager();
            if (target && !target->getIsDie() && gun) {
                gun->setTarget(target);
                gun->shootBullet(static_cast<uint32_t>(record_.bulletID),
                                 static_cast<uint32_t>(scaled(record_.damage)));
                gun->stopShoot();
            }
        }
        // It holds the commander until it is taken off: the commander stands until the run after that.
        if (static_cast<float>(elapsedMs()) >= record_.skillDelay * 1000) complete_ = true;
    }

private:
    bool fired_ = false;
};

/// Behaves as the base, and no id creates it.
class Skill2 : public SkillBase {};

}  // namespace

// Defined here because the skill classes are visible in this file alone. An id without a case
// gives null, which the caller must expect.
std::unique_ptr<SkillBase> Commander::createSkillFromId(int id) {
    switch (id) {
        case 4101001: return std::make_unique<Skill1>();
        case 4103001: return std::make_unique<Skill3>();
        case 4104001: return std::make_unique<Skill4>();
        case 4105001: return std::make_unique<Skill5>();
        case 4106001: return std::make_unique<Skill6>();
        case 4107001: return std::make_unique<Skill7>();
        case 4109001: return std::make_unique<Skill9>();
        case 4110001: return std::make_unique<Skill10>();
        case 4111001: return std::make_unique<Skill11>();
        case 4112001: return std::make_unique<Skill12>();
        case 4113001: return std::make_unique<Skill13>();
        case 4115001: return std::make_unique<Skill15>();
        case 4117001: return std::make_unique<Skill16>();
        case 4120001: return std::make_unique<Skill20>();
        case 4130001: return std::make_unique<Skill21>();
        case 4140001: return std::make_unique<Skill22>();
        default: return nullptr;
    }
}

void Commander::hitWhileInvisible(const std::string& enemyId) {
    for (const auto& skill : skills_) {
        // The cast passes over the other running skills. attack marks the cloak complete and does
        // not itself erase it from skills_, which this loop is still walking.
        if (auto* cloak = dynamic_cast<Skill12*>(skill.get())) cloak->attack(enemyId);
    }
}
