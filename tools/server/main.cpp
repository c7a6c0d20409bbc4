/*
 * Turns the command line into ServerOptions, builds a Server from them and alternates poll and
 * wait until SIGINT or SIGTERM raises a flag. The signal handler touches nothing but that flag, so
 * the loop ends between two rounds and the Server is destroyed in the ordinary way. An exception
 * from the server ends the program with exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <random>

#include "server/Server.h"

namespace {

/// The longest that the loop sleeps while nothing happens, so that a stop is seen soon.
constexpr int64_t kLongestWait = 250;

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

/// The build puts the programs in bin/, beside content/.
std::filesystem::path packagedFolder() {
    // A program at /opt/game/bin/server gives /opt/game after the two parent steps, hence
    // /opt/game/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void serve(const standin::ServerOptions& options) {
    // Installed before the Server is built, so a signal during start-up is kept and the loop is
    // then never entered.
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    standin::Server server(options);
    fmt::print(stderr, "server: listening on {}\n", options.address);
    while (!stopRequested) {
        server.poll();
        server.wait(kLongestWait);
    }
}

}  // namespace

int main(int argc, char** argv) {
    standin::ServerOptions options;
    options.seed = std::random_device()();
    std::string data = "stellowarde-server-data";
    std::string content = packagedFolder();

    CLI::App app("A stand-in for Stellowarde's game server, for play on one machine and for tests.");
    app.add_option("--address", options.address, "IPv4 address to listen on")->capture_default_str();
    app.add_option("--data", data, "Folder of the saved world")->capture_default_str();
    app.add_option("--content", content, "The packaged folder")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_flag("--veteran", options.veteranGuests, "New accounts skip the tutorial and begin with a full base");
    // On bad arguments or --help this macro returns from main, so no server starts.
    CLI11_PARSE(app, argc, argv);
    options.dataFolder = data;
    options.contentFolder = content;

    try {
        serve(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return 1;
    }
    return 0;
}
