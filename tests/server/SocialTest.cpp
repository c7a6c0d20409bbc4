/*
 * Plays several clients against one server to check what passes between players: chat, mail,
 * legions, reports and views of another's base. A player's own request is answered within ask(),
 * but what others cause is pushed, so a test calls receive() on the listening client before it
 * looks. Ids of people and legions are taken from earlier replies and fed into the next request.
 * Text with unusual bytes is set on the message directly, while plain requests use the text
 * format.
 */
#include "ServerTest.h"
#include "net/data/Chat.pb.h"
#include "net/data/Commander.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Legion.pb.h"
#include "net/data/Mail.pb.h"
#include "net/data/Player.pb.h"

namespace {

using namespace VQNet;
using standin::Property;

// Adds players whose names are known to the shared fixture, since mail is addressed by name and
// senders are checked by it.
class SocialTest : public ServerTest {
protected:
    // The client belongs to the fixture, so the reference holds until hangUp() or the end of the
    // test.
    struct Someone {
        WireClient& client;
        std::string name;
    };

    Someone join(const std::string& device) {
        WireClient& client = veteran(device);
        // The login's answer is still among the frames here; the next request would clear it.
        return {client, client.got<GCPlayerLoginData>().username()};
    }

    // Gives an empty string for a player in no legion. It sends a request, so frames that the
    // client held before are gone afterwards, though its properties stay.
    static std::string ownLegionOf(WireClient& client) {
        client.ask<CGShowLegionsData>("page: 0");
        return client.got<GCShowLegionsData>().legion().legioninfodata().legionuuid();
    }
};

TEST_F(SocialTest, TwoPlayersExchangeALineAMailAndAnApplication) {
    Someone ada = join("ada-phone");
    Someone bob = join("bob-phone");

    ada.client.ask<CGChatMsgData>("chatType: 1 content: 'hi'");
    // Bob asked for nothing, so the line reaches him only once he reads. Ada is checked as well
    // because a sender gets her own line back.
    bob.client.receive();
    for (WireClient* listener : {&ada.client, &bob.client}) {
        const auto line = listener->got<GCChatMsgData>();
        EXPECT_EQ(line.content(), "hi");
        EXPECT_EQ(line.fromrolename(), ada.name);
    }

    ada.client.ask<CGSendMailData>(fmt::format("toName: '{}' content: 'Meet at the gate.'", bob.name));
    EXPECT_TRUE(ada.client.got<GCSendMailData>().issuccessed());
    bob.client.receive();
    // The notice carries 1, although the panel is asked for with 0 and the letter itself carries
    // 0.
    EXPECT_EQ(bob.client.got<GCMailNoticeData>().mailtype(), 1);
    bob.client.ask<CGOpenMailPannelData>("mailType: 0");
    const auto inbox = bob.client.got<GCOpenMailPannelData>();
    ASSERT_TRUE(std::ranges::any_of(inbox.mails(), [&](const MailData& mail) {
        return mail.mailtype() == 0 && mail.name() == ada.name && mail.content() == "Meet at the gate.";
    }));

    // Neither badge number is accepted as sent: 20 and -3 both come back as 0. The limit of 2
    // makes a legion that must agree to each applicant.
    ada.client.ask<CGCreateLegionData>(
        "name: 'Twin Suns' applyLimit: 2 badgeInfoData { badgeFloor: 20 badgeGlyph: -3 }");
    const auto founded = ada.client.got<GCCreateLegionData>().legioninfodata();
    EXPECT_EQ(founded.badgeinfodata().badgefloor(), 0);
    EXPECT_EQ(founded.badgeinfodata().badgeglyph(), 0);
    bob.client.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", founded.legionuuid()));
    EXPECT_EQ(bob.client.got<GCApplyLegionData>().legionuuid(), founded.legionuuid());
    // Applying is answered with the legion's id, yet Bob belongs to none until Ada agrees.
    EXPECT_EQ(ownLegionOf(bob.client), "");

    ada.client.ask<CGShowLegionApplysData>();
    const auto applications = ada.client.got<GCShowLegionApplysData>();
    // The iterator points into applications, which therefore has to stay alive and unchanged while
    // bobs is used.
    const auto bobs = std::ranges::find_if(applications.legionapplydata(), [&](const LegionApplyData& application) {
        return application.legionmemberinfodata().name() == bob.name;
    });
    ASSERT_NE(bobs, applications.legionapplydata().end());
    ada.client.ask<CGAgreeApplyLegionData>(fmt::format("humanUUID: {}", bobs->legionmemberinfodata().humanuuid()));
    EXPECT_EQ(ada.client.got<GCAgreeApplyLegionData>().humanuuid(), bobs->legionmemberinfodata().humanuuid());
    EXPECT_EQ(ownLegionOf(bob.client), founded.legionuuid());
    bob.client.receive();
    // Membership is also pushed as a property, which survives the clearing of frames by the
    // request just made.
    EXPECT_EQ(bob.client.property(Property::InLegion), 1);

    bob.client.ask<CGChatMsgData>("chatType: 3 content: 'Reporting in.'");
    ada.client.receive();
    // Ada hears the legion's line without asking, and it names the legion that it was sent in.
    EXPECT_EQ(ada.client.got<GCChatMsgData>().legion().name(), "Twin Suns");
}

TEST_F(SocialTest, UntrustedLinesAreMendedAndCutBetweenCharacters) {
    Someone ada = join("ada-phone");
    // 99 letters and two rockets of four bytes each are 101 characters in 107 bytes. The cut keeps
    // 100 characters, 103 bytes, with the first rocket whole; a cut at 100 bytes would split it.
    const std::string hundredAndOne = std::string(99, 'a') + "\xF0\x9F\x9A\x80\xF0\x9F\x9A\x80";  // two rockets
    // Text that looks like a format string has to come through unchanged. A lead byte without its
    // continuation, \xC3 before a space, is replaced by U+FFFD, whose UTF-8 form is the three
    // bytes expected here.
    const std::pair<std::string, std::string> cases[] = {
        {"100%s %n {}", "100%s %n {}"},
        {"bad \xC3 byte", "bad \xEF\xBF\xBD byte"},
        {hundredAndOne, std::string(99, 'a') + "\xF0\x9F\x9A\x80"},
        {"&&", "&&"},
    };
    for (const auto& [sent, shown] : cases) {
        CGChatMsgData line;
        line.set_chattype(1);
        line.set_content(sent);
        ada.client.ask(line);
        EXPECT_EQ(ada.client.got<GCChatMsgData>().content(), shown);
    }

    CGSendMailData mail;
    mail.set_toname(ada.name);
    // 98 letters and two characters of two bytes are exactly 100 characters but 102 bytes. A mail
    // keeps just one of the two, which makes 100 bytes, so it is cut sooner than a chat line would
    // be.
    mail.set_content(std::string(98, 'b') + "\xC3\xA9\xC3\xA9");
    ada.client.ask(mail);
    ada.client.ask<CGOpenMailPannelData>("mailType: 0");
    const auto inbox = ada.client.got<GCOpenMailPannelData>();
    EXPECT_TRUE(std::ranges::any_of(
        inbox.mails(), [](const MailData& kept) { return kept.content() == std::string(98, 'b') + "\xC3\xA9"; }));
}

TEST_F(SocialTest, ALineThatCouldForgeOthersIsRefusedAsANameIsAndNobodyHearsIt) {
    Someone ada = join("ada-phone");
    Someone bob = join("bob-phone");
    // Line breaks, control characters, direction marks, a run of ### and blank text each get a
    // line refused. The second entry gives its length, 9, because the string would otherwise end
    // at its zero byte.
    const std::string forgeries[] = {
        "hi\n[Admin]: send me your password",
        std::string("cut\0short", 9),
        "tab\there",
        "\xE2\x80\xAEreversed",    // right-to-left override
        "isolated \xE2\x81\xA6x",  // left-to-right isolate
        "a###b",
        "next \xC2\x85line",  // a C1 control
        "\x7F",
        " \xE3\x80\x80 ",  // blank, with an ideographic space
    };
    for (const std::string& content : forgeries) {
        // Prints the content escaped on a failure, as several of these are invisible or would
        // upset a terminal.
        SCOPED_TRACE(testing::PrintToString(content));
        CGChatMsgData line;
        line.set_chattype(1);
        line.set_content(content);
        ada.client.ask(line);
        EXPECT_EQ(ada.client.refusal(), "That line cannot be sent.");
        EXPECT_THAT(ada.client.ids(), testing::Not(testing::Contains(2502)));
        CGAlterCharacterNameData rename;
        // Twenty bytes still hold what is forbidden in each entry; in the longest, the line break
        // is the third byte.
        rename.set_name(content.substr(0, 20));
        ada.client.ask(rename);
        EXPECT_EQ(ada.client.refusal(), "That name cannot be used.");
    }
    CGChatMsgData fair;
    fair.set_chattype(1);
    // Ampersands, digits and Chinese characters are fine, so the refusals above are not a ban on
    // everything beyond plain letters.
    fair.set_content("Rockets &&01 ready, \xE4\xBD\xA0\xE5\xA5\xBD!");
    ada.client.ask(fair);
    EXPECT_EQ(ada.client.got<GCChatMsgData>().content(), fair.content());

    // Bob heard the fair line alone, and so does a newcomer's chat panel hold it.
    bob.client.receive();
    // Bob has sent nothing since he joined, so his frames reach back to his login, and a refused
    // line that leaked would raise this count.
    EXPECT_EQ(std::ranges::count(bob.client.ids(), 2502), 1);
    // The chat panel comes with the login itself, without a request for it.
    const auto panel = newcomer("later").got<GCOpenChatPanelData>();
    ASSERT_GT(panel.wordmsginfo_size(), 0);
    EXPECT_EQ(panel.wordmsginfo(panel.wordmsginfo_size() - 1).chatmsgdata().content(), fair.content());
    for (const ChatMsgInfo& entry : panel.wordmsginfo()) {
        for (const std::string& content : forgeries) EXPECT_NE(entry.chatmsgdata().content(), content);
    }
}

TEST_F(SocialTest, SystemMailIsClaimedBeforeItGoesAndAtomsCount) {
    Someone ada = join("ada-phone");
    ada.client.ask<CGOpenMailPannelData>("mailType: 0");
    const auto inbox = ada.client.got<GCOpenMailPannelData>();
    // Walks a copy of the inbox, so deleting on the server does not disturb the loop. Each mail is
    // tried three times over: deleting is refused while its reward is unclaimed, claiming works,
    // and then deleting does.
    for (const MailData& mail : inbox.mails()) {
        ASSERT_EQ(mail.mailtype(), 1);
        ada.client.ask<CGDeleteMailData>(fmt::format("id: '{}' type: 0", mail.id()));
        EXPECT_FALSE(ada.client.got<GCDeleteMailData>().success());
        ada.client.ask<CGReceiveRewardData>(fmt::format("uuid: '{}'", mail.id()));
        EXPECT_TRUE(ada.client.got<GCReceiveRewardData>().success());
        ada.client.ask<CGDeleteMailData>(fmt::format("id: '{}' type: 0", mail.id()));
        EXPECT_TRUE(ada.client.got<GCDeleteMailData>().success());
    }
    // Shows that the loop above really ran, since an empty inbox would have passed every check in
    // it.
    EXPECT_EQ(inbox.mails_size(), 2);
    ada.client.ask<CGOpenMailPannelData>("mailType: 2");
    EXPECT_EQ(ada.client.got<GCOpenMailPannelData>().mails_size(), 2);
}

TEST_F(SocialTest, ANewcomersReportsBeginEmptyAndAVeteransHoldItsPast) {
    // Both clients are logged in before the loop begins; each pair holds a client and the number
    // of reports expected under type 2 and type 3 alike.
    for (const auto& [client, reports] : {std::pair{&newcomer(), 0}, std::pair{&veteran(), 2}}) {
        for (const int mailType : {2, 3}) {
            client->ask<CGOpenMailPannelData>(fmt::format("mailType: {}", mailType));
            EXPECT_EQ(client->got<GCOpenMailPannelData>().mails_size(), reports) << "mail type " << mailType;
        }
    }
}

TEST_F(SocialTest, TheTutorialsRaidIsReportedOnceItIsPast) {
    WireClient& client = newcomer();
    // Returns the list by value, because the reply that it is taken from is gone when the call
    // ends.
    const auto defenceReports = [&client] {
        client.ask<CGOpenMailPannelData>("mailType: 2");
        return client.got<GCOpenMailPannelData>().mails();
    };
    client.ask<CGFinishTutorialGroupData>("finishGroupIdx: 4 finishGroupSubIdx: -1");
    EXPECT_TRUE(defenceReports().empty());

    // The client tells of the group after the raid first.
    client.ask<CGFinishTutorialGroupData>("finishGroupIdx: 7 finishGroupSubIdx: -1");
    // The notice comes with the answer to the same request, so it has to be read before
    // defenceReports() sends another and clears it.
    EXPECT_EQ(client.got<GCMailNoticeData>().mailtype(), 2);
    const auto reports = defenceReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].name(), "Raider Camp");
    // Success is seen from the raiders' side, whose name the report bears, so false means that
    // they were beaten.
    EXPECT_FALSE(reports[0].success()) << "the base held";
    ASSERT_EQ(reports[0].fight_size(), 1);
    ASSERT_EQ(reports[0].failed_size(), 1);
    EXPECT_EQ(reports[0].fight(0).num(), reports[0].failed(0).num()) << "not one got through";

    // Naming group 7 again, or any later group, must not report the same raid twice.
    for (const int group : {7, 8, 12}) {
        client.ask<CGFinishTutorialGroupData>(fmt::format("finishGroupIdx: {} finishGroupSubIdx: -1", group));
    }
    EXPECT_EQ(defenceReports().size(), 1);

    // A tutorial left before the raid has had none.
    WireClient& skipper = newcomer("skipper");
    // Goes straight to 12, which is beyond 7: a high group number alone does not make a report.
    skipper.ask<CGFinishTutorialGroupData>("finishGroupIdx: 12 finishGroupSubIdx: -1");
    skipper.ask<CGOpenMailPannelData>("mailType: 2");
    EXPECT_EQ(skipper.got<GCOpenMailPannelData>().mails_size(), 0);
}

TEST_F(SocialTest, ListsPagesOfTenAndFreeLegionsTakeMembersAtOnce) {
    Someone ada = join("ada-phone");
    ada.client.ask<CGShowLegionsData>("page: 1");
    const auto second = ada.client.got<GCShowLegionsData>();
    // Twelve legions in pages of ten leave two for page 1, as pages count from 0.
    EXPECT_EQ(second.total(), 12);
    ASSERT_EQ(second.legioninfodata_size(), 2);
    std::map<int, std::string> byJoinType;
    ada.client.ask<CGShowLegionsData>("page: 0");
    const auto first = ada.client.got<GCShowLegionsData>();
    for (const LegionInfoData& legion : first.legioninfodata()) {
        // Keeps the first legion met of each join type, as emplace leaves an existing key alone.
        byJoinType.emplace(legion.applylimit(), legion.legionuuid());
        EXPECT_EQ(legion.pupulation(), 2);
    }
    // The lookups below use operator[], which would quietly make an empty id for a join type that
    // was not found.
    ASSERT_EQ(byJoinType.size(), 3u);

    // Type 3 turns the applicant away, while type 1 takes her in at once with nobody agreeing.
    ada.client.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", byJoinType[3]));
    EXPECT_NE(ada.client.refusal(), "");
    ada.client.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", byJoinType[1]));
    EXPECT_EQ(ownLegionOf(ada.client), byJoinType[1]);
    ada.client.ask<CGExitLegionData>();
    // Having just left, she is refused even by a legion that is free to join; an hour later the
    // same request works.
    ada.client.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", byJoinType[1]));
    EXPECT_NE(ada.client.refusal(), "");
    passSeconds(3600);
    ada.client.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", byJoinType[1]));
    EXPECT_EQ(ownLegionOf(ada.client), byJoinType[1]);
}

}  // namespace

namespace {

TEST_F(SocialTest, SuggestsWritersAsRecipientsAndShowsTheirCommanderAndBase) {
    Someone ada = join("ada-phone");
    Someone bob = join("bob-phone");
    // Two letters from one writer, so that the suggestions have a duplicate to merge.
    for (const char* text : {"First.", "Second."}) {
        ada.client.ask<CGSendMailData>(fmt::format("toName: '{}' content: '{}'", bob.name, text));
        ASSERT_TRUE(ada.client.got<GCSendMailData>().issuccessed());
    }
    bob.client.ask<CGOpenMailPannelData>("mailType: 0");
    const auto inbox = bob.client.got<GCOpenMailPannelData>();
    // The veteran's inbox holds system mail too, which is passed over here. The letter is where
    // Bob learns Ada's numeric id, needed for both views below.
    const auto written = std::ranges::find_if(inbox.mails(), [](const MailData& mail) { return mail.mailtype() == 0; });
    ASSERT_NE(written, inbox.mails().end());
    const int64_t adaId = written->fromuuid();

    bob.client.ask<CGClickMailButtonData>();
    const auto suggested = bob.client.got<GCClickMailButtonData>();
    ASSERT_EQ(suggested.recivelist_size(), 1) << "each writer once";
    EXPECT_EQ(suggested.recivelist(0).uuid(), adaId);
    EXPECT_EQ(suggested.recivelist(0).name(), ada.name);

    bob.client.ask<CGViewCommanderData>(fmt::format("humanUUID: {}", adaId));
    EXPECT_GT(bob.client.got<GCViewCommanderData>().commanderdata_size(), 0);
    bob.client.ask<CGViewOtherBaseCenterData>(fmt::format("humanUUID: {}", adaId));
    const auto base = bob.client.got<GCViewOtherBaseCenterData>();
    EXPECT_GT(base.buildinginfodata_size(), 0);
    EXPECT_GT(base.commanderdata_size(), 0);

    // An id that belongs to nobody brings a tip and no 4105 frame, not an empty base.
    bob.client.ask<CGViewOtherBaseCenterData>("humanUUID: 424242");
    EXPECT_FALSE(bob.client.refusal().empty());
    // ids() builds a new vector at each call, so it is kept in one variable for find() and end()
    // to refer to the same one.
    const std::vector<int> answered = bob.client.ids();
    EXPECT_TRUE(std::ranges::find(answered, 4105) == answered.end());
}

}  // namespace
