#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

/// Turns chat texts into widgets: the HUD strip's row of characters and emoticons, and the player card's buttons.
class ChatContent {
public:
    /// A label a character and a picture an emoticon, in text order. The caller places them. Mode type 1 is gold.
    static std::vector<engine::Widget*> getWidgetVector(std::string_view text, int modeType);
    /// Commander information (tag 0), add friend (tag 4, only for a stranger), send mail (tag 5), and the card's
    /// bottom picture.
    static std::vector<engine::Widget*> getUserViewVector(bool isLegion, bool isFriend);
};
