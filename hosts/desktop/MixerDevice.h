#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace desktop {

/// The machine's audio output; null when it has none.
std::unique_ptr<engine::audio::Device> openMixerDevice();

}  // namespace desktop
