// Rewards for signing in day after day, for days of play, for levels, and for the first star-stone purchase.
#include <charconv>

#include "net/data/Activity.pb.h"
#include "server/core/Rules.h"
#include "server/features/Activities.pb.h"
#include "server/services/Bag.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

// Lists and pays four kinds of reward: sign-in days, days of play, levels and the first purchase.
// The enum holds the numbers the client sends to choose a list in openActivities. The rows come
// from the book and are known by their step, which describeRow sends as text and rowOf reads back
// when a claim arrives. A claim checks the Activities state, grants the goods, writes down what
// was claimed and then replies. The login hook counts days of play, and the first-purchase push is
// repeated whenever its flags may have changed.
enum ActivityType { kLoginDays = 5, kLevels = 6, kSignIn = 7 };

const ActivityBook& book(Player player) {
    return player.world().content<ActivityBook>("activities");
}

/// A round of sign-in days starts again once every day of it has been claimed.
int signedDays(Player player) {
    const Activities& state = player.state<Activities>();
    const int roundLength = book(player).sign_in_size();
    // With 7 rows and day 7 claimed today the result stays 7, so the window shows the full round
    // for the rest of the day. On a later day it is 0 and day 1 opens again. The stored count
    // itself is not reset here.
    const bool roundOver = state.signed_days() >= roundLength && state.signed_on() != player.world().today();
    return roundOver ? 0 : state.signed_days();
}

// Allows one claim a day. Days missed in between do not matter, as signed_on is compared with
// today and nothing else. Once a new day has come signedDays is below the round's length, so the
// second test fails just for an empty list.
bool maySignIn(Player player) {
    return player.state<Activities>().signed_on() != player.world().today() &&
           signedDays(player) < book(player).sign_in_size();
}

VQNet::Award describeAward(Player player, const balance::Goods& goods) {
    VQNet::Award award;
    award.set_crystal(goods.crystal());
    award.set_gas(goods.gas());
    award.set_ti(goods.titanium());
    award.set_money(goods.stars());
    award.set_atom(goods.atoms());
    for (const balance::Stack& stack : goods.item()) {
        *award.add_itemid() = describeItem(player.catalog(), stack.id(), stack.count());
    }
    return award;
}

VQNet::ActivityData describeRow(Player player, const ActivityRow& row, int type, bool open, bool received) {
    VQNet::ActivityData record;
    // The step in decimal doubles as the id, which is the text that rowOf expects back in a claim.
    record.set_uuid(std::to_string(row.step()));
    record.set_name(std::to_string(row.step()));
    record.set_type(type);
    *record.mutable_award() = describeAward(player, row.reward());
    record.set_isopen(open);
    record.set_isreceived(received);
    return record;
}

bool contains(const google::protobuf::RepeatedField<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

// A type that matches none of the three lists is still answered, with no rows.
void openActivities(Player player, const VQNet::CGOpenActivityPannelData& request) {
    const Activities& state = player.state<Activities>();
    VQNet::GCOpenActivityPannelData reply;
    if (request.activitytype() == kSignIn) {
        const int signed_ = signedDays(player);
        for (const ActivityRow& row : book(player).sign_in()) {
            const bool received = row.step() <= signed_;
            // With 3 days signed and none claimed today, rows 1 to 3 are received and open, row 4
            // is open, and the rest are closed. After today's claim the count is 4, and row 5
            // stays closed until tomorrow.
            const bool open = received || (row.step() == signed_ + 1 && maySignIn(player));
            *reply.add_activitydata() = describeRow(player, row, kSignIn, open, received);
        }
    } else if (request.activitytype() == kLoginDays) {
        for (const ActivityRow& row : book(player).login_days()) {
            *reply.add_activitydata() = describeRow(player, row, kLoginDays, state.login_days() >= row.step(),
                                                    contains(state.claimed_login_days(), row.step()));
        }
    } else if (request.activitytype() == kLevels) {
        for (const ActivityRow& row : book(player).levels()) {
            *reply.add_activitydata() = describeRow(player, row, kLevels, player.get(Property::Level) >= row.step(),
                                                    contains(state.claimed_levels(), row.step()));
        }
    }
    player.send(reply);
}

const ActivityRow& rowOf(const google::protobuf::RepeatedPtrField<ActivityRow>& rows, const std::string& id) {
    int step = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), step);
    // The whole text has to be a number: an empty id, 12a or a number too large for int is
    // refused. Without the comparison with end, 12a would be taken as 12.
    require(error == std::errc() && end == id.data() + id.size(), "No such reward.");
    return required(findRow(rows, &ActivityRow::step, step), "No such reward.");
}

void grantRow(Player player, const ActivityRow& row) {
    grant(player, row.reward());
    // Checked once the goods are in, so a negative number of free cells shows that they did not
    // fit. Rewards without items pass even if the bag is already overfull.
    require(row.reward().item().empty() || freeCells(player) >= 0, "Your bag is full.");
}

void claimSignIn(Player player, const VQNet::CGReceiveSigninRewardData& request) {
    const ActivityRow& row = rowOf(book(player).sign_in(), request.id());
    // Days are claimed strictly in order: after day 3 only step 4 passes, and only if nothing was
    // claimed today.
    require(maySignIn(player) && row.step() == signedDays(player) + 1, "That day cannot be claimed today.");
    grantRow(player, row);
    Activities& state = player.state<Activities>();
    // Stores the step and does not add to the old count, which is what begins a new round: after a
    // finished round of 7, claiming day 1 writes 1 over the 7.
    state.set_signed_days(row.step());
    state.set_signed_on(player.world().today());
    player.record(Deed::SignedIn);

    VQNet::GCReceiveSigninRewardData reply;
    reply.set_id(request.id());
    reply.set_success(true);
    player.send(reply);
}

void claimLoginDays(Player player, const VQNet::CGReceiveLoginRewardData& request) {
    const ActivityRow& row = rowOf(book(player).login_days(), request.id());
    Activities& state = player.state<Activities>();
    // Unlike sign-in days, steps already reached can be claimed in any order and on the same day,
    // so each claimed step is kept in a list.
    require(state.login_days() >= row.step(), "Come back on more days first.");
    require(!contains(state.claimed_login_days(), row.step()), "That reward is claimed already.");
    grantRow(player, row);
    state.add_claimed_login_days(row.step());

    VQNet::GCReceiveLoginRewardData reply;
    reply.set_id(request.id());
    reply.set_success(true);
    player.send(reply);
}

void claimLevel(Player player, const VQNet::CGReceiveLevelRewardData& request) {
    const ActivityRow& row = rowOf(book(player).levels(), request.id());
    Activities& state = player.state<Activities>();
    require(player.get(Property::Level) >= row.step(), "That level is not reached yet.");
    // Without this check a reached level could be claimed again and again, since the level itself
    // is not used up.
    require(!contains(state.claimed_levels(), row.step()), "That reward is claimed already.");
    grantRow(player, row);
    state.add_claimed_levels(row.step());

    VQNet::GCReceiveLevelRewardData reply;
    reply.set_id(request.id());
    reply.set_success(true);
    player.send(reply);
}

// Tells the client whether the reward was claimed and whether star stones were ever bought, with
// the items on offer. It is sent at login, after a purchase and after the claim.
void announceFirstPurchase(Player player) {
    VQNet::GCFirstRechargeAwardData push;
    push.set_isgetaward(player.state<Activities>().first_purchase_claimed());
    push.set_isrecharge(player.count(Deed::BoughtStars) > 0);
    for (const balance::Stack& stack : book(player).first_purchase().item()) {
        *push.add_items() = describeItem(player.catalog(), stack.id(), stack.count());
    }
    player.send(push);
}

void claimFirstPurchase(Player player, const VQNet::CGGetFirstRechargeAwardData&) {
    Activities& state = player.state<Activities>();
    require(player.count(Deed::BoughtStars) > 0, "Buy star stones once first.");
    require(!state.first_purchase_claimed(), "That reward is claimed already.");
    grant(player, book(player).first_purchase());
    require(freeCells(player) >= 0, "Your bag is full.");
    // Set before the push below, which reads the flag and so answers the claim.
    state.set_first_purchase_claimed(true);
    announceFirstPurchase(player);
}

void countLoginDay(Player player) {
    Activities& state = player.state<Activities>();
    // Counts days and not logins: a second login on the same day changes nothing. A gap does not
    // reset the total, so logins on Monday, Tuesday and Friday make 3.
    if (state.last_login_day() == player.world().today()) return;
    state.set_last_login_day(player.world().today());
    state.set_login_days(state.login_days() + 1);
}

}  // namespace

void defineActivities(Rules& rules) {
    rules.on(openActivities);
    rules.on(claimSignIn).orReply<VQNet::GCReceiveSigninRewardData>();
    rules.on(claimLoginDays).orReply<VQNet::GCReceiveLoginRewardData>();
    rules.on(claimLevel).orReply<VQNet::GCReceiveLevelRewardData>();
    rules.on(claimFirstPurchase);
    rules.onLogin([](Player player) {
        countLoginDay(player);
        announceFirstPurchase(player);
    });
    rules.onDeed([](Player player, Deed deed, int) {
        // Other deeds leave both flags of the push as they are, so they send nothing.
        if (deed == Deed::BoughtStars) announceFirstPurchase(player);
    });
}

}  // namespace standin
