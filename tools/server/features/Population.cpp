// The space station's dismissal of troops at home.
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Base.h"

namespace standin {
namespace {

// The building is looked up only to make sure that it is the player's own space station; the
// figures cover the whole population, not that one building.
void open(Player player, const VQNet::CGOpenPopulationManagerPanelData& request) {
    ownBuilding(player, request.buildinguuid(), balance::SPACE_STATION);
    VQNet::GCOpenPopulationManagerPanelData reply;
    reply.set_buildinguuid(request.buildinguuid());
    reply.set_population(populationUsed(player));
    reply.set_populationmax(populationCapacity(player));
    player.send(reply);
}

void dismiss(Player player, const VQNet::CGDestroyTroopsData& request) {
    VQNet::GCDestroyTroopsData reply;
    // Nothing is removed inside this loop, so a single unit away from home refuses the whole
    // request before any other is lost.
    for (const std::string& uuid : request.uuid()) {
        const Unit& unit = ownUnit(player, uuid);
        require(unit.station() == unit.home(), "Only troops at home can be dismissed.");
        reply.add_uuid(uuid);
    }
    removeUnits(player, request.uuid());
    // Read after the removal, so that the client gets the population without the dismissed troops.
    reply.set_population(populationUsed(player));
    reply.set_populationmax(populationCapacity(player));
    player.send(reply);
}

}  // namespace

void definePopulation(Rules& rules) {
    rules.on(open);
    rules.on(dismiss).orReply<VQNet::GCDestroyTroopsData>();
}

}  // namespace standin
