// Visits every screen of a script in one run, drawing every frame as a device does, and prints the peak resident
// memory beside the first opens that took longest and those that asked for the most work, so that none grows unseen.
// With limits it fails past them. They bound what a busy machine leaves alone, the memory and the work, and never a
// time.

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Schedulable.h"
#include "engine/io/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/PicturesMade.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "hosts/desktop/CommandLine.h"
#include "tools/drive/Command.h"
#include "tools/drive/Game.h"
#include "tools/drive/OffscreenContext.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMegabyte = 1 << 20;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What the allocator has handed out and not been given back.
double allocatedMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMegabyte;
}

/// The processor time that this thread has taken, which, unlike the clock on the wall, a busy machine leaves alone.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double megabytes(size_t bytes) {
    return static_cast<double>(bytes) / kMegabyte;
}

/// What a frame asks for that the machine's load does not change: the pictures that it makes, the files that it reads.
struct Work {
    engine::PicturesMade made;
    engine::files::Reads read;

    static Work sinceStart() { return {engine::picturesMade(), engine::files::reads()}; }
    Work since(const Work& earlier) const {
        return {{made.pictures - earlier.made.pictures, made.bytes - earlier.made.bytes},
                {read.files - earlier.read.files, read.bytes - earlier.read.bytes}};
    }
};

/// Draws every frame at its end, as a device does, and times it from the end of the one before: its steps, its timers,
/// and the making of its pictures, but not the drawing itself, which a software renderer makes far slower than a
/// phone's graphics. It also counts each frame's work.
class FrameTimer : public engine::Schedulable {
public:
    explicit FrameTimer(int drawEvery) : drawEvery_(drawEvery) {}

    void update(float) override {
        const bool draws = ++frames_ % drawEvery_ == 0;
        const Clock::time_point stepped = Clock::now();
        const double stepOnThread = threadMilliseconds() - lastOnThread_;
        const engine::Canvas* canvas = draws ? &engine::Director::instance().record() : nullptr;
        const Clock::time_point recorded = Clock::now();
        if (canvas) engine::Renderer::instance().prepare(*canvas);
        const Clock::time_point prepared = Clock::now();
        if (const double frame = millisecondsBetween(last_, prepared); frame > longest_.frame) {
            longest_ = {frame, millisecondsBetween(stepped, recorded), millisecondsBetween(recorded, prepared),
                        stepOnThread};
        }
        if (canvas) {
            engine::Renderer::instance().submit(*canvas);
            // What swapping the buffers does at the end of a device's frame.
            glFinish();
        }
        const Work work = Work::sinceStart();
        const Work frame = work.since(lastWork_);
        if (frame.made.bytes > heaviest_.made.bytes) heaviest_.made = frame.made;
        if (frame.read.bytes > heaviest_.read.bytes) heaviest_.read = frame.read;
        lastWork_ = work;
        last_ = Clock::now();
        lastOnThread_ = threadMilliseconds();
    }

    struct Longest {
        double frame = 0;
        /// Of which recording the frame, and making its pictures; the rest is the game's own step.
        double recording = 0;
        double pictures = 0;
        /// The game's own step on this thread's processor time: what it asked of the processor, however busy.
        double stepOnThread = 0;
    };

    /// The longest frame since the last call.
    Longest takeLongest() {
        last_ = Clock::now();
        lastOnThread_ = threadMilliseconds();
        return std::exchange(longest_, {});
    }

    /// Of the frames since the last call, the most that one made, and the most that one read.
    Work takeHeaviest() {
        lastWork_ = Work::sinceStart();
        return std::exchange(heaviest_, {});
    }

private:
    static double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }

    int drawEvery_;
    int frames_ = 0;
    Clock::time_point last_ = Clock::now();
    double lastOnThread_ = threadMilliseconds();
    Longest longest_;
    Work lastWork_ = Work::sinceStart();
    Work heaviest_;
};

struct Open {
    std::string screen;
    FrameTimer::Longest longest;
    Work heaviest;
};

void printPictures(std::string_view where) {
    const engine::Texture::Usage usage = engine::Texture::usage();
    fmt::print(
        "{}: resident {:.0f} MB, allocated {:.0f} MB; pictures {:.1f} MB of {:.0f} MB budget: {} shared pages "
        "{:.1f} MB ({:.1f} MB taken), {} own surfaces {:.1f} MB; {} files known\n",
        where, residentMegabytes(), allocatedMegabytes(), megabytes(usage.total()),
        megabytes(engine::Texture::getBudget()), usage.sharedPages, megabytes(usage.sharedPageBytes),
        megabytes(usage.sharedPieceBytes), usage.ownSurfaces, megabytes(usage.ownSurfaceBytes), usage.cachedFiles);
}

void printLargestPictures(size_t count) {
    fmt::print("the pictures held, by file:\n");
    const auto held = engine::Texture::held();
    for (size_t i = 0; i < held.size() && i < count; ++i) {
        const auto& [file, pictures, bytes, drawn] = held[i];
        fmt::print("  {:5.1f} MB  {}{}{}\n", megabytes(bytes), file,
                   pictures > 1 ? fmt::format(" ({} frames)", pictures) : "", drawn ? "" : ", not drawn");
    }
}

/// The resident memory by what is mapped: the program, each library, the heap, and anonymous memory.
void printMappings() {
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, double> byName;
    std::string name = "[anonymous]";
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Rss:") {
            double kilobytes = 0;
            words >> kilobytes;
            byName[name] += kilobytes / 1024;
        } else if (first.find('-') != std::string::npos && first.find(':') == std::string::npos) {
            std::string permissions, offset, device, inode;
            words >> permissions >> offset >> device >> inode;
            name.clear();
            std::getline(words >> std::ws, name);
            if (name.empty()) name = "[anonymous]";
            name = name.substr(name.find_last_of('/') + 1);
        }
    }
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [mapped, megabytes] : byName) largest.emplace_back(megabytes, mapped);
    std::ranges::sort(largest, std::greater{});
    fmt::print("resident by mapping:\n");
    for (size_t i = 0; i < largest.size() && i < 12; ++i)
        fmt::print("  {:6.1f} MB  {}\n", largest[i].first, largest[i].second);
}

/// What letting go of each kind gives back to the allocator. It empties the caches, so it comes last.
void printCachesByKind() {
    const auto freed = [](std::string_view kind, auto letGo) {
        const double before = allocatedMegabytes();
        letGo();
        fmt::print("  {}: {:.1f} MB\n", kind, before - allocatedMegabytes());
    };
    fmt::print("given back by kind:\n");
    freed("layout parses", [] { engine::purgeLayouts(); });
    freed("armature descriptions", [] { engine::armatures::purge(); });
    freed("sheet frames", [] { engine::sheets::purge(); });
    freed("pictures that no node holds", [] { engine::Texture::purgeUnused(); });
    freed("surfaces of the pictures that are not drawn", [] {
        const size_t budget = engine::Texture::getBudget();
        engine::Director::instance().record();
        engine::Texture::releaseUndrawn();
        engine::Texture::setBudget(budget);
    });
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string script;
    std::string until;
    double budgetMegabytes = 0;
    double mostPeakMegabytes = 0;
    double mostMadeMegabytes = 0;
    double mostReadMegabytes = 0;
    int slowest = 12;
    int drawEvery = 1;
    CLI::App app(
        "Plays a script with every frame drawn; prints the peak resident memory and the slowest first opens "
        "of its screens (a screen is what its shot line names).",
        "stellowarde-tour-bench");
    desktop::failBriefly(app);
    desktop::addSizeOption(app, options.size);
    app.add_option("--server", options.server,
                   "Play against this server, in real time, so that the figures are the client's alone")
        ->check(CLI::ValidIPV4);
    app.add_option("--until", until, "Stop after the shot of this file, as in hud.png");
    app.add_option("--budget", budgetMegabytes, "The pictures' budget in MB, rather than the engine's own");
    app.add_option("--draw-every", drawEvery, "Draw one frame in so many")->check(CLI::PositiveNumber);
    app.add_option("--slowest", slowest, "How many of the slowest first opens to print");
    app.add_option("--most-peak", mostPeakMegabytes, "Fail when the peak resident memory passes this many MB");
    app.add_option("--most-made", mostMadeMegabytes,
                   "Fail when a frame makes more than this many MB of pictures (of RGBA), as a first open does");
    app.add_option("--most-read", mostReadMegabytes, "Fail when a frame reads more than this many MB of files");
    app.add_option("script", script, "The script, as the driver plays it")->required();
    CLI11_PARSE(app, argc, argv);

    const auto text = engine::files::read(script);
    if (!text) {
        fmt::print(stderr, "{}: cannot read it\n", script);
        return EXIT_FAILURE;
    }
    fmt::print("at start: resident {:.0f} MB\n", residentMegabytes());
    drive::OffscreenContext context(options.size);
    fmt::print("with a graphics context: resident {:.0f} MB\n", residentMegabytes());
    drive::Game game(options);
    if (budgetMegabytes > 0) engine::Texture::setBudget(static_cast<size_t>(budgetMegabytes * kMegabyte));
    fmt::print("the game and its stand-in made: resident {:.0f} MB\n", residentMegabytes());

    engine::Ref<FrameTimer> timer = engine::make<FrameTimer>(drawEvery);
    timer->scheduleUpdate(INT_MAX);
    std::vector<Open> opens;
    std::pair<std::string, double> highest;
    /// The screen on the way to which the peak was reached.
    std::pair<std::string, double> peakReached;
    int lineNumber = 0;
    try {
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            const std::string_view words = line;
            if (!words.starts_with("shot ")) {
                drive::runLine(game, words);
                continue;
            }
            const std::string screen(words.substr(5));
            const FrameTimer::Longest longest = timer->takeLongest();
            opens.push_back({screen, longest, timer->takeHeaviest()});
            if (const double resident = residentMegabytes(); resident > highest.second) highest = {screen, resident};
            if (const double peak = peakMegabytes(); peak > peakReached.second) peakReached = {screen, peak};
            if (opens.size() == 1 || screen == until) printPictures(screen);
            if (screen == until) break;
        }
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}:{}: {}\n", script, lineNumber, error.what());
        return EXIT_FAILURE;
    }
    fmt::print("the most resident at a shot: {:.0f} MB at {}; the peak reached on the way to {}\n", highest.second,
               highest.first, peakReached.first);
    printPictures("at the end");
    printLargestPictures(40);
    printMappings();
    const double peak = peakMegabytes();
    printCachesByKind();

    std::ranges::sort(opens, std::greater{}, [](const Open& open) { return open.longest.frame; });
    fmt::print(
        "{} screens at {}x{}, peak resident {:.0f} MB; the slowest first opens (the longest frame before "
        "each shot):\n",
        opens.size(), options.size.width, options.size.height, peak);
    for (size_t i = 0; i < opens.size() && std::cmp_less(i, slowest); ++i) {
        const FrameTimer::Longest& longest = opens[i].longest;
        fmt::print(
            "  {:7.1f} ms  {} (recording {:.1f} ms, pictures {:.1f} ms; the step took {:.1f} ms of this thread)\n",
            longest.frame, opens[i].screen, longest.recording, longest.pictures, longest.stepOnThread);
    }
    std::ranges::sort(opens, std::greater{}, [](const Open& open) { return open.heaviest.made.bytes; });
    fmt::print("the heaviest first opens (the most that a frame before each shot made, and read):\n");
    for (size_t i = 0; i < opens.size() && std::cmp_less(i, slowest); ++i) {
        const Work& heaviest = opens[i].heaviest;
        fmt::print("  {:5.1f} MB of pictures ({} of them)  {} (read {:.2f} MB in {} files)\n",
                   megabytes(heaviest.made.bytes), heaviest.made.pictures, opens[i].screen,
                   megabytes(heaviest.read.bytes), heaviest.read.files);
    }

    bool failed = false;
    if (mostPeakMegabytes > 0 && peak > mostPeakMegabytes) {
        fmt::print(stderr, "the peak of {:.0f} MB passes {:.0f} MB\n", peak, mostPeakMegabytes);
        failed = true;
    }
    const auto mostMade =
        std::ranges::max_element(opens, {}, [](const Open& open) { return open.heaviest.made.bytes; });
    if (mostMadeMegabytes > 0 && mostMade != opens.end() &&
        megabytes(mostMade->heaviest.made.bytes) > mostMadeMegabytes) {
        fmt::print(stderr, "a frame on the way to {} makes {:.1f} MB of pictures, more than {:.1f} MB\n",
                   mostMade->screen, megabytes(mostMade->heaviest.made.bytes), mostMadeMegabytes);
        failed = true;
    }
    const auto mostRead =
        std::ranges::max_element(opens, {}, [](const Open& open) { return open.heaviest.read.bytes; });
    if (mostReadMegabytes > 0 && mostRead != opens.end() &&
        megabytes(mostRead->heaviest.read.bytes) > mostReadMegabytes) {
        fmt::print(stderr, "a frame on the way to {} reads {:.1f} MB of files, more than {:.1f} MB\n", mostRead->screen,
                   megabytes(mostRead->heaviest.read.bytes), mostReadMegabytes);
        failed = true;
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
