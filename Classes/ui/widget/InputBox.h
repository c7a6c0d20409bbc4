#pragma once

#include <string>
#include <string_view>

#include "engine/ui/TextInput.h"

/// How a form's edit box looks and what it takes.
struct InputBoxStyle {
    engine::Size size;
    std::string_view background = "wbk/ui/common/ui_pic_enter01.png";
    bool masked = false;
    /// In characters.
    int maxLength = 16;
};

/// A named edit box with white text that is asked for touches just before its screen. It is built at the size that it
/// has in the window, and scaled back by `screenScale`, so that its text stays sharp.
engine::EditBox* makeInputBox(std::string name, const InputBoxStyle& style, float screenScale);

/// Empties a box and gives its keyboard back.
void resetInputBox(engine::EditBox& box);
