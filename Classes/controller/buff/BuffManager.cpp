/*
 * Turns buff records into running debuffs and ends them by the clock. AddBuffToPosition chooses a
 * freeze or a damage debuff from the record, marks the targets in range and stores the buff. The
 * manager's scheduled cycle then asks each stored buff whether it goes on and erases those that
 * say no. Erasing runs the destructor, which takes the visual effect off the targets still there.
 */
#include "controller/buff/BuffManager.h"

#include <cmath>

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "main/MainScene.h"
#include "tile/unit/Player.h"
#include "util/DrawUtils.h"

namespace {

bool isUnit(const TileNode& node) {
    return node.getClassType() == OBJECT_CLASS_SOLDIER || node.getClassType() == OBJECT_CLASS_COMMANDER;
}

}  // namespace

BaseBuff::~BaseBuff() {
    for (const auto& weak : targets) {
        if (TileNode* target = weak) target->removeChildByTag(kEffectTag);
    }
}

// SP must not be negative, as pow gives NaN for a negative base with this exponent. With SP 100
// and coefficient 2 the result is 63.1 x 2, about 126.
double BaseBuff::power() const {
    return std::pow(static_cast<double>(sp), 0.9) * static_cast<double>(coefficient);
}

// The power counts as milliseconds here: a duration of 5 with power 126 lasts 5126 ms.
double BaseBuff::lifetimeMs() const {
    return static_cast<double>(duration) * 1000 + power();
}

int64_t BaseBuff::elapsedMs() const {
    return engine::nowMs() - startMs;
}

bool DebuffStop::cycle(float /*dt*/) {
    // The freeze is lifted on the run that ends the buff. A unit is then put into ChangeTarget,
    // because the freeze had set it to Stand.
    if (static_cast<double>(elapsedMs()) <= lifetimeMs()) return true;
    for (const auto& weak : targets) {
        TileNode* target = weak;
        if (!target) continue;
        target->setStopEffect(false);
        if (auto* unit = dynamic_cast<Player*>(target); unit && isUnit(*unit)) unit->setState(UnitState::ChangeTarget);
    }
    return false;
}

bool DebuffHurt::cycle(float /*dt*/) {
    const int64_t elapsed = elapsedMs();
    if (static_cast<double>(elapsed) > lifetimeMs()) return false;
    const int64_t second = elapsed / 1000;
    // lastSecond_ starts at 0, so the first hit comes after a full second. With a lifetime of 3126
    // ms the hits fall at about 1, 2 and 3 s; a frame gap that skips a second loses that hit.
    if (second == lastSecond_) return true;
    lastSecond_ = second;
    const auto tick = static_cast<uint32_t>(static_cast<double>(damage) + power());
    for (const auto& weak : targets) {
        if (TileNode* target = weak; target && !target->getIsDie()) target->skillHurt("", tick);
    }
    return true;
}

BuffManager* BuffManager::shareInstance() {
    static engine::Ref<BuffManager> manager;
    if (!manager) {
        manager = engine::make<BuffManager>();
        manager->schedule(&BuffManager::cycle);
    }
    return manager;
}

void BuffManager::AddBuffToPosition(int buffId, float sp, engine::Vec2 point, float range, ObjectCampType camp) {
    const std::vector<MechaBuff> records = GameData::shareInstance()->getAllItemData()->getBuffVector();
    const auto record =
        std::find_if(records.begin(), records.end(), [buffId](const auto& buff) { return buff.id == buffId; });
    if (record == records.end()) return;

    std::unique_ptr<BaseBuff> buff;
    const bool stops = record->stagnation != 0;
    if (stops) {
        buff = std::make_unique<DebuffStop>();
    } else if (record->damage != 0) {
        auto hurt = std::make_unique<DebuffHurt>();
        hurt->damage = record->damage;
        buff = std::move(hurt);
    } else {
        return;
    }
    buff->buffId = buffId;
    buff->sp = sp;
    buff->effectName = record->buffEffect;
    buff->duration = static_cast<float>(record->duration);
    buff->coefficient = record->engineryCoefficient;
    buff->startMs = engine::nowMs();
    const bool hasEffect = buff->effectName != "null" && engine::files::isPlainName(buff->effectName);
    if (hasEffect) DrawUtils::loadPngEffectArmature("wbk/effect/", buff->effectName);

    const GridMapRender* world = MainScene::shareInstance()->getMapRender();
    if (!world) return;
    for (TileNode* target :
         world->searchEnemyArrayWithPoint(camp, AttackType::GroundAndAir, point, static_cast<int>(range))) {
        // A target wears one buff effect at a time, so the older one goes first.
        target->removeChildByTag(BaseBuff::kEffectTag);
        if (hasEffect) {
            auto* effect = engine::Armature::create(buff->effectName);
            effect->playByIndex(0, engine::Loop::Forever);
            effect->setTag(BaseBuff::kEffectTag);
            target->addChild(effect);
        }
        if (stops) {
            target->setStopEffect(true);
            if (auto* unit = dynamic_cast<Player*>(target); unit && isUnit(*unit)) unit->setState(UnitState::Stand);
        }
        buff->targets.emplace_back(target);
    }
    buffs_.push_back(std::move(buff));
}

void BuffManager::cycle(float dt) {
    // Going backwards, an erase shifts only buffs that were already run: erasing index 1 of 3
    // moves index 2, which has had its turn.
    for (size_t index = buffs_.size(); index-- > 0;) {
        if (!buffs_[index]->cycle(dt)) buffs_.erase(buffs_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void BuffManager::remvoeAllBuff() {
    while (!buffs_.empty()) buffs_.pop_back();
}
