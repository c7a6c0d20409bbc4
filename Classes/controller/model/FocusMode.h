#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

enum FocusType {
    FOCUS_TYPE_NONE = 0,
    FOCUS_TYPE_BUILDING = 2,
    FOCUS_TYPE_OBJECT = 3,
    FOCUS_TYPE_LANDING_POINT = 4,
    FOCUS_TYPE_BLOCKED_POINT = 5,
};

/// What the last tap of a battle focused on.
class FocusMode {
public:
    FocusType getCurFocusType() const { return type_; }
    void setCurFocusType(FocusType type) { type_ = type; }
    engine::Object* getFocusObject() const { return object_; }
    void setFocusObject(engine::Object* object) { object_ = object; }
    engine::Vec2 getFoucusPoint() const { return point_; }
    void setFoucusPoint(engine::Vec2 point) { point_ = point; }

    /// The focused point or the focused object's position; the zero point when there is neither.
    engine::Vec2 getFocusPosition() const;

private:
    FocusType type_ = FOCUS_TYPE_NONE;
    engine::Weak<engine::Object> object_;
    engine::Vec2 point_;
};
