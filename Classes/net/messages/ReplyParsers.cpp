/*
 * Turns a message body into its typed protobuf reply and hands it to the manager, driven by one
 * message table that is included twice. The first inclusion writes static parse functions into
 * FeatureParser, where a constraint leaves each feature class only its own. The second writes the
 * cases of findReplyParser, which maps an id to one of those functions. They all run through
 * parseAndDeliver and keep no state.
 */
#include "net/messages/ReplyParsers.h"

#include <concepts>

#include "net/data/Achievement.pb.h"
#include "net/data/Activity.pb.h"
#include "net/data/Building.pb.h"
#include "net/data/Chat.pb.h"
#include "net/data/Code.pb.h"
#include "net/data/Commander.pb.h"
#include "net/data/Costnotify.pb.h"
#include "net/data/DayTask.pb.h"
#include "net/data/Doctor.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Legion.pb.h"
#include "net/data/Mail.pb.h"
#include "net/data/Match.pb.h"
#include "net/data/Mecha.pb.h"
#include "net/data/Notice.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Radar.pb.h"
#include "net/data/Ranking.pb.h"
#include "net/data/Recharge.pb.h"
#include "net/data/Resource.pb.h"
#include "net/data/Set.pb.h"
#include "net/data/Skill.pb.h"
#include "net/data/Stage.pb.h"
#include "net/data/StarryGate.pb.h"
#include "net/data/Store.pb.h"
#include "net/data/Troops.pb.h"
#include "net/data/Wanted.pb.h"
#include "net/data/Worker.pb.h"
#include "net/messages/MessageManager.h"

namespace VQNet {
namespace {

// The reply is a temporary made by the calling parse function, and it is gone once that function
// returns.
void parseAndDeliver(google::protobuf::Message&& reply, MessageId id, std::string_view body, MessageManager& manager) {
    // The partial parse skips the check for required fields. An empty body parses too, and gives a
    // reply with default values.
    if (reply.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) {
        manager.deliver(id, reply);
    } else {
        engine::logError("Dropped a malformed message, type:%d len:%d", static_cast<int>(id), body.size());
    }
}

}  // namespace

/// Gives a feature's parser class the functions that the message table assigns to it, and no others.
template <class Self>
struct FeatureParser {
// The function has to be constrained because the base expands the whole table for each feature.
// The words "struct Parser" declare the class on the spot, since the feature classes are defined
// only further down. Class does not depend on Self, so its protobuf header must be included above.
#define WIRE_UNROUTED(Class, Parser, function)                                                 \
    static void function(MessageId id, std::string_view body,                                  \
                         MessageManager& manager) requires std::same_as<Self, struct Parser> { \
        parseAndDeliver(Class(), id, body, manager);                                           \
    }
// The id and Name columns are dropped here; Name returns as the case label in findReplyParser.
#define WIRE_REPLY(id, Name, Class, Parser, function) WIRE_UNROUTED(Class, Parser, function)
#include "net/data/MessageTable.def"
};

// Each class passes itself as Self, which is what the constraint compares. A routed row whose
// class is not defined here does not compile, because findReplyParser takes the address of its
// member.
struct AchievementGCMessage : FeatureParser<AchievementGCMessage> {};
struct ActivityGCMessage : FeatureParser<ActivityGCMessage> {};
struct BuildingGCMessage : FeatureParser<BuildingGCMessage> {};
struct ChatGCMessage : FeatureParser<ChatGCMessage> {};
struct CodeGCMessage : FeatureParser<CodeGCMessage> {};
struct CommanderGCMessage : FeatureParser<CommanderGCMessage> {};
struct CostnotifyGCMessage : FeatureParser<CostnotifyGCMessage> {};
struct DoctorGCMessage : FeatureParser<DoctorGCMessage> {};
struct HumanGCMessage : FeatureParser<HumanGCMessage> {};
struct ItemGCMessage : FeatureParser<ItemGCMessage> {};
struct LegionGCMessage : FeatureParser<LegionGCMessage> {};
struct MailGCMessage : FeatureParser<MailGCMessage> {};
struct MatchGCMessage : FeatureParser<MatchGCMessage> {};
struct MechaGCMessage : FeatureParser<MechaGCMessage> {};
struct MissileGCMessage : FeatureParser<MissileGCMessage> {};
struct NoticeGCMessage : FeatureParser<NoticeGCMessage> {};
struct PlayerGCMessage : FeatureParser<PlayerGCMessage> {};
struct RadarGCMessage : FeatureParser<RadarGCMessage> {};
struct RankingGCMessage : FeatureParser<RankingGCMessage> {};
struct RechargeGCMessage : FeatureParser<RechargeGCMessage> {};
struct ResourceGCMessage : FeatureParser<ResourceGCMessage> {};
struct SetGCMessage : FeatureParser<SetGCMessage> {};
struct SkillGCMessage : FeatureParser<SkillGCMessage> {};
struct StageGCMessage : FeatureParser<StageGCMessage> {};
struct StarrygateGCMessage : FeatureParser<StarrygateGCMessage> {};
struct StoreGCMessage : FeatureParser<StoreGCMessage> {};
struct TaskGCMessage : FeatureParser<TaskGCMessage> {};
struct TroopsGCMessage : FeatureParser<TroopsGCMessage> {};
struct WantedGCMessage : FeatureParser<WantedGCMessage> {};
struct WorkerGCMessage : FeatureParser<WorkerGCMessage> {};

ReplyParser findReplyParser(MessageId id) {
    // clang-format off
    switch (id) {
// Two rows with the same Name would make duplicate cases, which the compiler rejects.
#define WIRE_REPLY(id, Name, Class, Parser, function) \
    case MessageId::Name: return &Parser::function;
#include "net/data/MessageTable.def"
        default: return nullptr;
    }
    // clang-format on
}

}  // namespace VQNet
