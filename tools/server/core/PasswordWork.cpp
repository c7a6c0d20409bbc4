/*
 * Carries each slow hash from the request that needs it to a worker thread and back. hash() and
 * verify() look first among the finished jobs of current_; failing that, they queue a job and
 * throw Pending, or compute on the spot when current_ is 0. The worker takes jobs from queue_ and
 * leaves them in handedBack_, both guarded by mutex_. finished() moves them into done_, where the
 * request finds them when it runs again, provided that begin() has named the same connection.
 */
#include "server/core/PasswordWork.h"

#include <sodium.h>
#include <unistd.h>

#include <new>

namespace standin {

PasswordWork::~PasswordWork() {
    if (thread_.joinable()) {
        // A forked copy has the thread's object but not the thread.
        if (threadOwner_ != getpid()) {
            // Destroying a thread object that is still joinable would terminate the process, and
            // there is nothing here to join.
            thread_.detach();
        } else {
            {
                // Setting the flag under the mutex keeps the worker from missing it between
                // testing its condition and falling asleep.
                const std::lock_guard lock(mutex_);
                stopping_ = true;
            }
            queued_.notify_all();
            // Waits for the hash in progress, if any; jobs still queued are not performed. After
            // this the shared containers need no lock.
            thread_.join();
        }
    }
    for (Job& job : queue_) wipe(job);
    for (Job& job : handedBack_) wipe(job);
    for (Job& job : doneAtOnce_) wipe(job);
    for (auto& [connection, job] : underWay_) wipe(job);
    for (auto& [connection, jobs] : done_) {
        for (Job& job : jobs) wipe(job);
    }
}

// queue() has already zeroed current_ for a request that was put off, and no job is filed under 0,
// so its results survive this call.
void PasswordWork::end() {
    if (const auto found = done_.find(current_); found != done_.end()) {
        for (Job& job : found->second) wipe(job);
        done_.erase(found);
    }
    current_ = 0;
}

// The worker may still hold a job for the connection. With the entry in waiting_ gone, finished()
// wipes that job instead of reporting it.
void PasswordWork::forget(ConnectionId connection) {
    waiting_.erase(connection);
    if (const auto found = underWay_.find(connection); found != underWay_.end()) {
        wipe(found->second);
        underWay_.erase(found);
    }
    if (const auto found = done_.find(connection); found != done_.end()) {
        for (Job& job : found->second) wipe(job);
        done_.erase(found);
    }
}

// A request that verifies one password and then hashes another runs three times: the first run
// queues the check, the second finds it and queues the hash, the third finds both.
std::string PasswordWork::hash(const std::string& password) {
    if (const Job* done = findDone(Job::Kind::Hash, password, "")) {
        // The worker cannot throw to the request, so a failed hash arrives as an empty string and
        // is raised here.
        if (done->made.empty()) throw std::bad_alloc();
        return done->made;
    }
    Job job{.kind = Job::Kind::Hash, .connection = current_, .password = password};
    if (current_ == 0) return performNow(job).made;
    queue(std::move(job));
}

bool PasswordWork::verify(const std::string& hash, const std::string& password) {
    if (const Job* done = findDone(Job::Kind::Verify, password, hash)) return done->matches;
    Job job{.kind = Job::Kind::Verify, .connection = current_, .password = password, .stored = hash};
    if (current_ == 0) return performNow(job).matches;
    queue(std::move(job));
}

bool PasswordWork::hashed(const std::string& password) const {
    return findDone(Job::Kind::Hash, password, "") != nullptr;
}

bool PasswordWork::verified(const std::string& hash, const std::string& password) const {
    return findDone(Job::Kind::Verify, password, hash) != nullptr;
}

std::vector<ConnectionId> PasswordWork::finished() {
    std::vector<Job> back = std::exchange(doneAtOnce_, {});
    if (thread_.joinable() && threadOwner_ == getpid()) {
        const std::lock_guard lock(mutex_);
        for (Job& job : handedBack_) back.push_back(std::move(job));
        handedBack_.clear();
    } else {
        // A forked copy does at once what the thread had not handed back when the process was copied.
        for (auto& [connection, job] : underWay_) {
            perform(job);
            back.push_back(std::move(job));
        }
        underWay_.clear();
    }
    for (const Job& job : back) {
        if (const auto found = underWay_.find(job.connection); found != underWay_.end()) {
            wipe(found->second);
            underWay_.erase(found);
        }
    }
    std::vector<ConnectionId> connections;
    for (Job& job : back) {
        // Nothing is erased if forget() came first.
        if (!waiting_.erase(job.connection)) {
            wipe(job);
            continue;
        }
        connections.push_back(job.connection);
        done_[job.connection].push_back(std::move(job));
    }
    return connections;
}

// Matches by content, not by order of calls, so a rerun must ask with the same strings. Hash jobs
// have an empty `stored`.
const PasswordWork::Job* PasswordWork::findDone(Job::Kind kind, const std::string& password,
                                                const std::string& stored) const {
    const auto found = done_.find(current_);
    if (found == done_.end()) return nullptr;
    for (const Job& job : found->second) {
        if (job.kind == kind && job.password == password && job.stored == stored) return &job;
    }
    return nullptr;
}

void PasswordWork::queue(Job job) {
    waiting_.insert(job.connection);
    if (!thread_.joinable()) {
        threadOwner_ = getpid();
        thread_ = std::thread([this] { work(); });
    }
    // In a forked copy thread_ still looks joinable, so no new thread was started above.
    if (threadOwner_ != getpid()) {
        perform(job);
        doneAtOnce_.push_back(std::move(job));
    } else {
        // Copied before the job is moved into the queue.
        underWay_[job.connection] = job;
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        queued_.notify_one();
    }
    // What was worked out for the request stays, for when it runs again.
    current_ = 0;
    throw Pending{};
}

void PasswordWork::perform(Job& job) {
    if (job.kind == Job::Kind::Verify) {
        // Zero means that the password matches.
        job.matches = crypto_pwhash_str_verify(job.stored.c_str(), job.password.data(), job.password.size()) == 0;
        return;
    }
    char made[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(made, job.password.data(), job.password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0) {
        job.made = made;
    }
}

// The result refers to the caller's own job, from which wipe() removes only the password.
const PasswordWork::Job& PasswordWork::performNow(Job& job) {
    perform(job);
    wipe(job);
    if (job.kind == Job::Kind::Hash && job.made.empty()) throw std::bad_alloc();
    return job;
}

void PasswordWork::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping takes precedence over jobs still in the queue.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Done without the lock, so that the loop's thread can queue and collect jobs during a
        // slow hash.
        perform(job);
        {
            const std::lock_guard lock(mutex_);
            handedBack_.push_back(std::move(job));
        }
        // Comes after the job is handed back, so that a loop woken by it finds the job in
        // finished().
        if (wake_) wake_();
    }
}

void PasswordWork::wipe(Job& job) {
    // Must precede clear(), which sets the size to 0. Unlike a plain fill, sodium_memzero is not
    // optimised away.
    sodium_memzero(job.password.data(), job.password.size());
    job.password.clear();
}

}  // namespace standin
