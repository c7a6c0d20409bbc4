/*
 * Tests each frame whether a draggable bullet sprite hits a looping armature. Touches move the
 * bullet, update stores the result of the hit test in hit_, and draw outlines the shapes involved.
 * The armature and the bullet are created in init, before updates are scheduled, and the other
 * methods use both without a null check.
 */
#include "dev/TestColliderDetector.h"

#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr engine::Color kBackdrop{200, 200, 200, 200};
constexpr engine::Color kOutline{0, 255, 0};
constexpr engine::Color kBulletBox{255, 0, 0};
constexpr int kEmitterLevel = 3;
constexpr int kEmitterMovement = 3;
// Behind the layer's own drawing, so that the outlines lie on top.
constexpr int kBackdropZ = -2;
constexpr int kFiguresZ = -1;

}  // namespace

bool TestColliderDetector::init() {
    const engine::Size window = engine::windowSize();
    addChild(engine::ColorLayer::create(kBackdrop), kBackdropZ);

    armature_ = PlayerFactory::shareInstance()->createIonEmitterArmature(kEmitterLevel);
    armature_->setName("IonEmitter");
    armature_->setPosition(window.width / 4, window.height / 2);
    armature_->playByIndex(kEmitterMovement, engine::Loop::Forever);
    addChild(armature_, kFiguresZ);

    bullet_ = engine::Sprite::create("wbk/bullet/bullet01.png");
    // An empty sprite stands in when the picture can't be loaded, so bullet_ is never null after
    // init.
    if (!bullet_) bullet_ = engine::Sprite::create();
    bullet_->setPosition(engine::windowCentre());
    addChild(bullet_, kFiguresZ);
    scheduleUpdate();
    return true;
}

void TestColliderDetector::onEnter() {
    Layer::onEnter();
    listenForTouches(0, engine::Swallow::Yes);
}

bool TestColliderDetector::handleTouchBegan(const engine::Touch& touch) {
    // The bullet is a child of this layer, so the touch has to be converted into the layer's
    // space.
    bullet_->setPosition(convertToNodeSpace(touch.location));
    return true;
}

void TestColliderDetector::handleTouchMoved(const engine::Touch& touch) {
    bullet_->setPosition(convertToNodeSpace(touch.location));
}

void TestColliderDetector::update(float /*dt*/) {
    engine::log("m_bullet:(%f, %f)", bullet_->getPositionX(), bullet_->getPositionY());
    // Tested afresh from the current positions, so isHit() gives the result of the latest update,
    // and false before the first.
    hit_ = GridMapRender::hitArmature(armature_, bullet_);
    engine::log("[hitResult]:%d", hit_ ? 1 : 0);
    if (hit_) engine::log("[hitResult]###################");
}

void TestColliderDetector::draw(engine::Canvas& canvas) {
    armature_->drawDebugShapes(canvas, kOutline);
    // The bounding box is in the parent's space, which is this layer's own, so it can be drawn
    // unconverted.
    canvas.drawRect(bullet_->getBoundingBox(), kBulletBox);
}
