/*
 * Packs a content folder into an output folder, both named on the command line, and reports faults
 * on stderr and through the exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "pack/Packer.h"

int main(int argc, char** argv) {
    std::string sources;
    std::string packaged;
    bool strict = false;

    CLI::App app("Turns the sources of Stellowarde's content into the packaged folder.");
    app.add_option("sources", sources, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("packaged", packaged, "The folder to fill")->required();
    app.add_flag("--strict", strict, "Fail on warnings too");
    // This macro returns from main by itself after --help or bad arguments.
    CLI11_PARSE(app, argc, argv);

    const pack::Report report = pack::packContent(sources, packaged);
    for (const auto& warning : report.warnings) fmt::print(stderr, "warning: {}\n", warning);
    for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.jobsRun > 0) fmt::print("Packed {} of {} jobs\n", report.jobsRun, report.jobs);
    // && binds tighter than ?:, so the whole condition picks the exit code; warnings matter only
    // with --strict.
    return report.errors.empty() && (!strict || report.warnings.empty()) ? 0 : 1;
}
