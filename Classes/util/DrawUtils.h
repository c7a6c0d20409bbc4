#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
}

/// Builds outlined and shadowed labels out of stacked copies, and registers animation files.
class DrawUtils {
public:
    static engine::Label* createStrokeTTF(std::string_view text, std::string_view font, float size, engine::Color color,
                                          float strokeWidth, engine::Color strokeColor);
    /// The shadow falls `shadowOffset` pixels to the right of the text and below it.
    static engine::Label* createShodowTTF(std::string_view text, std::string_view font, float size, engine::Color color,
                                          float shadowOffset, int shadowOpacity);
    static engine::Label* createStrokeAndShodowTTF(std::string_view text, std::string_view font, float size,
                                                   engine::Color color, float strokeWidth, engine::Color strokeColor,
                                                   float shadowOffset, int shadowOpacity);

    /// `folder` ends in a slash.
    static void loadPathArmature(std::string_view folder, std::string_view image, std::string_view plist,
                                 std::string_view description);
    static void loadPvrEffectArmature(std::string_view folder, std::string_view name);
    static void loadPngEffectArmature(std::string_view folder, std::string_view name);
};
