#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/Input.h"
#include "hosts/desktop/LocalServices.h"
#include "hosts/desktop/MixerDevice.h"
#include "hosts/desktop/Window.h"
#include "net/connect/socket/Socket.h"

namespace {

std::filesystem::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path(data) / "stellowarde";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/stellowarde";
}

struct Options {
    engine::Size size{1136, 640};
    std::string server = VQNet::Socket::defaultHost();
    std::string data = defaultDataFolder();
    bool fullscreen = false;
    bool verbose = false;
};

/// Notes for the player that wait until the game has drawn itself twice more. The window is not drawn while a dialog
/// is up, so a second dialog opened at once would stand over what is left of the first one, its buttons and all; the
/// second frame leaves the window system time to take the first dialog away before the game paints over its place.
struct WaitingNote {
    std::string text;
    int frames = 2;
};

std::vector<WaitingNote>& notesToShow() {
    static std::vector<WaitingNote> notes;
    return notes;
}

void showWaitingNotes() {
    std::vector<WaitingNote>& waiting = notesToShow();
    if (waiting.empty() || --waiting.front().frames > 0) return;
    const std::string note = std::move(waiting.front().text);
    waiting.erase(waiting.begin());
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Store", note.c_str(), SDL_GL_GetCurrentWindow()) != 0) {
        fmt::print(stderr, "stellowarde: {}\n", note);
    }
}

/// The sandbox store's purchase sheet: a question with Buy and Cancel, and a note when it is done, once the game has
/// drawn itself again over the question. Where the desktop can show no dialog, the purchase goes through as the
/// sandbox's always did and the note is printed instead.
desktop::Checkout askInDialogs() {
    constexpr int kBuy = 1;
    constexpr int kCancel = 0;
    auto confirm = [](const std::string& question) {
        const std::array<SDL_MessageBoxButtonData, 2> buttons{{
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, "Cancel"},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kBuy, "Buy"},
        }};
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                     SDL_GL_GetCurrentWindow(),
                                     "Store",
                                     question.c_str(),
                                     static_cast<int>(buttons.size()),
                                     buttons.data(),
                                     nullptr};
        int pressed = kCancel;
        if (SDL_ShowMessageBox(&box, &pressed) == 0) return pressed == kBuy;
        fmt::print(stderr, "stellowarde: the store cannot ask ({}), so it sells\n", SDL_GetError());
        return true;
    };
    auto tell = [](const std::string& message) { notesToShow().push_back({message}); };
    return {confirm, tell};
}

void runFrames(desktop::Window& window, desktop::Input& input) {
    using Steady = std::chrono::steady_clock;
    engine::Director& director = engine::Director::instance();
    for (auto due = Steady::now(); input.pump(); std::this_thread::sleep_until(due)) {
        director.step();
        if (!director.isStopped()) {
            director.draw();
            window.present();
            showWaitingNotes();
        }
        const std::chrono::duration<double> interval(director.getFrameInterval());
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(interval), Steady::now());
    }
}

void play(const Options& options) {
    if (options.verbose) engine::setLogSink(engine::LogLevel::Debug, engine::writeToStandardError);
    desktop::Window window(options.size, options.fullscreen);
    engine::files::setWritableFolder(options.data);
    engine::audio::setDevice(desktop::openMixerDevice());
    desktop::installLocalServices([](const std::string& url) { SDL_OpenURL(url.c_str()); }, askInDialogs());
    VQNet::Socket::setDefaultHost(options.server);
    engine::Director::instance().setWindowSize(window.size());

    AppDelegate game;
    game.didFinishLaunching();
    desktop::Input input(game);
    runFrames(window, input);
    engine::audio::setDevice(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Stellowarde: build a base, raise an army, raid your rivals.", "stellowarde");
    desktop::failBriefly(app);
    desktop::addSizeOption(app, options.size);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--server", options.server, "Where the server list is fetched")
        ->check(CLI::ValidIPV4)
        ->capture_default_str();
    app.add_option("--data", options.data, "The folder for the account and the settings")->capture_default_str();
    app.add_flag("--verbose", options.verbose, "Print the game's log");
    CLI11_PARSE(app, argc, argv);

    try {
        play(options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "stellowarde: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
