// The star map's campaign: stages to attack or sweep, a treasure, and a rival's base that can be changed.
#include <algorithm>

#include "net/data/Stage.pb.h"
#include "server/core/Rules.h"
#include "server/features/BountyUnlock.h"
#include "server/features/Stages.pb.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Career.h"
#include "server/services/Engagement.h"
#include "server/services/Grounds.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

constexpr int kRivalStage = 4;
constexpr int kTreasureStage = 6;
constexpr int kSweepable[] = {2, 5};
/// The server places a stage's objects in the map editor's pixels, one tile being this high.
constexpr int kTileHeight = 28;
/// A rival at the anchor is at most this many levels above the player.
constexpr int kRivalLevelsAbove = 3;
/// The star map's fog areas, numbered from 1; each level of the radar opens the next.
constexpr int kFogAreas = 10;
/// A record of the stage list that marks nothing and only carries the fog areas that the radar has opened.
constexpr int kNoMarker = 0;

const StageBook& book(Player player) {
    return player.world().content<StageBook>("stages");
}

bool hasWon(Player player, int mapId) {
    const auto& won = player.state<Campaign>().won();
    return std::find(won.begin(), won.end(), mapId) != won.end();
}

void markWon(Player player, int mapId) {
    if (!hasWon(player, mapId)) player.state<Campaign>().add_won(mapId);
}

/// The fog areas open to the player, 1 up to this: as many as the radar uncovers.
int radarReach(Player player) {
    int reach = 1;
    for (const Building* radar : buildingsOf(player, balance::RADAR)) {
        reach = std::max(reach, capacityOf(player.catalog(), *radar));
    }
    return std::min(reach, kFogAreas);
}

/// A stage under fog stays out of reach until the radar has opened its area.
bool isOpen(Player player, const StageLine& stage) {
    const bool done = stage.stage_type() == kTreasureStage && hasWon(player, stage.map_id());
    const bool unlocked = stage.after() == 0 || hasWon(player, stage.after());
    return !done && unlocked && stage.fog() <= radarReach(player);
}

/// The stage, if the player can reach it now.
const StageLine& openStage(Player player, int mapId) {
    const StageLine& stage =
        required(findRow(book(player).stage(), &StageLine::map_id, mapId), "There is no such stage.");
    require(isOpen(player, stage), "That stage is not within reach yet.");
    return stage;
}

/// Whom the scouts may find next: a rival not far above the player, never `former` while there is anyone else; failing
/// a rival near enough, the one nearest in level.
std::vector<Player> rivalsToFind(Player player, PlayerId former) {
    std::vector<Player> rivals = player.world().rivals();
    std::erase_if(rivals, [former](Player rival) { return rival.id() == former; });
    if (rivals.empty()) return player.world().rivals();
    const int level = player.get(Property::Level);
    std::vector<Player> near = rivals;
    std::erase_if(near, [level](Player rival) { return rival.get(Property::Level) > level + kRivalLevelsAbove; });
    if (!near.empty()) return near;
    return {*std::ranges::min_element(rivals, {}, [](Player rival) { return rival.get(Property::Level); })};
}

/// The rival that stands at the rival's anchor until its time runs out.
Player rivalAtAnchor(Player player) {
    Campaign& campaign = player.state<Campaign>();
    require(!player.world().rivals().empty(), "No rival base has been found.");
    std::optional<Player> current = player.world().findPlayer(campaign.rival_uuid());
    if (current && campaign.rival_until() > player.now()) return *current;

    Player chosen = player.world().pick(rivalsToFind(player, current ? current->id() : 0));
    campaign.set_rival_uuid(chosen.id());
    campaign.set_rival_until(player.now() + book(player).rival_change_seconds() * kSecond);
    return chosen;
}

VQNet::StageInfoData describeStage(Player player, const StageLine& stage) {
    VQNet::StageInfoData record;
    record.set_mapid(stage.map_id());
    record.set_stagetype(stage.stage_type());
    record.set_id(stage.id());
    record.set_name(stage.name());
    record.set_filename(stage.file());
    record.set_fognumber(stage.fog());
    record.set_levelmap(stage.level_map());
    record.set_levelspecifications(stage.size());
    record.set_levelicon(stage.icon());
    record.set_level(stage.level());
    record.set_crystal(stage.reward().crystal());
    record.set_gas(stage.reward().gas());
    record.set_prestige(stage.reward().prestige());
    if (stage.stage_type() == kRivalStage) {
        const Player rival = rivalAtAnchor(player);
        record.set_id(rival.id());
        record.set_name(rival.name());
        record.set_level(rival.get(Property::Level));
        record.set_lefttime(player.world().secondsUntil(player.state<Campaign>().rival_until()));
    }
    return record;
}

VQNet::WillGainData describeGain(Player player, const balance::Goods& reward) {
    VQNet::WillGainData gain;
    gain.set_crystal(reward.crystal());
    gain.set_gas(reward.gas());
    gain.set_prestige(reward.prestige());
    gain.set_exp(reward.commander_experience());
    for (const balance::Stack& stack : reward.item()) *gain.add_item() = describeReward(player.catalog(), stack);
    return gain;
}

void giveTickets(Player player) {
    Campaign& campaign = player.state<Campaign>();
    if (campaign.begun()) return;
    campaign.set_begun(true);
    campaign.set_tickets(book(player).tickets_at_start());
}

/// The stages within reach, and the fog areas that the radar has opened, which the map uncovers up to the highest
/// number that any record carries.
VQNet::GCOpenStageMapData describeMap(Player player) {
    const StageBook& stages = book(player);
    VQNet::GCOpenStageMapData map;
    for (const StageLine& stage : stages.stage()) {
        if (isOpen(player, stage)) *map.add_stageinfodata() = describeStage(player, stage);
    }
    VQNet::StageInfoData& reach = *map.add_stageinfodata();
    reach.set_stagetype(kNoMarker);
    reach.set_fognumber(radarReach(player));
    player.state<Campaign>().set_radar_reach(reach.fognumber());
    map.set_raidsnum(player.state<Campaign>().tickets());
    map.set_raidsprice(stages.ticket_price());
    map.set_raidslevel(stages.sweep_level());
    return map;
}

void openMap(Player player, const VQNet::CGOpenStageMapData& /*request*/) {
    giveTickets(player);
    player.send(describeMap(player));
    celebrateBountyUnlock(player);
}

/// A radar that has grown opens more of the map at once, should it be open.
void showNewReach(Player player, Deed deed, int /*amount*/) {
    const Campaign& campaign = player.state<Campaign>();
    if (deed == Deed::FinishedBuilding && campaign.begun() && campaign.radar_reach() != radarReach(player)) {
        player.send(describeMap(player));
    }
}

void describeStageBase(Player player, const StageLine& stage, VQNet::GCStageDetailInfoData& reply) {
    std::vector<balance::Placement> wanted(stage.building().begin(), stage.building().end());
    for (const balance::Placement& placement : layOut(player.world(), wanted, book(player).area())) {
        Building building;
        building.set_uuid(player.world().newUuid("stage-building"));
        building.set_type(placement.type());
        building.set_level(placement.level());
        building.set_x(placement.x() * kTileHeight);
        building.set_y(placement.y() * kTileHeight);
        *reply.add_buildinginfodata() = describeBuilding(player.catalog(), building);
    }
    *reply.mutable_commander() = describeCommander(player.catalog(), stage.level());
}

void describeRivalBase(Player player, VQNet::GCStageDetailInfoData& reply) {
    const Player rival = rivalAtAnchor(player);
    rival.catchUp();
    for (const Building& building : rival.state<Base>().buildings()) {
        *reply.add_buildinginfodata() = describeBuilding(rival, building);
    }
    *reply.mutable_commander() = describeCommander(rival);
    VQNet::WillGainData& gain = *reply.mutable_gain();
    gain.set_crystal(rival.get(Property::Crystal) / 5);
    gain.set_gas(rival.get(Property::Gas) / 5);
    offerBattle(player, BattleKind::Stage, rival, gain);
}

/// A win gives the stage's reward: the result screen lists most of it, and the rest comes with it.
void offerStage(Player player, const StageLine& stage, const VQNet::WillGainData& gain) {
    balance::Goods unlisted;
    unlisted.set_experience(stage.reward().experience());
    unlisted.set_titanium(stage.reward().titanium());
    offerStageBattle(player, stage.title(), stage.level(), gain, unlisted);
}

/// Opening a treasure is its whole battle.
void openTreasure(Player player, const StageLine& stage, VQNet::GCStageDetailInfoData& reply) {
    grant(player, stage.reward());
    markWon(player, stage.map_id());
    VQNet::TreasureBox& box = *reply.mutable_box();
    box.set_type(stage.box_type());
    box.set_num(stage.box_type() == 1 ? stage.reward().stars() : stage.reward().titanium());
}

void stageDetail(Player player, const VQNet::CGStageDetailInfoData& request) {
    const StageLine& stage = openStage(player, request.mapid());
    VQNet::GCStageDetailInfoData reply;
    reply.set_stagetype(stage.stage_type());
    if (stage.stage_type() == kTreasureStage) {
        openTreasure(player, stage, reply);
    } else if (stage.stage_type() == kRivalStage) {
        describeRivalBase(player, reply);
    } else {
        describeStageBase(player, stage, reply);
        *reply.mutable_gain() = describeGain(player, stage.reward());
        offerStage(player, stage, reply.gain());
    }
    player.state<Campaign>().set_entered(stage.map_id());
    player.send(reply);
}

void changeRival(Player player, const VQNet::CGRefreshPlayerStageData& request) {
    const StageLine& stage = openStage(player, request.mapid());
    require(stage.stage_type() == kRivalStage, "Only a rival's base can be changed.");
    Campaign& campaign = player.state<Campaign>();
    require(campaign.rival_until() <= player.now(), "The scouts are still on their way.");

    VQNet::GCRefreshPlayerStageData reply;
    *reply.mutable_stage() = describeStage(player, stage);
    player.send(reply);
}

void sweep(Player player, const VQNet::CGFinishRaidsData& request) {
    const StageLine& stage = openStage(player, request.mapid());
    require(std::ranges::find(kSweepable, stage.stage_type()) != std::end(kSweepable), "That stage cannot be swept.");
    require(player.get(Property::Level) >= book(player).sweep_level(), "Your level is too low to sweep.");
    require(hasWon(player, stage.map_id()), "Win this stage once before you sweep it.");
    Campaign& campaign = player.state<Campaign>();
    require(campaign.tickets() > 0, "You have no sweep tickets left.");
    campaign.set_tickets(campaign.tickets() - 1);
    grant(player, stage.reward());

    VQNet::GCFinishRaidsData reply;
    *reply.mutable_gain() = describeGain(player, stage.reward());
    player.send(reply);
}

/// A refused sweep still ends the client's wait: an empty result closes the stage's popup, and the tickets as they
/// stand follow, since the client counts one off for any result and takes the count from this.
void answerRefusedSweep(Player player, const VQNet::CGFinishRaidsData& /*request*/) {
    player.send(VQNet::GCFinishRaidsData());
    VQNet::GCBuyRaidsData tickets;
    tickets.set_raidsnum(player.state<Campaign>().tickets());
    player.send(tickets);
}

void buyTickets(Player player, const VQNet::CGBuyRaidsData& /*request*/) {
    charge(player, starStones(book(player).ticket_price()));
    Campaign& campaign = player.state<Campaign>();
    campaign.set_tickets(campaign.tickets() + 1);
    VQNet::GCBuyRaidsData reply;
    reply.set_raidsnum(campaign.tickets());
    player.send(reply);
}

/// A won battle on the star map counts for the stage that was entered last. Its spoils are the battle's.
void winStage(Player player, Deed deed, int /*amount*/) {
    if (deed != Deed::WonStage) return;
    Campaign& campaign = player.state<Campaign>();
    const StageLine* stage = findRow(book(player).stage(), &StageLine::map_id, campaign.entered());
    if (!stage) return;
    markWon(player, stage->map_id());
    campaign.clear_entered();
}

/// A veteran has fought through the first stages already.
void startCampaign(Player player, const balance::Start& start) {
    if (start.kind() != balance::Start::VETERAN) return;
    giveTickets(player);
    for (const int mapId : {2, 3, 6}) markWon(player, mapId);
    const int won = player.state<Campaign>().won_size();
    player.recall(Deed::WonStage, won);
    player.recall(Deed::FoughtBattle, won);
}

}  // namespace

void defineStages(Rules& rules) {
    rules.on(openMap);
    rules.on(stageDetail);
    rules.on(changeRival);
    rules.on(sweep).orAnswer(answerRefusedSweep);
    rules.on(buyTickets);
    rules.onDeed(winStage);
    rules.onDeed(showNewReach);
    rules.onStart(startCampaign);
}

}  // namespace standin
