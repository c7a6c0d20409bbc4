/*
 * Fills a property sheet for the commander: initData loads the layout and places it off the given
 * point, and setPropertyText names that layout's caption and number labels, so initData must run
 * first.
 */
#include "ui/army/CommanderPropertyUI.h"

void CommanderPropertyUI::initData(engine::Vec2 point) {
    holdLayout(readLayout("wbk/ui/ui_commanderPropertyUI.json"), {point.x + 130, point.y - 20});
}

void CommanderPropertyUI::setPropertyText() {
    writeProperties({{{{"AttackLabel", "AttackNumber"},
                       {"HpLabel", "HpNumber"},
                       {"ProtectLabel", "ProtectNumber"},
                       {"FuntionLabel", "FuntionNumber"},
                       {"SpeedLabel", "SpeedNumber"},
                       {"DistanceLabel", "DistanceNumber"},
                       {"MoveLabel", "MoveNumber"}}},
                     "GoalTypeLabel",
                     "HurtTypeLabel"});
}
