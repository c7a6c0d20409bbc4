#pragma once

#include "server/core/Player.h"

namespace standin {

using balance::Goods;

Goods starStones(int count);
Goods itemGoods(int id, int count = 1);
/// Every amount and count multiplied, and rounded down.
Goods scaled(Goods goods, double factor);

/// The star stones that skip a wait; the client shows the same price.
int starsForTime(int64_t seconds);
/// The star stones that stand in for missing resources; likewise.
int starsForResources(int crystal, int gas);

/// Takes resources and items, or refuses, naming what is short.
void charge(Player player, const Goods& price);
/// As charge(), but missing crystal and gas are paid for in star stones. The client has asked the player about that.
void chargeOrBuy(Player player, Goods price);

/// Gives resources, experience and items in full, as the popup that shows a reward says. Crystal and gas beyond the
/// storage are kept for a while, which the HUD counts down.
void grant(Player player, const Goods& reward);
/// As grant(), but crystal, gas and energy beyond the storage are lost: for production, and for refunds and purchases,
/// before which the client warns that storage is short.
void grantWithinStorage(Player player, const Goods& goods);

}  // namespace standin
