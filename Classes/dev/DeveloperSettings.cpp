/*
 * Reads the test scenes' settings from environment variables on each call, and turns missing ones
 * into an empty optional or the game's own address.
 */
#include "dev/DeveloperSettings.h"

#include <cstdlib>

#include "net/connect/HttpConnect.h"

namespace DeveloperSettings {
namespace {

// getenv gives null for an unset variable, which a std::string must not be built from; unset and
// blank therefore look alike to the callers.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::optional<Account> testAccount() {
    Account account{variable("STELLOWARDE_TEST_USER"), variable("STELLOWARDE_TEST_PASSWORD")};
    if (account.userName.empty() || account.password.empty()) return std::nullopt;
    return account;
}

std::optional<Account> testBot() {
    const std::string bot = variable("STELLOWARDE_TEST_BOT");
    if (bot.empty()) return std::nullopt;
    return Account{bot, bot};
}

std::string serverListAddress() {
    const std::string address = variable("STELLOWARDE_TEST_SERVER_LIST");
    return address.empty() ? HttpConnect::serverListUrl() : address;
}

}  // namespace DeveloperSettings
