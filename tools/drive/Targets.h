#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace drive {

class Game;

/// How long a command waits for what it needs, in the game's time.
inline constexpr double kPatienceSeconds = 5;

/// The visible node that a script's target names, or null.
engine::Node* findTarget(std::string_view target);
/// Runs frames until the target shows; throws `Failure` when it does not.
engine::Node& awaitTarget(Game& game, std::string_view target, double limitSeconds = kPatienceSeconds);

/// What a label, a button's title or a text field reads; nothing for other nodes.
std::optional<std::string> textOf(const engine::Node& node);
/// Visits `root` and its descendants that are drawn, back to front.
void forEachShown(engine::Node& root, const std::function<void(engine::Node&)>& visit);
engine::Node& sceneRoot();

}  // namespace drive
