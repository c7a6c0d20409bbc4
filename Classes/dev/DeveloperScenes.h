#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

/// The developer's test scenes, by name. The game never opens them; a developer, or a script of the drive tool, does.
namespace DeveloperScenes {

/// Every name that `create` knows.
const std::vector<std::string_view>& names();
/// A new scene of that name, or null. The developer menu, "menu", also runs the test named `test`, and without one the
/// stage-map test.
engine::Scene* create(std::string_view name, std::string_view test = {});

}  // namespace DeveloperScenes
