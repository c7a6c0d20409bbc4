/*
 * Checks accounts against the server over wire clients: guest and password logins, registration,
 * binding, renaming, limits on wrong passwords and tutorial progress. A test sends a request with
 * ask and then reads the typed reply with got, the refusal text, or the ids of the messages
 * received. Progress and ownership are confirmed by logging in again on another connection, so
 * what counts is what the server kept and not what one session remembers.
 */
#include <fstream>

#include "ServerTest.h"
#include "net/data/Human.pb.h"
#include "net/data/Player.pb.h"
#include "server/core/PasswordTries.h"

namespace {

using namespace VQNet;
using standin::Property;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AccountsTest : public ServerTest {
protected:
    /// The nickname; empty if the login is refused.
    std::string logIn(const std::string& passport, const std::string& password) {
        // Every login gets a connection of its own, so the ones opened before stay as they were.
        WireClient& client = connect();
        client.ask<CGPlayerLoginData>(fmt::format("userName: '{}' password: '{}'", passport, password));
        return client.got<GCPlayerLoginData>().username();
    }
};

TEST_F(AccountsTest, LoginPushesEachTotalOnceBetweenReplyAndFinish) {
    WireClient& client = newcomer();
    const std::vector<int> ids = client.ids();
    EXPECT_EQ(ids.front(), 2302);
    EXPECT_EQ(ids.back(), 2305);

    const std::set<int> ordered = {3841, 2901, 3705, 4302, 4305, 3825, 4401, 4304};
    std::vector<int> seen;
    // Other pushes are filtered out, so the comparison checks both the order of these eight and
    // that each came exactly once.
    std::ranges::copy_if(ids, std::back_inserter(seen), [&](int id) { return ordered.contains(id); });
    EXPECT_THAT(seen, ElementsAre(3841, 2901, 3705, 4302, 4305, 3825, 4401, 4304));
    EXPECT_EQ(client.property(Property::TutorialGroup), 0);
    EXPECT_EQ(veteran().property(Property::TutorialGroup), 12);
}

TEST_F(AccountsTest, GuestIsFoundAgainByDeviceOrPassportAndUnseatsTheOlderConnection) {
    WireClient& first = newcomer("phone");
    const auto guest = first.got<GCPlayerLoginData>();
    EXPECT_GT(guest.passport().size(), 16u);
    EXPECT_EQ(logIn(guest.passport(), guest.password()), guest.username());
    // The login above took over the account. The older client learns of it only when it reads from
    // its connection again.
    first.receive();
    EXPECT_TRUE(first.isClosed());

    EXPECT_EQ(newcomer("phone").got<GCPlayerLoginData>().passport(), guest.passport());
    EXPECT_NE(newcomer("tablet").got<GCPlayerLoginData>().passport(), guest.passport());
    // The device alone brings a guest back, but the passport with an empty password does not.
    EXPECT_EQ(logIn(guest.passport(), ""), "");
}

TEST_F(AccountsTest, AGuestNeedsADeviceIdNoLongerThanAPassword) {
    const auto guestLogin = [this](const std::string& device) {
        WireClient& client = connect();
        client.ask<CGPlayerLoginData>(fmt::format("quick: true deviceId: '{}'", device));
        return client.got<GCPlayerLoginData>();
    };
    newcomer("phone");
    // Taken after one guest has been saved, so the file exists and its size can be compared.
    const auto saved = std::filesystem::file_size(saveFile());
    // Lengths of 0, 65 and 256000 bytes are refused, while the 64 bytes at the end are still
    // accepted.
    for (const std::string& device : {std::string(), std::string(65, 'd'), std::string(250 << 10, 'd')}) {
        const auto refused = guestLogin(device);
        EXPECT_FALSE(refused.success()) << device.size() << " bytes";
        EXPECT_EQ(refused.passport(), "");
        // An unchanged size shows that the refused login added no account to the save.
        EXPECT_EQ(std::filesystem::file_size(saveFile()), saved) << device.size() << " bytes";
    }
    EXPECT_TRUE(guestLogin(std::string(64, 'd')).success());
}

TEST_F(AccountsTest, BoundAccountNeedsItsPasswordWhichIsNeverKeptInTheClear) {
    WireClient& client = newcomer("phone");
    const std::string nickname = client.got<GCPlayerLoginData>().username();
    client.ask<CGAccountBindData>("passport: 'ada' password: 'first-secret' mail: 'ada@example.org'");
    EXPECT_EQ(client.got<GCAccountBindData>().passport(), "ada");
    client.ask<CGAlterPasswordData>("pwd: 'second-secret' newPwd: 'second-secret'");
    EXPECT_EQ(client.got<GCAlterPasswordData>().result(), 1);

    // Binding cuts the tie between device and account: the same phone now gets a new guest, and
    // the old nickname is reached only by passport and password.
    EXPECT_NE(newcomer("phone").got<GCPlayerLoginData>().username(), nickname);
    EXPECT_EQ(logIn("ada", "first-secret"), "");
    EXPECT_EQ(logIn("ada", "second-secret"), nickname);

    std::ostringstream save;
    save << std::ifstream(saveFile()).rdbuf();
    // Both passwords end in the same text, so one search covers them in the save file and in the
    // log.
    EXPECT_THAT(save.str() + log_, Not(HasSubstr("-secret")));
}

TEST_F(AccountsTest, NamesCannotBeTakenTwice) {
    WireClient& visitor = connect();
    // The same registration is sent twice; the first takes the name and the second must fail.
    for (const bool succeeds : {true, false}) {
        visitor.ask<CGPlayerRegisterData>("passport: 'ada' password: 'secret'");
        EXPECT_EQ(visitor.got<GCPlayerRegisterData>().success(), succeeds);
    }

    WireClient& guest = newcomer();
    guest.ask<CGAccountBindData>("passport: 'ada' password: 'other'");
    // The refusal is the only message that comes back; no bind reply goes with it.
    EXPECT_THAT(guest.ids(), ElementsAre(2002));
    // logIn returns ada's nickname, so the guest is asking for a name that another player holds.
    guest.ask<CGAlterCharacterNameData>(fmt::format("name: '{}'", logIn("ada", "secret")));
    EXPECT_THAT(guest.ids(), ElementsAre(2002));
    guest.ask<CGAlterCharacterNameData>("name: 'Grace'");
    EXPECT_EQ(guest.got<GCAlterCharacterNameData>().name(), "Grace");
}

TEST_F(AccountsTest, NamesThatWouldGarbleAnotherPlayersScreenAreRefusedWhereverTheyEnter) {
    // A hex escape swallows every hex digit after it, so the letter z follows the escapes to end
    // them. The NUL case needs its length of 5, because a plain literal would stop after "Ad".
    const std::string unfair[] = {
        std::string("Ad\xFF\xFEz"),   // not UTF-8
        std::string("Ad\xC0\xAFz"),   // an overlong slash
        std::string("Ad\0az", 5),     // NUL
        "Ad\x7Fza",                   // DEL
        "Ad\xC2\x85za",               // a C1 control
        "Ad\xE2\x80\xAEza",           // right-to-left override
        "Ad\xE2\x81\xA6za",           // left-to-right isolate
        "A###z",                      // the chat's separator
        "    ",                       // only spaces
        "\xE3\x80\x80\xE3\x80\x80 ",  // only ideographic spaces
    };
    WireClient& visitor = connect();
    WireClient& guest = newcomer("phone");
    for (const std::string& name : unfair) {
        SCOPED_TRACE(testing::PrintToString(name));
        // These requests are filled through setters, so the raw bytes go in as they stand instead
        // of passing through quoted text.
        CGPlayerRegisterData registration;
        registration.set_passport(name);
        registration.set_password("secret");
        visitor.ask(registration);
        EXPECT_FALSE(visitor.got<GCPlayerRegisterData>().success());

        CGAccountBindData binding;
        binding.set_passport(name);
        binding.set_password("secret");
        guest.ask(binding);
        EXPECT_EQ(guest.refusal(), "That account name cannot be used.");

        CGAlterCharacterNameData renaming;
        renaming.set_name(name);
        guest.ask(renaming);
        EXPECT_EQ(guest.refusal(), "That name cannot be used.");

        CGPlayerLoginData login;
        login.set_quick(true);
        login.set_deviceid(name);
        // A fresh connection for each name keeps the guest login apart from the visitor and from
        // the guest already signed in.
        WireClient& device = connect();
        device.ask(login);
        EXPECT_FALSE(device.got<GCPlayerLoginData>().success());
        EXPECT_EQ(device.refusal(), "This device cannot sign in as a guest.");
    }

    // Letters of any script, and spaces between them, are fair.
    guest.ask<CGAlterCharacterNameData>("name: 'Zoë 星'");
    EXPECT_EQ(guest.got<GCAlterCharacterNameData>().name(), "Zoë 星");
    visitor.ask<CGPlayerRegisterData>("passport: 'zoë' password: 'secret'");
    EXPECT_TRUE(visitor.got<GCPlayerRegisterData>().success());
}

TEST_F(AccountsTest, WrongPasswordsAreFewPerConnectionAndPerAccount) {
    WireClient& registrar = connect();
    for (const char* passport : {"ada", "grace"}) {
        registrar.ask<CGPlayerRegisterData>(fmt::format("passport: '{}' password: 'right'", passport));
    }
    // Gives "admitted" on success and otherwise the refusal text, so that the tests below can
    // compare and count outcomes as plain strings.
    const auto attempt = [](WireClient& client, const std::string& passport, const std::string& password) {
        client.ask<CGPlayerLoginData>(fmt::format("userName: '{}' password: '{}'", passport, password));
        return client.got<GCPlayerLoginData>().success() ? "admitted" : client.refusal();
    };
    const std::string wrong = "Wrong account name or password.";
    const std::string tooMany = "Too many wrong passwords. Try again in a few minutes.";

    // A connection that guesses at names that do not exist gets a few tries, and then no more, whatever the name.
    WireClient& guesser = connect();
    // Each guess uses another name, so no single account collects them and only the connection's
    // own count can run out.
    for (int guess = 0; guess < standin::PasswordTries::kWrongPerConnection; ++guess) {
        EXPECT_EQ(attempt(guesser, fmt::format("nobody{}", guess), "x"), wrong);
    }
    // Even the right password is turned away, since the limit on this connection comes before the
    // check of the account.
    EXPECT_EQ(attempt(guesser, "grace", "right"), tooMany);

    // Eight connections guess at one account: only the account's share of guesses is weighed; its owner waits, and
    // nobody else does.
    std::map<std::string, int> answers;
    for (int attacker = 0; attacker < 8; ++attacker) {
        WireClient& client = connect();
        // Three guesses on each of eight connections make 24. The first kWrongPerAccount are
        // answered as wrong and the others as too many, so opening new connections wins no further
        // guesses.
        for (int guess = 0; guess < 3; ++guess) ++answers[attempt(client, "ada", fmt::format("guess{}", guess))];
    }
    EXPECT_EQ(answers[wrong], standin::PasswordTries::kWrongPerAccount);
    EXPECT_EQ(answers[tooMany], 24 - standin::PasswordTries::kWrongPerAccount);
    // The right password is held back too while the account is paused, even from a new connection.
    EXPECT_EQ(attempt(connect(), "ada", "right"), tooMany);
    EXPECT_EQ(attempt(connect(), "grace", "right"), "admitted");
    EXPECT_TRUE(newcomer().got<GCPlayerLoginData>().success());

    // kAccountPause is in milliseconds and passSeconds takes seconds.
    passSeconds(standin::PasswordTries::kAccountPause / 1000);
    EXPECT_EQ(attempt(connect(), "ada", "right"), "admitted");
}

TEST_F(AccountsTest, TutorialProgressNeverGoesBack) {
    WireClient& client = newcomer();
    client.ask<CGFinishTutorialGroupData>("finishGroupIdx: 5 finishGroupSubIdx: -1");
    client.ask<CGFinishTutorialGroupData>("finishGroupIdx: 2 finishGroupSubIdx: 2");
    // The second newcomer call reaches the same guest, so the 5 comes from the saved account. The
    // later report of group 2 has not lowered it.
    EXPECT_EQ(newcomer().property(Property::TutorialGroup), 5);
}

TEST_F(AccountsTest, EveryReportOfTheReachedGroupOrBeyondIsConfirmedAndAnEarlierOneIsNot) {
    WireClient& client = newcomer();
    /// The group that the push after the report confirms; -1 without one.
    const auto confirmation = [&] {
        // The push is read only when one came, so a report without an answer gives -1 instead of a
        // failed read.
        if (std::ranges::count(client.ids(), static_cast<int>(MessageId::CharacterProperties)) == 0) return -1;
        const auto push = client.got<GCCharacterPropertiesData>();
        for (const auto& pair : push.property()) {
            if (pair.key() == static_cast<int>(Property::TutorialGroup)) return pair.value();
        }
        // A push that carries other properties but not this one counts as no confirmation.
        return -1;
    };
    const struct {
        const char* report;
        int confirmed;
    } reports[] = {
        {"finishGroupIdx: 3 finishGroupSubIdx: -1", 3},   // forward
        {"finishGroupIdx: 3 finishGroupSubIdx: 2", 3},    // a step within the reached group
        {"finishGroupIdx: 3 finishGroupSubIdx: 2", 3},    // the same report again, as after a lost push
        {"finishGroupIdx: 2 finishGroupSubIdx: -1", -1},  // backward
        {"finishGroupIdx: 4 finishGroupSubIdx: -1", 4},
    };
    // The rows build on each other: after group 3 is reached, the report of group 2 goes
    // unanswered, and group 4 then moves on from 3. Their order must stay.
    for (const auto& [report, confirmed] : reports) {
        client.ask<CGFinishTutorialGroupData>(report);
        EXPECT_EQ(confirmation(), confirmed) << report;
    }
    EXPECT_EQ(newcomer().property(Property::TutorialGroup), 4);
}

}  // namespace
