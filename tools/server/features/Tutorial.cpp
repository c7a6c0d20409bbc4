// How far the player has come in the tutorial and the optional guide, and the rating prompt.
#include "net/data/DayTask.pb.h"
#include "net/data/Player.pb.h"
#include "server/core/Rules.h"
#include "server/features/Stages.pb.h"
#include "server/services/Mailbox.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

constexpr int kWentToRate = 1;
constexpr int kClaimRating = 2;
/// What the prompt shows: star stones, titanium and a piece of armour.
constexpr int kRatingStars = 100;
constexpr int kRatingTitanium = 100;
constexpr int kRatingArmour = 3201001;
constexpr int kRated = 1;
constexpr int kRewarded = 2;

/// The tutorial's raid: troopers from the raiders' camp land beside the new bunker, and none comes back.
constexpr int kRaidGroup = 5;
constexpr int kRaidersCamp = 2;
constexpr int kRaiderType = 1;
constexpr int kRaiders = 3;

void reportRaid(Player player) {
    const auto& stages = player.world().content<StageBook>("stages").stage();
    const StageLine* camp = findRow(stages, &StageLine::map_id, kRaidersCamp);
    VQNet::MailData report;
    report.set_name(camp ? camp->title() : "");
    report.set_level(camp ? camp->level() : 1);
    report.set_success(false);
    for (auto* troops : {report.add_fight(), report.add_failed()}) {
        troops->set_type(kRaiderType);
        troops->set_num(kRaiders);
    }
    fileDefenceReport(player, std::move(report));
}

void finishGroup(Player player, const VQNet::CGFinishTutorialGroupData& request) {
    const int group = std::min(request.finishgroupidx(), Player::kLastTutorialGroup);
    // Only ever forward, and a repeated report confirms again, so that a client that lost a push moves on.
    if (group < player.get(Property::TutorialGroup)) return;
    // The raid comes right after the bunker's group; the client tells only of a later group, and one who leaves the
    // tutorial earlier skips the raid.
    if (player.get(Property::TutorialGroup) == kRaidGroup - 1 && group >= kRaidGroup) reportRaid(player);
    player.set(Property::TutorialGroup, group);
    player.announce(Property::TutorialGroup);
    player.set(Property::TutorialStep, request.finishgroupsubidx());
}

void finishGuideStep(Player player, const VQNet::CGFinishNonForceGuideData& request) {
    player.set(Property::GuideMask, player.get(Property::GuideMask) | request.id());
}

void rate(Player player, const VQNet::CGReceiveCommentRewardData& request) {
    const int state = player.get(Property::RatingReward);
    if (request.status() == kWentToRate) {
        if (state == 0) player.set(Property::RatingReward, kRated);
        return;
    }
    require(request.status() == kClaimRating, "That is not a rating.");
    require(state == kRated, "Rate the game first.");
    Goods reward = starStones(kRatingStars);
    reward.set_titanium(kRatingTitanium);
    *reward.add_item() = itemGoods(kRatingArmour).item(0);
    grant(player, reward);
    player.set(Property::RatingReward, kRewarded);
}

/// A look at the help counts for the tasks that ask for one.
void viewHelp(Player player, const VQNet::CGViewHelpData& /*request*/) {
    player.record(Deed::ViewedHelp);
}

}  // namespace

void defineTutorial(Rules& rules) {
    rules.on(finishGroup);
    rules.on(finishGuideStep);
    rules.on(rate);
    rules.on(viewHelp);
}

}  // namespace standin
