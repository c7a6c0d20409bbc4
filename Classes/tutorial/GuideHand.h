#pragma once

#include <string_view>

namespace engine {
class Armature;
}

inline constexpr std::string_view kGuideHandMovement = "New_guidelines_shou";

/// A new pointing hand, waving.
engine::Armature* createGuideHand();
