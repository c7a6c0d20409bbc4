/*
 * Runs the crawl command: it reads the arguments, loads the records that earlier crawls left,
 * crawls, prints the report and, if asked, keeps a record for later crawls. The lines that keep
 * writes are the ones that the command's argument loop reads back, so the two must change
 * together. A crawl with findings ends in a Failure, but only after its record is written.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/Crawl.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Where the crawl from a starting state keeps the controls that it reached ("+" and the control), why it did not
/// reach others ("?", the control, a tab and the reason) and the states whose controls it pressed ("=" and the key),
/// one a line, apart for each window size.
fs::path recordOf(const std::string& state) {
    const engine::Size size = engine::windowSize();
    return engine::files::packagedFolderBesideProgram().parent_path() / "shots" / "crawl" /
           fmt::format("{}-{}x{}.txt", state, static_cast<int>(size.width), static_cast<int>(size.height));
}

// Replaces the state's earlier record for this window size.
void keep(const std::string& state, const CrawlReport& report) {
    const fs::path record = recordOf(state);
    fs::create_directories(record.parent_path());
    std::ofstream out(record);
    for (const std::string& control : report.reached) out << "+" << control << '\n';
    for (const CrawlReport::Unreached& control : report.unreached) {
        // An unreached control without a reason leaves no line.
        if (!control.reason.empty())
            out << "?" << control.layout << ":" << control.control << '\t' << control.reason << '\n';
    }
    for (const std::string& key : report.states) out << "=" << key << '\n';
    if (!out) throw Failure("cannot write " + record.string());
}

const Command crawlCommand(
    "crawl [JOBS] [as STATE] [beside|beyond STATE...]",
    "press every control of every screen from here, and tap every building; fails on what the presses meet. As STATE "
    "keeps the controls reached; beside STATE names those reached by that state's crawl, run earlier at this size; "
    "beyond STATE also presses nothing of the screens that that crawl pressed, but of the screen that it starts on",
    [](Game& game, Arguments& arguments) {
        constexpr int kDefaultJobs = 2;
        // The number is optional and comes first; anything below 1 becomes 1.
        const int jobs = std::max(1, static_cast<int>(arguments.nextIsNumber() ? arguments.number() : kDefaultJobs));
        std::string state;
        OtherCrawls others;
        while (!arguments.empty()) {
            const std::string word = arguments.word();
            if (word == "as") {
                state = arguments.word();
            } else if (word == "beside" || word == "beyond") {
                const std::string other = arguments.word();
                std::ifstream in(recordOf(other));
                if (!in) {
                    fmt::print("crawl: no record of the {} state's crawl at this size: {}\n", other,
                               recordOf(other).string());
                    // A missing record is only reported: the crawl goes on without it, and
                    // `others` gets no entry for it.
                    continue;
                }
                OtherCrawl& crawled = others[other];
                // A state named twice shares one entry, and beyond, once asked for, stays: "beyond
                // A beside A" still counts as beyond.
                crawled.beyond = crawled.beyond || word == "beyond";
                for (std::string line; std::getline(in, line);) {
                    if (line.starts_with('+')) crawled.reached.insert(line.substr(1));
                    if (line.starts_with('=')) crawled.states.insert(line.substr(1));
                    const size_t tab = line.find('\t');
                    // The line "?map:close", a tab and "locked" gives the key "map:close" and the
                    // reason "locked".
                    if (line.starts_with('?') && tab != std::string::npos) {
                        crawled.reasons.emplace(line.substr(1, tab - 1), line.substr(tab + 1));
                    }
                }
            } else {
                throw Failure("crawl takes a number of jobs, as STATE, beside STATE and beyond STATE, not " + word);
            }
        }
        // The records have been read by now, so "as A beside A" works from A's old record before
        // keep replaces it.
        const CrawlReport report = crawl(game, jobs, others);
        fmt::print("{}", report.describe());
        std::fflush(stdout);
        // Comes before the throw below, so that a crawl with findings still leaves its record.
        if (!state.empty()) keep(state, report);
        if (!report.findings.empty()) {
            throw Failure(fmt::format("the crawl met {} findings, the first: {}", report.findings.size(),
                                      report.findings.front()));
        }
    });

}  // namespace
}  // namespace drive
