#pragma once

#include <deque>
#include <map>
#include <string>

#include "server/transport/Frame.h"

namespace standin {

/// Wrong passwords and new accounts, counted apart from the save and from the undoing of the refused request. Each
/// costs a slow hash, so a connection gets a few, and so does an account until a while after its last wrong
/// password, and an address over a while for new accounts: guesses and registrations, however many connections they
/// come from, cannot keep the hashes busy for everybody else.
class PasswordTries {
public:
    static constexpr int kWrongPerConnection = 5;
    static constexpr int kWrongPerAccount = 5;
    /// How long an account waits after its last wrong password, once it has had its share of them.
    static constexpr int64_t kAccountPause = 5 * 60 * 1000;
    /// New accounts, registered or bound from a guest's.
    static constexpr int kNewAccountsPerConnection = 3;
    static constexpr int kNewAccountsPerAddress = 20;
    /// The while over which an address's new accounts are counted.
    static constexpr int64_t kAddressWindow = 60 * 60 * 1000;

    /// Whether a password may be tried for `passport` on `connection` at `now` (milliseconds).
    bool allowed(ConnectionId connection, const std::string& passport, int64_t now) const {
        if (const auto found = byConnection_.find(connection);
            found != byConnection_.end() && found->second.wrong >= kWrongPerConnection)
            return false;
        const auto account = byAccount_.find(passport);
        if (account == byAccount_.end()) return true;
        const int wrong = now - account->second.last >= kAccountPause ? 0 : account->second.wrong;
        return wrong + account->second.underWay < kWrongPerAccount;
    }

    /// A password of a known account is being checked for `connection`, which counts as a wrong one until it is done.
    void trying(ConnectionId connection, const std::string& passport) {
        tried(connection);
        byConnection_[connection].trying = passport;
        ++byAccount_[passport].underWay;
    }
    /// The check that `connection` was making, if any, is done.
    void tried(ConnectionId connection) {
        const auto seen = byConnection_.find(connection);
        if (seen == byConnection_.end() || seen->second.trying.empty()) return;
        if (const auto account = byAccount_.find(seen->second.trying);
            account != byAccount_.end() && account->second.underWay > 0)
            --account->second.underWay;
        seen->second.trying.clear();
    }

    /// `passport` is counted only if `known`, so that made-up names cost no memory.
    void wrong(ConnectionId connection, const std::string& passport, bool known, int64_t now) {
        ++byConnection_[connection].wrong;
        if (!known) return;
        Account& account = byAccount_[passport];
        if (now - account.last >= kAccountPause) account.wrong = 0;
        ++account.wrong;
        account.last = now;
    }

    void right(const std::string& passport) { byAccount_.erase(passport); }

    /// Whether `connection` may make a new account at `now`.
    bool mayOpenAccount(ConnectionId connection, int64_t now) {
        Seen& seen = byConnection_[connection];
        if (seen.newAccounts >= kNewAccountsPerConnection) return false;
        std::deque<int64_t>& times = byAddress_[seen.address];
        while (!times.empty() && now - times.front() >= kAddressWindow) times.pop_front();
        return std::ssize(times) < kNewAccountsPerAddress;
    }
    /// Counts a new account that `connection` is about to make, once its hash is under way.
    void openingAccount(ConnectionId connection, int64_t now) {
        Seen& seen = byConnection_[connection];
        ++seen.newAccounts;
        byAddress_[seen.address].push_back(now);
    }

    /// The address that `connection` comes from.
    void opened(ConnectionId connection, const std::string& address) { byConnection_[connection].address = address; }
    void forget(ConnectionId connection, int64_t now) {
        tried(connection);
        const auto found = byConnection_.find(connection);
        if (found == byConnection_.end()) return;
        // An address that has made no account for a while is forgotten with its connection.
        if (const auto times = byAddress_.find(found->second.address); times != byAddress_.end()) {
            std::erase_if(times->second, [now](int64_t time) { return now - time >= kAddressWindow; });
            if (times->second.empty()) byAddress_.erase(times);
        }
        byConnection_.erase(found);
    }

private:
    struct Account {
        int wrong = 0;
        int64_t last = 0;
        /// Checks under way.
        int underWay = 0;
    };
    struct Seen {
        std::string address;
        /// The account whose password is being checked.
        std::string trying;
        int wrong = 0;
        int newAccounts = 0;
    };

    std::map<ConnectionId, Seen> byConnection_;
    std::map<std::string, Account> byAccount_;
    std::map<std::string, std::deque<int64_t>> byAddress_;
};

}  // namespace standin
