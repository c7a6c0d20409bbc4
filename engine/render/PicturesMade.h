#pragma once

#include <cstddef>

namespace engine {

/// How many pictures have had their pixels made since the program started, and their bytes of RGBA: the work that
/// drawing a screen for the first time asks for, which, unlike the time that it takes, a busy machine leaves alone.
struct PicturesMade {
    long pictures = 0;
    size_t bytes = 0;
};

PicturesMade picturesMade();

}  // namespace engine
