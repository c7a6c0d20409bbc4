// The star gate: its keys, and what its two portals give.
#include "net/data/StarryGate.pb.h"
#include "server/core/Rules.h"
#include "server/features/StarGate.pb.h"
#include "server/services/Bag.h"

namespace standin {
namespace {

// Shows how many keys the player holds and opens a portal for one key a draw. A portal's type in a
// request is its index in the "stargate" book, and the replies report the keys of portals 0 and 1.
constexpr int kTenDraws = 10;

const StarGateBook& book(Player player) {
    return player.world().content<StarGateBook>("stargate");
}

int keysOf(Player player, int portal) {
    // A portal that the book lacks counts as zero keys, so the replies can ask for both portals
    // however short the book is.
    return portal < book(player).portal_size() ? countItems(player, book(player).portal(portal).key()) : 0;
}

void openGate(Player player, const VQNet::CGOpenStarryGateData& /*request*/) {
    VQNet::GCOpenStarryGateData reply;
    reply.set_shikongnum(keysOf(player, 0));
    reply.set_mingyunnum(keysOf(player, 1));
    player.send(reply);
}

/// A ten-draw always ends with a rare find.
void openPortal(Player player, const VQNet::CGOpenItInStarryGateData& request) {
    require(request.type() >= 0 && request.type() < book(player).portal_size(), "There is no such portal.");
    require(request.num() == 1 || request.num() == kTenDraws, "A portal opens once or ten times.");
    const Portal& portal = book(player).portal(request.type());
    takeItems(player, portal.key(), request.num());

    VQNet::GCOpenItInStarryGateData reply;
    for (int draw = 0; draw < request.num(); ++draw) {
        // Draws count from 0, so only the tenth, index 9, can be rare; a single opening ends at
        // index 0. A portal without a rare list draws its tenth prize from the ordinary one.
        const bool rare = draw == kTenDraws - 1 && !portal.rare().empty();
        const balance::Stack& prize = player.world().pick(rare ? portal.rare() : portal.prize());
        *reply.add_item() = describeItem(player.catalog(), addItem(player, prize.id(), prize.count()));
    }
    // The prizes are in the bag by now, so a negative count means that they did not fit.
    require(freeCells(player) >= 0, "Your bag is full.");
    reply.set_shikongnum(keysOf(player, 0));
    reply.set_mingyunnum(keysOf(player, 1));
    player.record(Deed::OpenedStarGate, request.num());
    player.send(reply);
}

}  // namespace

void defineStarGate(Rules& rules) {
    rules.on(openGate);
    rules.on(openPortal).orReply<VQNet::GCOpenItInStarryGateData>();
}

}  // namespace standin
