#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

class Image;

/// Where one job puts its files. Paths are relative to the packaged folder.
class Output {
public:
    explicit Output(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void write(const std::string& path, std::string_view bytes);
    /// Writes the game's own picture file, whatever the path ends in.
    void write(const std::string& path, const Image& image);

    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> paths_;
};

struct Report {
    int jobs = 0;
    int jobsRun = 0;
    std::vector<std::string> errors;
    /// Faults that leave a usable result, such as two features giving one text id different texts.
    std::vector<std::string> warnings;
};

/// The jobs that fill the packaged folder. Stages read sources and add jobs, which is cheap and done on every run; the
/// jobs then run in parallel, and only those whose inputs or code have changed.
class Plan {
public:
    using Work = std::function<void(Output&)>;

    explicit Plan(std::filesystem::path sources);

    /// Lets `addJobs` add the jobs whose code is in tools/pack/`codeFolder`; a change there runs them all again.
    void stage(const std::string& codeFolder, const std::function<void(Plan&)>& addJobs);

    /// The content folder.
    const std::filesystem::path& root() const { return root_; }
    /// The sources that match a shell pattern such as "*/layouts/*.json", sorted.
    std::vector<std::filesystem::path> sources(const std::string& pattern) const;

    /// Adds a job. `origin` ("file:line") names it in errors. `inputs` is any text that changes whenever the job's
    /// files would. `work` runs later on another thread, so it captures by value.
    void add(std::string origin, std::string_view inputs, Work work);
    /// Adds a file whose bytes are already known.
    void addFile(std::string origin, const std::string& path, std::string bytes);

    /// Runs `step`; what it throws becomes an error of the report, and planning goes on.
    void attempt(const std::function<void()>& step);
    void warn(std::string message) { report_.warnings.push_back(std::move(message)); }

    /// Runs the jobs that are out of date, and removes the files that no job makes any more.
    Report run(const std::filesystem::path& packaged);

private:
    struct Job {
        std::string origin;
        uint64_t stamp = 0;
        Work work;
        bool done = false;
        std::vector<std::string> paths = {};
        std::string error = {};
    };

    static void runInParallel(const std::vector<Job*>& jobs, const std::filesystem::path& packaged);
    void settleSharedPaths();

    std::filesystem::path root_;
    std::vector<std::filesystem::path> sources_;
    uint64_t codeStamp_ = 0;
    std::vector<Job> jobs_;
    Report report_;
};

}  // namespace pack
