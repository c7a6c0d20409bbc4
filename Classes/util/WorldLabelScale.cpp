#include "util/WorldLabelScale.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace {

/// The window that the HUD is laid out for; it fits the window whole, by the smaller of the two ratios.
constexpr engine::Size kHudDesign{1136, 640};

float hudScale() {
    const engine::Size window = engine::windowSize();
    return std::min(window.width / kHudDesign.width, window.height / kHudDesign.height);
}

}  // namespace

float worldLabelScale() {
    return std::max(1.0f, hudScale());
}

float worldLabelScaleOver(float mapScale) {
    return mapScale > 0 ? std::max(1.0f, hudScale() / mapScale) : 1.0f;
}
