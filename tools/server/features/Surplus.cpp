// Crystal and gas beyond the storage. Rewards are credited in full; what does not fit is kept for a day, which the HUD
// counts down under its warning, and is then lost, unless it has been spent or the storage has grown meanwhile.
#include "net/data/Human.pb.h"
#include "server/core/Rules.h"
#include "server/features/Surplus.pb.h"
#include "server/services/Base.h"

namespace standin {
namespace {

constexpr int64_t kKeptFor = kDay;

bool overflows(Player player) {
    return player.get(Property::Crystal) > crystalCapacity(player) || player.get(Property::Gas) > gasCapacity(player);
}

void tellTimeLeft(Player player) {
    VQNet::GCDelGasCrystallTimeData push;
    push.set_delgascrystalltimeleft(
        static_cast<int>(std::max<int64_t>(0, player.state<Surplus>().lost_at() - player.now())));
    player.send(push);
}

/// Starts the countdown when a surplus appears, ends it when the surplus is gone, and takes what is left over at the
/// end.
void watch(Player player) {
    Surplus& surplus = player.state<Surplus>();
    const bool over = overflows(player);
    if (!over) {
        surplus.clear_lost_at();
        return;
    }
    if (!surplus.has_lost_at()) {
        surplus.set_lost_at(player.now() + kKeptFor);
        tellTimeLeft(player);
        return;
    }
    if (surplus.lost_at() > player.now()) return;
    player.set(Property::Crystal, std::min(player.get(Property::Crystal), crystalCapacity(player)));
    player.set(Property::Gas, std::min(player.get(Property::Gas), gasCapacity(player)));
    surplus.clear_lost_at();
}

void remind(Player player) {
    if (player.state<Surplus>().has_lost_at()) tellTimeLeft(player);
}

}  // namespace

void defineSurplus(Rules& rules) {
    rules.onTick(watch);
    rules.onLogin(remind);
}

}  // namespace standin
