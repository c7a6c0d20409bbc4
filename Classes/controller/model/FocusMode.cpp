/*
 * Gives the last focus as a position, read from the live node for objects, so it follows a moving
 * target; a vanished one gives zero.
 */
#include "controller/model/FocusMode.h"

#include "engine/core/Log.h"
#include "tile/TileNode.h"

engine::Vec2 FocusMode::getFocusPosition() const {
    if (type_ == FOCUS_TYPE_LANDING_POINT || type_ == FOCUS_TYPE_BLOCKED_POINT) return point_;
    if (type_ != FOCUS_TYPE_BUILDING && type_ != FOCUS_TYPE_OBJECT) return {};

    const auto* node = dynamic_cast<const TileNode*>(object_.get());
    return engine::softAssert(node, "Building must isn't null!") ? node->getPosition() : engine::Vec2();
}
