/*
 * Moves an effect along with the object it follows, until timeEnd stops its timers and takes it
 * out of its parent.
 */
#include "tile/common/CommonEffectNode.h"

#include "tile/TileNode.h"

void CommonEffectNode::setPlayTime(float seconds) {
    playTime_ = seconds;
    if (seconds > 0) scheduleOnce(&CommonEffectNode::timeEnd, seconds);
    scheduleUpdate();
}

void CommonEffectNode::setFollowSprite(TileNode* object) {
    followed_ = object;
}

void CommonEffectNode::update(float) {
    if (followed_) setPosition(followed_->getPosition());
}

void CommonEffectNode::timeEnd() {
    unscheduleAll();
    removeFromParent();
}
