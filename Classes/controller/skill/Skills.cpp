// The commander skills, by their ids.

#include "controller/skill/SkillBase.h"
#include "tile/unit/Commander.h"

std::unique_ptr<SkillBase> Commander::createSkillFromId(int /*id*/) {
    return nullptr;
}
