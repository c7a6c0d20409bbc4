#include "tutorial/GuideHand.h"

#include "engine/anim/Armature.h"
#include "util/DrawUtils.h"

engine::Armature* createGuideHand() {
    constexpr std::string_view kName = "UI_New_guidelines_01";
    DrawUtils::loadPngEffectArmature("wbk/effect/", kName);
    engine::Armature* hand = engine::Armature::create(kName);
    hand->play(kGuideHandMovement, engine::Loop::Forever);
    return hand;
}
