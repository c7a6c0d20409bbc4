/*
 * Holds the clock, the scaling and the area helpers that the skills build on. setup comes first,
 * as applyBuff reads the owner without a check; StartSkill then starts the clock that UpDate and
 * isNewSecond measure against. Hits and effects go out through the owner's map, buffs through the
 * BuffManager.
 */
#include "controller/skill/SkillBase.h"

#include <cmath>

#include "controller/buff/BuffManager.h"
#include "core/GridMapRender.h"
#include "engine/core/Clock.h"
#include "tile/unit/Commander.h"

void SkillBase::setup(Commander* owner, const MechaSkill& record) {
    owner_ = owner;
    record_ = record;
    // Until a target is set the skill aims at its own commander.
    target_ = owner;
}

void SkillBase::StartSkill() {
    restartClock();
    started_ = true;
}

void SkillBase::UpDate(float /*dt*/) {
    if (started_ && elapsedMs() > static_cast<int64_t>(record_.duration) * 1000) complete_ = true;
}

// With value 20, SP 100 and coefficient 0.5 this gives 20 + 63.1 x 0.5, about 51.5.
double SkillBase::scaled(double value) const {
    const double power = owner_ ? std::pow(static_cast<double>(owner_->getBaseSp()), 0.9) : 0;
    return value + power * static_cast<double>(record_.engineryCoefficient);
}

int64_t SkillBase::elapsedMs() const {
    return engine::nowMs() - startMs_;
}

void SkillBase::restartClock() {
    startMs_ = engine::nowMs();
    // Without this the first check after a restart would compare with the old count and could
    // report a second at once.
    lastSecond_ = 0;
}

bool SkillBase::isNewSecond() {
    const int64_t second = elapsedMs() / 1000;
    if (second == lastSecond_) return false;
    lastSecond_ = second;
    return true;
}

std::vector<TileNode*> SkillBase::search(bool friends, engine::Vec2 point) const {
    const GridMapRender* world = owner_ ? owner_->getMapRender() : nullptr;
    if (!world) return {};
    const ObjectCampType own = owner_->getCampType();
    const ObjectCampType camp = friends ? own : enemyCampOf(own);
    if (camp == OBJECT_CAMP_NONE) return {};
    return world->searchEnemyArrayWithPoint(camp, AttackType::GroundAndAir, point, record_.effectRange);
}

void SkillBase::hitEnemiesAt(engine::Vec2 point, double damage) const {
    // Without an owner the search is empty, so owner_ is not null inside the loop.
    for (TileNode* enemy : search(false, point))
        enemy->skillHurt(owner_->getObjectUID(), static_cast<uint32_t>(damage));
}

void SkillBase::showEffect(const std::string& name, int layer, engine::Vec2 point, float seconds, bool follow) const {
    GridMapRender* world = owner_ ? owner_->getMapRender() : nullptr;
    if (!world || name.empty() || name == "null") return;
    world->createEffectAndAddOnRender(seconds, name, layer, point, follow ? owner_ : nullptr);
}

void SkillBase::applyBuff() const {
    BuffManager::shareInstance()->AddBuffToPosition(record_.quoteBuffID, static_cast<float>(owner_->getBaseSp()),
                                                    point_, static_cast<float>(record_.effectRange),
                                                    enemyCampOf(owner_->getCampType()));
}
