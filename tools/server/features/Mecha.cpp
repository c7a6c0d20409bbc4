// Intensifying, improving, blessing and advancing a mecha. The changed item goes out before each reply.
#include <cmath>

#include "balance/Catalog.h"
#include "net/data/Item.pb.h"
#include "net/data/Mecha.pb.h"
#include "server/core/Rules.h"
#include "server/features/MechaBlessings.pb.h"
#include "server/services/Bag.h"
#include "server/services/Career.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

constexpr int kMaxLevel = 25;
constexpr int kMaxGrowth = 100;
constexpr int kIntensifyMaterial = 3820001;
constexpr int kImproveMaterial = 3830001;
constexpr int kGeneralSlice = 3890000;
constexpr int kSlicesPerQuality = 10;
constexpr int kBlessCost = 20;
constexpr int kBlessLimit = 3;
constexpr int kBlessPercent = 10;
constexpr int kGrowthStep = 5;
/// The share of its growth that each intensify level adds to a mecha's property, in the client's single precision.
constexpr float kIntensifyShare = 0.4f;

const balance::Item& kindOf(Player player, const BagItem& item) {
    return player.catalog().item(item.id());
}

BagItem& ownMecha(Player player, const std::string& uuid) {
    BagItem& item = ownItem(player, uuid);
    const balance::Item& kind = kindOf(player, item);
    require(kind.type() == balance::Item::EQUIPMENT && kind.detail() == balance::kMechaSlot, "That is no mecha.");
    return item;
}

int titaniumToIntensify(const BagItem& mecha) {
    return 100 * (mecha.level() + 1);
}
int materialToIntensify(const BagItem& mecha) {
    return 1 + mecha.level() / 5;
}
int titaniumToImprove(const BagItem& mecha) {
    return 150 + 5 * mecha.growth();
}
int materialToImprove(const BagItem& mecha) {
    return 1 + mecha.growth() / 25;
}
int successPercent(const BagItem& mecha) {
    return std::max(20, 60 - mecha.growth() * 2 / 5);
}

int blessingsOf(Player player, const BagItem& mecha) {
    const auto& blessings = player.state<MechaBlessings>().count();
    return blessings.contains(mecha.uuid()) ? blessings.at(mecha.uuid()) : 0;
}

/// A base property as the client shows a mecha at a level and growth: the item's base, qualification and growth
/// records (Bag.cpp) give base + growth x qualification x level x 0.4, in its single precision, rounded.
int shownValue(Player player, const BagItem& mecha, Property key, int level, int growth) {
    const balance::Item& kind = kindOf(player, mecha);
    for (const balance::KeyedValue& base : kind.base()) {
        if (base.key() != static_cast<int>(key)) continue;
        const double growthRecord = base.value() * (100 + growth);
        const double qualificationRecord = 1000 + kind.star() * 1000 / 10;
        const auto shown = static_cast<float>(base.value() + growthRecord / 1000 * (qualificationRecord / 1000) *
                                                                 level * static_cast<double>(kIntensifyShare));
        return static_cast<int>(std::nearbyint(shown));
    }
    return 0;
}

/// What one more level adds to a base property, as the client shows it.
int gainOf(Player player, const BagItem& mecha, Property key) {
    return shownValue(player, mecha, key, mecha.level() + 1, mecha.growth()) -
           shownValue(player, mecha, key, mecha.level(), mecha.growth());
}

template <class Panel>
void describeGains(Player player, const BagItem& mecha, Panel& panel) {
    panel.set_attack(gainOf(player, mecha, Property::Attack));
    panel.set_defense(gainOf(player, mecha, Property::Shield));
    panel.set_hp(gainOf(player, mecha, Property::Life));
    panel.set_mp(gainOf(player, mecha, Property::SkillPower));
}

VQNet::GCMechaUpgradePanelData describeUpgrade(Player player, const BagItem& mecha) {
    VQNet::GCMechaUpgradePanelData panel;
    panel.set_itemuuid(mecha.uuid());
    panel.set_commanderlevel(mecha.level() + 1);
    panel.set_ti(titaniumToIntensify(mecha));
    panel.mutable_item()->set_key(kIntensifyMaterial);
    panel.mutable_item()->set_value(materialToIntensify(mecha));
    describeGains(player, mecha, panel);
    return panel;
}

VQNet::GCMechaGrowthPanelData describeGrowth(Player player, const BagItem& mecha) {
    VQNet::GCMechaGrowthPanelData panel;
    panel.set_itemuuid(mecha.uuid());
    panel.set_ti(titaniumToImprove(mecha));
    panel.mutable_item()->set_key(kImproveMaterial);
    panel.mutable_item()->set_value(materialToImprove(mecha));
    panel.set_successrate(static_cast<float>(successPercent(mecha)) / 100);
    panel.set_fixrate(static_cast<float>(kBlessPercent) / 100);
    panel.set_blesscount(blessingsOf(player, mecha));
    panel.set_blesscost(kBlessCost);
    panel.set_blesslimit(kBlessLimit);
    return panel;
}

void openUpgrade(Player player, const VQNet::CGMechaOpenUpgradePanelData& request) {
    player.send(describeUpgrade(player, ownMecha(player, request.itemuuid())));
}

void intensify(Player player, const VQNet::CGMechaUpgradeData& request) {
    BagItem& mecha = ownMecha(player, request.itemuuid());
    require(mecha.level() < kMaxLevel, "That mecha is at its highest level.");
    require(player.get(Property::CommanderLevel) > mecha.level(), "Your commander's level is too low.");
    takeItems(player, kIntensifyMaterial, materialToIntensify(mecha));
    Goods price;
    price.set_titanium(titaniumToIntensify(mecha));
    charge(player, price);
    BagItem& upgraded = ownMecha(player, request.itemuuid());
    upgraded.set_level(upgraded.level() + 1);
    player.record(Deed::UpgradedMecha);
    // A worn mecha's new values count in the fight mark.
    updateStanding(player);
    announceItem(player, upgraded);

    VQNet::GCMechaUpgradeData reply;
    reply.set_issuccess(true);
    *reply.mutable_panel() = describeUpgrade(player, upgraded);
    player.send(reply);
}

void openGrowth(Player player, const VQNet::CGMechaOpenGrowthPanelData& request) {
    player.send(describeGrowth(player, ownMecha(player, request.itemuuid())));
}

void bless(Player player, const VQNet::CGMechaBlessData& request) {
    const BagItem& mecha = ownMecha(player, request.itemuuid());
    require(blessingsOf(player, mecha) < kBlessLimit, "No more blessings for now.");
    charge(player, starStones(kBlessCost));
    (*player.state<MechaBlessings>().mutable_count())[mecha.uuid()] = blessingsOf(player, mecha) + 1;
    VQNet::GCMechaBlessData reply;
    reply.set_issuccess(true);
    *reply.mutable_panel() = describeGrowth(player, mecha);
    player.send(reply);
}

void improve(Player player, const VQNet::CGMechaImproveData& request) {
    BagItem& mecha = ownMecha(player, request.itemuuid());
    require(mecha.growth() < kMaxGrowth, "That mecha cannot grow any more.");
    const int chance = successPercent(mecha) + kBlessPercent * blessingsOf(player, mecha);
    const int titanium = titaniumToImprove(mecha);
    takeItems(player, kImproveMaterial, materialToImprove(mecha));
    Goods price;
    price.set_titanium(titanium);
    charge(player, price);
    player.state<MechaBlessings>().mutable_count()->erase(request.itemuuid());

    BagItem& improved = ownMecha(player, request.itemuuid());
    const int roll = player.world().random(1, 100);
    const int stats = roll > chance ? 0 : roll <= chance / 5 ? 2 : 1;
    const int gained = std::min(kMaxGrowth - improved.growth(), stats * kGrowthStep);
    // The gains are those of the growth just made, at the mecha's level.
    const auto grownBy = [&](Property key) {
        return shownValue(player, improved, key, improved.level(), improved.growth() + gained) -
               shownValue(player, improved, key, improved.level(), improved.growth());
    };
    VQNet::GCMechaImproveData reply;
    reply.set_attack(grownBy(Property::Attack));
    reply.set_defense(grownBy(Property::Shield));
    reply.set_hp(grownBy(Property::Life));
    reply.set_mp(grownBy(Property::SkillPower));
    improved.set_growth(improved.growth() + gained);
    player.record(Deed::UpgradedMecha);
    // A worn mecha's new values count in the fight mark.
    updateStanding(player);
    announceItem(player, improved);
    reply.set_stats(stats);
    reply.set_growth(gained);
    *reply.mutable_panel() = describeGrowth(player, improved);
    player.send(reply);
}

/// Spends the mecha's own slices first, then general ones, and turns it into the next grade of its kind.
void advance(Player player, const VQNet::CGMechaAdvanceData& request) {
    BagItem& mecha = ownMecha(player, request.itemuuid());
    const balance::Item& kind = kindOf(player, mecha);
    const balance::Item* next = player.catalog().findItem(mecha.id() + 1);
    require(next && next->detail() == balance::kMechaSlot && next->quality() > kind.quality(),
            "That mecha is of the highest quality.");
    const int kindDigit = (mecha.id() / 1000) % 10;
    const int ownSlice = kGeneralSlice + kindDigit;
    int needed = kind.quality() * kSlicesPerQuality;
    const int fromOwn = std::min(needed, countItems(player, ownSlice));
    if (fromOwn > 0) takeItems(player, ownSlice, fromOwn);
    needed -= fromOwn;
    if (needed > 0) takeItems(player, kGeneralSlice, needed);

    BagItem& advanced = ownMecha(player, request.itemuuid());
    advanced.set_id(next->id());
    player.record(Deed::UpgradedMecha);
    // A worn mecha's new values count in the fight mark.
    updateStanding(player);
    announceItem(player, advanced);
    VQNet::GCMechaAdvanceData reply;
    reply.set_issuccess(true);
    player.send(reply);
}

/// The commander screen's own way to intensify the worn mecha: titanium and the commander's level, no material.
void openWornUpgrade(Player player, const VQNet::CGPutEquipToUpgradePanelData& request) {
    const BagItem& mecha = ownMecha(player, request.itemuuid());
    VQNet::GCPutEquipToUpgradePanelData panel;
    panel.set_itemuuid(mecha.uuid());
    panel.set_ti(titaniumToIntensify(mecha));
    panel.set_commanderlevel(mecha.level() + 1);
    player.send(panel);
}

/// The client raises the level itself, so the item is not pushed again.
/// The screen waits for an improvement's answer; a refused one is answered with the growth panel as it stands and no
/// gain.
void answerRefusedImprove(Player player, const VQNet::CGMechaImproveData& request) {
    VQNet::GCMechaImproveData reply;
    *reply.mutable_panel() = describeGrowth(player, ownMecha(player, request.itemuuid()));
    player.send(reply);
}

void intensifyWorn(Player player, const VQNet::CGUpgradeEquipData& request) {
    const BagItem& mecha = ownMecha(player, request.itemuuid());
    require(mecha.level() < kMaxLevel, "That mecha is at its highest level.");
    require(player.get(Property::CommanderLevel) > mecha.level(), "Your commander's level is too low.");
    Goods price;
    price.set_titanium(titaniumToIntensify(mecha));
    charge(player, price);
    BagItem& upgraded = ownMecha(player, request.itemuuid());
    upgraded.set_level(upgraded.level() + 1);
    player.record(Deed::UpgradedMecha);
    updateStanding(player);

    VQNet::GCUpgradeEquipData reply;
    reply.set_itemuuid(upgraded.uuid());
    reply.set_fightmark(player.get(Property::FightMark));
    reply.set_ti(titaniumToIntensify(upgraded));
    reply.set_commanderlevel(upgraded.level() + 1);
    player.send(reply);
}

}  // namespace

void defineMecha(Rules& rules) {
    rules.on(openUpgrade);
    rules.on(intensify).orReply<VQNet::GCMechaUpgradeData>();
    rules.on(openGrowth);
    rules.on(bless).orReply<VQNet::GCMechaBlessData>();
    rules.on(improve).orAnswer(answerRefusedImprove);
    rules.on(advance).orReply<VQNet::GCMechaAdvanceData>();
    // The screen waits for this reply before it lets the player leave for the Skill tab.
    rules.on(openWornUpgrade).orReply<VQNet::GCPutEquipToUpgradePanelData>();
    rules.on(intensifyWorn);
}

}  // namespace standin
