/*
 * Plays a script against the game and turns the outcome into an exit code. The command line fills
 * the options, the script is read whole into one string, and a game built from those options plays
 * it. Parsing comes first, then the log sink, then the rendering environment, and only then the
 * game, which lives no longer than the play itself. A runtime error from reading or playing ends
 * up as one line on standard error.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "hosts/desktop/CommandLine.h"
#include "tools/drive/Command.h"

namespace {

// Reads "-" from standard input up to its end, and otherwise a file. The error leaves out the path
// because main puts the script's name in front.
std::string readScript(const std::string& path) {
    if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (const auto script = engine::files::read(path)) return *script;
    throw std::runtime_error("cannot read it");
}

void play(const drive::Options& options, const std::string& script) {
    drive::Game game(options);
    try {
        game.play(script);
    } catch (const drive::Failure&) {
        // The shot needs the game, which is still alive here but gone once the exception leaves
        // this function.
        game.shoot("failure.png");
        // Rethrows the same exception, so that main still reports the reason for the failure.
        throw;
    }
}

/// Whether a line of the script starts a crawl.
bool crawls(std::string_view lines) {
    for (size_t start = 0; start < lines.size();) {
        // Without a further newline find gives npos, which min turns into the end of the text.
        // `start` then passes that end and the loop stops.
        const size_t end = std::min(lines.find('\n', start), lines.size());
        std::string_view line = lines.substr(start, end - start);
        // A blank line has no such character: npos is cut to the line's length and leaves an empty
        // line.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        // The space keeps longer words out: "crawl 3" counts, "crawler" does not.
        if (line == "crawl" || line.starts_with("crawl ")) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string script;
    bool verbose = false;
    CLI::App app("Plays Stellowarde from a script, without a window. A failure leaves shots/failure.png.",
                 "stellowarde-drive");
    desktop::failBriefly(app);
    desktop::addSizeOption(app, options.size);
    app.add_option("--server", options.server, "Play against this server, in real time")->check(CLI::ValidIPV4);
    app.add_option("--data", options.data, "Keep the account and the stand-in's state in this folder");
    app.add_option("--shots", options.shots, "Put the shots in this folder of the build's shots/ folder");
    app.add_flag("--tolerant", options.tolerant, "Only log missing content and failed assertions");
    app.add_flag("--strict-layout", options.strictLayout,
                 "Fail at the first layout finding of a shot or check-layout; without it they are printed as "
                 "\"layout:\" lines and counted")
        ->envname("STELLOWARDE_STRICT_LAYOUT");
    app.add_flag("--strict-legibility", options.strictLegibility,
                 "Fail also at the first finding of the rules of reading: a text whose fill does not stand out from "
                 "what borders its strokes, or that something drawn later partly hides; without it they are printed "
                 "as \"legibility:\" lines and counted")
        ->envname("STELLOWARDE_STRICT_LEGIBILITY");
    app.add_flag("--verbose", verbose, "Print the game's log");
    app.add_option("script", script, "A script file, or - for standard input")->required();
    app.footer(drive::describeCommands());
    // Returns from main on a bad command line and after --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    if (verbose) engine::setLogSink(engine::LogLevel::Debug, engine::writeToStandardError);
    try {
        const std::string lines = readScript(script);
        // A crawl that shoots forks copies that draw with the context that they inherit, and the software rasteriser's
        // threads do not live on in a fork: such a run rasterises on the drawing thread, unless the environment says
        // otherwise. It must be told before the first context is made.
        if (!options.shots.empty() && crawls(lines)) setenv("LP_NUM_THREADS", "0", 0);
        play(options, lines);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}: {}\n", script, error.what());
        return EXIT_FAILURE;
    }
}
