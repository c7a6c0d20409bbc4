#include <fmt/format.h>

#include "tools/drive/Command.h"
#include "tools/drive/Crawl.h"

namespace drive {
namespace {

const Command crawlCommand(
    "crawl [JOBS]",
    "press every control of every screen from here, and tap every building; fails on what the presses meet",
    [](Game& game, Arguments& arguments) {
        constexpr int kDefaultJobs = 2;
        const int jobs = std::max(1, static_cast<int>(arguments.number(kDefaultJobs)));
        const CrawlReport report = crawl(game, jobs);
        fmt::print("{}", report.describe());
        std::fflush(stdout);
        if (!report.findings.empty()) {
            throw Failure(fmt::format("the crawl met {} findings, the first: {}", report.findings.size(),
                                      report.findings.front()));
        }
    });

}  // namespace
}  // namespace drive
