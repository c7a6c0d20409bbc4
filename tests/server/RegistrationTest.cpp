/*
 * Sends registrations and logins as frames and checks the limits on new accounts, the order of
 * answers, rival claims to one name and the rationing of password checks. Hashing goes on beside
 * the server's other work, so several tests look at the moment between request and answer. They
 * write to the sockets with sendPast(), let the server take its turn with poll(), see with
 * peekable() who has an answer already, and only then collect the rest with receive().
 */
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ServerTest.h"
#include "net/data/Human.pb.h"
#include "net/data/Player.pb.h"
#include "server/core/PasswordTries.h"
#include "server/transport/Frame.h"

namespace {

using namespace VQNet;
using standin::PasswordTries;
using testing::ElementsAre;

// The password is the same as in login(), so an account made with this frame can be entered with
// that one.
std::string registration(const std::string& passport) {
    CGPlayerRegisterData request;
    request.set_passport(passport);
    request.set_password("secret");
    // Partial serialisation does not insist that required fields are set; only these two are
    // filled in.
    return standin::encodeFrame(MessageId::PlayerRegister, request.SerializePartialAsString());
}

std::string login(const std::string& passport) {
    CGPlayerLoginData request;
    request.set_username(passport);
    request.set_password("secret");
    return standin::encodeFrame(MessageId::PlayerLogin, request.SerializePartialAsString());
}

class RegistrationTest : public ServerTest {
protected:
    /// Whether the account of that name takes its password.
    bool logIn(const std::string& passport) {
        // Each attempt has a connection of its own, so it does not depend on what an earlier one
        // sent or was refused.
        WireClient& client = connect();
        client.sendBytes(login(passport));
        return client.got<GCPlayerLoginData>().success();
    }
};

/// Sends past the client, without polling the server.
void sendPast(const WireClient& client, const std::string& bytes) {
    // With MSG_NOSIGNAL a closed connection makes send() fail, where a SIGPIPE would end the whole
    // test program. A short write fails the check as well.
    ASSERT_EQ(::send(client.descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

// Peeking leaves the byte in place for a later receive(), and MSG_DONTWAIT returns at once if
// there is none. A connection closed by the server also gives false, as recv() then yields 0.
bool peekable(const WireClient& client) {
    char byte;
    return ::recv(client.descriptor(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
}

TEST_F(RegistrationTest, NewAccountsAreFewPerConnectionAndPerAddress) {
    const auto made = [](WireClient& client, const std::string& passport) {
        client.sendBytes(registration(passport));
        return client.got<GCPlayerRegisterData>().success();
    };
    const std::string tooMany = "Too many new accounts from here. Try again later.";

    // A name that is taken costs no hash, and counts for nothing.
    WireClient& first = connect();
    EXPECT_TRUE(made(first, "ada"));
    // Twice the limit in refused attempts. Had they counted, the loop below could not make its
    // accounts.
    for (int again = 0; again < 2 * PasswordTries::kNewAccountsPerConnection; ++again) EXPECT_FALSE(made(first, "ada"));
    EXPECT_EQ(first.refusal(), "That account name is taken.");
    // Starts at 1 because "ada" has already used one place of the connection's share.
    for (int more = 1; more < PasswordTries::kNewAccountsPerConnection; ++more) {
        EXPECT_TRUE(made(first, fmt::format("first{}", more)));
    }
    EXPECT_FALSE(made(first, "one-more"));
    EXPECT_EQ(first.refusal(), tooMany);

    // Binding a guest's account makes a new one too. Connections from the address share its share.
    int accounts = PasswordTries::kNewAccountsPerConnection;
    WireClient& guest = newcomer("phone");
    guest.ask<CGAccountBindData>("passport: 'bound' password: 'secret'");
    EXPECT_EQ(guest.got<GCAccountBindData>().passport(), "bound");
    ++accounts;
    // Fills the address's share with further connections. If a connection may make 3 and the
    // address 9, the count starts at 4, the first registrar brings it to 7, and the second makes
    // two more and has its third refused.
    for (int client = 0; accounts < PasswordTries::kNewAccountsPerAddress; ++client) {
        WireClient& registrar = connect();
        for (int account = 0; account < PasswordTries::kNewAccountsPerConnection; ++account) {
            const bool room = accounts < PasswordTries::kNewAccountsPerAddress;
            EXPECT_EQ(made(registrar, fmt::format("r{}-{}", client, account)), room) << accounts;
            accounts += room;
        }
    }
    // A fresh connection has its own share untouched, so this refusal can only come from the
    // address's limit.
    EXPECT_FALSE(made(connect(), "late"));
    EXPECT_EQ(newcomer("tablet").refusal(), "") << "guests are not new accounts of a name";
    WireClient& binder = newcomer("laptop");
    binder.ask<CGAccountBindData>("passport: 'late' password: 'secret'");
    EXPECT_EQ(binder.refusal(), tooMany);

    // Every account that was let through is there, and none that was not.
    EXPECT_EQ(logIn("ada"), true);
    EXPECT_EQ(logIn("first1"), true);
    EXPECT_EQ(logIn("one-more"), false);
    EXPECT_EQ(logIn("late"), false);

    // Dividing by 1000 turns the window into the seconds that passSeconds() takes. Once it is
    // over, the address may register again.
    passSeconds(PasswordTries::kAddressWindow / 1000);
    EXPECT_TRUE(made(connect(), "later"));
}

TEST_F(RegistrationTest, PlayersArePlayingWhileARegistrationIsHashedAndItsConnectionKeepsItsOrder) {
    WireClient& player = newcomer("player");
    WireClient& registrar = connect();
    // The login after the registration can only be let in if the registration came first.
    sendPast(registrar, registration("ada") + login("ada"));
    // Sent after the registration but before the server is polled, so both requests are waiting
    // when it takes its turn.
    sendPast(player, standin::encodeFrame(MessageId::OpenStore, "\x08\x04"));
    poll();
    EXPECT_TRUE(peekable(player)) << "the player waited for the hash";
    EXPECT_FALSE(peekable(registrar));

    registrar.receive();
    const std::vector<int> ids = registrar.ids();
    ASSERT_GE(ids.size(), 2u);
    // The two answers must lead in the order of their requests. What follows the login is left
    // open, except for the last id.
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 2), ElementsAre(2310, 2302));
    EXPECT_TRUE(registrar.got<GCPlayerRegisterData>().success());
    EXPECT_TRUE(registrar.got<GCPlayerLoginData>().success());
    EXPECT_EQ(ids.back(), 2305);
}

TEST_F(RegistrationTest, OfTwoRegistrationsOfOneNameAtOnceOneIsMadeWhole) {
    WireClient& one = connect();
    WireClient& other = connect();
    sendPast(one, registration("ada"));
    sendPast(other, registration("ada"));
    poll();
    one.receive();
    other.receive();
    // Exactly one of the two succeeds, and the test does not mind which.
    EXPECT_NE(one.got<GCPlayerRegisterData>().success(), other.got<GCPlayerRegisterData>().success());
    // The winner's refusal is empty, so the two joined are the loser's message, whichever
    // connection that was.
    EXPECT_EQ((one.refusal() + other.refusal()), "That account name is taken.");

    // A new guest's nickname counts the accounts: the refused registration left none behind.
    EXPECT_TRUE(logIn("ada"));
    // "ada" is the first account and this guest the second; a remnant of the refused registration
    // would make it "Warden 3".
    EXPECT_EQ(newcomer().got<GCPlayerLoginData>().username(), "Warden 2");
}

TEST_F(RegistrationTest, GuessesAtOnceCostNoMoreChecksThanOneByOne) {
    connect().sendBytes(registration("ada"));
    std::vector<WireClient*> guessers;
    for (int guesser = 0; guesser < PasswordTries::kWrongPerAccount + 3; ++guesser) {
        guessers.push_back(&connect());
        CGPlayerLoginData guess;
        guess.set_username("ada");
        guess.set_password(fmt::format("guess{}", guesser));
        // Goes past the client, so that no guess is dealt with before all of them have been sent.
        sendPast(*guessers.back(), standin::encodeFrame(MessageId::PlayerLogin, guess.SerializePartialAsString()));
    }
    // The account's share of checks is under way; the rest are turned down before any is done.
    poll();
    std::vector<bool> answered;
    for (WireClient* guesser : guessers) answered.push_back(peekable(*guesser));
    // The three guesses beyond the account's share are answered already. If the share were 5,
    // eight guesses would be sent and the first five would still be waiting.
    EXPECT_EQ(std::ranges::count(answered, true), 3);
    EXPECT_THAT(std::vector(answered.begin(), answered.begin() + PasswordTries::kWrongPerAccount),
                testing::Each(false));

    std::map<std::string, int> refusals;
    // The comma makes receive() run first, so that the refusal read after it belongs to this
    // guess.
    for (WireClient* guesser : guessers) ++refusals[(guesser->receive(), guesser->refusal())];
    EXPECT_EQ(refusals["Wrong account name or password."], PasswordTries::kWrongPerAccount);
    EXPECT_EQ(refusals["Too many wrong passwords. Try again in a few minutes."], 3);
}

TEST_F(RegistrationTest, AForkedCopyOfTheServerFinishesTheRegistrationThatWasUnderWay) {
    WireClient& registrar = connect();
    sendPast(registrar, registration("ada") + login("ada"));
    // Put off: its hash is under way on a thread, which a copy of the process does not have.
    poll();
    // Output still in the buffers would be copied by fork() and could then be printed twice.
    std::fflush(nullptr);
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        // Rather than hang.
        alarm(60);
        registrar.receive();
        const std::vector<int> ids = registrar.ids();
        // A failed expectation in the copy would not reach the parent's test run, so the verdict
        // travels as the exit code. _exit() also keeps the copy from going on to the remaining
        // tests. The size is tested before the ids are read.
        _exit(ids.size() >= 2 && ids[0] == 2310 && ids[1] == 2302 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    // A copy ended by its alarm was killed by a signal, so WIFEXITED is false and a hang counts as
    // a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
