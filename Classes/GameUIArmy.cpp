// The screen host's commander and mecha screens.

#include "GameUI.h"
#include "util/NotBuiltYet.h"

void GameUI::addCommanderMechaLayer() {
    notBuiltYet("CommanderMechaUI");
}

void GameUI::updateTaiNumberOnCommanderLayer() {
    if (commander_) notBuiltYet("CommanderMechaUI");
}

void GameUI::openCommanderSkillPage() {
    if (commander_) notBuiltYet("CommanderMechaUI");
}

void GameUI::openMechaMainUI() {
    notBuiltYet("MechaMainUI");
}
