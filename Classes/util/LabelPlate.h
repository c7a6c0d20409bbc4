#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Label;
}

/// Lays a plate of `fill` behind a label's text, `padding` wider on each side, as a child named `name` drawn under the
/// text; a second call fits the same plate to the label's current text.
void placeLabelPlate(engine::Label& label, const char* name, engine::Color fill, engine::Vec2 padding);
