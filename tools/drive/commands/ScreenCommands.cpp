/*
 * Runs the game forward and checks or prints what its screen shows. Waiting commands poll while
 * the game keeps running, until their condition holds or their time is up; expect-no looks just
 * once. The text checks share textsBelow, which joins the texts of the shown nodes under a root,
 * and both shot and check-layout end in checkTexts. No state is kept here between commands.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "bus/EventManager.h"
#include "net/messages/MessageManager.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "tools/drive/Command.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

using engine::Node;

/// The texts at and below a node, one a line.
std::string textsBelow(Node& root) {
    // The newline goes before each text but the first, so there is none at the end and expect can
    // compare the result exactly.
    std::string all;
    forEachShown(root, [&](Node& node) {
        if (const auto text = textOf(node); text && !text->empty()) all += (all.empty() ? "" : "\n") + *text;
    });
    return all;
}

void printTree(Node& root) {
    forEachShown(root, [&](Node& node) {
        const std::string text = textOf(node).value_or("");
        // A node with neither name nor text gets no line of its own, but the walk still goes on to
        // other nodes.
        if (node.getName().empty() && text.empty()) return;
        int depth = 0;
        // Counts the named nodes from this one up to the root, leaving out the root itself. A
        // named child of the root has depth 1, and an unnamed text directly inside that child also
        // has depth 1.
        for (const Node* above = &node; above != &root; above = above->getParent()) depth += !above->getName().empty();
        const engine::Rect box = node.getWorldBounds();
        const auto* widget = dynamic_cast<engine::Widget*>(&node);
        // The depth serves as the width of an empty string, which indents by one space a level.
        fmt::print("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]{}{}\n", "", depth, node.getName(), box.minX(), box.minY(),
                   box.size.width, box.size.height, widget && widget->isTouchEnabled() ? " touchable" : "",
                   text.empty() ? "" : " \"" + text + "\"");
    });
}

const Command frames("frames N", "run N frames",
                     [](Game& game, Arguments& arguments) { game.frames(arguments.integer()); });

const Command seconds("seconds S", "run for S seconds",
                      [](Game& game, Arguments& arguments) { game.seconds(arguments.number()); });

const Command skip("skip S", "move the clock on by S seconds at once",
                   [](Game& game, Arguments& arguments) { game.skip(arguments.number()); });

const Command wait("wait TARGET [S]", "run until it shows", [](Game& game, Arguments& arguments) {
    const std::string target = arguments.word();
    awaitTarget(game, target, arguments.number(2 * kPatienceSeconds));
});

const Command waitGone("wait-gone TARGET [S]", "run until it no longer shows", [](Game& game, Arguments& arguments) {
    const std::string target = arguments.word();
    // The target is looked up again on each try, so no pointer is kept to a node that may vanish
    // meanwhile.
    if (!game.waitUntil([&] { return !findTarget(target); }, arguments.number(2 * kPatienceSeconds))) {
        throw Failure(target + " stays on screen");
    }
});

const Command expect("expect TARGET [TEXT]", "it shows, and reads TEXT", [](Game& game, Arguments& arguments) {
    const std::string target = arguments.word();
    const std::string wanted = arguments.rest();
    // Kept outside the predicate, so that the failure can quote the last reading.
    std::string actual;
    // Finds the node again on each try, because the screen may replace it while the game runs.
    const auto reads = [&] {
        Node& node = awaitTarget(game, target);
        actual = textOf(node).value_or("");
        // A target with no text of its own is read through the nodes below it: a panel with the
        // labels "Level" and "3" reads "Level\n3".
        if (actual.empty()) actual = textsBelow(node);
        // Without TEXT it is enough that the target shows. Otherwise the whole reading must be
        // equal, not merely contain TEXT.
        return wanted.empty() || actual == wanted;
    };
    if (!game.waitUntil(reads, kPatienceSeconds)) throw Failure(fmt::format("it reads \"{}\"", actual));
});

const Command expectNo("expect-no TARGET", "it does not show", [](Game&, Arguments& arguments) {
    // Does not wait, so a target that is still on its way out fails here; wait-gone allows it
    // time.
    if (findTarget(arguments.word())) throw Failure("it is on screen");
});

const Command expectText("expect-text TEXT", "some visible text contains TEXT", [](Game& game, Arguments& arguments) {
    const std::string wanted = arguments.rest();
    // Asks for the scene's root on each try and so follows a change of scene.
    const auto shows = [&] { return textsBelow(sceneRoot()).find(wanted) != std::string::npos; };
    if (!game.waitUntil(shows, kPatienceSeconds)) throw Failure("no text contains it");
});

const Command tree("tree [TARGET]", "print the visible names, texts and rectangles",
                   [](Game& game, Arguments& arguments) {
                       printTree(arguments.empty() ? sceneRoot() : awaitTarget(game, arguments.word()));
                   });

/// A raw text id counts as missing content, whatever the layout check's mode.
void checkTexts(Game& game, std::string_view where) {
    const std::string texts = textsBelow(sceneRoot());
    // Reports the first raw id only, from where it begins to the end of its line. In
    // "Play\nSTR_12\nQuit" it starts at 5 and the newline is at 11, so six characters are taken.
    // On the last line find yields npos, and substr stops at the end of the text.
    if (const size_t at = texts.find("STR_"); at != std::string::npos) {
        engine::reportMissing("lookup of the text", texts.substr(at, texts.find('\n', at) - at));
    }
    game.checkLayout(where);
}

const Command shot("shot FILE.png", "draw into the build's shots/ folder, and check the layout",
                   [](Game& game, Arguments& arguments) {
                       const std::string file = arguments.word();
                       // Drawn before the check, which concerns what is drawn.
                       game.shoot(file);
                       checkTexts(game, file);
                   });

const Command checkLayout("check-layout", "check the layout of what is drawn now, as a shot does",
                          [](Game& game, Arguments&) { checkTexts(game, "check-layout"); });

/// The resident memory of this process in kilobytes, or 0 where the system does not tell.
long residentKilobytes() {
    // The first two numbers of statm are the total and the resident size, both in pages. The first
    // is read only to get past it, and a file that cannot be opened makes the reading fail and
    // yields 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // The page size is brought to kilobytes first: with pages of 4096 bytes, 5000 of them give
    // 5000 * 4 = 20000.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

const Command stats("stats", "print live nodes, subscriptions, draw calls, memory and problems", [](Game&, Arguments&) {
    fmt::print(
        "live nodes {}, reply subscribers {}, event subscriptions {}, draw calls {}, resident {} kB, missing content "
        "{}, failed assertions {}\n",
        Node::liveCount(), VQNet::MessageManager::shareInstance()->subscriberCount(),
        EventManager::shareInstance()->subscriptionCount(), engine::Director::instance().record().getBatches().size(),
        residentKilobytes(), engine::problems().missingContent.size(), engine::problems().failedAssertions.size());
});

}  // namespace
}  // namespace drive
