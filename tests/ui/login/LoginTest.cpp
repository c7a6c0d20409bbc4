/*
 * Plays the cover screen before any login: the form, the choice of server and the server's
 * refusals. The fixture waits for the game's own server to be shown, then puts two unreachable
 * ones ahead of it in the shared server list. Tests build on that order, choosing servers by their
 * place in the list. Replies written into a script stand for answers the server would not give by
 * itself.
 */
#include "bus/EventManager.h"
#include "data/game/UserData.h"
#include "tests/support/GameTest.h"

class Login : public GameTest {
protected:
    Login() {
        play("expect ServerName Frontier");
        // Nothing listens at the first two addresses.
        auto& servers = UserData::shareInstance()->getServerList();
        // Inserted in front, they become SeverBtn#1 and SeverBtn#2, while the server already
        // chosen stays Frontier.
        servers.insert(servers.begin(), {{"Outpost", "127.0.0.1", 1, SeverState::Crowded},
                                         {"Drydock", "127.0.0.1", 2, SeverState::Stopped}});
    }

    // The form opens only after a question, which HintButton answers; the pause lets the question
    // come up first.
    void openForm() { play("tap OpenLoginButton \n seconds 0.6 \n tap HintButton"); }
};

// In either mode the form's buttons stand as far under its last field as its tabs stand over its first.
TEST_F(Login, TheFormsButtonsAreSpacedFromItsFieldsAsItsTabsAre) {
    openForm();
    // World y grows upwards, so a gap is the upper box's lower edge less the lower box's upper
    // edge. The last field is a parameter because registering adds ConfirmationBox under the
    // password.
    const auto gaps = [](const char* lastField) {
        const engine::Rect tab = find("loginButton")->getWorldBounds();
        const engine::Rect first = find("NameBox")->getWorldBounds();
        const engine::Rect last = find(lastField)->getWorldBounds();
        const engine::Rect button = find("ConfirmButton")->getWorldBounds();
        return std::pair(tab.minY() - first.maxY(), last.minY() - button.maxY());
    };
    const auto [loginAbove, loginBelow] = gaps("PasswordBox");
    EXPECT_NEAR(loginBelow, loginAbove, 1.5f);
    play("tap registerButton \n wait ConfirmationBox");
    const auto [registerAbove, registerBelow] = gaps("ConfirmationBox");
    EXPECT_NEAR(registerBelow, registerAbove, 1.5f);
}

TEST_F(Login, AStoppedServerCanBeChosenButNotEntered) {
    // The choice itself is accepted and shown on the cover. Only the tap on Start is stopped, with
    // a box that names the server and no login sent.
    play(R"(
        tap ServerBg
        expect SuggestBtn/NameLbl Frontier
        expect SeverBtn#1/NameLbl Outpost
        expect SeverBtn#1/StateLbl Crowded
        expect SeverBtn#2/NameLbl Drydock
        expect SeverBtn#2/StateLbl Closed
        shot login-servers.png
        tap SeverBtn#2
        expect ServerName Drydock
        tap TouchBg
        expect Title Drydock
        expect-not-sent 2301
    )");
}

TEST_F(Login, AnotherServerGetsANewConnection) {
    openForm();
    // The refused login first opens a connection to Frontier. If that one were used again for
    // Outpost, Start would meet no error, so "No Connection" shows that the new address was tried.
    play(R"(
        type NameBox nobody
        type PasswordBox wrong
        tap ConfirmButton
        expect-received 2302 success: false
        tap closeButton
        tap ServerBg
        tap SeverBtn#1
        tap TouchBg
        expect Title No Connection
        expect-no ShopButton
    )");
}

TEST_F(Login, OnlyAnOldClientIsToldWhyItWasRefused) {
    // The box needs both a failed login and reason 1. The first two replies each meet just one of
    // these and must bring nothing.
    play(R"(
        deliver 2302 success: false failReason: 2
        deliver 2302 success: true passport: "" failReason: 1
        expect-no okBtn
        deliver 2302 success: false failReason: 1
        seconds 0.5
        shot login-update.png
        tap closeBtn
        expect-no okBtn
        expect TouchBg
    )");
}

// The box is modal, so a player meets one at a time; each refusal that arrives still brings its own.
TEST_F(Login, EveryRefusalOfAnOldClientBringsItsUpdateBox) {
    // Both refusals arrive before either box is closed, so okBtn must still be found after the
    // first closeBtn and be gone after the second.
    play(R"(
        deliver 2302 success: false failReason: 1
        deliver 2302 success: false failReason: 1
        seconds 0.5
        tap closeBtn
        expect okBtn
        tap closeBtn
        expect-no okBtn
    )");
}

TEST_F(Login, AStoredServerThatLeftTheListIsNotReplaced) {
    auto& servers = UserData::shareInstance()->getServerList();
    servers.pop_back();
    // Announces the shortened list as if it had just arrived, which is when a replacement could be
    // chosen.
    postEvent(VarnokEventType::ServerListReceived);
    play("frames 2 \n expect ServerName Frontier");
    // The address is checked besides the name, since it must not move to one of the remaining
    // servers while the cover still says Frontier.
    EXPECT_EQ(UserData::shareInstance()->getServerIP(), game_.serverAddress());
}
