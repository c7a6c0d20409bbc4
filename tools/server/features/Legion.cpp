// Legions: the list, founding, joining and leaving, applications, positions, the daily contribution and gift, and the
// task board. A new world holds a dozen legions of rivals, of each join type and for players of every rank up to the
// sergeants; rivals outside them apply to new ones.
#include <utf8.h>

#include "net/data/Legion.pb.h"
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/ChatRoom.h"
#include "server/services/Legions.h"
#include "server/services/Mailbox.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

// Both the list and the search cut their pages by this number, counting pages from 0.
constexpr int kPageSize = 10;
// The two seed tables below are sized by this. Raising it without adding entries would leave null
// names and prestige limits of 0 at the end.
constexpr int kSeededLegions = 12;
// Twelve legions of two take the first 24 rivals.
constexpr int kMembersEach = 2;
constexpr int kLevels = 10;
// createLegion enforces the founding level and price, and pushTemplates sends the same two
// constants to the client, so both sides change together.
constexpr int kFoundingLevel = 5;
constexpr int kFoundingPrice = 100;  // star stones
// The wait is in the same unit as now() and left_at, from which it is subtracted.
constexpr int64_t kRejoinWait = kHour;
constexpr int kLongestName = 16;    // characters
constexpr int kLongestNotice = 80;  // characters
constexpr int kLongestMail = 100;   // characters
constexpr int kBadges = 14;
// Technology types are numbered from 1 up to this count, both in a legion's map and in the
// templates sent at login.
constexpr int kTechnologyTypes = 2;
// A technology level needs a legion of at least the same level, so this should not exceed kLevels
// or the top levels could not be reached.
constexpr int kTechnologyLevels = 9;
constexpr int kGiftLevels = 50;        // every commander level has a gift
constexpr int kGiftCostPerLevel = 10;  // contribution, a commander level
// This is both the number of positions on the board, 0 to 5, and the number of templates, 1 to 6.
// The name table in describeTask has this length too.
constexpr int kTasks = 6;
constexpr int kFreeRefreshes = 1;  // a day
constexpr int kRefreshPrice = 20;  // star stones
constexpr int kResetsADay = 3;
constexpr int kResetPrice = 50;        // star stones
constexpr int kCrystalPerFund = 10;    // a funds task's crystal for the player, for each fund it brings the legion
constexpr int kLongestCall = 100;      // characters
constexpr int kContributionStep = 10;  // player levels
// Counted after the key 0, so the table has eleven rows, keyed 0, 10 and so on to 100.
constexpr int kContributionKeys = 10;
enum ContributionType { kWithCrystal = 1, kWithStars = 2 };
// A task moves through these in order. It comes back to waiting only when resetTasks clears the
// board and fills a new one.
enum TaskState { kTaskWaiting = 0, kTaskRunning = 1, kTaskDone = 2, kTaskRewarded = 3 };

const char* const kSeedNames[kSeededLegions] = {"Iron Comets",  "Nebula Watch", "Silent Orbit", "Red Horizon",
                                                "Star Wardens", "Dust Lancers", "Void Choir",   "Solar Pact",
                                                "Grey Talons",  "Aurora Guard", "Deep Anchor",  "Last Light"};

/// What each seeded legion asks to join: the prestige of the first military ranks, two legions a rank, so that a
/// commander fresh from the tutorial finds one open to all and one to apply to, and each rank he climbs opens more.
constexpr int kSeedPrestigeLimits[kSeededLegions] = {0, 0, 20, 20, 50, 50, 100, 100, 170, 260, 380, 530};

// An index out of range becomes the first badge, not the nearest one: 13 stays 13, while 14 and -1
// both give 0.
int clampedBadge(int index) {
    return index >= 0 && index < kBadges ? index : 0;
}

/// Mended where the bytes are not UTF-8, and cut between characters.
std::string cleanText(const std::string& text, int longest) {
    // The mending must come first, because utf8::next throws on malformed bytes. The limit counts
    // code points, not bytes: twenty two-byte letters cut to 16 leave 32 bytes. Empty text stays
    // empty, which callers that need text check for themselves.
    std::string mended;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
    auto end = mended.begin();
    for (int count = 0; count < longest && end != mended.end(); ++count) utf8::next(end, mended.end());
    return std::string(mended.begin(), end);
}

// Shared by the seeding and by createLegion. The record joins the world's list at once, with no
// members, so the caller enlists a legatus. The name is stored as given: cleaning it and checking
// that it is free are the caller's part.
LegionRecord& newLegion(World& world, const std::string& uuid, const std::string& name, int joinType, int floor,
                        int glyph) {
    LegionRecord& legion = *world.state<Legions>().add_legions();
    VQNet::LegionInfoData& info = *legion.mutable_info();
    info.set_legionuuid(uuid);
    info.set_name(name);
    info.set_level(1);
    info.set_applylimit(joinType);
    info.mutable_badgeinfodata()->set_badgefloor(clampedBadge(floor));
    info.mutable_badgeinfodata()->set_badgeglyph(clampedBadge(glyph));
    // The entries at level 0 matter: upgradeTechnology accepts only types that are already in this
    // map.
    for (int type = 1; type <= kTechnologyTypes; ++type) (*legion.mutable_technologies())[type] = 0;
    return legion;
}

// Runs when a world is created. Rivals are dealt out in list order, two to a legion, the first of
// each pair as legatus. With fewer than 24 rivals the later legions get one member or none.
void seedLegions(World& world) {
    const std::vector<Player> rivals = world.rivals();
    for (int index = 0; index < kSeededLegions; ++index) {
        // Seeded legions have ids that tests and scripts can name.
        LegionRecord& legion = newLegion(world, fmt::format("legion-seed-{}", index + 1), kSeedNames[index],
                                         index % 3 + 1, index, kBadges - 1 - index);
        // Prestige falls from 4000 to 700 and funds from 1500 to 400 down the list, while all
        // twelve start at level 1. Adding a fifteenth legion would make prestige negative.
        legion.mutable_info()->set_prestige(4000 - 300 * index);
        legion.mutable_info()->set_money(1500 - 100 * index);
        legion.mutable_info()->set_prestigelimit(kSeedPrestigeLimits[index]);
        legion.mutable_info()->set_desc("We hold the line.");
        for (int member = 0; member < kMembersEach; ++member) {
            // Legion 3 takes rivals 6 and 7, so no rival is dealt to two legions.
            const size_t rival = static_cast<size_t>(index * kMembersEach + member);
            if (rival < rivals.size()) enlist(rivals[rival], legion, member == 0 ? kLegatus : kMember);
        }
    }
}

/// Rivals without a legion ask to join a new one.
void attractApplicants(World& world, LegionRecord& legion) {
    // Applying changes nothing in the rival's own state, so the same rivals can stand in the lists
    // of several new legions. approve therefore looks again at whether the applicant is still
    // free.
    for (Player rival : world.rivals()) {
        if (!rival.state<Allegiance>().legion().empty()) continue;
        LegionApplicant& applicant = *legion.add_applicants();
        applicant.set_player(rival.id());
        applicant.set_applied_at(world.now());
        // Three applicants are enough; with fewer free rivals the list is simply shorter.
        if (legion.applicants_size() == 3) return;
    }
}

// Throws a refusal for a player without a legion, so the handlers that start here can use the
// reference without a null check. The reference points into the world's list and must not be used
// after the record is erased.
LegionRecord& ownLegion(Player player) {
    return required(legionOf(player), "You are in no legion.");
}

// Some handlers call this just for its refusal and drop the result. The reference points into the
// member list, so anything needed from it must be read before members are erased.
LegionMember& ownMembership(Player player, LegionRecord& legion) {
    return required(memberOf(legion, player), "You are in no legion.");
}

/// The legatus, adjutant and diplomat run the legion's affairs.
void requireOfficer(const LegionMember& member) {
    // Positions count downwards in power: the legatus has the lowest number and a plain member the
    // highest. A smaller or equal number therefore means at least that rank.
    require(member.position() <= kDiplomat, "Your position does not allow that.");
}

void showLegions(Player player, const VQNet::CGShowLegionsData& request) {
    const auto& legions = player.world().state<Legions>().legions();
    VQNet::GCShowLegionsData reply;
    reply.set_page(request.page());
    // The total covers the whole list, not this page, so that the client can work out the number
    // of pages.
    reply.set_total(legions.size());
    // In 64 bits: any page the client names, however far off, is merely empty.
    const int64_t first = int64_t{request.page()} * kPageSize;
    // Page 2 shows indexes 20 to 29. A negative page ends before index 0, so it shows nothing, and
    // the index stays within int range wherever the cast below is reached.
    for (int64_t index = std::max<int64_t>(first, 0); index < legions.size() && index < first + kPageSize; ++index) {
        *reply.add_legioninfodata() = summaryOf(legions[static_cast<int>(index)]);
    }
    const LegionRecord* own = legionOf(player);
    reply.set_haslegion(own != nullptr);
    if (own) *reply.mutable_legion() = viewOf(player.world(), *own, player);
    const int64_t since = player.now() - player.state<Allegiance>().left_at();
    // A left_at of 0 means the player has not left a legion. Otherwise the time still to wait is
    // sent: forty minutes after leaving, twenty remain, and after the full hour 0. applyToLegion
    // refuses by the same limit.
    reply.set_exittime(player.state<Allegiance>().left_at() && since < kRejoinWait ? kRejoinWait - since : 0);
    player.send(reply);
}

// The texts are taken by value, so lowering them leaves the caller's strings alone. The work is
// done byte by byte.
bool contains(std::string text, std::string part) {
    const auto lower = [](std::string& value) {
        // std::tolower is undefined for negative values, which a plain char may hold for bytes
        // above 127, hence the cast to unsigned char.
        for (char& letter : value) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    };
    lower(text);
    lower(part);
    return text.find(part) != std::string::npos;
}

/// Legions whose names hold the text, in any case.
void searchLegions(Player player, const VQNet::CGSearchLegionsData& request) {
    VQNet::GCSearchLegionsData reply;
    reply.set_page(request.page());
    int total = 0;
    for (const LegionRecord& legion : player.world().state<Legions>().legions()) {
        // An empty search text matches nothing here, although find would report it in every name.
        if (request.name().empty() || !contains(legion.info().name(), request.name())) continue;
        // Matches are counted before the page is known to be full, so the loop runs to the end for
        // the total. The match with running number 10 is the first on page 1, since 10 / 10 is 1.
        if (total / kPageSize == request.page()) *reply.add_legioninfodata() = summaryOf(legion);
        ++total;
    }
    reply.set_total(total);
    player.send(reply);
}

void viewLegion(Player player, const VQNet::CGViewLegionData& request) {
    // An id of 0 asks for the player's own legion. An unknown id gives an empty optional, which
    // ends in the same refusal as a player without a legion.
    const auto whose = request.humanuuid() ? player.world().findPlayer(request.humanuuid()) : player;
    const LegionRecord& legion = required(whose ? legionOf(*whose) : nullptr, "That player is in no legion.");
    player.send(viewOf(player.world(), legion, player));
}

// All the requirements are tested before the price is charged, and the legion is made only after
// that, so a refusal at any step creates no legion.
void createLegion(Player player, const VQNet::CGCreateLegionData& request) {
    require(!legionOf(player), "Leave your legion first.");
    require(player.get(Property::Level) >= kFoundingLevel, "Your level is too low to found a legion.");
    // The name is cleaned before it is compared, so that what is tested for being empty or taken
    // is what will be stored.
    const std::string name = cleanText(request.name(), kLongestName);
    require(!name.empty(), "Name the legion first.");
    for (const LegionRecord& other : player.world().state<Legions>().legions()) {
        // The comparison is exact, unlike the search: names that differ only in case count as
        // different.
        require(other.info().name() != name, "That name is taken.");
    }
    // A join type outside the known range falls back to free joining instead of being refused.
    const int joinType =
        request.applylimit() >= kFreeJoin && request.applylimit() <= kJoinClosed ? request.applylimit() : kFreeJoin;
    charge(player, starStones(kFoundingPrice));

    LegionRecord& legion = newLegion(player.world(), player.world().newUuid("legion"), name, joinType,
                                     request.badgeinfodata().badgefloor(), request.badgeinfodata().badgeglyph());
    legion.mutable_info()->set_desc(cleanText(request.desc(), kLongestNotice));
    // A negative limit is stored as 0, which asks for no prestige.
    legion.mutable_info()->set_prestigelimit(std::max(0, request.reputationlimit()));
    // The founder is enlisted before the chat panel is pushed and the summary made, so both show a
    // legion that has its legatus.
    enlist(player, legion, kLegatus);
    attractApplicants(player.world(), legion);
    pushChatPanel(player);

    VQNet::GCCreateLegionData reply;
    *reply.mutable_legioninfodata() = summaryOf(legion);
    player.send(reply);
}

void applyToLegion(Player player, const VQNet::CGApplyLegionData& request) {
    require(!legionOf(player), "Leave your legion first.");
    const Allegiance& ties = player.state<Allegiance>();
    // left_at is set on leaving and on being fired, so both start the wait. Exactly an hour later
    // the player may apply again.
    require(!ties.left_at() || player.now() - ties.left_at() >= kRejoinWait, "You left a legion too recently.");
    LegionRecord& legion = required(findLegion(player.world(), request.legionuuid()), "That legion is gone.");
    require(legion.info().applylimit() != kJoinClosed, "That legion takes nobody.");
    require(player.get(Property::Prestige) >= legion.info().prestigelimit(), "Your prestige is too low.");
    // The limit follows the legion's level, so an upgrade can open a full legion again. The check
    // covers applications as well as direct joining.
    require(legion.members_size() < populationAt(legion.info().level()), "That legion is full.");

    // With free joining the player is a member at once. With the other open type just an
    // application is stored, and approve does the enlisting later.
    if (legion.info().applylimit() == kFreeJoin) {
        enlist(player, legion, kMember);
        pushChatPanel(player);
    } else {
        for (const LegionApplicant& applicant : legion.applicants()) {
            // Just this legion's list is searched, so a player may have applications open at
            // several legions at the same time.
            require(applicant.player() != player.id(), "You have applied already.");
        }
        LegionApplicant& applicant = *legion.add_applicants();
        applicant.set_player(player.id());
        applicant.set_applied_at(player.now());
    }
    VQNet::GCApplyLegionData reply;
    reply.set_legionuuid(legion.info().legionuuid());
    player.send(reply);
}

void showApplications(Player player, const VQNet::CGShowLegionApplysData&) {
    LegionRecord& legion = ownLegion(player);
    requireOfficer(ownMembership(player, legion));
    VQNet::GCShowLegionApplysData reply;
    for (const LegionApplicant& applicant : legion.applicants()) {
        const auto applier = player.world().findPlayer(applicant.player());
        // An applicant who can no longer be found is left out of the reply but stays in the stored
        // list.
        if (!applier) continue;
        VQNet::LegionApplyData& record = *reply.add_legionapplydata();
        *record.mutable_legionmemberinfodata() = describeMember(*applier, kMember, 0, 0);
        record.set_applytime(applicant.applied_at());
    }
    player.send(reply);
}

void approve(Player player, const VQNet::CGAgreeApplyLegionData& request) {
    LegionRecord& legion = ownLegion(player);
    requireOfficer(ownMembership(player, legion));
    auto& applicants = *legion.mutable_applicants();
    const auto found = std::find_if(applicants.begin(), applicants.end(), [&](const LegionApplicant& applicant) {
        return applicant.player() == request.humanuuid();
    });
    require(found != applicants.end(), "That application is gone.");
    // The list holds a player once, as applyToLegion refuses a second application, so erasing the
    // one found is enough. The iterator must not be used after this; the code below goes by the id
    // in the request.
    applicants.erase(found);
    require(legion.members_size() < populationAt(legion.info().level()), "The legion is full.");
    const std::optional<Player> joining = player.world().findPlayer(request.humanuuid());
    // The applicant may have joined elsewhere since applying, through another application or a
    // free legion. Enlisting without this check could put one player in two member lists.
    require(joining && !legionOf(*joining), "That player has joined another legion.");
    enlist(*joining, legion, kMember);
    pushChatPanel(*joining);

    VQNet::GCAgreeApplyLegionData reply;
    reply.set_humanuuid(request.humanuuid());
    player.send(reply);
}

// The position lies in the legion's record, but the right to mail the legion is a property of the
// player, so both are set here together. The limit must agree with requireOfficer, which
// mailLegion checks.
void givePosition(Player player, LegionMember& member, int position) {
    member.set_position(position);
    if (const auto holder = player.world().findPlayer(member.player())) {
        holder->set(Property::MayMailLegion, position <= kDiplomat ? 1 : 0);
    }
}

/// The legatus may hand the legion over, and becomes a member; anyone else appoints below their own position.
void changePosition(Player player, const VQNet::CGChangeLegionPositionData& request) {
    LegionRecord& legion = ownLegion(player);
    LegionMember& own = ownMembership(player, legion);
    require(request.position() >= kLegatus && request.position() <= kMember, "There is no such position.");
    const bool handOver = request.position() == kLegatus;
    // An adjutant may appoint a diplomat or a member but no second adjutant, as the numbers must
    // be strictly greater. A handover is the one case where the position given equals the giver's
    // own.
    require(handOver ? own.position() == kLegatus : own.position() < request.position(),
            "Your position does not allow that.");
    LegionMember* target = nullptr;
    for (LegionMember& member : *legion.mutable_members()) {
        if (member.player() == request.humanuuid()) target = &member;
    }
    // The strict comparison also rules out the player as target, since nobody's position is
    // greater than itself. In a handover the two records are therefore different ones.
    require(target != nullptr && target->position() > own.position(), "Your position does not allow that.");
    givePosition(player, *target, request.position());
    // The old legatus steps down after the target has been checked and raised, so the legion keeps
    // one legatus. The new one gains the mail right and the old one loses it through the same
    // helper.
    if (handOver) givePosition(player, own, kMember);

    VQNet::GCChangeLegionPositionData reply;
    reply.set_humanuuid(request.humanuuid());
    reply.set_position(request.position());
    player.send(reply);
}

void fireMember(Player player, const VQNet::CGFireLegionData& request) {
    LegionRecord& legion = ownLegion(player);
    const LegionMember& own = ownMembership(player, legion);
    requireOfficer(own);
    auto& members = *legion.mutable_members();
    const auto found = std::find_if(members.begin(), members.end(),
                                    [&](const LegionMember& member) { return member.player() == request.humanuuid(); });
    // Equals and superiors are protected, and so is the player: an adjutant can fire a diplomat
    // but not another adjutant.
    require(found != members.end() && found->position() > own.position(), "Your position does not allow that.");
    members.erase(found);
    auto& calls = *legion.mutable_asking_help();
    // The fired player's open call goes too, so that no mate can answer it afterwards.
    calls.erase(std::remove(calls.begin(), calls.end(), request.humanuuid()), calls.end());
    if (const auto fired = player.world().findPlayer(request.humanuuid())) {
        fired->state<Allegiance>().set_legion("");
        // Being fired starts the same wait as leaving: applyToLegion and the countdown in
        // showLegions both read this time.
        fired->state<Allegiance>().set_left_at(player.now());
        fired->set(Property::InLegion, 0);
        fired->set(Property::MayMailLegion, 0);
        // The panel is pushed once the player's ties to the legion have been cleared, so that it
        // is built from the new state.
        pushChatPanel(*fired);
    }

    VQNet::GCFireLegionData reply;
    reply.set_humanuuid(request.humanuuid());
    player.send(reply);
}

/// A call for troops goes to every member online, the caller too, and stays open until someone answers it.
void callForHelp(Player player, const VQNet::CGLegionHelpData& request) {
    LegionRecord& legion = ownLegion(player);
    ownMembership(player, legion);
    const std::string content = cleanText(request.content(), kLongestCall);
    require(!content.empty(), "Write what you need.");
    // The caller's id is stored once at most, so calling again sends the new text without opening
    // a second call. That is why provideHelp can close a call by erasing a single entry.
    if (std::find(legion.asking_help().begin(), legion.asking_help().end(), player.id()) ==
        legion.asking_help().end()) {
        legion.add_asking_help(player.id());
    }
    VQNet::GCLegionHelpData push;
    push.set_humanuuid(player.id());
    push.set_name(player.name());
    push.set_content(content);
    for (const LegionMember& member : legion.members()) {
        // The text is sent and not stored, so members who are offline do not get it later,
        // although the call itself stays open.
        if (const auto mate = player.world().findPlayer(member.player()); mate && mate->isOnline()) mate->send(push);
    }
}

/// Answers a mate's open call with a unit of the type asked; the caller and the helper are both told.
void provideHelp(Player player, const VQNet::CGLegionProvideHelpData& request) {
    LegionRecord& legion = ownLegion(player);
    ownMembership(player, legion);
    // callForHelp sends the push to the caller as well, so the caller's own client can name this
    // call.
    require(request.applyeruuid() != player.id(), "You cannot answer your own call.");
    auto& calls = *legion.mutable_asking_help();
    const auto call = std::find(calls.begin(), calls.end(), request.applyeruuid());
    require(call != calls.end(), "That call for troops is closed.");
    const std::optional<Player> caller = player.world().findPlayer(request.applyeruuid());
    // Leaving the legion does not remove an open call, so the caller's membership is checked again
    // here. The empty optional is tested first, before it is read.
    require(caller && memberOf(legion, *caller), "That commander has left the legion.");
    const auto& units = player.state<Army>().units();
    require(
        std::any_of(units.begin(), units.end(), [&](const Unit& unit) { return unit.type() == request.trooptype(); }),
        "You have no such troops.");
    // The first answer closes the call, and a second helper is refused by the check above.
    calls.erase(call);

    VQNet::GCLegionProvideHelpData reply;
    reply.set_applyeruuid(caller->id());
    reply.set_applyername(caller->name());
    reply.set_provideruuid(player.id());
    reply.set_providername(player.name());
    *reply.mutable_troopinfodata() = describeTroop(player, player.catalog().troop(request.trooptype()));
    player.send(reply);
    if (caller->isOnline()) caller->send(reply);
}

void leaveLegion(Player player, const VQNet::CGExitLegionData&) {
    LegionRecord& legion = ownLegion(player);
    // The id is copied because the record may be erased below, while the reply still needs it. The
    // position is read early for the same reason: erasing members ends the reference to it.
    const std::string uuid = legion.info().legionuuid();
    const bool wasLegatus = ownMembership(player, legion).position() == kLegatus;
    auto& members = *legion.mutable_members();
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [&](const LegionMember& member) { return member.player() == player.id(); }),
                  members.end());
    // remove_if keeps the order of those who stay, so the lead passes to the first member left in
    // the list, whatever position that member held.
    if (wasLegatus && !members.empty()) members.Mutable(0)->set_position(kLegatus);
    // A legion whose last member leaves is removed from the world. The references to the legion
    // and its members must not be used from here on.
    if (members.empty()) {
        auto& legions = *player.world().state<Legions>().mutable_legions();
        legions.erase(std::remove_if(legions.begin(), legions.end(),
                                     [&](const LegionRecord& record) { return record.info().legionuuid() == uuid; }),
                      legions.end());
    }
    player.state<Allegiance>().set_legion("");
    // This starts the hour in which applyToLegion refuses the player.
    player.state<Allegiance>().set_left_at(player.now());
    player.set(Property::InLegion, 0);
    player.set(Property::MayMailLegion, 0);
    pushChatPanel(player);

    VQNet::GCExitLegionData reply;
    reply.set_legionuuid(uuid);
    player.send(reply);
}

using ContributionRow = VQNet::LegionContributeTemplateData;

/// The rows are keyed from below the lowest player level to above the highest, so that every level finds one.
std::vector<ContributionRow> contributionRows() {
    std::vector<ContributionRow> rows;
    // The bound is included, so the keys run from 0 to 100. Key 10 gives funds of 300 for 3000
    // crystal, or 600 for 10 star stones.
    for (int key = 0; key <= kContributionKeys * kContributionStep; key += kContributionStep) {
        const int funds = 100 + 20 * key;
        ContributionRow& row = rows.emplace_back();
        row.set_level(key);
        row.set_crystal(funds * 10);
        row.set_diamond(10);
        row.set_count(1);
        row.set_money(funds);
        row.set_contribution(funds);
        row.set_money2(funds * 2);
        row.set_contribution2(funds * 2);
    }
    return rows;
}

/// The row that the contribution screen shows a player of this level: the one before the first whose key reaches
/// the level. What is taken and given is that row's, so that the screen's figures are the ones that count.
ContributionRow contributionRowFor(int level) {
    const std::vector<ContributionRow> rows = contributionRows();
    const auto reaching =
        std::ranges::find_if(rows, [level](const ContributionRow& row) { return row.level() >= level; });
    // Level 1 reaches key 10 and gets row 0. Level 10 also gets row 0, and level 11 gets row 10.
    // Above 100 no key reaches, so the request is refused. The check keeps std::prev from stepping
    // before the first row.
    require(level > 0 && reaching != rows.begin() && reaching != rows.end(), "No contribution is open to your level.");
    return *std::prev(reaching);
}

void contribute(Player player, const VQNet::CGLegionContributeData& request) {
    LegionRecord& legion = ownLegion(player);
    LegionMember& member = ownMembership(player, legion);
    Allegiance& ties = player.state<Allegiance>();
    // The day is kept in the player's own state, not in the membership record, so each player has
    // one contribution a day, whichever way it is paid.
    require(ties.contributed_on() != player.world().today(), "You have contributed today.");
    const ContributionRow row = contributionRowFor(player.get(Property::Level));
    // Any type other than star stones is treated as crystal, so an unknown number is charged in
    // crystal and not refused.
    const bool withStars = request.type() == kWithStars;
    if (withStars) {
        charge(player, starStones(row.diamond()));
    } else {
        Goods price;
        price.set_crystal(row.crystal());
        charge(player, price);
    }
    // The day is marked after the charge, so that a charge that is refused does not use up the
    // day's contribution.
    ties.set_contributed_on(player.world().today());
    // The member's record and the legion's funds grow by separate columns, which hold equal
    // figures now. At level 11 crystal adds 300 to both and star stones add 600.
    member.set_contributed(member.contributed() + (withStars ? row.contribution2() : row.contribution()));
    legion.mutable_info()->set_money(legion.info().money() + (withStars ? row.money2() : row.money()));
    player.record(Deed::ContributedToLegion);

    VQNet::GCLegionContributeData reply;
    reply.set_cancontribute(false);
    player.send(reply);
}

void receiveGift(Player player, const VQNet::CGLegionReceiveGiftData&) {
    LegionRecord& legion = ownLegion(player);
    LegionMember& member = ownMembership(player, legion);
    Allegiance& ties = player.state<Allegiance>();
    require(ties.gift_taken_on() != player.world().today(), "You have taken today's gift.");
    // The day is marked before the goods are granted, so a second request on the same day meets
    // the refusal above.
    ties.set_gift_taken_on(player.world().today());
    Goods gift;
    // The gift grows with the legion's level, not the player's: a legion of level 3 gives 15 atoms
    // and 30 titanium.
    gift.set_atoms(5 * legion.info().level());
    gift.set_titanium(10 * legion.info().level());
    grant(player, gift);
    (void)member;

    VQNet::GCLegionReceiveGiftData reply;
    reply.set_atom(gift.atoms());
    reply.set_ti(gift.titanium());
    reply.set_canreceive(false);
    player.send(reply);
}

/// The legatus and the adjutant may spend the legion's funds.
void requireUpgradeRight(const LegionMember& member) {
    require(member.position() <= kAdjutant, "Your position does not allow that.");
}

// Takes the level to be reached, so the first step costs 300 and the ninth 2700. The templates
// sent at login use the same function, which keeps the price shown equal to the one taken.
int technologyCost(int level) {
    return 300 * level;
}

void upgradeTechnology(Player player, const VQNet::CGLegionTechnologyUpgradeData& request) {
    LegionRecord& legion = ownLegion(player);
    requireUpgradeRight(ownMembership(player, legion));
    auto& levels = *legion.mutable_technologies();
    // This must come before the lookup below, because operator[] on the map would add an entry for
    // an unknown type.
    require(levels.contains(request.type()), "There is no such technology.");
    const int target = levels[request.type()] + 1;
    // The client names the level it expects to reach. If the same request comes twice, the first
    // raises 0 to 1 and the second asks for 1 where 2 is due, so it is refused and nothing is paid
    // twice.
    require(request.level() == target && target <= kTechnologyLevels, "That level cannot be reached.");
    require(legion.info().level() >= target, "The legion's level is too low.");
    require(legion.info().money() >= technologyCost(target), "The legion's funds are too low.");
    legion.mutable_info()->set_money(legion.info().money() - technologyCost(target));
    levels[request.type()] = target;

    VQNet::GCLegionTechnologyUpgradeData reply;
    *reply.mutable_legioninfodata() = summaryOf(legion);
    player.send(reply);
}

void upgradeLegion(Player player, const VQNet::CGUpgradeLegionData&) {
    LegionRecord& legion = ownLegion(player);
    requireUpgradeRight(ownMembership(player, legion));
    VQNet::LegionInfoData& info = *legion.mutable_info();
    require(info.level() < kLevels, "The legion is at its highest level.");
    // Prestige is a threshold and is kept, while the funds are spent. Going from level 3 to 4
    // needs 3000 prestige and takes 1500 funds. pushTemplates sends the same figures, so a change
    // here needs one there.
    require(info.prestige() >= 1000 * info.level(), "The legion's prestige is too low.");
    require(info.money() >= 500 * info.level(), "The legion's funds are too low.");
    // The price is taken while the level is still the old one; raising the level first would
    // charge for the next step.
    info.set_money(info.money() - 500 * info.level());
    info.set_level(info.level() + 1);
    player.send(VQNet::GCUpgradeLegionData());
}

/// Every member finds the mail in the inbox, the sender too.
void mailLegion(Player player, const VQNet::CGSendLegionEmailData& request) {
    LegionRecord& legion = ownLegion(player);
    requireOfficer(ownMembership(player, legion));
    const std::string content = cleanText(request.content(), kLongestMail);
    require(!content.empty(), "Write something first.");
    for (const LegionMember& member : legion.members()) {
        // Members who cannot be found are passed over, and those offline get the mail as well,
        // since nothing here asks whether they are online.
        if (const auto reader = player.world().findPlayer(member.player())) {
            fileLegionMail(*reader, player, summaryOf(legion), content);
        }
    }
    player.send(VQNet::GCSendLegionEmailData());
}

void updateLegion(Player player, const VQNet::CGUpdateLegionData& request) {
    LegionRecord& legion = ownLegion(player);
    requireUpgradeRight(ownMembership(player, legion));
    VQNet::LegionInfoData& info = *legion.mutable_info();
    info.mutable_badgeinfodata()->set_badgefloor(clampedBadge(request.badgefloor()));
    info.mutable_badgeinfodata()->set_badgeglyph(clampedBadge(request.badgeglyph()));
    info.set_desc(cleanText(request.desc(), kLongestNotice));
    // An unknown join type leaves the present one in force, unlike in createLegion, which falls
    // back to free joining. The other fields are overwritten with what the request holds, so an
    // empty description clears the old one.
    if (request.applylimit() >= kFreeJoin && request.applylimit() <= kJoinClosed)
        info.set_applylimit(request.applylimit());
    info.set_prestigelimit(std::max(0, request.reputationlimit()));
    VQNet::GCUpdateLegionData reply;
    *reply.mutable_legioninfodata() = summaryOf(legion);
    player.send(reply);
}

void dissolveLegion(Player player, const VQNet::CGDissolveLegionData&) {
    LegionRecord& legion = ownLegion(player);
    require(ownMembership(player, legion).position() == kLegatus, "Only the legatus may dissolve the legion.");
    // Copied because the record is gone by the time the reply is filled.
    const std::string uuid = legion.info().legionuuid();
    std::vector<Player> formers;
    for (const LegionMember& member : legion.members()) {
        if (const auto former = player.world().findPlayer(member.player())) {
            // left_at is not touched, so a dissolved legion starts no waiting time for its former
            // members, unlike leaving or being fired.
            former->state<Allegiance>().set_legion("");
            former->set(Property::InLegion, 0);
            former->set(Property::MayMailLegion, 0);
            formers.push_back(*former);
        }
    }
    auto& legions = *player.world().state<Legions>().mutable_legions();
    legions.erase(std::remove_if(legions.begin(), legions.end(),
                                 [&](const LegionRecord& record) { return record.info().legionuuid() == uuid; }),
                  legions.end());
    // The panels are pushed after the record has been erased, which is why the former members are
    // gathered first: the member list no longer exists at this point.
    for (Player former : formers) pushChatPanel(former);
    VQNet::GCDissolveLegionData reply;
    reply.set_legionuuid(uuid);
    player.send(reply);
}

// The task board.

LegionTask& taskAt(LegionRecord& legion, int position) {
    // The position from the client is compared with the stored ones and not used as an index, so
    // an odd number or an empty board ends in the refusal below.
    for (LegionTask& task : *legion.mutable_tasks()) {
        if (task.position() == position) return task;
    }
    throw Refusal("There is no such task.");
}

/// A task's figures come from its template, which a refresh changes.
int64_t taskSeconds(int templateId) {
    // Template 1 takes ten minutes, template 3 half an hour and template 6 an hour.
    return 600 * templateId;
}

void fillBoard(LegionRecord& legion) {
    // Only missing tasks are added, so a full board is left as it is and the call can be repeated.
    // An empty one gets positions 0 to 5 with templates 1 to 6.
    for (int position = static_cast<int>(legion.tasks_size()); position < kTasks; ++position) {
        LegionTask& task = *legion.add_tasks();
        task.set_position(position);
        task.set_template_id(position + 1);
        task.set_state(kTaskWaiting);
    }
}

// Everything but position, state and time follows from the template. Template 3 has three stars
// and gives 150 prestige to the legion and to the player; template 4 has one star and brings 200
// funds with 2000 crystal for the player. rewardTask pays from this record, so the board shows
// what is paid.
VQNet::LegionTaskData describeTask(Player player, const LegionTask& task) {
    const int kind = task.template_id();
    VQNet::LegionTaskData record;
    record.set_position(task.position());
    record.set_stringid(fmt::format("STR_LEGION_TASK_NAME_{}", kind));
    static const char* const kNames[kTasks] = {"Patrol the border", "Escort a convoy", "Survey the asteroid belt",
                                               "Salvage a wreck",   "Guard the relay", "Scout the nebula"};
    // Template 1 gives index 0 and template 6 index 5. Adding kTasks keeps the index from going
    // negative for a template of 0.
    record.set_name(kNames[(kind - 1 + kTasks) % kTasks]);
    record.set_star((kind - 1) % 3 + 1);
    record.set_type(kind);
    record.set_rewardtype((kind - 1) % 2 + 1);
    record.set_num(50 * kind);
    record.set_finishtime(taskSeconds(kind));
    const bool running = task.state() == kTaskRunning;
    record.set_lefttime(running ? player.world().secondsUntil(task.ends_at()) : 0);
    // A task whose time is up shows as done even if settle has not stored that yet. The const task
    // itself is not changed here.
    record.set_state(running && task.ends_at() <= player.now() ? kTaskDone : task.state());
    record.set_contribution(20 * kind);
    // The player's own share, which the reward popup lists: prestige beside the legion's, or crystal beside its funds.
    record.set_prestigerewards(record.rewardtype() == 1 ? record.num() : 0);
    record.set_crystalrewards(record.rewardtype() == 2 ? kCrystalPerFund * record.num() : 0);
    // A waiting task is priced for its whole time: the detail offers that price as soon as the task starts.
    record.set_finishcost(starsForTime(task.state() == kTaskWaiting ? record.finishtime() : record.lefttime()));
    return record;
}

/// A running task whose time is up counts as done.
void settle(Player player, LegionRecord& legion) {
    for (LegionTask& task : *legion.mutable_tasks()) {
        // No timer ends a task; its state catches up when a handler calls this. The handlers that
        // test states must call it first, or a finished task would still count as running and
        // block the next one.
        if (task.state() == kTaskRunning && task.ends_at() <= player.now()) task.set_state(kTaskDone);
    }
}

/// The player's refreshes and resets of the day; a new day starts them again.
Allegiance& boardCounters(Player player) {
    // The board belongs to the legion, but these counters belong to the player, so each member has
    // a free refresh and three resets a day. Go through this function before reading them, or
    // yesterday's numbers still count.
    Allegiance& ties = player.state<Allegiance>();
    const int today = player.world().today();
    if (ties.refreshed_on() != today) {
        ties.set_refreshed_on(today);
        ties.set_refreshes(0);
    }
    if (ties.reset_on() != today) {
        ties.set_reset_on(today);
        ties.set_resets(0);
    }
    return ties;
}

int freeRefreshesLeft(const Allegiance& ties) {
    // Paid refreshes are counted too, so the difference can fall below 0: after three refreshes 1
    // - 3 gives -2, which is sent as 0.
    return std::max(0, kFreeRefreshes - ties.refreshes());
}

// The template serves the replies of opening, refreshing and resetting, which are different
// messages that share the task list field.
template <class Reply>
void describeBoard(Player player, const LegionRecord& legion, Reply& reply) {
    for (const LegionTask& task : legion.tasks()) *reply.add_legiontasks() = describeTask(player, task);
}

void openTasks(Player player, const VQNet::CGOpenLegionTaskPanelData&) {
    LegionRecord& legion = ownLegion(player);
    // The board of a new legion is first filled when someone opens or uses it, as newLegion adds
    // no tasks.
    fillBoard(legion);
    settle(player, legion);
    const Allegiance& ties = boardCounters(player);
    VQNet::GCOpenLegionTaskPanelData reply;
    describeBoard(player, legion, reply);
    reply.set_freetimes(freeRefreshesLeft(ties));
    reply.set_costnum(kRefreshPrice);
    reply.set_resettimes(ties.resets());
    reply.set_resetmax(kResetsADay);
    reply.set_resetcost(kResetPrice);
    player.send(reply);
}

/// The waiting tasks pass their templates on, each to the next waiting one; the others stay as they are.
void refreshTasks(Player player, const VQNet::CGRefreshLegionTaskData&) {
    LegionRecord& legion = ownLegion(player);
    fillBoard(legion);
    settle(player, legion);
    std::vector<LegionTask*> waiting;
    for (LegionTask& task : *legion.mutable_tasks()) {
        if (task.state() == kTaskWaiting) waiting.push_back(&task);
    }
    // Tested before the charge, so that nobody pays for a refresh that has no task to change.
    require(!waiting.empty(), "No task is waiting.");
    Allegiance& ties = boardCounters(player);
    if (freeRefreshesLeft(ties) == 0) charge(player, starStones(kRefreshPrice));
    ties.set_refreshes(ties.refreshes() + 1);
    if (waiting.size() == 1) {
        // A rotation of one would change nothing, so a lone waiting task steps to the next
        // template instead: 3 becomes 4, and 6 wraps round to 1.
        waiting.front()->set_template_id(waiting.front()->template_id() % kTasks + 1);
    } else {
        const int last = waiting.back()->template_id();
        // Walking from the back copies each template before it is overwritten. Templates 1, 2, 3
        // become 3, 1, 2; walking forwards would spread the first one over them all. The last was
        // saved beforehand for the front.
        for (std::size_t index = waiting.size() - 1; index > 0; --index) {
            waiting[index]->set_template_id(waiting[index - 1]->template_id());
        }
        waiting.front()->set_template_id(last);
    }

    VQNet::GCRefreshLegionTaskData reply;
    describeBoard(player, legion, reply);
    reply.set_freetimes(freeRefreshesLeft(ties));
    reply.set_costnum(kRefreshPrice);
    player.send(reply);
}

/// The board waits for a refresh's answer; a refused one is answered with the board as it stands.
void answerRefusedRefresh(Player player, const VQNet::CGRefreshLegionTaskData&) {
    LegionRecord& legion = ownLegion(player);
    fillBoard(legion);
    settle(player, legion);
    VQNet::GCRefreshLegionTaskData reply;
    describeBoard(player, legion, reply);
    reply.set_freetimes(freeRefreshesLeft(boardCounters(player)));
    reply.set_costnum(kRefreshPrice);
    player.send(reply);
}

/// Once every task is rewarded, a new board of waiting tasks.
void resetTasks(Player player, const VQNet::CGResetLegionTaskData&) {
    LegionRecord& legion = ownLegion(player);
    // An empty board is filled with waiting tasks first, so that it is refused by the loop below.
    // Without this the loop would find nothing to object to and a reset would be sold.
    fillBoard(legion);
    settle(player, legion);
    for (const LegionTask& task : legion.tasks()) require(task.state() == kTaskRewarded, "Some tasks are not done.");
    Allegiance& ties = boardCounters(player);
    require(ties.resets() < kResetsADay, "No resets are left today.");
    charge(player, starStones(kResetPrice));
    ties.set_resets(ties.resets() + 1);
    // fillBoard adds tasks only up to six, so the old ones must be cleared before it can lay out
    // new ones.
    legion.clear_tasks();
    fillBoard(legion);

    VQNet::GCResetLegionTaskData reply;
    describeBoard(player, legion, reply);
    reply.set_resettimes(ties.resets());
    reply.set_freetimes(freeRefreshesLeft(ties));
    reply.set_costnum(kRefreshPrice);
    player.send(reply);
}

void runTask(Player player, const VQNet::CGRunLegionTaskData& request) {
    LegionRecord& legion = ownLegion(player);
    settle(player, legion);
    // One task runs at a time for the whole legion, whoever started it. settle has just closed one
    // whose time is up, so it does not stand in the way.
    for (const LegionTask& task : legion.tasks()) require(task.state() != kTaskRunning, "A task is under way.");
    LegionTask& task = taskAt(legion, request.position());
    require(task.state() == kTaskWaiting, "That task is not waiting.");
    task.set_state(kTaskRunning);
    // The duration is in seconds and is brought to the unit of now() by kSecond. The end is fixed
    // here from the template; refreshTasks changes waiting tasks only, so a running one keeps its
    // figures.
    task.set_ends_at(player.now() + taskSeconds(task.template_id()) * kSecond);
    VQNet::GCRunLegionTaskData reply;
    reply.set_issuccess(true);
    player.send(reply);
}

void finishTask(Player player, const VQNet::CGFinishLegionTaskData& request) {
    LegionRecord& legion = ownLegion(player);
    settle(player, legion);
    LegionTask& task = taskAt(legion, request.position());
    // A task whose time has run out was turned to done by settle, so it is refused here and no
    // stars are taken for it.
    require(task.state() == kTaskRunning, "That task is not under way.");
    // The price covers the time still left, so it is worked out at the moment of the request and
    // not taken from an earlier reply.
    charge(player, starStones(starsForTime(player.world().secondsUntil(task.ends_at()))));
    task.set_state(kTaskDone);
    VQNet::GCFinishLegionTaskData reply;
    reply.set_issuccess(true);
    player.send(reply);
}

void rewardTask(Player player, const VQNet::CGRewardLegionTaskData& request) {
    LegionRecord& legion = ownLegion(player);
    settle(player, legion);
    LegionTask& task = taskAt(legion, request.position());
    require(task.state() == kTaskDone, "That task is not done.");
    const VQNet::LegionTaskData record = describeTask(player, task);
    // Rewarded is a final state for the task, so whichever member asks first gets the personal
    // share and any later request for it is refused.
    task.set_state(kTaskRewarded);
    const bool forPrestige = record.rewardtype() == 1;
    // The legion gains either prestige or funds, and the other sum is written back unchanged.
    legion.mutable_info()->set_prestige(legion.info().prestige() + (forPrestige ? record.num() : 0));
    legion.mutable_info()->set_money(legion.info().money() + (forPrestige ? 0 : record.num()));
    balance::Goods own;
    own.set_prestige(record.prestigerewards());
    own.set_crystal(record.crystalrewards());
    own.set_gas(record.gasrewards());
    own.set_titanium(record.titaniumalloyrewards());
    own.set_stars(record.moneyrewards());
    grant(player, own);
    if (LegionMember* member = memberOf(legion, player))
        member->set_contributed(member->contributed() + record.contribution());
    VQNet::GCRewardLegionTaskData reply;
    reply.set_issuccess(true);
    player.send(reply);
}

// What the client is told at login.

void describePositions(VQNet::GCAllLegionTemplatesData& push) {
    // The rights sent here tell the client what to offer, while the handlers enforce their own
    // checks. Keep them in step: the officer rights follow requireOfficer and the adjutant's
    // follow requireUpgradeRight.
    for (int position = kLegatus; position <= kMember; ++position) {
        VQNet::LegionPositionTemplateData& rights = *push.add_positiontemplates();
        const bool officer = position <= kDiplomat;
        rights.set_position(position);
        rights.set_numberofpositions(position == kLegatus ? 1 : position == kMember ? 100 : 3);
        // Officers may appoint the positions below their own, as changePosition allows. Handing
        // the legion over is a separate case there and is not in this list.
        for (int lower = position + 1; officer && lower <= kMember; ++lower) rights.add_appoint(lower);
        rights.set_flags(position <= kAdjutant);
        rights.set_disband(position == kLegatus);
        rights.set_upgrade(position <= kAdjutant);
        rights.set_fired(officer);
        rights.set_announce(position <= kAdjutant);
        rights.set_accept(officer);
        rights.set_invite(officer);
        rights.set_mail(officer);
        rights.set_restrictive(position <= kAdjutant);
        rights.set_prestige(position <= kAdjutant);
    }
}

void pushTemplates(Player player) {
    VQNet::GCAllLegionTemplatesData push;
    push.set_levellimit(kFoundingLevel);
    push.set_costmoney(kFoundingPrice);
    for (int level = 1; level <= kLevels; ++level) {
        VQNet::LegionLevelTemplateData& row = *push.add_leveltemplates();
        row.set_level(level);
        row.set_population(populationAt(level));
        // These two figures must match the ones that upgradeLegion tests. A row describes the step
        // up from its own level.
        row.set_prestigelimit(1000 * level);
        row.set_costmoney(500 * level);
    }
    describePositions(push);
    for (const ContributionRow& row : contributionRows()) *push.add_contributetemplates() = row;
    for (int level = 1; level <= kGiftLevels; ++level) {
        VQNet::LegionGiftTemplateData& row = *push.add_gifttemplates();
        row.set_commanderlevel(level);
        row.set_costcontribution(kGiftCostPerLevel * level);
    }
    for (int type = 1; type <= kTechnologyTypes; ++type) {
        for (int level = 1; level <= kTechnologyLevels; ++level) {
            VQNet::LegionTechnologyTemplateData& row = *push.add_technologytemplates();
            row.set_id(technologyId(type, level));
            row.set_stringid(fmt::format("STR_LEGION_TECHNOLOGY_{}", type));
            row.set_describestringid(fmt::format("STR_LEGION_TECHNOLOGY_DESC_{}", type));
            row.set_type(type);
            row.set_level(level);
            // A technology level needs a legion of the same level, which is the rule that
            // upgradeTechnology applies.
            row.set_levellimit(level);
            row.set_cost(technologyCost(level));
            // The first type raises attack and the second hit points, by one hundredth a level, so
            // level 5 gives 0.05. The other field is 0.
            row.set_atkadd(type == 1 ? 0.01f * static_cast<float>(level) : 0);
            row.set_hpadd(type == 2 ? 0.01f * static_cast<float>(level) : 0);
        }
    }
    player.send(push);
    player.announce(Property::InLegion);
}

}  // namespace

// Legions are seeded when a world begins and the templates go out at each login; the rest runs on
// the client's requests.
void defineLegion(Rules& rules) {
    rules.onGenesis(seedLegions);
    rules.onLogin(pushTemplates);
    rules.on(showLegions);
    rules.on(viewLegion);
    rules.on(searchLegions);
    rules.on(createLegion);
    rules.on(applyToLegion);
    rules.on(showApplications);
    rules.on(approve);
    rules.on(changePosition);
    rules.on(fireMember);
    rules.on(callForHelp);
    rules.on(provideHelp);
    rules.on(leaveLegion);
    rules.on(upgradeTechnology);
    rules.on(upgradeLegion);
    rules.on(dissolveLegion);
    rules.on(updateLegion);
    rules.on(mailLegion);
    rules.on(contribute);
    rules.on(receiveGift);
    rules.on(openTasks);
    rules.on(runTask);
    rules.on(finishTask);
    rules.on(rewardTask);
    // The refused refresh is answered by a function and not a fixed message, because the reply has
    // to hold the board as it is at that moment.
    rules.on(refreshTasks).orAnswer(answerRefusedRefresh);
    rules.on(resetTasks);
}

}  // namespace standin
