#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"

class AppDelegate;

namespace engine {
struct Bitmap;
}

namespace google::protobuf {
class Message;
}

namespace standin {
class Server;
class ServerList;
}  // namespace standin

namespace drive {

class OffscreenContext;

/// A script line that did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    engine::Size size{1136, 640};
    /// Empty runs the stand-in server in this process.
    std::string server;
    /// Empty uses a temporary folder.
    std::filesystem::path data;
    /// Goes on after missing content and failed assertions.
    bool tolerant = false;
    /// A folder of the build's shots/ folder for the shots, so that runs in several sizes keep theirs apart.
    std::string shots;
    /// Layout findings fail the line that met them, rather than only being printed and counted.
    bool strictLayout = false;
    /// So do the findings of the rules of reading: contrast, and texts partly hidden.
    bool strictLegibility = false;
};

/// The real game without a window, on a simulated clock, talking to its server over loopback sockets. The game is made
/// of singletons, so a process can run only one.
class Game {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    /// Enough for a request, its reply, and a second round that the reply sets off.
    static constexpr int kFramesForAReply = 4;

    /// A message on the wire, kept as its bytes: copying one by its base class, or writing it out, first builds the
    /// description of its type, which the game itself never needs, and a login brings a burst of pushes in the frame
    /// that first shows the base. Both are done when a check first asks.
    class Traffic {
    public:
        Traffic(int id, const google::protobuf::Message& message);
        /// In protobuf's one-line text form.
        const std::string& fields() const;
        const google::protobuf::Message& message() const;

        int id;

    private:
        struct Kept;
        std::shared_ptr<Kept> kept_;
    };

    explicit Game(Options options = {});
    ~Game();

    /// Runs script lines. Throws `Failure`, naming the line, at the first that fails, misses content or trips an
    /// assertion.
    void play(std::string_view script);

    void frames(int count);
    void seconds(double duration);
    /// Runs frames until the condition holds; false when the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, double limitSeconds);
    /// Moves the clock on in one step, as if the game had been in the background.
    void skip(double duration);

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double duration = 0.4);
    /// Draws the scene and writes it below `shots/` in the build folder, or to an absolute path.
    void shoot(const std::filesystem::path& file);
    /// The scene drawn now, origin top left; it lasts until the next frame or drawing.
    const engine::Bitmap& drawFrame();
    /// Checks the layout of what is drawn now and prints each finding as a "layout:" line on standard error, after
    /// `where`, and each of the rules of reading as a "legibility:" line; in strict mode they fail.
    void checkLayout(std::string_view where);
    int layoutFindings() const { return layoutFindings_; }
    int legibilityFindings() const { return legibilityFindings_; }

    /// What has passed since a script last checked or forgot it.
    std::deque<Traffic>& sent() { return sent_; }
    std::deque<Traffic>& received() { return received_; }
    /// Null when no reply of that id has come.
    const google::protobuf::Message* latestReply(int id) const;

    /// Throws `Failure` when the server is another process, or stopped.
    standin::Server& server();
    void startServer();
    void stopServer();
    /// For a forked copy: leaves the sockets, the server and the files to the original. The connection stays silent.
    void isolate();
    /// For a forked copy: serves a server list of its own from the game's frames, with no thread.
    void serveList(std::unique_ptr<standin::ServerList> list);
    /// Whether a guest whom the server does not know yet starts on a developed account.
    void setGuestsStartAsVeterans(bool veterans);

    const std::filesystem::path& dataFolder() const { return options_.data; }
    /// The folder of the build's shots/ folder that the shots go to; empty when the run writes none.
    const std::string& shotsFolder() const { return options_.shots; }
    const std::string& serverAddress() const { return address_; }
    AppDelegate& application() { return *application_; }

private:
    void frame();
    void pollServers();
    void recordTraffic();

    Options options_;
    bool ownsDataFolder_;
    std::string address_;
    engine::SimulatedClock clock_;
    std::unique_ptr<standin::Server> server_;
    std::unique_ptr<standin::ServerList> list_;
    std::unique_ptr<AppDelegate> application_;
    std::unique_ptr<OffscreenContext> context_;
    std::deque<Traffic> sent_;
    std::deque<Traffic> received_;
    std::map<int, Traffic> latestReplies_;
    int64_t frameCount_ = 0;
    std::unique_ptr<engine::Bitmap> frame_;
    std::pair<int64_t, int64_t> frameDrawnAt_{-1, -1};
    int64_t linesRun_ = 0;
    int layoutFindings_ = 0;
    int legibilityFindings_ = 0;
    bool isolated_ = false;
    bool veterans_ = false;
};

}  // namespace drive
