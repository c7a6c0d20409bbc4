// The start and the end of any battle. The client decides it; the server takes the losses and grants the spoils.
#include "net/data/Radar.pb.h"
#include "server/core/Rules.h"
#include "server/features/Radar.pb.h"
#include "server/services/Army.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

void startAttack(Player player, const VQNet::CGAttackRadarSearchHumanData& request) {
    RaidTarget& raid = player.state<RaidTarget>();
    const bool isRaid = request.humanuuid() != 0 && raid.target() == request.humanuuid();
    if (isRaid) raid.set_started(true);

    VQNet::GCAttackRadarSearchHumanData reply;
    reply.set_humanuuid(request.humanuuid());
    reply.set_success(isRaid || request.humanuuid() == 0);
    player.send(reply);
}

/// What a won raid takes from the defender, who loses no more than it has.
void plunder(Player player, Player defender, const RaidTarget& raid) {
    defender.catchUp();
    const int crystal = std::min(raid.crystal(), defender.get(Property::Crystal));
    const int gas = std::min(raid.gas(), defender.get(Property::Gas));
    defender.set(Property::Crystal, defender.get(Property::Crystal) - crystal);
    defender.set(Property::Gas, defender.get(Property::Gas) - gas);

    Goods spoils;
    spoils.set_crystal(crystal);
    spoils.set_gas(gas);
    spoils.set_prestige(raid.prestige());
    spoils.set_commander_experience(raid.experience());
    grant(player, spoils);
}

void finishAttack(Player player, const VQNet::CGFinishAttackRadarSearchHumanData& request) {
    // The commander and its copy are no troops; unknown ids are skipped.
    removeUnits(player, request.losttroops());

    RaidTarget& raid = player.state<RaidTarget>();
    if (request.type() == 0 && raid.started()) {
        const auto defender = player.world().findPlayer(raid.target());
        if (request.success() && defender) plunder(player, *defender, raid);
        raid.Clear();
    }

    // Always answered: the client shows the result only when this arrives.
    VQNet::GCFinishAttackRadarSearchHumanData reply;
    reply.set_success(request.success());
    player.send(reply);
}

}  // namespace

void defineBattle(Rules& rules) {
    rules.on(startAttack).orReply<VQNet::GCAttackRadarSearchHumanData>();
    rules.on(finishAttack).orReply<VQNet::GCFinishAttackRadarSearchHumanData>();
}

}  // namespace standin
