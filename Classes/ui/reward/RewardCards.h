#pragma once

#include "engine/core/Object.h"

class BaseUI;
class ItemPopup;
struct ItemInfomation;

/// The cards a reward screen has open: one of equipment or props, one of a mecha, side by side.
struct RewardCardSlots {
    engine::Weak<ItemPopup> equipment;
    engine::Weak<ItemPopup> mecha;
};

/// How a screen shows its reward cards.
struct RewardCardLook {
    /// Whether a material opens a card at all.
    bool materials = true;
    /// Whether the mecha card hides its quality mark.
    bool mechaQualityHidden = true;
    /// The tag of a prop card's buttons, when the screen names its cell; -1 leaves it.
    int buttonTag = -1;
};

/// The card of a reward item, shown over a reward screen without the buttons that act on a held item. A mecha opens a
/// mecha card and anything else the other card; a tap while that card is open shows nothing. Closing either card closes
/// both.
void openRewardCard(BaseUI& screen, const ItemInfomation& item, RewardCardSlots& open, RewardCardLook look = {});
