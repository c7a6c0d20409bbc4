/*
 * Moves goods in and out of a player's holdings, and prices waits and shortages in star stones.
 * One table of currencies drives scaling, charging and giving, so a currency added there takes
 * part in all three, while items and experience are handled beside it. Charging and giving both
 * refresh the player's standing once prestige has moved.
 */
#include "server/services/Wallet.h"

#include <limits>

#include "server/core/Refusal.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Career.h"

namespace standin {
namespace {

// Ties a player's property to the matching Goods accessors. A null capacity means that no storage
// bounds the currency.
struct Currency {
    Property property;
    int (Goods::*amount)() const;
    void (Goods::*setAmount)(int);
    const char* name;
    int (*capacity)(Player) = nullptr;
};

// charge() goes through the rows in order, so the first currency that is short is the one named.
constexpr Currency kCurrencies[] = {
    {Property::Crystal, &Goods::crystal, &Goods::set_crystal, "crystal", crystalCapacity},
    {Property::Gas, &Goods::gas, &Goods::set_gas, "gas", gasCapacity},
    {Property::Energy, &Goods::energy, &Goods::set_energy, "energy", energyCapacity},
    {Property::Stars, &Goods::stars, &Goods::set_stars, "star stones"},
    {Property::Titanium, &Goods::titanium, &Goods::set_titanium, "titanium"},
    {Property::Atoms, &Goods::atoms, &Goods::set_atoms, "atoms"},
    {Property::Honor, &Goods::honor, &Goods::set_honor, "honour"},
    {Property::Prestige, &Goods::prestige, &Goods::set_prestige, "prestige"},
};

constexpr int kMaxAmount = std::numeric_limits<int>::max();

int divideRoundingUp(int64_t amount, int64_t divisor) {
    // Adding divisor - 1 makes any remainder count: 501 by 500 gives 1000 / 500 = 2, while 500
    // gives 999 / 500 = 1. This holds for amounts from 0 up.
    return static_cast<int>((amount + divisor - 1) / divisor);
}

int times(int amount, double factor) {
    const double product = amount * factor;
    // Checked as a double, before the cast, because converting a value outside the range of int is
    // undefined.
    require(product >= 0 && product <= kMaxAmount, "That amount makes no sense.");
    return static_cast<int>(product);
}

enum class Storage { Binds, Stretches };

/// Returns how much of the amount was added.
int deposit(Player player, const Currency& currency, int amount, Storage storage) {
    if (amount <= 0) return 0;
    const int held = player.get(currency.property);
    const bool bounded = currency.capacity && storage == Storage::Binds;
    // The player may already hold more than the capacity after a stretching deposit. With 1200
    // held and a capacity of 1000 this is -200, which the clamp turns into 0, so the surplus stays
    // but does not grow.
    const int room = (bounded ? currency.capacity(player) : kMaxAmount) - held;
    const int added = std::clamp(room, 0, amount);
    player.set(currency.property, held + added);
    return added;
}

}  // namespace

Goods starStones(int count) {
    Goods goods;
    goods.set_stars(count);
    return goods;
}

Goods itemGoods(int id, int count) {
    Goods goods;
    balance::Stack& stack = *goods.add_item();
    stack.set_id(id);
    stack.set_count(count);
    return goods;
}

Goods scaled(Goods goods, double factor) {
    for (const Currency& currency : kCurrencies) (goods.*currency.setAmount)(times((goods.*currency.amount)(), factor));
    goods.set_experience(times(goods.experience(), factor));
    goods.set_commander_experience(times(goods.commander_experience(), factor));
    for (balance::Stack& stack : *goods.mutable_item()) stack.set_count(times(stack.count(), factor));
    return goods;
}

int starsForTime(int64_t seconds) {
    struct Point {
        int64_t seconds;
        int stars;
    };
    static constexpr Point kCurve[] = {{0, 0},         {60, 1},         {3600, 40},      {86400, 650},
                                       {864000, 3500}, {2592000, 6000}, {8640000, 10000}};
    if (seconds <= 0) return 0;
    // The search stops at the last point, so longer waits continue the slope of the last segment.
    // For 1830 s it finds the point at 3600, and the price is 1 plus 1770 * 39 / 3540 = 19.5
    // rounded up to 20, so 21.
    const Point* to = std::find_if(kCurve + 1, std::end(kCurve) - 1, [=](Point end) { return seconds < end.seconds; });
    const Point* from = to - 1;
    return from->stars +
           divideRoundingUp((seconds - from->seconds) * (to->stars - from->stars), to->seconds - from->seconds);
}

int starsForResources(int crystal, int gas) {
    constexpr int kCrystalPerStar = 500;
    constexpr int kGasPerStar = 100;
    // Each is rounded up by itself: 1 crystal and 1 gas cost two stars.
    return divideRoundingUp(crystal, kCrystalPerStar) + divideRoundingUp(gas, kGasPerStar);
}

void charge(Player player, const Goods& price) {
    for (const Currency& currency : kCurrencies) {
        const int amount = (price.*currency.amount)();
        if (amount == 0) continue;
        const int held = player.get(currency.property);
        // Subtracting a negative amount would add to what is held.
        require(amount > 0, "That amount makes no sense.");
        require(amount <= held, fmt::format("Not enough {}.", currency.name));
        player.set(currency.property, held - amount);
    }
    for (const balance::Stack& stack : price.item()) takeItems(player, stack.id(), stack.count());
    if (price.prestige() != 0) updateStanding(player);
    player.record(Deed::SpentStars, price.stars());
}

void chargeOrBuy(Player player, Goods price) {
    // Only the shortfall is converted: a price of 1200 crystal with 700 held becomes 700 crystal
    // and one more star.
    const int missingCrystal = std::max(0, price.crystal() - player.get(Property::Crystal));
    const int missingGas = std::max(0, price.gas() - player.get(Property::Gas));
    price.set_crystal(price.crystal() - missingCrystal);
    price.set_gas(price.gas() - missingGas);
    price.set_stars(price.stars() + starsForResources(missingCrystal, missingGas));
    // The added stars pass the same check as any others and count as spent.
    charge(player, price);
}

namespace {

void give(Player player, const Goods& reward, Storage storage) {
    for (const Currency& currency : kCurrencies) {
        const int added = deposit(player, currency, (reward.*currency.amount)(), storage);
        // Records what was stored, so crystal lost to a full storage does not count.
        if (currency.property == Property::Crystal) player.record(Deed::GainedCrystal, added);
        if (currency.property == Property::Gas) player.record(Deed::GainedGas, added);
    }
    for (const balance::Stack& stack : reward.item()) {
        if (stack.count() > 0) addItem(player, stack.id(), stack.count());
    }
    gainExperience(player, reward.experience());
    gainCommanderExperience(player, reward.commander_experience());
    if (reward.prestige() != 0) updateStanding(player);
}

}  // namespace

void grant(Player player, const Goods& reward) {
    give(player, reward, Storage::Stretches);
}

void grantWithinStorage(Player player, const Goods& goods) {
    give(player, goods, Storage::Binds);
}

}  // namespace standin
