// The screen host's screens that building menus open.

#include "GameUI.h"
#include "util/NotBuiltYet.h"

void GameUI::openStarryGateExplore(Building* /*gate*/, const VQNet::GCOpenStarryGateData& /*reply*/) {
    notBuiltYet("StarryGateExploreUI");
}

void GameUI::openLegionMail() {
    notBuiltYet("LegionSupportUI");
}
