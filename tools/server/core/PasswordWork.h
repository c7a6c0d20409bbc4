#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/transport/Frame.h"

namespace standin {

/// Slow password hashes, made on a thread of their own, so that the players who are playing wait for none of them.
///
/// A request that needs one calls hash() or verify(). The first time, the work is queued and the call throws
/// `Pending`: the request is undone without a word, its connection delivers nothing more, and once the work is done
/// the request runs again from the start, when the same call returns at once. So each request stays all-or-nothing,
/// sees the world as it stands when it runs for good, and a connection's replies keep the order of its requests.
///
/// Everything but the work itself happens on the loop's thread. In a forked copy of the process, which has no such
/// thread, the work is done at once, though the request still waits for the next round of the loop.
class PasswordWork {
public:
    /// Puts the request in hand off. No std::exception, which a handler may catch.
    struct Pending {};

    PasswordWork() = default;
    ~PasswordWork();
    PasswordWork(const PasswordWork&) = delete;
    PasswordWork& operator=(const PasswordWork&) = delete;

    /// Called on the worker's thread each time a piece of work is done, such as to end the loop's wait.
    void setWake(std::function<void()> wake) { wake_ = std::move(wake); }

    /// The requests that follow, until end(), are those of `connection`. Outside them the work is done at once.
    void begin(ConnectionId connection) { current_ = connection; }
    /// The request in hand is over, done or refused: what was worked out for it is forgotten. After a request that
    /// was put off, nothing happens.
    void end();
    /// The connection is gone: work under way for it is dropped when it is done.
    void forget(ConnectionId connection);

    /// A slow, salted hash of `password`, as crypto_pwhash_str makes it with the interactive limits.
    std::string hash(const std::string& password);
    /// Whether `password` matches `hash`.
    bool verify(const std::string& hash, const std::string& password);
    /// Whether the request in hand has had `password` hashed already, so that hash() returns at once.
    bool hashed(const std::string& password) const;
    /// Whether the request in hand has had `password` checked against `hash` already, so that verify() returns at once.
    bool verified(const std::string& hash, const std::string& password) const;

    /// The connections whose work is done since the last call, each once; their requests may run again.
    std::vector<ConnectionId> finished();
    /// Whether any request waits for its work.
    bool busy() const { return !waiting_.empty(); }

private:
    struct Job {
        enum class Kind { Hash, Verify };
        Kind kind;
        ConnectionId connection;
        std::string password;
        /// What to verify against.
        std::string stored;
        std::string made;
        bool matches = false;
    };

    const Job* findDone(Job::Kind kind, const std::string& password, const std::string& stored) const;
    [[noreturn]] void queue(Job job);
    /// Outside a request, such as in a tick, there is nothing to put off.
    static const Job& performNow(Job& job);
    static void perform(Job& job);
    void work();
    /// Clears the secrets of the jobs before they are let go.
    static void wipe(Job& job);

    std::function<void()> wake_;
    ConnectionId current_ = 0;
    /// The connections that wait for their work; loop thread only.
    std::set<ConnectionId> waiting_;
    /// The work done for each connection's request in hand; loop thread only.
    std::map<ConnectionId, std::vector<Job>> done_;
    /// Work done in this process without the thread, for a forked copy.
    std::vector<Job> doneAtOnce_;
    /// A copy of each piece of work handed to the thread, for a forked copy to do again: a fork takes the queue but
    /// not the thread. Loop thread only.
    std::map<ConnectionId, Job> underWay_;

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<Job> queue_;
    std::vector<Job> handedBack_;
    bool stopping_ = false;
    std::thread thread_;
    pid_t threadOwner_ = 0;
};

}  // namespace standin
