// The notice board's pages: news, a gift, an offer, and rewards for star stones bought or spent.
#include "net/data/Notice.pb.h"
#include "server/core/Rules.h"
#include "server/features/Notices.pb.h"
#include "server/services/Bag.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

// A notice's type decides which part of its record describe fills in and how claimNotice treats
// it: a gift is free, an offer costs its price, goals are claimed one by one, and a plain notice
// holds nothing to claim. Content rows and requests are compared with these numbers and replies
// carry them unchanged, so renumbering breaks all three.
enum NoticeType { kPlain = 0, kGift = 1, kOffer = 2, kGoals = 3 };
enum GoalKind { kPurchases = 0, kSpending = 1 };

const NoticeBook& book(Player player) {
    return player.world().content<NoticeBook>("notices");
}

// Looks for the exact key that claimNotice stored: the notice's uuid for a gift or an offer,
// goalKey for a goal.
bool isTaken(Player player, const std::string& key) {
    return std::ranges::count(player.state<Notices>().taken(), key) > 0;
}

// Goal ids need to be unique only within their notice, as the uuid goes in front: goal 2 of notice
// "n7" is stored as "n7:2". Changing this format would make goals that were already claimed
// claimable again.
std::string goalKey(const NoticeRow& notice, const NoticeGoal& goal) {
    return fmt::format("{}:{}", notice.uuid(), goal.id());
}

// Any goal kind other than kSpending counts the stars bought.
int64_t runningTotal(Player player, const NoticeRow& notice) {
    return player.count(notice.goal_kind() == kSpending ? Deed::SpentStars : Deed::BoughtStars);
}

// Both ends are inclusive, and an end of 0 means the notice never closes: with start 100 and end
// 200, it runs at 100 and at 200 but not at 201.
bool isRunning(Player player, const NoticeRow& notice) {
    return player.now() >= notice.start() && (notice.end() == 0 || player.now() <= notice.end());
}

VQNet::ResourceData describeGoods(Player player, const balance::Goods& goods) {
    VQNet::ResourceData record;
    record.set_crystal(goods.crystal());
    record.set_gas(goods.gas());
    record.set_ti(goods.titanium());
    record.set_atom(goods.atoms());
    record.set_money(goods.stars());
    for (const balance::Stack& stack : goods.item()) {
        *record.add_item() = describeItem(player.catalog(), stack.id(), stack.count());
    }
    return record;
}

VQNet::ActivityNoticeGCData describe(Player player, const NoticeRow& notice) {
    VQNet::ActivityNoticeGCData record;
    record.set_uuid(notice.uuid());
    record.set_title(notice.title());
    record.set_image(notice.image());
    record.set_timetitle(notice.time_title());
    record.set_content(notice.content());
    record.set_noticetype(notice.type());
    record.set_starttime(notice.start());
    record.set_endtime(notice.end());
    record.set_open(1);
    // Holds for gifts and offers only; goals are looked up under their own keys below.
    const int taken = isTaken(player, notice.uuid()) ? 1 : 0;
    if (notice.type() == kGift) {
        *record.mutable_welfare()->mutable_resourcedata() = describeGoods(player, notice.reward());
        record.mutable_welfare()->set_isreceived(taken);
    } else if (notice.type() == kOffer) {
        record.mutable_buyitem()->set_price(notice.price());
        *record.mutable_buyitem()->mutable_resourcedata() = describeGoods(player, notice.reward());
        record.mutable_buyitem()->set_isbuy(taken);
        // Matches claimNotice, which refuses an offer whose key is already stored.
        record.mutable_buyitem()->set_buylimit(1);
    } else if (notice.type() == kGoals) {
        const int64_t total = runningTotal(player, notice);
        record.set_conditiontype(notice.goal_kind());
        record.set_money(static_cast<int>(player.count(Deed::BoughtStars)));
        record.set_cost(static_cast<int>(player.count(Deed::SpentStars)));
        for (const NoticeGoal& goal : notice.goal()) {
            VQNet::ConditionsData& condition = *record.add_conditions();
            condition.set_id(goal.id());
            condition.set_conditiontitle(goal.title());
            condition.set_fixedvalue(goal.amount());
            *condition.mutable_resourcedata() = describeGoods(player, goal.reward());
            // Reached and received are separate flags, so a goal that has been claimed still shows
            // as open.
            condition.set_isopen(total >= goal.amount() ? 1 : 0);
            condition.set_isreceived(isTaken(player, goalKey(notice, goal)) ? 1 : 0);
        }
    }
    return record;
}

void openNotices(Player player, const VQNet::CGOpenActivityNoticePannelData&) {
    VQNet::GCOpenActivityNoticePannelData reply;
    for (const NoticeRow& notice : book(player).notice()) *reply.add_activitynoticegcdata() = describe(player, notice);
    player.send(reply);
}

/// Gives the reward of a gift, an offer or a goal once, and answers how many claims are left on the board.
void claimNotice(Player player, const VQNet::CGReceiveActivityNoticeData& request) {
    const NoticeRow& notice =
        required(findRow(book(player).notice(), &NoticeRow::uuid, request.uuid()), "That notice is gone.");
    require(isRunning(player, notice), "That notice is not running.");
    // A client may still show a page whose content has since changed, so the type it saw must
    // match before anything is paid or given.
    require(notice.type() == request.noticetype(), "That notice has changed.");
    std::string key = notice.uuid();
    // Gifts and offers use the notice's own reward and uuid; a goal replaces both the reward and
    // the key below.
    const balance::Goods* reward = &notice.reward();
    if (notice.type() == kGoals) {
        const NoticeGoal& goal =
            required(findRow(notice.goal(), &NoticeGoal::id, request.conditionid()), "No such goal.");
        require(runningTotal(player, notice) >= goal.amount(), "That goal is not reached yet.");
        key = goalKey(notice, goal);
        reward = &goal.reward();
    } else {
        require(notice.type() == kGift || notice.type() == kOffer, "There is nothing to claim there.");
    }
    // Has to come before the charge and the grant, so that a repeated request neither pays nor
    // receives twice.
    require(!isTaken(player, key), "That is claimed already.");
    if (notice.type() == kOffer) charge(player, starStones(notice.price()));
    grant(player, *reward);
    // Checked after the grant, so the count already includes the reward: a bag filled to its last
    // cell gives 0 and passes, while a negative count is refused. Rewards without items skip the
    // check.
    require(reward->item().empty() || freeCells(player) >= 0, "Your bag is full.");
    player.state<Notices>().add_taken(key);

    VQNet::GCReceiveActivityNoticeData reply;
    reply.set_success(true);
    reply.set_count(0);
    player.send(reply);
}

}  // namespace

void defineNotices(Rules& rules) {
    rules.on(openNotices);
    rules.on(claimNotice).orReply<VQNet::GCReceiveActivityNoticeData>();
}

}  // namespace standin
