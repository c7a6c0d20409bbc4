#pragma once

#include <string_view>

namespace engine {
class Armature;
class Node;
class Sprite;
}  // namespace engine

inline constexpr std::string_view kGuideHandMovement = "New_guidelines_shou";
/// The hand's own ring, which pulses out from its fingertip to this radius.
inline constexpr std::string_view kGuideHandRingBone = "layer4_00";
inline constexpr float kGuideHandRingReach = 45;
/// The tag of the hand that a daily task's guide puts on its target.
inline constexpr int kGuideHandTag = 114;

/// A new pointing hand, waving.
engine::Armature* createGuideHand();
/// The picture of the hand's ring, alone.
engine::Sprite* createGuideRing();

/// Mirrors the hand about its fingertip, across or up, wherever it would otherwise reach out of the window: a target at
/// the window's right or bottom edge is pointed at from inside. Its size stays.
void keepGuideHandInWindow(engine::Node& hand);
