// How a building is hit, burns and falls.

#include <span>

#include "bus/EventManager.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "tile/building/Building.h"
#include "ui/widget/HPUI.h"
#include "util/GlobalUtils.h"

using engine::ActionPtr;
using engine::Ease;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr int kHpBarZ = 10;
constexpr int kFireZ = 20;
constexpr int kHitEffectZ = 100;
constexpr float kHpBarSeconds = 3;
constexpr float kHitEffectSeconds = 1;
/// What the attacking commander gains from a fallen building.
constexpr int kEnergyForDestruction = 10;

// A shake is a first jolt, a pulse of the scale, and then the remaining jolts.
constexpr Vec2 kBaseCenterJolts[] = {{16, 16}, {14, 0}, {12, -12}, {-10, 0}, {-8, -8}, {-6, 0}, {-2, 2}};
constexpr Vec2 kJolts[] = {{8, 8}, {6, -6}, {-4, -4}, {-2, 2}};
constexpr float kJoltSeconds = 0.05f;

// The reverse brings the node back to where it started, so a chain of these steps leaves no
// lasting offset or scale behind.
ActionPtr thereAndBack(const ActionPtr& action) {
    return act::sequence({action, action->reversed()});
}

// The list must hold at least one jolt, since the first is taken without a check. Every step runs
// out and back, so kJolts lasts 0.1 + 0.08 + 3 * 0.1 = 0.48 seconds.
ActionPtr shakeOf(std::span<const Vec2> jolts) {
    std::vector<ActionPtr> steps{thereAndBack(act::elastic(Ease::Out, act::moveBy(kJoltSeconds, jolts.front()))),
                                 thereAndBack(act::scaleBy(0.04f, 1.02f))};
    for (const Vec2 jolt : jolts.subspan(1)) {
        steps.push_back(thereAndBack(act::bounce(Ease::InOut, act::moveBy(kJoltSeconds, jolt))));
    }
    return act::sequence(std::move(steps));
}

engine::Node* createFlames(const char* plist) {
    engine::Node* flames = engine::Particles::create(plist);
    if (flames) flames->setAnchorPoint({1, 1});
    return flames;
}

// Only widths of exactly 5 and 4 tiles have their own scale; any other width, larger ones
// included, gets 0.6.
float fireScaleFor(float tilesWide) {
    if (tilesWide == 5) return 1;
    return tilesWide == 4 ? 0.8f : 0.6f;
}

}  // namespace

// The bar is made once and hidden; calling this again only moves it. A zero hpPoint_ counts as not
// set, and the bar then goes to the height of the bounds.
void Building::createHpBar() {
    if (!hpBar_) {
        hpBar_ = HPUI::create();
        hpBar_->setHP();
        hpBar_->setVisible(false);
        addChild(hpBar_, kHpBarZ);
    }
    hpBar_->setPosition(hpPoint_ == Vec2() ? Vec2(0, bounds_.height) : hpPoint_ + footprintMiddle());
}

void Building::resetHpBar() {
    if (!hpBar_) return;
    hpBar_->setTotalHP(getBaseHp());
    hpBar_->updateHP(getBaseHp());
}

void Building::showHpAfterHit() {
    if (!hpBar_) return;
    // Drops the hide still pending from an earlier hit. Without this, a second hit 2 seconds after
    // the first would see the bar vanish 1 second later instead of 3.
    hpBar_->stopAllActions();
    hpBar_->updateHP(getBaseHp());
    hpBar_->setVisible(true);
    hpBar_->runAction(act::sequence({act::delay(kHpBarSeconds), act::hide()}));
}

void Building::setHpUnvisble() {
    if (!hpBar_) return;
    hpBar_->stopAllActions();
    hpBar_->setVisible(false);
}

// The attacker becomes an observer before the damage is dealt, because this very hit may lead to
// die(), which drops all observers at its end.
void Building::hurt(const std::string& attackerUID, uint32_t value) {
    if (getIsDie()) return;
    TileNode* attacker = findObject(attackerUID);
    addObserver(attacker);

    const bool critical = rollCriticalHit(attacker, value);
    const int damage = applyDamageModifiers(attacker, static_cast<int>(value) - GetDefense());
    // The critical mark is added to the damage, so both reach TileNode::hurt in a single number.
    TileNode::hurt(attackerUID, static_cast<uint32_t>(damage) + (critical ? kCriticalHitFlag : 0));

    showHpAfterHit();
    // With a maximum of 100 the fire starts at 50. This check has to stay ahead of die(), which
    // puts the fire out; after it, the ruin would be set alight again.
    if (getBaseHp() <= getMaxHp() / 2) fireEffect(true);
    if (getBaseHp() <= 0) die();
}

// Passes the value on as it is: unlike hurt(), this takes off no defence, rolls no critical hit,
// adds no observer and lights no fire.
void Building::skillHurt(const std::string& attackerUID, uint32_t value) {
    if (getIsDie()) return;
    TileNode::skillHurt(attackerUID, value);
    showHpAfterHit();
    if (getBaseHp() <= 0) die();
}

// Lighting a fire that already burns does nothing, so hurt() can ask for it on every hit below
// half health. The second and third flames are children of the first and share its scale.
void Building::fireEffect(bool on) {
    if (!on) return removeChild(fire_);
    if (fire_) return;
    fire_ = createFlames("wbk/particle/Effect_fire_1.plist");
    if (!fire_) return;
    fire_->setScale(fireScaleFor(getSize().width));
    fire_->addChild(createFlames("wbk/particle/Effect_fire_2.plist"));
    fire_->addChild(createFlames("wbk/particle/Effect_fire_3.plist"));
    addChild(fire_, kFireZ);
}

void Building::die() {
    // A building may be shot down while the fall of its base centre is already dooming it.
    if (state_ == BuildingState::Destroyed) return;
    // From here on hurt() and skillHurt() return at once, so later hits no longer count.
    setIsDie(true);
    setState(BuildingState::Destroyed);
    powerOn(false);
    fireEffect(false);
    GlobalUtils::playEffect(Sound::BuildingBoom);
    Unfocus();
    unscheduleUpdate();
    mapRender_->removeDieTileNode(this);
    dieNotify();
}

void Building::dieNotify() {
    setChanged(true);
    // The number has to be logged before the observers are removed on the next line.
    engine::log("Building %s:%s  Notfiy number:%d", getObjectName(), getObjectUID(), getObserverNumber());
    removeAllObserver();
}

// An armature plays its death animation, whose end arrives in onMovementEvent(); a plain sprite
// has none and is simply hidden.
void Building::destroy() {
    if (armature_) {
        setAnimation(BuildingAnimation::Death);
    } else if (sprite_) {
        sprite_->setVisible(false);
    }
    setHpUnvisble();
    if (baseArmature_) removeBaseArmature();
    shakeMap();
    postEvent(VarnokEventType::CommanderEnergyGain, kEnergyForDestruction);
    mapRender_->refreshDefenseBuildingAttack();
}

void Building::shakeMap() {
    // The action runs on the map, so everything on it shakes, for about 0.78 seconds when the base
    // centre falls and 0.48 for other buildings.
    mapRender_->runAction(isKind(BuildingEum::BASCE_CENTER) ? shakeOf(kBaseCenterJolts) : shakeOf(kJolts));
}

// Shows the ruin directly, without the sound, the shake, the energy event or the observer handling
// of a real fall.
void Building::debris() {
    setIsDie(true);
    setAnimation(BuildingAnimation::Debris);
}

/// The last frame of the death animation is the ruin, which stays frozen on the map.
void Building::onMovementEvent(engine::MovementEvent event) {
    // Other animations complete as well, and without the state check the end of one would freeze a
    // standing building.
    if (event != engine::MovementEvent::Complete || state_ != BuildingState::Destroyed) return;
    removeChild(hitEffect_);
    onExit();
}

void Building::setHitEffect(const std::string& name) {
    removeChild(hitEffect_);
    if (getIsDie() && !isRunning()) return;  // On a frozen ruin it would never end.
    hitEffect_ = PlayerFactory::shareInstance()->createBulletHitEffectArmature(name);
    if (!hitEffect_) return;
    // The attack point is in map coordinates but a child is placed relative to the building: (120,
    // 90) on a building at (100, 50) becomes (20, 40).
    hitEffect_->setPosition(getAttackedPoint() - getPosition());
    addChild(hitEffect_, kHitEffectZ);
}

void Building::setHitEffectVisible(bool visible) {
    if (!hitEffect_) return;
    hitEffect_->setVisible(visible);
    if (!visible) return hitEffect_->stop();
    hitEffect_->playByIndex(0);
    // Cancels the hide left from the previous hit, so that the replayed effect gets its full
    // second.
    hitEffect_->stopAllActions();
    hitEffect_->runAction(act::sequence({act::delay(kHitEffectSeconds), act::hide()}));
}
