#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/Layout.h"

/// What the reward, task, ranking and notice screens share of their look.
namespace RewardLook {

/// Whether the pictures that carry text come in their English twins.
bool english();
/// "wbk/ui/common/NAME.png", or its English twin.
std::string common(std::string_view name, bool inEnglish = false);
/// The item frame of a quality 1 to 5; empty for any other.
std::string qualityFrame(int quality);

}  // namespace RewardLook

/// A close button drawn by a separate picture: pressed it shows the pressed picture and plays the close sound, and its
/// release restores the picture and runs `close`.
void bindCloseButton(const ButtonHandle& button, const ImageHandle& picture, std::function<void()> close);
