/*
 * Compares how many buildings of a kind the player owns with how many the base centre's level
 * allows, and turns the difference into shop offers and a reminder count. buildingsLeft() is the
 * common measure: it closes offers, makes up a tab's total and feeds what announceBuildable()
 * pushes. Nothing is stored here; each call counts afresh from the player's state and the catalog.
 */
#include "server/services/Shop.h"

#include "server/services/Base.h"

namespace standin {
namespace {

using Offers = google::protobuf::RepeatedPtrField<VQNet::StoreBuildingsInfoData>;

int countOwned(Player player, const balance::Building& kind) {
    return static_cast<int>(buildingsOf(player, kind.type()).size());
}

int countAllowed(Player player, const balance::Building& kind) {
    return allowedCount(kind, levelOf(player, balance::BASE_CENTER));
}

/// The base centre level that allows one more than the player has; 0 if none does.
int levelForOneMore(Player player, const balance::Building& kind) {
    // The entries run by base centre level, from level 1, and must never decrease for the binary
    // search to work. With 1, 1, 2 and one building owned, the first larger entry is at index 2,
    // so the answer is level 3.
    const auto level = std::ranges::upper_bound(kind.allowed(), countOwned(player, kind));
    return level == kind.allowed().end() ? 0 : static_cast<int>(level - kind.allowed().begin()) + 1;
}

VQNet::CommonBuildingInfoData describeSite(const balance::Catalog& catalog, const balance::Building& kind) {
    // Only the type is set, so describeBuilding() sees default values elsewhere; the record then
    // states level 1 itself.
    Building site;
    site.set_type(kind.type());
    const VQNet::CommonBuildingDetailInfoData detail = describeBuilding(catalog, site);

    VQNet::CommonBuildingInfoData record;
    record.set_buildingid(kind.type());
    record.set_namestringid(detail.namestringid());
    record.set_descstringid(detail.descstringid());
    record.set_icon(detail.icon());
    record.set_animationindex(detail.animationindex());
    record.set_grid(detail.grid());
    record.set_level(1);
    record.set_hp(detail.hp());
    record.set_energy(detail.energy());
    record.set_energynext(detail.energynext());
    record.set_energystate(detail.energystate());
    record.set_costcrystal(detail.costcrystal());
    record.set_costgas(detail.costgas());
    record.set_leveltime(detail.leveltime());
    return record;
}

VQNet::StoreBuildingsInfoData describeOffer(Player player, const balance::Building& kind) {
    const int neededLevel = levelForOneMore(player, kind);
    VQNet::StoreBuildingsInfoData offer;
    offer.set_id(kind.type());
    offer.set_builingtype(kind.type());
    offer.set_type(kind.tab());
    offer.set_name(kind.name());
    offer.set_itemsicon(kind.icon());
    *offer.mutable_buildinginfo() = describeSite(player.catalog(), kind);
    offer.set_currentbuildingnum(countOwned(player, kind));
    offer.set_maxbuildingnum(countAllowed(player, kind));
    offer.set_needlevel(neededLevel);
    // A needed level of 0 never exceeds the centre's, so a kind that no level allows more of is
    // not shown as level-bound.
    offer.set_levellimit(neededLevel > levelOf(player, balance::BASE_CENTER));
    offer.set_istomax(buildingsLeft(player, kind) == 0);
    return offer;
}

/// Lists a tab's offers, those that can be built first. Returns how many buildings that makes.
int describeTab(Player player, balance::ShopTab tab, Offers& offers) {
    int buildable = 0;
    for (const balance::Building& kind : player.catalog().book().building()) {
        if (kind.tab() != tab) continue;
        *offers.Add() = describeOffer(player, kind);
        buildable += buildingsLeft(player, kind);
    }
    // Moves the pointers, not the messages, and keeps the catalog's order within both groups.
    std::stable_partition(offers.pointer_begin(), offers.pointer_end(),
                          [](const VQNet::StoreBuildingsInfoData* offer) { return !offer->istomax(); });
    return buildable;
}

}  // namespace

int buildingsLeft(Player player, const balance::Building& kind) {
    // Kinds without a tab have none left, so they add nothing to the totals. Owning 3 where 2 are
    // allowed gives 0, not -1, which would lower the sums.
    return kind.has_tab() ? std::max(0, countAllowed(player, kind) - countOwned(player, kind)) : 0;
}

void announceBuildable(Player player) {
    VQNet::GCCanBuildingBuildingNumData push;
    push.set_num(0);
    for (const balance::Building& kind : player.catalog().book().building()) {
        push.set_num(push.num() + buildingsLeft(player, kind));
    }
    player.send(push);
}

// describeTab() appends to its list and then reorders all of it, so the reply should come with
// empty tabs.
void describeBuildingShop(Player player, VQNet::GCOpenStoreData& reply) {
    reply.set_resourcebuildingnum(
        describeTab(player, balance::RESOURCE_BUILDINGS, *reply.mutable_resourcebuildingsdata()));
    reply.set_armybuildingnum(describeTab(player, balance::ARMY_BUILDINGS, *reply.mutable_armybuildingsdata()));
    reply.set_defensebuildingnum(
        describeTab(player, balance::DEFENSE_BUILDINGS, *reply.mutable_defensebuildingsdata()));
}

}  // namespace standin
