// The screen host's screens that building menus open.

#include "GameUI.h"
#include "util/NotBuiltYet.h"

void GameUI::openSoldiersMake(Building* /*factory*/, const VQNet::GCOpenBuildTroopsPanelData& /*reply*/) {
    notBuiltYet("SoldiersMakeUI");
}

void GameUI::openMountTroops(Building* /*lander*/, const VQNet::GCOpenLoadingSpaceButtonData& /*reply*/) {
    notBuiltYet("MountTroopsUI");
}

void GameUI::openPopulationManage(Building* /*station*/, const VQNet::GCOpenPopulationManagerPanelData& /*reply*/) {
    notBuiltYet("PopulationManageUI");
}

void GameUI::openResearch(Building* /*centre*/, const VQNet::GCClickHomeResearchCenterData& /*reply*/) {
    notBuiltYet("ResearchCenterResearchUI");
}

void GameUI::openStarryGateExplore(Building* /*gate*/, const VQNet::GCOpenStarryGateData& /*reply*/) {
    notBuiltYet("StarryGateExploreUI");
}
