#pragma once

#include <optional>
#include <string>

/// What a developer sets for the test scenes, read from the environment when a scene asks for it. The game holds no
/// account of its own for them: without the variables, the scenes that log in say so and stay logged out.
///
///     STELLOWARDE_TEST_USER, STELLOWARDE_TEST_PASSWORD   the account of the network test
///     STELLOWARDE_TEST_BOT                               the bot of the settings test, its name and its password
///     STELLOWARDE_TEST_SERVER_LIST                       the address whose server list the HTTP test asks for
namespace DeveloperSettings {

struct Account {
    std::string userName;
    std::string password;
};

/// Empty when either variable is unset or blank.
std::optional<Account> testAccount();
std::optional<Account> testBot();
/// The server list's address, or the game's own when unset.
std::string serverListAddress();

}  // namespace DeveloperSettings
