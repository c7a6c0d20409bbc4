/*
 * Tests how the game bears replies with unusual contents. For each message id it forks the
 * process: the child cuts itself off, forges a set of replies, delivers them to the live game and
 * taps about, while the parent watches its memory and processor time. Copies run one after
 * another, and their failures are gathered and thrown together at the end. The random choices
 * derive from the seed and the id, so a failure can be repeated with the same pair.
 */
#include "tools/drive/HostileServer.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/messages/MessageManager.h"
#include "tools/drive/Game.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/WireMessages.h"

namespace drive {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// `Mixed` must stay last: `pick` draws a number from 0 to 2 and casts it to one of the three
// before it.
enum class Values { Small, Largest, Smallest, Mixed };

/// Writes values into any message, through its reflection.
class Forger {
public:
    // The generator is held by reference, so several forgers in turn continue one sequence instead
    // of repeating it.
    Forger(Values values, std::mt19937& random) : values_(values), random_(random) {}

    // Existing entries of lists are not cleared, so this suits a message that is still empty.
    void fill(Message& message, int depth = 0) {
        for (int i = 0; i < message.GetDescriptor()->field_count(); ++i)
            forge(message, *message.GetDescriptor()->field(i), depth);
    }

    /// Changes about one field in six, at any depth.
    void mutate(Message& message, int depth = 0) {
        const auto& reflection = *message.GetReflection();
        for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
            const FieldDescriptor* field = message.GetDescriptor()->field(i);
            if (random_() % 6 == 0) {
                // Clearing comes first so that a list is replaced and not lengthened. One time in
                // four the field then stays absent, which makes about one field in 24 go missing.
                reflection.ClearField(&message, field);
                if (random_() % 4 != 0) forge(message, *field, depth);
            } else if (field->message_type() && field->is_repeated()) {
                for (int entry = 0; entry < reflection.FieldSize(message, field); ++entry) {
                    mutate(*reflection.MutableRepeatedMessage(&message, field, entry), depth + 1);
                }
            } else if (field->message_type() && reflection.HasField(message, field)) {
                mutate(*reflection.MutableMessage(&message, field), depth + 1);
            }
        }
    }

private:
    Values pick() { return values_ == Values::Mixed ? static_cast<Values>(random_() % 3) : values_; }

    template <class Number>
    Number number() {
        // Picked once and kept, as under `Mixed` a second call could answer differently.
        const Values values = pick();
        // Gives -1 to 11. In an unsigned type the -1 wraps to the largest value, so a `uint32_t`
        // becomes 4294967295.
        if (values == Values::Small) return static_cast<Number>(static_cast<int>(random_() % 13) - 1);
        // For floating types `lowest` is the most negative number, where `min` would be the
        // smallest positive one. For unsigned types it is 0.
        return values == Values::Largest ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::lowest();
    }

    std::string text() {
        static const std::array<std::string, 8> kShort{"1", "3;3", ";", "1;2:3", "a_b", "%s%n{}", "../../x", "x&&"};
        static const std::array<std::string, 3> kLong{std::string(3000, 'W'), "2147483647;2147483647;2147483647",
                                                      "-9;-2147483648"};
        const Values values = pick();
        if (values == Values::Smallest) return random_() % 2 == 0 ? "" : "\xFF\xC3";
        return values == Values::Small ? kShort[random_() % kShort.size()] : kLong[random_() % kLong.size()];
    }

    void forge(Message& message, const FieldDescriptor& field, int depth) {
        constexpr int kDeepest = 4;
        // Ends the recursion for types that contain themselves: a message at depth 5 is created
        // but left empty.
        if (depth > kDeepest) return;
        // Lists below the top are short because their lengths multiply: five nested levels reach
        // at most 24 * 3 * 3 * 3 * 3 = 1944 entries.
        const unsigned longestList = depth == 0 ? 24 : 3;
        for (unsigned left = field.is_repeated() ? 1 + random_() % longestList : 1; left > 0; --left)
            put(message, &field, depth);
    }

    void put(Message& message, const FieldDescriptor* field, int depth) {
        using Reflection = google::protobuf::Reflection;
        const Reflection& reflection = *message.GetReflection();
        // Picks between the adder and the setter, which have the same signature for each type.
        // Reflection treats a singular setter on a repeated field as a fatal error, and the
        // reverse too.
        const auto store = [&](auto add, auto set, auto value) {
            (reflection.*(field->is_repeated() ? add : set))(&message, field, value);
        };
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                return store(&Reflection::AddInt32, &Reflection::SetInt32, number<int32_t>());
            case FieldDescriptor::CPPTYPE_INT64:
                return store(&Reflection::AddInt64, &Reflection::SetInt64, number<int64_t>());
            case FieldDescriptor::CPPTYPE_UINT32:
                return store(&Reflection::AddUInt32, &Reflection::SetUInt32, number<uint32_t>());
            case FieldDescriptor::CPPTYPE_UINT64:
                return store(&Reflection::AddUInt64, &Reflection::SetUInt64, number<uint64_t>());
            case FieldDescriptor::CPPTYPE_FLOAT:
                return store(&Reflection::AddFloat, &Reflection::SetFloat, number<float>());
            case FieldDescriptor::CPPTYPE_DOUBLE:
                return store(&Reflection::AddDouble, &Reflection::SetDouble, number<double>());
            case FieldDescriptor::CPPTYPE_BOOL:
                return store(&Reflection::AddBool, &Reflection::SetBool, pick() != Values::Smallest);
            case FieldDescriptor::CPPTYPE_STRING: return store(&Reflection::AddString, &Reflection::SetString, text());
            case FieldDescriptor::CPPTYPE_ENUM:
                // Drawn from the declared values whatever the kind of values asked for.
                return store(
                    &Reflection::AddEnum, &Reflection::SetEnum,
                    field->enum_type()->value(static_cast<int>(random_() % field->enum_type()->value_count())));
            case FieldDescriptor::CPPTYPE_MESSAGE:
                return fill(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                                 : *reflection.MutableMessage(&message, field),
                            depth + 1);
        }
    }

    Values values_;
    std::mt19937& random_;
};

// Gives one empty reply, four filled ones and, when a real reply of that id has come, three
// mutated copies of it: eight in all, or five without it.
std::vector<std::unique_ptr<Message>> forgeReplies(const Game& game, int id, std::mt19937& random) {
    constexpr int kMutations = 3;
    std::vector<std::unique_ptr<Message>> replies;
    replies.push_back(makeWireMessage(id));
    for (const Values values : {Values::Small, Values::Largest, Values::Smallest, Values::Mixed}) {
        Forger(values, random).fill(*replies.emplace_back(makeWireMessage(id)));
    }
    for (int i = 0; i < kMutations && game.latestReply(id); ++i) {
        replies.emplace_back(makeWireMessage(id))->CopyFrom(*game.latestReply(id));
        Forger(Values::Mixed, random).mutate(*replies.back());
    }
    // The first often closes the screen or ends its wait, so each seed leads with another.
    std::ranges::shuffle(replies, random);
    return replies;
}

[[noreturn]] void endure(Game& game, int id, uint32_t seed) {
    constexpr int kTapsAfterwards = 10;
    game.isolate();
    engine::setLogSink(engine::LogLevel::Error, nullptr);
    std::mt19937 random(seed + id);
    for (const auto& reply : forgeReplies(game, id, random)) {
        VQNet::MessageManager::shareInstance()->deliver(static_cast<MessageId>(id), *reply);
        // Frames and a recording follow each reply, so its effects are stepped and drawn before
        // the next one arrives.
        game.frames(2);
        engine::Director::instance().record();
    }
    Monkey monkey(game, seed + id);
    for (int i = 0; i < kTapsAfterwards; ++i) monkey.act();
    // Leaves without running destructors or exit handlers, since that of `Game` would remove the
    // data folder that the original still uses.
    _exit(EXIT_SUCCESS);
}

struct Usage {
    long residentMegabytes = 0;
    long processorSeconds = 0;
};

// Reads user processor time in ticks and resident memory in pages. When the process has no such
// file both stay 0, which trips no limit. With pages of 4096 bytes, 256000 pages come to 1000
// megabytes.
Usage usageOf(pid_t process) {
    long pages = 0;
    long ticks = 0;
    if (std::FILE* stat = std::fopen(fmt::format("/proc/{}/stat", process).c_str(), "r")) {
        std::fscanf(
            stat,
            "%*d (%*[^)]) %*c %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %ld %*s %*s %*s %*s %*s %*s %*s %*s %*s %ld",
            &ticks, &pages);
        std::fclose(stat);
    }
    return {pages * sysconf(_SC_PAGESIZE) >> 20, ticks / sysconf(_SC_CLK_TCK)};
}

/// Waits for a copy. Empty when it ended well, and what became of it otherwise.
std::string fateOf(pid_t copy) {
    constexpr long kMostGrowthMegabytes = 1000;
    constexpr long kMostProcessorSeconds = 30;
    // A copy begins with the memory of its original, so the limit is on growth beyond that and not
    // on the total.
    const long startMegabytes = usageOf(getpid()).residentMegabytes;
    std::string fate;
    int status = 0;
    while (waitpid(copy, &status, WNOHANG) == 0) {
        const Usage usage = usageOf(copy);
        if (usage.residentMegabytes > startMegabytes + kMostGrowthMegabytes) fate = "ate memory";
        // Processor time is compared and not elapsed time, so a copy that merely waits its turn on
        // a busy machine is not taken for hung.
        if (usage.processorSeconds > kMostProcessorSeconds) fate = "hung";
        // An abort, so that the sanitizers can tell where it was.
        if (!fate.empty()) kill(copy, SIGABRT);
        // Polls quickly while the copy is well, and after the abort leaves it five seconds to
        // write its report before looking again.
        std::this_thread::sleep_for(std::chrono::milliseconds(fate.empty() ? 2 : 5000));
    }
    // The abort also leaves a status other than 0, so a fate already found takes precedence over
    // "crashed". A nonzero exit counts as a crash just as a signal does.
    return fate.empty() && status != 0 ? "crashed" : fate;
}

}  // namespace

void attackWithReplies(Game& game, const std::vector<int>& ids, uint32_t seed) {
    std::vector<std::string> casualties;
    for (const int id : ids) {
        // Output still in the buffers would be inherited by the child and could be written twice.
        std::fflush(nullptr);
        const pid_t copy = fork();
        if (copy < 0) throw Failure("cannot fork");
        // `endure` never returns, so only the parent goes on with the loop.
        if (copy == 0) endure(game, id, seed);
        if (const std::string fate = fateOf(copy); !fate.empty())
            casualties.push_back(fmt::format("{} after {}", fate, id));
    }
    // Thrown only after each id has had its turn, with a text such as "the game crashed after 12,
    // hung after 40".
    if (!casualties.empty()) throw Failure(fmt::format("the game {}", fmt::join(casualties, ", ")));
}

}  // namespace drive
