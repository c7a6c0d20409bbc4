/*
 * Flies a plane in a straight line from start_ to end_ and drops bombs by the share of the flight
 * done. addAnimation requests the armature, and asyncJsonCompleted starts the clock, so both
 * points and the speed must be set before loading ends. After that cycle does the work each frame.
 */
#include "tile/unit/ReplicationPlane.h"

#include "core/AsyncTileManager.h"
#include "core/EffectFactory.h"
#include "core/GridMapRender.h"
#include "core/MapDepth.h"
#include "tile/common/CommonEffectNode.h"

namespace {

constexpr float kDefaultSpeed = 100;
constexpr const char* kBomb = "Embattled_Bomber_01";
constexpr engine::Vec2 kBombFall{0, -160};
constexpr float kBombScale = 0.66f;
constexpr float kBombSeconds = 0.66f;

}  // namespace

bool ReplicationPlane::init() {
    setBaseSpeed(kDefaultSpeed);
    mapRender_->addChild(this, MapDepth::AirBullet);
    return true;
}

void ReplicationPlane::addAnimation() {
    AsyncTileManager::shareInstance()->addOneTileArmature(this, "wbk/effect/Skill_Bomber_01.png",
                                                          "wbk/effect/Skill_Bomber_01.plist",
                                                          "wbk/effect/Skill_Bomber_01.ExportJson");
    EffectFactory::registerFiles(kBomb);
}

void ReplicationPlane::asyncJsonCompleted(const std::string& /*description*/) {
    setIsAsyncLoaded(true);
    addArmature(engine::Armature::create("Skill_Bomber_01"), 1);
    armature_->playByIndex(0);
    elapsed_ = 0;
    // Fixed here for the whole flight: 500 at speed 100 takes 5 seconds, with bombs due just after
    // 4, 4.5 and 5.
    duration_ = start_.distanceTo(end_) / GetSpeed();
    schedule(&ReplicationPlane::cycle);
}

void ReplicationPlane::cycle(float dt) {
    elapsed_ += dt;
    const float share = elapsed_ / duration_;
    // One bomb at most falls per frame. The mark at 1.0 needs a share above 1, so its bomb falls
    // from the plane's last position.
    if (!dropMarks_.empty() && share > dropMarks_.back()) dropBomb();

    if (share > 1) {
        finished_ = true;
    } else {
        setPosition(start_ + (end_ - start_) * share);
    }
}

void ReplicationPlane::dropBomb() {
    dropMarks_.pop_back();
    mapRender_->createEffectAndAddOnRender(kBombSeconds, kBomb, EffectLayer::Sky, getPosition() + kBombFall)
        ->setScale(kBombScale);
}
