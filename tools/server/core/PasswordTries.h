#pragma once

#include <map>
#include <string>

#include "server/transport/Frame.h"

namespace standin {

/// Wrong passwords, counted apart from the save and from the undoing of the refused login. Each try costs a slow hash
/// on the server's one thread, so a connection gets a few, and so does an account until a while after its last wrong
/// one: guesses, however many connections they come from, cannot hold up everybody else's logins.
class PasswordTries {
public:
    static constexpr int kWrongPerConnection = 5;
    static constexpr int kWrongPerAccount = 5;
    /// How long an account waits after its last wrong password, once it has had its share of them.
    static constexpr int64_t kAccountPause = 5 * 60 * 1000;

    /// Whether a password may be tried for `passport` on `connection` at `now` (milliseconds).
    bool allowed(ConnectionId connection, const std::string& passport, int64_t now) const {
        if (const auto found = byConnection_.find(connection);
            found != byConnection_.end() && found->second >= kWrongPerConnection)
            return false;
        const auto account = byAccount_.find(passport);
        return account == byAccount_.end() || account->second.wrong < kWrongPerAccount ||
               now - account->second.last >= kAccountPause;
    }

    /// `passport` is counted only if `known`, so that made-up names cost no memory.
    void wrong(ConnectionId connection, const std::string& passport, bool known, int64_t now) {
        ++byConnection_[connection];
        if (!known) return;
        Account& account = byAccount_[passport];
        if (now - account.last >= kAccountPause) account.wrong = 0;
        ++account.wrong;
        account.last = now;
    }

    void right(const std::string& passport) { byAccount_.erase(passport); }
    void forget(ConnectionId connection) { byConnection_.erase(connection); }

private:
    struct Account {
        int wrong = 0;
        int64_t last = 0;
    };

    std::map<ConnectionId, int> byConnection_;
    std::map<std::string, Account> byAccount_;
};

}  // namespace standin
