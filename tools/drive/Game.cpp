/*
 * Runs the whole game in one process without a window: a simulated clock moves on by a fixed step
 * per frame, and the server is polled before the scene steps. Script lines, taps, drags and waits
 * all come down to the private frame step, so game time passes only there and in a skip. Observers
 * on the message hub copy the traffic into bounded logs and a table of the newest reply by id.
 * Drawing is apart from stepping: shots and layout checks share one cached bitmap, which the next
 * frame discards. A forked copy must call `isolate` before it runs frames, or it would use the
 * connections of its original.
 */
#include "tools/drive/Game.h"

#include <google/protobuf/message.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <thread>

#include "app/AppDelegate.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Touch.h"
#include "hosts/desktop/LocalServices.h"
#include "net/connect/socket/Socket.h"
#include "net/messages/MessageManager.h"
#include "server/Server.h"
#include "server/transport/ServerList.h"
#include "tools/drive/Command.h"
#include "tools/drive/LayoutCheck.h"
#include "tools/drive/OffscreenContext.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using engine::Director;
using google::protobuf::Message;

/// The ports are fixed, so each run takes a loopback address of its own.
std::string ownLoopbackAddress() {
    const int process = getpid();
    return fmt::format("127.{}.{}.{}", 1 + process / (250 * 256), process / 250 % 256, 1 + process % 250);
}

fs::path makeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "stellowarde-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder; pass --data");
    return pattern;
}

void append(std::deque<Game::Traffic>& log, const Game::Traffic& message) {
    constexpr size_t kMostKept = 500;
    log.push_back(message);
    if (log.size() > kMostKept) log.pop_front();
}

void failOnProblems() {
    // Taking the problems also clears them, so each is charged to the line that met it and not to
    // the next one as well.
    const engine::Problems found = std::exchange(engine::problems(), {});
    if (!found.missingContent.empty()) throw Failure(fmt::format("missing {}", fmt::join(found.missingContent, ", ")));
    if (!found.failedAssertions.empty())
        throw Failure(fmt::format("failed {}", fmt::join(found.failedAssertions, ", ")));
}

}  // namespace

// The initializers run in the order of the members, so ownership of the folder is settled while
// `options_.data` still shows whether the caller gave one. With a server in another process the
// clock starts at the present time.
Game::Game(Options options)
    : options_(std::move(options)),
      ownsDataFolder_(options_.data.empty()),
      address_(options_.server.empty() ? ownLoopbackAddress() : options_.server),
      clock_(options_.server.empty() ? engine::SimulatedClock::kDefaultStartMs : engine::nowMs()),
      application_(std::make_unique<AppDelegate>()) {
    if (ownsDataFolder_) options_.data = makeTemporaryFolder();
    // The clock and the folder must be set before the server starts, as it reads the time through
    // `engine::nowMs`. The host and the observers must be in place before the launch, so that its
    // first messages go to the right address and are recorded.
    engine::setClock(&clock_);
    engine::files::setWritableFolder(options_.data);
    if (options_.server.empty()) startServer();

    desktop::installLocalServices(nullptr);
    VQNet::Socket::setDefaultHost(address_);
    recordTraffic();
    Director::instance().setWindowSize(options_.size);
    application_->didFinishLaunching();
}

Game::~Game() {
    // The observers hold `this`, so they go first. The server stops while the clock that it reads
    // is still installed.
    VQNet::MessageManager::shareInstance()->setSendObserver(nullptr);
    VQNet::MessageManager::shareInstance()->setReceiveObserver(nullptr);
    stopServer();
    engine::setClock(nullptr);
    std::error_code ignored;
    // A folder given by the caller is kept. An error in the removal is ignored, as a destructor
    // must not throw.
    if (ownsDataFolder_) fs::remove_all(options_.data, ignored);
}

void Game::recordTraffic() {
    VQNet::MessageManager& hub = *VQNet::MessageManager::shareInstance();
    hub.setSendObserver(
        [this](MessageId id, const Message& request) { append(sent_, Traffic(static_cast<int>(id), request)); });
    hub.setReceiveObserver([this](MessageId id, const Message& reply) {
        // What a forked copy is fed stays out of the logs, so `latestReply` goes on giving what
        // the real server sent.
        if (isolated_) return;
        const Traffic kept(static_cast<int>(id), reply);
        append(received_, kept);
        latestReplies_.insert_or_assign(kept.id, kept);
    });
}

/// Partial, as a reply may lack a field that its schema requires, and the check should say so rather than stop.
struct Game::Traffic::Kept {
    std::string bytes;
    /// Empty until asked for.
    std::unique_ptr<Message> message;
    bool parsed = false;
    std::optional<std::string> fields;
};

// Only the bytes and an empty message of the same type are kept here. Copies of a `Traffic` share
// them, so one in a log and one in the table of latest replies are parsed at most once between
// them.
Game::Traffic::Traffic(int id, const Message& message) : id(id), kept_(std::make_shared<Kept>()) {
    kept_->bytes = message.SerializePartialAsString();
    kept_->message.reset(message.New());
}

const Message& Game::Traffic::message() const {
    if (!kept_->parsed) kept_->message->ParsePartialFromString(kept_->bytes);
    // Set even when the parsing fails, so later calls return whatever could be read without
    // another attempt.
    kept_->parsed = true;
    return *kept_->message;
}

const std::string& Game::Traffic::fields() const {
    if (!kept_->fields) kept_->fields = message().ShortDebugString();
    return *kept_->fields;
}

// The message belongs to the table, so the pointer may end when a newer reply of the same id
// replaces it.
const Message* Game::latestReply(int id) const {
    const auto found = latestReplies_.find(id);
    return found == latestReplies_.end() ? nullptr : &found->second.message();
}

void Game::isolate() {
    constexpr int kHighestDescriptor = 255;
    isolated_ = true;
    // The server's thread did not come along, so it can be neither polled nor stopped.
    static_cast<void>(server_.release());
    engine::files::setWritableFolder(options_.data / "copy");

    int silent[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, silent) != 0) throw Failure("cannot make a socket");
    // Each inherited socket keeps its number but now leads to one end of the silent pair, so
    // nothing the copy writes reaches the original's connections. The other end is spared and
    // stays open: if it closed, reads would report the end of the connection instead of having
    // nothing to read.
    for (int descriptor = STDERR_FILENO + 1; descriptor <= kHighestDescriptor; ++descriptor) {
        struct stat status {};
        const bool isSocket = fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode);
        if (isSocket && descriptor != silent[1]) dup2(silent[0], descriptor);
    }
    // The process id is the copy's own by now, so this address differs from the original's.
    VQNet::Socket::setDefaultHost(ownLoopbackAddress());
}

void Game::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Counts over all scripts, unlike `number`, because `drawFrame` uses it to tell whether
        // its bitmap is still current.
        ++linesRun_;
        try {
            runLine(*this, line);
            Director::instance().record();
            if (!options_.tolerant) failOnProblems();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
    if (layoutFindings_ > 0) fmt::print(stderr, "layout: {} findings in all\n", layoutFindings_);
    if (legibilityFindings_ > 0) fmt::print(stderr, "legibility: {} findings in all\n", legibilityFindings_);
}

void Game::checkLayout(std::string_view where) {
    const Findings findings = inspectFrame(&drawFrame());
    for (const std::string& finding : findings.layout) fmt::print(stderr, "layout: {}: {}\n", where, finding);
    for (const std::string& finding : findings.reading) fmt::print(stderr, "legibility: {}: {}\n", where, finding);
    layoutFindings_ += static_cast<int>(findings.layout.size());
    legibilityFindings_ += static_cast<int>(findings.reading.size());
    // Findings are printed and counted before a strict mode throws, so the totals include those of
    // the failing line.
    if (options_.strictLayout && !findings.layout.empty()) {
        throw Failure(
            fmt::format("the layout has {} findings, the first: {}", findings.layout.size(), findings.layout.front()));
    }
    if (options_.strictLegibility && !findings.reading.empty()) {
        throw Failure(fmt::format("the texts have {} findings of legibility, the first: {}", findings.reading.size(),
                                  findings.reading.front()));
    }
}

void Game::serveList(std::unique_ptr<standin::ServerList> list) {
    list_ = std::move(list);
}

void Game::pollServers() {
    if (server_) server_->poll();
    if (list_) list_->poll();
}

void Game::frame() {
    // The frame drawn before is out of date now, and would only hold its pixels.
    frame_.reset();
    clock_.advance(kFrameSeconds);
    pollServers();
    // Another process, and the HTTP transfer, take real time.
    if (!options_.server.empty()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    // The simulated clock stands still in this loop, so a slow transfer costs no game time. A copy
    // with silent sockets does not wait, as its transfer might never end.
    while (engine::http::isBusy() && !isolated_) {
        pollServers();
        engine::http::poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // So does a password's hash, which the server makes on a thread of its own.
    while (server_ && server_->isBusy()) {
        server_->wait(1);
        pollServers();
    }
    Director::instance().step(kFrameSeconds);

    // Often enough to meet what only drawing meets, seldom enough to keep a long battle quick.
    constexpr int kFramesBetweenRecordings = 30;
    if (++frameCount_ % kFramesBetweenRecordings == 0) Director::instance().record();
}

void Game::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Game::seconds(double duration) {
    // Rounded, since the step as a float is slightly more than 1/60: 0.4 seconds come to
    // 23.9999987 steps, which must give 24 frames and not 23.
    frames(static_cast<int>(std::lround(duration / kFrameSeconds)));
}

bool Game::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the limit, so one that holds already costs no frame, and it
    // is tested once more after the last frame.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= limitSeconds) return false;
        frame();
    }
    return true;
}

void Game::skip(double duration) {
    // The clock jumps once, with no frames between, and the frames after it let the game notice
    // the jump and exchange messages about it.
    clock_.advance(duration);
    frames(kFramesForAReply);
}

void Game::tap(engine::Vec2 point) {
    engine::touches::begin(0, point);
    // The touch stays down for a frame, so that the scene steps once between its beginning and its
    // end.
    frames(1);
    engine::touches::end(0, point);
    frames(kFramesForAReply);
}

void Game::drag(engine::Vec2 from, engine::Vec2 to, double duration) {
    // Cut off rather than rounded, so the default 0.4 seconds make 23 moves. At least one is made
    // even for a duration of zero, and the last lands exactly on `to`.
    const int steps = std::max(1, static_cast<int>(duration / kFrameSeconds));
    engine::touches::begin(0, from);
    for (int step = 1; step <= steps; ++step) {
        frames(1);
        engine::touches::move(0, from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
    }
    frames(1);
    engine::touches::end(0, to);
    frames(kFramesForAReply);
}

void Game::shoot(const fs::path& file) {
    const engine::Bitmap& frame = drawFrame();
    // An absolute `file` replaces all that stands before it, by the rules of joining paths.
    const fs::path target =
        engine::files::packagedFolderBesideProgram().parent_path() / "shots" / options_.shots / file;
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);
    if (!engine::writePng(target, frame)) throw Failure("cannot write " + target.string());
}

const engine::Bitmap& Game::drawFrame() {
    // A line may change the scene without a frame, so only the check of the shot just taken reuses it.
    if (frame_ && frameDrawnAt_ == std::pair(frameCount_, linesRun_)) return *frame_;
    frame_.reset();
    // Made at the first drawing, so a run without shots or layout checks needs no context.
    if (!context_) context_ = std::make_unique<OffscreenContext>(options_.size);
    Director::instance().draw();
    frame_ = std::make_unique<engine::Bitmap>(engine::Renderer::instance().readPixels(options_.size));
    frameDrawnAt_ = {frameCount_, linesRun_};
    return *frame_;
}

standin::Server& Game::server() {
    if (!server_) throw Failure("the stand-in server is not running in this process");
    return *server_;
}

void Game::startServer() {
    if (!options_.server.empty()) throw Failure("the server is another process");
    standin::ServerOptions options;
    options.address = address_;
    options.dataFolder = options_.data / "server";
    options.contentFolder = engine::files::packagedFolderBesideProgram();
    options.clock = engine::nowMs;
    options.seed = clock_.seed();
    // Taken from the member, so a server that is stopped and started again keeps the setting.
    options.veteranGuests = veterans_;
    // The crawl forks copies of this process.
    options.listServedByPoll = true;
    server_ = std::make_unique<standin::Server>(options);
}

void Game::stopServer() {
    server_.reset();
}

void Game::setGuestsStartAsVeterans(bool veterans) {
    veterans_ = veterans;
    if (server_) server_->setVeteranGuests(veterans);
}

}  // namespace drive
