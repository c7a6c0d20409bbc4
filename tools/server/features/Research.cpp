// The research centre's lines of research.
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Base.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

void list(Player player, const VQNet::CGClickHomeResearchCenterData& request) {
    ownBuilding(player, request.buildinguuid(), balance::RESEARCH_CENTER);
    VQNet::GCClickHomeResearchCenterData reply;
    *reply.mutable_science() = describeAllResearch(player);
    player.send(reply);
}

void research(Player player, const VQNet::CGClickUpgradeResearchCenterData& request) {
    ownBuilding(player, request.buildinguuid(), balance::RESEARCH_CENTER);
    // Stays null when no line has the requested type, and required then refuses the request. The
    // pointer leads into the catalog's own book, so nothing is copied.
    const balance::Research* found = nullptr;
    for (const balance::Research& line : player.catalog().book().research()) {
        if (line.type() == request.sciencetype()) found = &line;
    }
    const balance::Research& line = required(found, "There is no such research.");
    const int level = researchLevel(player, line);
    const int centerLevel = levelOf(player, balance::RESEARCH_CENTER);
    // The first check opens the line as a whole, the last one its next level. Between them a
    // finished line is turned away, so the last is asked only while a next level exists: with 5
    // levels, level 4 passes and level 5 is refused.
    require(centerLevel >= line.center_level(), "Upgrade the Research Lab to unlock this research.");
    require(level < line.levels(), "That research is complete.");
    require(centerLevel >= centerLevelForResearch(player, line), "Upgrade the Research Lab first.");
    // Charged after every check, so a refusal costs nothing, and before the new level is stored,
    // so the price is worked out from the level the player still has.
    charge(player, researchPrice(player, line));
    (*player.state<Army>().mutable_research_levels())[line.type()] = level + 1;
    player.record(Deed::Researched);

    // Built after the level has gone up, so it describes the line as it now stands.
    VQNet::GCClickUpgradeResearchCenterData reply;
    *reply.mutable_science() = describeResearch(player, line);
    player.send(reply);
    // The troops' values change with it, and the next battle fights with these.
    player.send(describeTroopTypes(player));
}

}  // namespace

void defineResearch(Rules& rules) {
    rules.on(list);
    rules.on(research).orReply<VQNet::GCClickUpgradeResearchCenterData>();
}

}  // namespace standin
