/*
 * Works out which packaged files are out of date, makes them again in parallel and deletes those
 * that no job makes any more. A stage hashes its code folder, and the jobs it adds mix that hash
 * with their inputs into a stamp. run() compares these stamps with the ones stored beside the
 * files and hands the jobs that are due to worker threads, so all stages must come before it.
 * Exceptions from stages and jobs are gathered in one report, and the remaining work goes on.
 */
#include "pack/core/Plan.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "pack/core/Files.h"
#include "pack/core/Image.h"
#include "pack/core/Json.h"

namespace pack {

namespace fs = std::filesystem;

namespace {

/// Lists, a line a file, the stamp of the job that wrote it. Stamp 0 matches no job.
constexpr const char* kStampFile = ".stamps";
using Stamps = std::map<uint64_t, std::vector<std::string>>;

uint64_t mix(uint64_t stamp, std::string_view bytes) {
    constexpr uint64_t kPrime = 0x100000001b3;
    // The multiplication comes before the xor and makes the order count: mixing a then b gives a
    // different stamp from b then a.
    return stamp * kPrime ^ std::hash<std::string_view>{}(bytes);
}

uint64_t mixCode(uint64_t stamp, const std::string& codeFolder) {
    // Hashes the bytes of the source files, so even an edited comment changes the stamp.
    for (const fs::path& file : filesBelow(fs::path(PACK_CODE_DIR) / codeFolder)) stamp = mix(stamp, readFile(file));
    return stamp;
}

Stamps readStamps(const fs::path& packaged) {
    Stamps stamps;
    std::ifstream in(packaged / kStampFile);
    uint64_t stamp = 0;
    // ignore() drops the single space after the stamp, and getline takes the rest, so a path may
    // contain spaces. Without a stamp file the loop ends at once, and every job is due.
    for (std::string path; in >> stamp && in.ignore() && std::getline(in, path);) stamps[stamp].push_back(path);
    return stamps;
}

void writeStamps(const fs::path& packaged, const Stamps& stamps) {
    std::string text;
    for (const auto& [stamp, paths] : stamps) {
        for (const std::string& path : paths) text += fmt::format("{} {}\n", stamp, path);
    }
    writeFile(packaged / kStampFile, text);
}

bool allExist(const fs::path& packaged, const std::vector<std::string>& paths) {
    // A file that someone deleted from the folder makes its job due again, although the stamp
    // still matches.
    return std::all_of(paths.begin(), paths.end(), [&](const auto& path) { return fs::exists(packaged / path); });
}

void removeLeftovers(const fs::path& packaged, const Stamps& before, const Stamps& after) {
    std::set<std::string> wanted;
    for (const auto& [stamp, paths] : after) wanted.insert(paths.begin(), paths.end());
    for (const auto& [stamp, paths] : before) {
        for (const std::string& path : paths) {
            // A path that moved from one job to another is in `wanted` and stays. Removing a file
            // that is already gone does nothing.
            if (!wanted.contains(path)) fs::remove(packaged / path);
        }
    }
}

}  // namespace

void Output::write(const std::string& path, std::string_view bytes) {
    const fs::path normal = fs::path(path).lexically_normal();
    // The path is normalised first, so "a/../../x" becomes "../x" and is refused. empty() must be
    // tested before begin() is read.
    if (normal.empty() || normal.is_absolute() || *normal.begin() == "..") {
        throw std::runtime_error(fmt::format("\"{}\" is not inside the packaged folder", path));
    }
    // Two jobs may claim one path by mistake; that is reported once both have run.
    static std::mutex writing;
    const std::lock_guard lock(writing);
    writeFile(folder_ / normal, bytes);
    // Noted only after the write succeeded, and in normal form, so that two spellings of one path
    // compare equal in settleSharedPaths().
    paths_.push_back(normal.string());
}

void Output::write(const std::string& path, const Image& image) {
    // The picture is compressed before the other overload takes the lock, so workers can pack
    // pictures side by side.
    write(path, image.packed());
}

Plan::Plan(fs::path sources) : root_(std::move(sources)), sources_(filesBelow(root_)) {}

void Plan::stage(const std::string& codeFolder, const std::function<void(Plan&)>& addJobs) {
    // The core folder is part of each stage's stamp, so a change there makes the jobs of all
    // stages due. add() reads codeStamp_, which must be set before addJobs runs.
    codeStamp_ = mixCode(mixCode(0, "core"), codeFolder);
    attempt([&] { addJobs(*this); });
}

std::vector<fs::path> Plan::sources(const std::string& pattern) const {
    std::vector<fs::path> matches;
    std::copy_if(sources_.begin(), sources_.end(), std::back_inserter(matches), [&](const fs::path& file) {
        return fnmatch(pattern.c_str(), file.lexically_relative(root_).c_str(), FNM_PATHNAME) == 0;
    });
    return matches;
}

void Plan::add(std::string origin, std::string_view inputs, Work work) {
    // The origin stays out of the stamp, so a recipe that only moves to another line is not made
    // again.
    jobs_.push_back({std::move(origin), mix(codeStamp_, inputs), std::move(work)});
}

void Plan::addFile(std::string origin, const std::string& path, std::string bytes) {
    // Built before `bytes` is moved into the job. The path is included so that a renamed file
    // counts as a change.
    const std::string inputs = path + '\n' + bytes;
    add(std::move(origin), inputs, [path, bytes = std::move(bytes)](Output& out) { out.write(path, bytes); });
}

void Plan::attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        report_.errors.emplace_back(error.what());
    }
}

void Plan::runInParallel(const std::vector<Job*>& jobs, const fs::path& packaged) {
    std::atomic<size_t> next = 0;
    const auto takeJobs = [&] {
        // The shared counter gives each index to one worker, so a job's fields need no lock.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            Job& job = *jobs[index];
            Output output(packaged);
            try {
                job.work(output);
                job.done = true;
            } catch (const SourceError& error) {
                job.error = error.what();
            } catch (const std::exception& error) {
                job.error = job.origin + ": " + error.what();
            }
            // Set after a failure too, so that files written before it are still tracked.
            job.paths = output.paths();
        }
    };
    // hardware_concurrency() may return 0. The vector is destroyed first on return and joins its
    // threads, so the jobs are finished when the function ends, and `next` outlives its users.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(takeJobs);
}

/// Which of two jobs wrote a shared path last is left to chance, so both stay out of date until one gives it up.
void Plan::settleSharedPaths() {
    std::map<std::string, Job*> writers;
    for (Job& job : jobs_) {
        for (const std::string& path : job.paths) {
            Job* first = writers.try_emplace(path, &job).first->second;
            // Equal stamps mean equal inputs and code, hence the same file; a job that wrote one
            // path twice also ends here.
            if (first->stamp == job.stamp) continue;
            warn(fmt::format("{}: \"{}\" is also made by {}", job.origin, path, first->origin));
            first->done = job.done = false;
        }
    }
}

Report Plan::run(const fs::path& packaged) {
    const Stamps before = readStamps(packaged);
    Stamps kept;
    std::vector<Job*> due;
    for (Job& job : jobs_) {
        const auto earlier = before.find(job.stamp);
        job.done = earlier != before.end() && allExist(packaged, earlier->second);
        if (job.done) {
            job.paths = kept[job.stamp] = earlier->second;
        } else {
            due.push_back(&job);
        }
    }

    // An interrupted run must not leave old stamps on files that it has already replaced.
    if (!due.empty()) writeStamps(packaged, kept);
    runInParallel(due, packaged);
    settleSharedPaths();

    Stamps after;
    for (const Job& job : jobs_) {
        if (!job.error.empty()) report_.errors.push_back(job.error);
        if (job.done) {
            after[job.stamp] = job.paths;
        } else {
            // Under stamp 0 the files of failed or disputed jobs stay listed for a later clean-up,
            // while the jobs themselves are due again next time.
            after[0].insert(after[0].end(), job.paths.begin(), job.paths.end());
        }
    }
    // `before` was read ahead of the rewrite above, so it still knows the files of jobs that have
    // since changed or gone.
    removeLeftovers(packaged, before, after);
    if (after != before) writeStamps(packaged, after);

    report_.jobs = static_cast<int>(jobs_.size());
    report_.jobsRun = static_cast<int>(due.size());
    return report_;
}

}  // namespace pack
