// How far the player has come in the tutorial and the optional guide.
#include "net/data/Player.pb.h"
#include "server/core/Rules.h"

namespace standin {
namespace {

void finishGroup(Player player, const VQNet::CGFinishTutorialGroupData& request) {
    const int group = std::min(request.finishgroupidx(), Player::kLastTutorialGroup);
    if (group < player.get(Property::TutorialGroup)) return;
    player.set(Property::TutorialGroup, group);
    player.set(Property::TutorialStep, request.finishgroupsubidx());
}

void finishGuideStep(Player player, const VQNet::CGFinishNonForceGuideData& request) {
    player.set(Property::GuideMask, player.get(Property::GuideMask) | request.id());
}

}  // namespace

void defineTutorial(Rules& rules) {
    rules.on(finishGroup);
    rules.on(finishGuideStep);
}

}  // namespace standin
