// The world and legion channels. A line goes to everybody online who may read it, the sender too.
#include <utf8.h>

#include "net/data/Chat.pb.h"
#include "server/core/Rules.h"
#include "server/features/ChatLog.pb.h"
#include "server/services/ChatRoom.h"
#include "server/services/FairText.h"
#include "server/services/Legions.h"

namespace standin {
namespace {

enum Channel { kWorld = 1, kLegion = 3 };

constexpr int kKeptLines = 50;
constexpr int kLongestLine = 100;  // characters, as the client's box takes them

/// A line of broken UTF-8 is mended, and one that is too long is cut between characters.
std::string cleanLine(const std::string& text) {
    std::string mended;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
    auto end = mended.begin();
    for (int count = 0; count < kLongestLine && end != mended.end(); ++count) utf8::next(end, mended.end());
    mended.erase(end, mended.end());
    return mended;
}

void keep(google::protobuf::RepeatedPtrField<VQNet::GCChatMsgData>& lines, const VQNet::GCChatMsgData& line) {
    *lines.Add() = line;
    if (lines.size() > kKeptLines) lines.DeleteSubrange(0, lines.size() - kKeptLines);
}

void say(Player player, const VQNet::CGChatMsgData& request) {
    require(request.chattype() == kWorld || request.chattype() == kLegion, "There is no such channel.");
    const std::string content = cleanLine(request.content());
    require(!content.empty(), "Say something first.");
    // As names are: a line break or a direction override in one player's line would forge lines in everyone's chat.
    require(isFairText(content), "That line cannot be sent.");
    const LegionRecord* legion = legionOf(player);
    require(request.chattype() == kWorld || legion, "Join a legion first.");

    VQNet::GCChatMsgData line;
    line.set_chattype(request.chattype());
    line.set_content(content);
    line.set_frompassportid(player.id());
    line.set_fromrolename(player.name());
    line.set_lastchattime(player.now() / kSecond);
    line.set_level(player.get(Property::Level));
    if (legion) *line.mutable_legion() = summaryOf(*legion);

    ChatLog& log = player.world().state<ChatLog>();
    if (request.chattype() == kWorld) {
        keep(*log.mutable_world(), line);
    } else {
        keep(*log.mutable_legion(), line);
    }
    for (Player listener : player.world().onlinePlayers()) {
        const bool hears =
            request.chattype() == kWorld || listener.state<Allegiance>().legion() == legion->info().legionuuid();
        if (hears) listener.send(line);
    }
    player.record(Deed::Chatted);
}

/// A few rivals have been talking before anybody arrives.
void seedChat(World& world) {
    const std::vector<Player> rivals = world.rivals();
    const char* const lines[] = {"Anyone up for a raid on the northern ridge?", "Iron Comets are recruiting!",
                                 "Watch out for the turrets near the gate."};
    for (size_t index = 0; index < std::size(lines) && index < rivals.size(); ++index) {
        const Player speaker = rivals[rivals.size() - 1 - index];
        VQNet::GCChatMsgData line;
        line.set_chattype(kWorld);
        line.set_content(lines[index]);
        line.set_frompassportid(speaker.id());
        line.set_fromrolename(speaker.name());
        line.set_lastchattime(world.now() / kSecond - 600 + 120 * static_cast<int64_t>(index));
        line.set_level(speaker.get(Property::Level));
        if (const LegionRecord* legion = legionOf(speaker)) *line.mutable_legion() = summaryOf(*legion);
        keep(*world.state<ChatLog>().mutable_world(), line);
    }
}

/// Everything a player may read, oldest first as the client files each line on top of the last.
}  // namespace

void pushChatPanel(Player player) {
    const ChatLog& log = player.world().state<ChatLog>();
    VQNet::GCOpenChatPanelData panel;
    for (const VQNet::GCChatMsgData& line : log.world()) {
        // A line kept from before such lines were refused is not shown again.
        if (!isFairText(line.content())) continue;
        VQNet::ChatMsgInfo& entry = *panel.add_wordmsginfo();
        entry.set_index(panel.wordmsginfo_size() - 1);
        *entry.mutable_chatmsgdata() = line;
    }
    if (const LegionRecord* legion = legionOf(player)) {
        for (const VQNet::GCChatMsgData& line : log.legion()) {
            if (line.legion().legionuuid() != legion->info().legionuuid() || !isFairText(line.content())) continue;
            VQNet::ChatMsgInfo& entry = *panel.add_armymsginfo();
            entry.set_index(panel.armymsginfo_size() - 1);
            *entry.mutable_chatmsgdata() = line;
        }
        *panel.mutable_legion() = legion->info().badgeinfodata();
        panel.set_legionlevel(legion->info().level());
        panel.set_legionname(legion->info().name());
    }
    player.send(panel);
}

void defineChat(Rules& rules) {
    rules.onGenesis(seedChat);
    rules.on(say);
    rules.onLogin(pushChatPanel);
}

}  // namespace standin
