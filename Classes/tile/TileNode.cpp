/*
 * Settles hits between map objects and serves bone positions, the focus marker and flying damage
 * numbers. An attacker is looked up by UID through the map world, so a hit whose attacker is gone
 * still lands, but without reflection or healing. A weapon's hit passes through the shield, the
 * base hit points, reflection, the attacker's healing and the flying number before the is-die flag
 * is set. Neither rollCriticalHit nor applyDamageModifiers is called on that path, which takes the
 * damage as already computed.
 */
#include "tile/TileNode.h"

#include <algorithm>

#include "core/GridMapRender.h"
#include "engine/core/Log.h"
#include "util/GlobalUtils.h"

using engine::Armature;
using engine::Vec2;

namespace {

constexpr const char* kNumberAtlas = "wbk/ui/common/ui_pic_dx1.png";
constexpr const char* kCriticalNumberAtlas = "wbk/ui/common/ui_pic_dx2.png";
/// The atlases hold "Mis" behind the digits.
constexpr const char* kMissGlyphs = ":;<<";
constexpr Vec2 kFlyingNumberOffset{0, -80};
constexpr float kEmphasisScale = 1.2f;
constexpr int kFocusZ = -1;

}  // namespace

void TileNode::setMapRender(GridMapRender* render) {
    mapRender_ = render;
    gridMap_ = render ? render->getGridMap() : nullptr;
}

void TileNode::bindUID(const std::string& uid) {
    if (mapRender_) mapRender_->bindTileNode(this, uid);
}

TileNode* TileNode::findObject(const std::string& uid) const {
    return mapRender_ ? mapRender_->findGameObject(uid) : nullptr;
}

// The pointer must be stored before the points are read, because getBonePoint looks bones up in
// armature_. A missing bone leaves its point at zero.
void TileNode::addArmature(Armature* armature, int z) {
    armature_ = armature;
    addChild(armature, z);
    sortPoint_ = getSortPoint();
    hpPoint_ = getHPPoint();
    engine::log("sortPoint:(%f, %f) hpPoint:(%f, %f)", sortPoint_.x, sortPoint_.y, hpPoint_.x, hpPoint_.y);
}

void TileNode::removeArmature() {
    removeChild(std::exchange(armature_, nullptr));
}

void TileNode::addBaseArmature(Armature* armature, int z) {
    baseArmature_ = armature;
    addChild(armature, z);
    armature->play("base_01");
}

void TileNode::removeBaseArmature() {
    if (engine::softAssert(baseArmature_, "m_armature must isn't null!")) {
        removeChild(std::exchange(baseArmature_, nullptr));
    }
}

std::optional<Vec2> TileNode::getBonePoint(std::string_view name, const Node* space) const {
    const engine::Bone* bone = armature_ ? armature_->getBone(name) : nullptr;
    if (!bone) return std::nullopt;
    const Vec2 local = bone->getPositionInParent();
    if (space == this) return local;
    // Staying out of window space keeps the camera's zoom from adding rounding errors.
    if (space == getParent()) return getTransform().apply(local);
    return space ? space->convertToNodeSpace(convertToWorldSpace(local)) : convertToWorldSpace(local);
}

Vec2 TileNode::getBoneInMap(std::string_view bone) const {
    return getBonePoint(bone, mapRender_).value_or(getPosition());
}

// A missing bone still yields a point, since getBoneInMap falls back to the object's position. The
// result can be shorter than `bones`, so its indexes need not match.
std::vector<Vec2> TileNode::getBonesInMap(const std::vector<std::string>& bones) const {
    std::vector<Vec2> points;
    for (const std::string& bone : bones) {
        if (const Vec2 point = getBoneInMap(bone); point != Vec2()) points.push_back(point);
    }
    return points;
}

void TileNode::Focus(bool) {
    if (isDie_) return;
    // The marker is built on first use and then kept as a hidden child, so later calls only replay
    // it.
    if (!focusArmature_) {
        engine::armatures::add("wbk/effect/UI_Battle_01.png", "wbk/effect/UI_Battle_01.plist",
                               "wbk/effect/UI_Battle_01.ExportJson");
        focusArmature_ = Armature::create("UI_Battle_01");
        focusArmature_->setMovementListener(
            [this](engine::MovementEvent event, auto&) { onFocusMovementEvent(event); });
        addChild(focusArmature_, kFocusZ);
    }
    playFocus();
}

void TileNode::playFocus() {
    showFocus("ui_halo_build_01");
}

void TileNode::showFocus(std::string_view movement, engine::Loop loop) {
    if (!focusArmature_) return;
    focusArmature_->setVisible(true);
    focusArmature_->play(movement, loop);
}

void TileNode::Unfocus() {
    if (focusArmature_) focusArmature_->setVisible(false);
}

void TileNode::onFocusMovementEvent(engine::MovementEvent event) {
    if (event == engine::MovementEvent::Complete) focusArmature_->setVisible(false);
}

void TileNode::setAttackType(std::string_view text) {
    if (text == "0") attackType_ = AttackType::Ground;
    if (text == "1") attackType_ = AttackType::Air;
    if (text == "0;1") attackType_ = AttackType::GroundAndAir;
}

// A base of 100 with a bonus of 0.25 gives 125. A bonus below -1 is held at zero, as a negative
// float has no defined conversion to an unsigned integer.
uint32_t TileNode::GetAttack() const {
    const auto base = static_cast<float>(baseAttack_);
    return static_cast<uint32_t>(std::max(0.0f, base + base * attachAttack_));
}

bool TileNode::rollCriticalHit(const TileNode* attacker, uint32_t& value) {
    if (!attacker || !attacker->isCommander()) return false;
    if (static_cast<float>(GlobalUtils::getRangeRandom(0, 100)) > attacker->fatalProbability_ * 100) return false;
    // With a factor of 1.5, 200 becomes 300. kCriticalHitFlag is not added here; the caller learns
    // of the critical hit from the return value.
    value = static_cast<uint32_t>(static_cast<float>(value) * attacker->fatalDamage_);
    return true;
}

int TileNode::applyDamageModifiers(const TileNode* attacker, int damage) const {
    const double bonus = attacker ? attacker->addDamage_ : 0;
    const float drained = attacker ? static_cast<float>(baseHp_) * attacker->reduceHp_ : 0;
    // The drained part is added after the reduction, which therefore does not lessen it. Damage
    // 100, bonus 0.5, reduction 0.25 and a drain of 0.125 from 800 base hit points give 112.5 +
    // 100, cut to 212.
    const double total = std::max(damage, 0) * (1.0 + bonus) * (1.0 - reduceDamage_) + drained;
    // Anything outside this range would be read as a critical hit.
    return static_cast<int>(std::clamp<double>(total, 0, kCriticalHitFlag - 1));
}

void TileNode::hurt(const std::string& attackerUID, uint32_t value) {
    TileNode* attacker = findObject(attackerUID);
    // A value of 100,000,250 is a critical hit for 250. The flagged `value` is kept for showHit.
    int damage = static_cast<int>(value >= kCriticalHitFlag ? value - kCriticalHitFlag : value);
    if (attacker) damage = getWeaponAndArmorHurt(damage, attacker->weaponType_, armorType_);

    absorb(damage);
    // Reflection comes before healing because it can kill the attacker, who then heals nothing.
    // isDie_ is set last, so a commander still reflects the hit that kills it.
    if (attacker) reflectDamage(*attacker, damage);

    const bool byCommander = attacker && attacker->isCommander();
    if (byCommander && !attacker->isDie_) attacker->healOnHit(damage, baseHp_ <= 0);
    if (byCommander || isCommander()) showHit(value, damage);
    if (baseHp_ <= 0) isDie_ = true;
}

// Reflected damage arrives here too. Nothing is reflected from here, so two commanders cannot
// bounce a hit back and forth.
void TileNode::skillHurt(const std::string&, uint32_t value) {
    showFlyingNumber(std::to_string(value), false, 1);
    absorb(static_cast<int>(value));
    if (baseHp_ <= 0) isDie_ = true;
}

// A shield of 30 and 100 base hit points become 0 and 80 after 50 damage. The base may fall below
// zero, so callers test for `<= 0`.
void TileNode::absorb(int damage) {
    const int shielded = std::min(damage, attachHp_);
    attachHp_ -= shielded;
    baseHp_ -= damage - shielded;
}

void TileNode::reflectDamage(TileNode& attacker, int damage) {
    const float ratio = getReflectDamage();
    if (!isCommander() || isDie_ || ratio <= 0 || attacker.isDie_) return;
    // The ratio applies to the whole hit, including what the shield took.
    attacker.skillHurt(objectUID_, static_cast<uint32_t>(ratio * static_cast<float>(damage)));
}

/// Healing by damage may pass the maximum; a kill brings the hit points back under it.
void TileNode::healOnHit(int damage, bool killed) {
    baseHp_ = static_cast<int>(static_cast<float>(baseHp_) + getAddHpOnDamage() * static_cast<float>(damage));
    // At 90 of 100 hit points, a hit of 50 with a healing rate of 0.5 gives 115. If it kills, the
    // kill bonus is added and the sum is cut to 100.
    if (killed) baseHp_ = std::min(baseHp_ + getAddHpOnKill(), maxHp_);
}

void TileNode::showHit(uint32_t value, int damage) {
    // Only a raw value of zero counts as a miss; a flagged zero is shown as a critical 0.
    if (value == 0) return showFlyingNumber(kMissGlyphs, false, kEmphasisScale);
    const bool critical = value >= kCriticalHitFlag;
    showFlyingNumber(std::to_string(damage), critical, critical ? kEmphasisScale : 1);
}

void TileNode::showFlyingNumber(const std::string& text, bool critical, float scale) {
    GlobalUtils::AddFlyingString(this, text, hpPoint_ + kFlyingNumberOffset, flyingStringFinished,
                                 critical ? kCriticalNumberAtlas : kNumberAtlas, scale);
}

void TileNode::flyingStringFinished(Node* node) {
    node->removeFromParent();
}
