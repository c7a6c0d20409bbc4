/*
 * Opens developer scenes, checks the game's log, scrolls lists and sets environment variables for
 * a drive script. The log is the state shared here: scene installs a sink that appends lines to
 * one queue, and expect-log searches that queue and uses it up as far as the match. A script
 * therefore has to run scene before expect-log has anything to find. The scroll and environment
 * commands do not touch the queue.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <deque>

#include "dev/DeveloperScenes.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "main/MainScene.h"
#include "tools/drive/Command.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

/// The game's log since a script last checked it, kept from the first developer scene on. It outlives the statics
/// that log as they are destroyed.
std::deque<std::string>& logged() {
    // Only the pointer is static; the queue itself sits on the heap and is never deleted, so no
    // destructor runs for it at exit.
    static auto* lines = new std::deque<std::string>();
    return *lines;
}

// Works once per process; later calls return at the exchange, so changing scenes neither replaces
// the sink nor empties the queue.
void keepTheLog() {
    static bool kept = false;
    if (std::exchange(kept, true)) return;
    // What --verbose printed before is still printed.
    const bool printing = engine::isLogged(engine::LogLevel::Debug);
    // The flag is captured by value because the sink runs long after this function has returned.
    engine::setLogSink(engine::LogLevel::Debug, [printing](engine::LogLevel level, std::string_view line) {
        constexpr size_t kMostKept = 2000;
        logged().emplace_back(line);
        // The 2001st line pushes out the oldest, so a check cannot find a line that 2000 newer
        // ones have followed.
        if (logged().size() > kMostKept) logged().pop_front();
        if (printing || level == engine::LogLevel::Error) engine::writeToStandardError(level, line);
    });
}

const Command scene("scene NAME [TEST]", "open a developer scene, or main; TEST picks a test of the menu",
                    [](Game& game, Arguments& arguments) {
                        // Comes before the scene is made, so that lines logged while it is being
                        // built are kept too.
                        keepTheLog();
                        const std::string name = arguments.word();
                        const std::string test = arguments.empty() ? "" : arguments.word();
                        engine::Scene* next =
                            name == "main" ? MainScene::shareInstance() : DeveloperScenes::create(name, test);
                        // A null scene stands for an unknown name. The main scene is a shared
                        // instance and is not among the created ones, so the message adds it by
                        // hand.
                        if (!next) {
                            throw Failure(fmt::format("no such scene; there are main, {}",
                                                      fmt::join(DeveloperScenes::names(), ", ")));
                        }
                        engine::Director::instance().runScene(next);
                        game.frames(Game::kFramesForAReply);
                    });

const Command expectLog("expect-log TEXT", "a line of the game's log since the last check contains TEXT",
                        [](Game& game, Arguments& arguments) {
                            const std::string wanted = arguments.rest();
                            // A predicate with a side effect: success drops the match and the
                            // lines before it, while a failed try leaves the queue alone. With A,
                            // B, C logged, a check for B leaves only C, and a later check for A
                            // waits in vain. Checks must therefore follow the order of the log.
                            const auto holds = [&] {
                                auto& lines = logged();
                                const auto found = std::ranges::find_if(
                                    lines, [&](const std::string& line) { return line.find(wanted) != line.npos; });
                                if (found == lines.end()) return false;
                                lines.erase(lines.begin(), found + 1);
                                return true;
                            };
                            if (!game.waitUntil(holds, kPatienceSeconds)) throw Failure("no line of the log holds it");
                        });

const Command scrollTo("scroll-to TARGET PERCENT", "scroll a list or table at once; 0 is its top, 100 its end",
                       [](Game& game, Arguments& arguments) {
                           engine::Node& target = awaitTarget(game, arguments.word());
                           engine::ScrollView* view = dynamic_cast<engine::ScrollView*>(&target);
                           // A table is scrolled through the view it holds, so this cast comes
                           // second and overrides the first.
                           if (auto* table = dynamic_cast<engine::TableView*>(&target)) view = &table->getScrollView();
                           if (!view) throw Failure("it is no list");
                           view->scrollToPercent(static_cast<float>(arguments.number()));
                           game.frames(Game::kFramesForAReply);
                       });

const Command setEnvironment("env NAME VALUE", "set an environment variable of the game, such as a developer's setting",
                             [](Game&, Arguments& arguments) {
                                 const std::string name = arguments.word();
                                 const std::string value = arguments.rest();
                                 // The final 1 makes setenv overwrite a value that is already set.
                                 setenv(name.c_str(), value.c_str(), 1);
                             });

}  // namespace
}  // namespace drive
