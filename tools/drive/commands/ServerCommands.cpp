#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include "net/messages/MessageManager.h"
#include "server/Server.h"
#include "tools/drive/Command.h"
#include "tools/drive/Targets.h"
#include "tools/drive/WireMessages.h"

namespace drive {
namespace {

using Log = std::deque<Game::Traffic>;

/// Whether every "name: value" of `wanted` stands in `fields`.
bool holdsFields(Game& game, const std::string& fields, const std::string& wanted) {
    Arguments reader(game, fields);
    // Each word gets a space on both sides, so that only whole words match. The fields "id: 12
    // num: 3" become " id: 12 num: 3 ", in which " id: 1 " is not found.
    std::string actual = " ";
    while (!reader.empty()) actual += reader.word() + " ";
    // Each pair is searched for from the start, so their order does not matter, and a pair given
    // twice is met by a single field.
    for (Arguments pairs(game, wanted); !pairs.empty();) {
        const std::string name = pairs.word();
        if (actual.find(fmt::format(" {} {} ", name, pairs.word())) == std::string::npos) return false;
    }
    return true;
}

/// Waits for a message and takes it off the log, so that each check needs one of its own.
void take(Game& game, Log& log, int id, const std::string& wanted, double limitSeconds) {
    const auto fits = [&](const Game::Traffic& message) {
        // The id is compared first, so the fields are read only for messages of the right kind. An
        // empty `wanted` accepts whatever they hold.
        return message.id == id && (wanted.empty() || holdsFields(game, message.fields(), wanted));
    };
    if (game.waitUntil([&] { return std::ranges::any_of(log, fits); }, limitSeconds)) {
        // Removes just the first fitting message. With two of them logged, two checks pass and a
        // third waits for another.
        log.erase(std::ranges::find_if(log, fits));
        return;
    }
    // Looks again by id alone, to tell a message that never came from one that came with other
    // fields. The failure quotes at most 400 characters of the latter.
    const auto other = std::ranges::find(log, id, &Game::Traffic::id);
    throw Failure(other == log.end() ? "there was no such message" : "it held " + other->fields().substr(0, 400));
}

const Command login("login new|veteran", "tap Start as a guest and wait for the base",
                    [](Game& game, Arguments& arguments) {
                        const std::string kind = arguments.word();
                        // Checked before anything is tapped, so a misspelt kind changes nothing.
                        if (kind != "new" && kind != "veteran") throw Failure("say new or veteran");
                        // Must precede the tap, because the tap is what starts the login.
                        game.setGuestsStartAsVeterans(kind == "veteran");
                        game.frames(Game::kFramesForAReply);
                        // Goes through the tap command and so inherits its failures, such as for a
                        // button that is covered.
                        runLine(game, "tap TouchBg");
                        // Takes the reply off the log, so a later expect-received for it needs a
                        // new one.
                        take(game, game.received(), static_cast<int>(MessageId::LoginFinish), "", kPatienceSeconds);
                        game.seconds(0.5);
                    });

const Command expectSent("expect-sent ID [FIELDS]", "one more such request went out",
                         [](Game& game, Arguments& arguments) {
                             // Read in a statement of its own, since C++ does not fix the order in
                             // which the arguments of a call are evaluated, and ID has to be read
                             // before the rest.
                             const int id = arguments.integer();
                             take(game, game.sent(), id, arguments.rest(), kPatienceSeconds);
                         });

const Command expectReceived("expect-received ID [FIELDS]", "one more such reply came in",
                             [](Game& game, Arguments& arguments) {
                                 const int id = arguments.integer();
                                 take(game, game.received(), id, arguments.rest(), kPatienceSeconds);
                             });

const Command waitSent("wait-sent ID S [FIELDS]", "expect-sent, within S seconds",
                       [](Game& game, Arguments& arguments) {
                           const int id = arguments.integer();
                           const double limit = arguments.number();
                           take(game, game.sent(), id, arguments.rest(), limit);
                       });

const Command expectNotSent("expect-not-sent ID", "no further such request went out",
                            [](Game& game, Arguments& arguments) {
                                // Looks once without waiting, so a request that the game sends
                                // later goes unnoticed. The script has to let the game run first.
                                const auto found =
                                    std::ranges::find(game.sent(), arguments.integer(), &Game::Traffic::id);
                                if (found != game.sent().end())
                                    throw Failure("it was sent, with " + found->fields().substr(0, 400));
                            });

const Command forget("forget", "forget the messages so far", [](Game& game, Arguments&) {
    game.sent().clear();
    game.received().clear();
});

const Command traffic("traffic", "print the messages that no check has taken", [](Game& game, Arguments&) {
    // The precision cuts the fields to 200 characters a message; ">" marks what the game sent and
    // "<" what it received.
    for (const auto& message : game.sent()) fmt::print("> {} {:.200}\n", message.id, message.fields());
    for (const auto& message : game.received()) fmt::print("< {} {:.200}\n", message.id, message.fields());
});

// Builds the message type that belongs to the id and fills it from the rest of the arguments in
// protobuf's text format. With no fields given, the message stays empty. The caller owns the
// result.
std::unique_ptr<google::protobuf::Message> readMessage(int id, Arguments& arguments) {
    auto message = makeWireMessage(id);
    if (!message) throw Failure("no message has that id");
    google::protobuf::TextFormat::Parser parser;
    // Lets a script leave out required fields, which would otherwise make the parsing fail.
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(arguments.rest(), message.get()))
        throw Failure("the fields do not fit " + message->GetTypeName());
    return message;
}

const Command deliver("deliver ID [FIELDS]", "hand the game a reply as if the server had sent it",
                      [](Game& game, Arguments& arguments) {
                          const int id = arguments.integer();
                          // The message is a temporary that lives until deliver has returned.
                          VQNet::MessageManager::shareInstance()->deliver(static_cast<MessageId>(id),
                                                                          *readMessage(id, arguments));
                          game.frames(1);
                      });

const Command request("send ID [FIELDS]", "send a request past the screens", [](Game& game, Arguments& arguments) {
    const int id = arguments.integer();
    send(static_cast<MessageId>(id), *readMessage(id, arguments));
    game.frames(Game::kFramesForAReply);
});

const Command dropConnection("drop-connection", "have the stand-in close the connection", [](Game& game, Arguments&) {
    // The server itself keeps running here, whereas stop-server takes it away until start-server.
    game.server().dropConnections();
    game.frames(Game::kFramesForAReply);
});

const Command stopServer("stop-server", "stop the stand-in, which drops the connection", [](Game& game, Arguments&) {
    game.stopServer();
    game.frames(Game::kFramesForAReply);
});

const Command startServer("start-server", "start it again on its saved state",
                          [](Game& game, Arguments&) { game.startServer(); });

}  // namespace
}  // namespace drive
