#pragma once

#include "engine/core/Object.h"

class BaseUI;
class ItemPopup;
struct ItemInfomation;

/// The card of a reward item, shown over a reward screen without the buttons that act on a held item. A screen keeps
/// one card at a time in `open`; a tap while one is open shows nothing.
void openRewardCard(BaseUI& screen, const ItemInfomation& item, engine::Weak<ItemPopup>& open);
