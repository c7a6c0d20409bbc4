/*
 * Checks the mail rules as plain calls and the mailbox's popups in a running game. Two tests call
 * static functions on hand-built mails; the rest start from a fixture that logs in and opens the
 * mailbox with two mails listed. From there a test drives the screen with scripted steps, hands a
 * server reply straight to the client, or fills a panel itself and hangs it on the mailbox, then
 * looks nodes up by name and compares texts, files and world rectangles. World y grows upward, so
 * minY is a node's lower edge. A panel has to be filled, added and waited for before its nodes are
 * read.
 */
#include <fmt/format.h>

#include <utility>

#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/MailData.h"
#include "data/record/SocialRecords.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "main/MainScene.h"
#include "net/data/Mail.pb.h"
#include "tests/support/GameTest.h"
#include "ui/host/GameUI.h"
#include "ui/mail/EmailItemRewardUI.h"
#include "ui/mail/EmailReportUI.h"
#include "ui/mail/EmailSendUI.h"
#include "ui/mail/EmailUI.h"
#include "util/FontName.h"

namespace {

// These go into InBoxEmail::mailType. The type matters to the delete rule: an unclaimed attachment
// holds back a system mail but not a private one.
enum InboxType { kPrivate = 0, kSystem = 1 };

// Everything but the type stays at its default. The tests rely on that meaning no amounts, no
// items and not yet received: a bare mail must be deletable, and one with a single amount must
// give a single reward.
InBoxEmail systemMail() {
    InBoxEmail mail;
    mail.mailType = kSystem;
    return mail;
}

}  // namespace

TEST(MailRules, EveryAmountAndItemIsAnAttachmentThatHoldsBackADelete) {
    // Pointers to members let one loop body set a different field on each pass. The string is both
    // the expected kindName and the hint printed when a check fails.
    const std::pair<const char*, int InBoxEmail::*> amounts[] = {
        {"crystal", &InBoxEmail::crystal}, {"gas", &InBoxEmail::gas},     {"ti", &InBoxEmail::ti},
        {"atom", &InBoxEmail::atom},       {"money", &InBoxEmail::money}, {"honor", &InBoxEmail::honor}};
    for (const auto& [kind, amount] : amounts) {
        // A fresh mail for each pass keeps the amounts from piling up; with a shared one, the
        // second pass would find two rewards instead of one.
        InBoxEmail mail = systemMail();
        mail.*amount = 30;
        EXPECT_TRUE(EmailUI::hasAttachment(mail)) << kind;
        EXPECT_FALSE(EmailUI::mayDelete(mail)) << kind;
        const auto rewards = EmailItemRewardUI::rewardsOf(mail);
        ASSERT_EQ(rewards.size(), 1u) << kind;
        EXPECT_EQ(rewards[0].kindName, kind);
        // Claiming is what frees the mail: the amount is still 30 here, yet the delete is now
        // allowed.
        mail.isReceived = true;
        EXPECT_TRUE(EmailUI::mayDelete(mail)) << kind;
    }
    InBoxEmail items = systemMail();
    items.crystal = 30;
    // Two blank items count as rewards of their own, so the crystal and the items make 1 + 2 = 3,
    // with the amount listed ahead of the items.
    items.item.resize(2);
    EXPECT_EQ(EmailItemRewardUI::rewardsOf(items).size(), 3u);
    EXPECT_EQ(EmailItemRewardUI::rewardsOf(items)[0].kindName, "crystal");

    // With nothing attached there is nothing to lose, so an unreceived system mail may go.
    EXPECT_TRUE(EmailUI::mayDelete(systemMail()));
    // The copy keeps the unclaimed crystal and items, so only the changed type can make this mail
    // deletable.
    InBoxEmail personal = items;
    personal.mailType = kPrivate;
    EXPECT_TRUE(EmailUI::mayDelete(personal));
}

TEST(MailRules, TimesAreShownOnTheChinaClock) {
    // The clock is eight hours ahead of UTC, so the epoch itself reads 08:00. Zero is formatted
    // like other times, not shown as blank.
    EXPECT_EQ(EmailUI::getEmailTimeString(0), "1970-01-01 08:00");
    // The argument is in milliseconds: 1,800,000,000 seconds is 08:00 UTC on 15 January 2027, and
    // eight hours more gives 16:00.
    EXPECT_EQ(EmailUI::getEmailTimeString(1'800'000'000'000), "2027-01-15 16:00");
}

class Mailbox : public GameTest {
protected:
    // The constructor runs anew before each test body, so no test sees another's mailbox. Waiting
    // for MailRow1, the second row, makes sure the list has been filled before a test touches it.
    Mailbox() {
        play(
            "login veteran \n seconds 1 \n tap MOVETO \n wait MOVEBACK \n seconds 1 \n tap MailButton \n wait MailRow1 "
            "\n forget");
    }
};

TEST_F(Mailbox, ARefusedDeleteLeavesTheMailListed) {
    // The attachment is claimed first, which leaves the detail open on a mail that the rules allow
    // to be deleted.
    play("tap MailRow0 \n wait Button_Receive \n tap Button_Receive \n wait text:\"Claimed\" \n forget");
    // No delete is tapped. The refusal is delivered as if the server had answered one, so this
    // covers the handling of the reply alone.
    VQNet::GCDeleteMailData refused;
    refused.set_success(false);
    deliver(refused);
    play("expect MailRow1 \n expect Button_Receive");
    // The rows could be stale, so the stored list is counted too: both mails must still be in it.
    EXPECT_EQ(GameData::shareInstance()->getMailData()->getInBoxDeque().size(), 2u);
}

// The limit is 100 bytes, not 100 characters, and it must not split a character that takes more
// than one byte.
TEST_F(Mailbox, ComposingCountsBytesAndSendsWholeCharacters) {
    play("tap Send \n wait SendEmailBtn \n type ToWhoTxtField Pip Halloran");
    auto* field = find<engine::TextField>("ContentField");
    ASSERT_NE(field, nullptr);
    // The letter is two bytes in UTF-8, so 50 of them fill the 100 bytes exactly and the 51st must
    // be turned away. A limit counted in characters would let all 51 in.
    for (int count = 0; count < 51; ++count) field->insertText("\xC3\xA9");
    play("expect RemainInfoLbl 100/100 \n tap SendEmailBtn");
    const auto requests = sent(MessageId::SendMail);
    // The assertion ends the test here if nothing was sent, since the request is indexed below.
    ASSERT_EQ(requests.size(), 1u);
    std::string fifty;
    // The request is compared as protobuf text, which writes bytes beyond ASCII as octal escapes:
    // C3 is 303 and A9 is 251. The doubled backslashes keep the escapes as literal characters.
    for (int count = 0; count < 50; ++count) fifty += "\\303\\251";
    // The closing quote belongs to the searched text. It pins the end of the content, so a 51st
    // letter or half of one would break the match.
    EXPECT_NE(requests[0].find("content: \"" + fifty + "\""), std::string::npos) << requests[0];
}

TEST_F(Mailbox, TheByteCountStandsClearUnderTheMessageBox) {
    play("tap Send \n wait SendEmailBtn \n expect RemainInfoLbl 0/100");
    // From top to bottom the order is box, count, button. Each gap is therefore the lower edge of
    // the upper node minus the top edge of the one below it.
    const engine::Rect box = find("ContentBox")->getWorldBounds();
    const engine::Rect count = find("RemainInfoLbl")->getWorldBounds();
    const engine::Rect send = find("SendEmailBtn")->getWorldBounds();
    EXPECT_GE(box.minY() - count.maxY(), 4) << "a gap between the box's frame and the count";
    EXPECT_GE(count.minY() - send.maxY(), 4) << "and between the count and the Send button";
    EXPECT_NEAR(count.maxX(), box.maxX(), 1) << "the count ends with the box";
}

TEST_F(Mailbox, TheSuggestedRecipientsFillTheRecipientField) {
    // The handler is called directly instead of tapping the button because it returns the popup,
    // which the test needs for its own calls.
    EmailSendUI* popup = MainScene::shareInstance()->getGameUI()->getEmailUI()->SendMailBtnClk();
    // This first request is answered by the running server. Waiting for that answer here keeps it
    // from arriving later and replacing the list delivered below.
    popup->RequestReciveList();
    play("expect-sent 3606 \n expect-received 3607 \n forget");
    VQNet::GCClickMailButtonData reply;
    const std::pair<int64_t, const char*> players[] = {{77, "Pip Halloran"}, {90, "Vera Quill"}};
    for (const auto& [id, name] : players) {
        // The entry is a reference into the reply. Taken by value, it would be filled in and lost,
        // and the reply would carry two blank players.
        VQNet::ReciveListData& entry = *reply.add_recivelist();
        entry.set_uuid(id);
        entry.set_name(name);
    }
    popup->RequestReciveList();
    deliver(reply);
    // Only the two entries of this reply count; nothing is left over from the earlier answer.
    EXPECT_EQ(popup->getAddressNum(), 2);
    popup->NameListBtnClk();
    play("wait text:\"Vera Quill\" \n tap text:\"Vera Quill\" \n expect ToWhoTxtField Vera Quill");
    // A choice sets two things, the name in the field and the id behind it. The id is checked
    // apart, since a right name with a wrong id would address another player.
    EXPECT_EQ(popup->getToHumanUUID(), 90);
    // The name that was not chosen goes away with the table, which shows that choosing closes it.
    play("wait-gone text:\"Pip Halloran\"");

    // The table comes back on the next tap and still answers.
    popup->NameListBtnClk();
    play("tap text:\"Pip Halloran\" \n expect ToWhoTxtField Pip Halloran");
    EXPECT_EQ(popup->getToHumanUUID(), 77);
}

TEST_F(Mailbox, ALongSystemMailScrollsInsteadOfLosingItsEnd) {
    InBoxEmail mail = systemMail();
    mail.title = "Season report";
    // Thirty lines of text are far more than the detail's text area can show at once.
    for (int line = 1; line <= 30; ++line) mail.content += fmt::format("Line {} of the report.\n", line);
    mail.crystal = 500;
    // The detail is built and filled here because the mailbox's own mails are not long enough to
    // be relied on for this.
    EmailItemRewardUI* detail = EmailItemRewardUI::create();
    detail->fillItemData(mail);
    MainScene::shareInstance()->getGameUI()->getEmailUI()->addChild(detail, 20);
    play("wait ContentInfoLbl \n shot mail-long.png");
    auto* area = find<engine::ScrollView>("contentScroll");
    auto* content = find<engine::Label>("ContentInfoLbl");
    ASSERT_TRUE(area && content);
    // A scroll view moves only when its inner size exceeds its own, so this is what makes the end
    // of the text reachable.
    EXPECT_GT(area->getInnerSize().height, area->getContentSize().height);
    // The label itself must have grown with the text; a tall inner container around a cut label
    // would still lose the end.
    EXPECT_GT(content->getContentSize().height, 150);
}

// The estimate adds up, for each piece between line breaks, its width in boxes, then adds half the
// number of pieces rounded down, and multiplies the sum by the height of one probe line.
TEST_F(Mailbox, ASystemMailsTextHeightIsCountedInLinesOfTheProbe) {
    // Widths are cut to whole units before they are compared, so the box below is a whole number
    // like the widths it is measured against.
    const auto width = [](const char* text) {
        return static_cast<float>(
            static_cast<int>(engine::Label::create(text, FontName::getTextFont(), 20)->getContentSize().width));
    };
    // One line is the height of a label with the probe text, in the same font and size as the
    // widths, plus one.
    const float line = engine::Label::create("asdfsd", FontName::getTextFont(), 20)->getContentSize().height + 1;
    // Taking the box from a word makes the cases exact whatever the font: that word fills one box,
    // and three of them in a row fill three.
    const float box = width("Hello");
    // For the fifth case the breaks give four pieces, two of them empty: 1 + 0 + 1 + 0 for the
    // widths and 4 / 2 for the pieces make 4 lines. A single piece adds nothing, as 1 / 2 rounds
    // down to 0.
    const struct {
        const char* text;
        int lines;
    } cases[] = {
        {"", 0},                 // one empty piece
        {"Hell", 1},             // narrower than the box
        {"Hello", 1},            // as wide as the box: one box's width
        {"Hello\nHell", 3},      // two pieces, and one for every two
        {"Hello\n\nHell\n", 4},  // empty pieces count only towards the half
        {"HelloHelloHello", 3},  // three boxes wide
    };
    for (const auto& example : cases) {
        EXPECT_FLOAT_EQ(EmailItemRewardUI::estimateTextHeight(example.text, box), example.lines * line) << example.text;
    }
    // A short text draws the rewards up under it.
    InBoxEmail mail = systemMail();
    mail.content = "Well fought.";
    mail.crystal = 500;
    EmailItemRewardUI* detail = EmailItemRewardUI::create();
    detail->fillItemData(mail);
    MainScene::shareInstance()->getGameUI()->getEmailUI()->addChild(detail, 20);
    play("wait ContentInfoLbl");
    // The text is one piece narrower than the area, so it is estimated at one line, and the
    // rewards stand that one line below 100.
    EXPECT_FLOAT_EQ(find("SysRewardScroll")->getPositionY(), 100 - line);
}

TEST_F(Mailbox, ARewardsCountStandsAboveItsFramesLowerBevel) {
    InBoxEmail mail = systemMail();
    mail.content = "Well fought.";
    // Two amounts give two frames, named by their place in the list from 1 on.
    mail.crystal = 500;
    mail.atom = 30;
    EmailItemRewardUI* detail = EmailItemRewardUI::create();
    detail->fillItemData(mail);
    MainScene::shareInstance()->getGameUI()->getEmailUI()->addChild(detail, 20);
    play("wait Reward2");
    // The margin is kept at both edges: the count must stay at least 6 above the frame's bottom
    // and 6 below its top.
    constexpr float kBevel = 6;
    for (const char* name : {"Reward1", "Reward2"}) {
        auto* frame = dynamic_cast<engine::Widget*>(find(name));
        ASSERT_TRUE(frame) << name;
        const engine::Label* count = nullptr;
        // The count has no name to look it up by, so the frame's widgets are searched for a label.
        // If there were several, the last would be taken.
        for (engine::Widget* child : frame->getWidgets()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) count = label;
        }
        ASSERT_TRUE(count) << name;
        const engine::Rect box = frame->getWorldBounds();
        const engine::Rect text = count->getWorldBounds();
        EXPECT_GE(text.minY(), box.minY() + kBevel) << name;
        EXPECT_LE(text.maxY(), box.maxY() - kBevel) << name;
        EXPECT_NEAR(text.centre().x, box.centre().x, 1) << name;
    }
}

TEST_F(Mailbox, ALetterAndANewMailShadeTheWholeMailboxWhichStaysInViewBehindThem) {
    // Both spots are measured before a popup opens. The later checks are ratios to these values,
    // so they hold whatever colours the artwork has.
    const int titleBarLit = brightnessNear("Button_Exit");
    const int tabLit = brightnessNear("Inbox");
    // Scripts that open and close one popup, so that the same measurements run on both.
    struct Popup {
        const char* open;
        const char* close;
    };
    for (const Popup& popup :
         {Popup{"tap MailRow0 \n wait Button_Receive", "tap DetailFrame/closeBtn \n wait-gone DetailFrame"},
          Popup{"tap Send \n wait SendEmailBtn", "tap CloseBtn \n wait-gone SendEmailBtn"}}) {
        play(popup.open);
        // Set back, not blotted out: the title bar and the tabs that the popup's frame cuts read as lying under it.
        for (const auto& [target, lit] : {std::pair{"Button_Exit", titleBarLit}, std::pair{"Inbox", tabLit}}) {
            const int shaded = brightnessNear(target);
            // The shade must leave between a quarter and three quarters of the light. For a spot
            // lit at 200, a reading from 51 to 149 passes; 150 is too bright and 50 too dark.
            EXPECT_LT(shaded, lit * 3 / 4) << popup.open << ": " << target;
            EXPECT_GT(shaded, lit / 4) << popup.open << ": " << target;
        }
        // The first popup must be gone before the second opens, or their shades would add up and
        // the second reading would be too dark.
        play(popup.close);
    }
}

TEST_F(Mailbox, ATouchOnTheDetailsOwnBackingClosesIt) {
    InBoxEmail mail = systemMail();
    mail.content = "Well fought.";
    EmailItemRewardUI* detail = EmailItemRewardUI::create();
    // The detail is not opened by the mailbox here, so the test supplies what closing means. The
    // wait at the end succeeds only if the touch reaches this handler.
    detail->setCloseHandler([detail] { detail->removeFromParent(); });
    detail->fillItemData(mail);
    MainScene::shareInstance()->getGameUI()->getEmailUI()->addChild(detail, 20);
    play("wait ContentInfoLbl");
    // The rectangle is read while the detail is open, since its nodes go away with the tap.
    const engine::Rect frame = find("DetailFrame")->getWorldBounds();
    // Left of the text area, where none of the detail's controls lies.
    play(fmt::format("tap-at {} {} \n wait-gone ContentInfoLbl", frame.minX() + 12, frame.centre().y));
}

namespace {

ArmyData troops(int type, int count) {
    ArmyData army;
    army.type = type;
    army.num = count;
    return army;
}

/// The report's pictures of a row, left to right, with the counts on them.
std::vector<std::pair<std::string, std::string>> troopRow(const char* list) {
    std::vector<std::pair<std::string, std::string>> row;
    auto* scroll = dynamic_cast<engine::ScrollView*>(drive::findTarget(list));
    // A list that is not found gives an empty row, just like a list without troops. A test that
    // expects no troops must therefore check separately that the list exists.
    if (!scroll) return row;
    for (const auto& child : scroll->getInnerContainer()->getChildren()) {
        const auto* picture = dynamic_cast<const engine::ImageView*>(child.get());
        if (!picture) continue;
        // The count is taken from the picture's first child. A picture without children, or with
        // something else in first place, gives an empty string, so the comparison fails instead of
        // crashing.
        const auto* count = picture->getChildren().empty()
                                ? nullptr
                                : dynamic_cast<const engine::Label*>(picture->getChildren().front().get());
        row.emplace_back(picture->getFile(), count ? count->getText() : "");
    }
    return row;
}

}  // namespace

// The same battle reads differently from each side: success says whether the attacker won, and the
// mail type says which side the player was on.
TEST_F(Mailbox, ABattleReportTellsTheOutcomeTheLootAndBothRowsOfTroops) {
    struct Case {
        int mailType;
        bool attackerWon;
        const char* title;
        const char* fought;
        const char* lost;
        const char* loot;  // null when no resources are shown
    };
    // Type 2 is a mail to the defender and type 3 one to the attacker, so a won attack is a loss
    // in the first row and a victory in the third. Resources change hands only when the attacker
    // wins.
    const Case cases[] = {
        {2, true, "Base raided", "Enemy troops sent", "Enemy troops lost", "Resources lost"},
        {2, false, "Raid repelled", "Enemy troops sent", "Enemy troops lost", nullptr},
        {3, true, "Victory", "Your troops sent", "Your troops lost", "Resources taken"},
        {3, false, "Defeat", "Your troops sent", "Your troops lost", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MailMessage report;
        report.mailType = c.mailType;
        report.success = c.attackerWon;
        report.level = 31;
        report.name = "Solenne Kade";
        report.fightCrystal = 1200;
        report.fightGas = 800;
        // The types skip 2 on purpose of the check: a row that used the position instead of the
        // type would show the wrong second picture.
        report.fight = {troops(1, 10), troops(3, 4)};
        report.failed = {troops(3, 2)};
        // The legion is filled in for half the cases, so that a report without one is covered as
        // well.
        if (c.attackerWon) {
            report.legion.legionUUID = "legion-seed-2";
            report.legion.name = "Nebula Watch";
            report.legion.badgeFloor = 4;
            report.legion.badgeGlyph = 6;
        }
        EmailReportUI* panel = EmailReportUI::create();
        panel->setName("ReportUnderTest");
        panel->fillReportData(report);
        MainScene::shareInstance()->getGameUI()->getEmailUI()->addChild(panel, 20);
        play("wait ReportFrame");

        EXPECT_EQ(find<engine::Label>("Title")->getText(), c.title);
        EXPECT_EQ(find<engine::Label>("LvNum")->getText(), "31");
        // The level's caption is the layout's own, in the text font, and written as the list behind and the chat
        // write it; the figure is in the number font.
        EXPECT_EQ(find<engine::Label>("LvLbl")->getText(), "LV");
        EXPECT_EQ(find<engine::Label>("LvLbl")->getStyle().font, FontName::getTextFont());
        EXPECT_EQ(find<engine::Label>("LvNum")->getStyle().font, FontName::getNumberFont());
        EXPECT_EQ(find<engine::Label>("nameLbl")->getText(), "Solenne Kade");
        // The opponent may be a stage's camp as well as a player: the mark after the name is the battle's.
        const std::string mark = find<engine::ImageView>("detailImg/detailMark")->getFile();
        EXPECT_NE(mark.find("swords"), std::string::npos) << mark;
        EXPECT_EQ(mark.find("person"), std::string::npos) << mark;
        EXPECT_GE(find("detailImg/detailMark")->getWorldBounds().minX(), find("nameLbl")->getWorldBounds().maxX() + 4)
            << "a gap after the name";
        EXPECT_EQ(find<engine::Label>("ReportFightLbl")->getText(), c.fought);
        EXPECT_EQ(find<engine::Label>("ReportFailedLbl")->getText(), c.lost);
        if (c.loot) {
            EXPECT_EQ(find<engine::Label>("GetRewardLbl")->getText(), c.loot);
            EXPECT_EQ(find<engine::Label>("kuangNum")->getText(), "1200");
            EXPECT_EQ(find<engine::Label>("waSiNum")->getText(), "800");
        } else {
            EXPECT_EQ(find("GetRewardLbl"), nullptr);
            EXPECT_EQ(find("kuangNum"), nullptr);
        }
        // The opponent's legion shows only when the opponent is in one; its badge uses the index as the file name.
        if (c.attackerWon) {
            EXPECT_EQ(find<engine::Label>("LegionInfoLbl")->getText(), "Nebula Watch");
            EXPECT_EQ(find<engine::ImageView>("Legion_Floor")->getFile(), "wbk/ui/icon/legion/4.png");
            EXPECT_EQ(find<engine::ImageView>("Legion_glyph")->getFile(), "wbk/ui/icon/legion/6.png");
        } else {
            EXPECT_EQ(find("LegionInfoLbl"), nullptr);
            EXPECT_EQ(find("Legion_Floor"), nullptr);
        }
        const auto sentRow = troopRow("FightScroll");
        ASSERT_EQ(sentRow.size(), 2u);
        // The second argument picks the greyed picture: false for the troops sent, true for those
        // lost.
        EXPECT_EQ(sentRow[0], std::make_pair(PlayerFactory::getSoldierFightPath(1, false, true), std::string("10")));
        EXPECT_EQ(sentRow[1], std::make_pair(PlayerFactory::getSoldierFightPath(3, false, true), std::string("4")));
        const auto lostRow = troopRow("FailedScroll");
        ASSERT_EQ(lostRow.size(), 1u);
        EXPECT_EQ(lostRow[0], std::make_pair(PlayerFactory::getSoldierFightPath(3, true, true), std::string("2")));
        // The comparison above takes its expected path from the same factory, so it would also
        // pass if the flag changed nothing. This checks that the path really is the disabled one.
        EXPECT_NE(lostRow[0].first.find("_Disabled"), std::string::npos);
        // The two rows stand side by side across the frame, rather than the one under the other in its left half.
        const engine::Rect sent = find("FightScroll")->getWorldBounds();
        const engine::Rect lost = find("FailedScroll")->getWorldBounds();
        EXPECT_GT(lost.minX(), sent.maxX());
        EXPECT_NEAR(lost.minY(), sent.minY(), 0.5f);
        // The lost row must reach well into the right half: if a row is 200 wide, its right edge
        // has to lie more than 180 beyond the frame's centre.
        EXPECT_GT(lost.maxX(), find("ReportFrame")->getWorldBounds().centre().x + sent.size.width * 0.9f);
        // The next case looks up the same node names, so this panel must be gone first or its
        // texts could be read in place of the new ones.
        panel->removeFromParent();
        play("wait-gone ReportFrame");
    }
}

TEST_F(Mailbox, AReportWithoutLossesLeavesItsLostRowEmpty) {
    MailMessage report;
    report.mailType = 3;
    report.success = true;
    // The failed list is left empty while one type was sent, so the two rows must differ.
    report.fight = {troops(1, 10)};
    EmailReportUI* panel = EmailReportUI::create();
    panel->fillReportData(report);
    MainScene::shareInstance()->getGameUI()->getEmailUI()->addChild(panel, 20);
    play("wait ReportFrame");
    // The list is looked up directly because troopRow would return an empty row for a missing list
    // too.
    auto* lost = dynamic_cast<engine::ScrollView*>(drive::findTarget("FailedScroll"));
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->getInnerContainer()->getChildren().empty());
    EXPECT_EQ(troopRow("FightScroll").size(), 1u);
    // The empty row says so, and the full one does not.
    ASSERT_NE(find<engine::Label>("FailedNone"), nullptr);
    EXPECT_EQ(find<engine::Label>("FailedNone")->getText(), "None");
    EXPECT_EQ(find("FightNone"), nullptr);
}

TEST_F(Mailbox, AReportWithoutLootClosesUpUnderTheOpponent) {
    // The distance from the opponent's line to the troops, and the frame's height, for a report with loot and one
    // without.
    const auto measure = [&](bool attackerWon) {
        MailMessage report;
        // For this type the attacker's win is the player's loss, so true gives the report with the
        // resource line and false the one without.
        report.mailType = 2;
        report.success = attackerWon;
        report.name = "Pip Halloran";
        report.fight = {troops(1, 12)};
        report.failed = {troops(1, 6)};
        EmailReportUI* panel = EmailReportUI::create();
        panel->fillReportData(report);
        MainScene::shareInstance()->getGameUI()->getEmailUI()->addChild(panel, 20);
        play("wait ReportFrame");
        const float opponent = find("nameLbl")->getWorldBounds().centre().y;
        const float troopsTop = find("ReportFightLbl")->getWorldBounds().centre().y;
        const engine::Rect frame = find("ReportFrame")->getWorldBounds();
        const engine::Rect close = find("closeBtn")->getWorldBounds();
        const engine::Rect lastRow = find("FailedScroll")->getWorldBounds();
        // The button may overlap the frame's side, but its centre must lie inside and its top must
        // not rise above the frame, even when the frame is shorter.
        EXPECT_TRUE(frame.contains(close.centre()) && close.maxY() <= frame.maxY())
            << "the close button stays in the corner";
        EXPECT_GT(lastRow.minY(), frame.minY()) << "the lost troops stay inside the frame";
        // The panel is removed before the second measurement, which finds its nodes by the same
        // names.
        panel->removeFromParent();
        play("wait-gone ReportFrame");
        return std::pair{opponent - troopsTop, frame.size.height};
    };
    const auto [lootGap, lootHeight] = measure(true);
    const auto [heldGap, heldHeight] = measure(false);
    EXPECT_LT(heldGap, lootGap);
    // Both differences must agree: if the troops move up by 40, the frame must be 40 shorter.
    // Otherwise the closed gap would turn up again as empty space elsewhere.
    EXPECT_NEAR(lootGap - heldGap, lootHeight - heldHeight, 0.5f) << "the frame loses just the resource line";
}

// The report takes no touch of its own; what lies in its frame and its full-window close take every tap, so none
// reaches the mailbox's rows and tabs under it.
TEST_F(Mailbox, NoTapThroughAReportReachesTheMailboxUnderIt) {
    // Here the report is opened by the mailbox itself, from the tab of battle reports, so that the
    // real row lies under it.
    play("tap Defensive_Report \n wait MailRow0 \n tap MailRow0 \n wait ReportFrame \n forget");
    const engine::Node* frame = find("ReportFrame");
    const EmailReportUI* report = nullptr;
    // The mailbox made the panel, so the test has no pointer to it; climbing from the frame
    // through its parents finds it.
    for (const engine::Node* node = frame; node && !report; node = node->getParent()) {
        report = dynamic_cast<const EmailReportUI*>(node);
    }
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->isListeningForTouches());

    // On the frame, over the row it was opened from: the row does not open its report again.
    const engine::Rect over = frame->getWorldBounds().intersected(find("MailRow0")->getWorldBounds());
    ASSERT_FALSE(over.size.empty()) << "the report lies over the row";
    play(fmt::format("tap-at {} {} \n seconds 0.5", over.minX() + 6, over.centre().y));
    // The pointer is compared, not just the name, because a report closed and opened again would
    // be a different node under the same name.
    EXPECT_EQ(find("ReportFrame"), frame);
    // Beside the frame, on the inbox tab: the report closes and the tab stays.
    const engine::Rect inbox = find("Inbox")->getWorldBounds();
    // The tap point must lie outside the frame, or the tap would land on the frame and never try
    // the close behind it.
    ASSERT_FALSE(frame->getWorldBounds().contains(inbox.centre()));
    // A report row shows the battle's mark, which an inbox row hides.
    play(fmt::format("tap-at {} {} \n wait-gone ReportFrame \n seconds 0.5 \n expect MailRow0/DetailImg",
                     inbox.centre().x, inbox.centre().y));
}
