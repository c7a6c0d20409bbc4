#include <fmt/format.h>

#include "GameUI.h"
#include "MainScene.h"
#include "data/game/GameData.h"
#include "data/game/MailData.h"
#include "data/record/SocialRecords.h"
#include "engine/ui/TextInput.h"
#include "net/data/Mail.pb.h"
#include "tests/support/GameTest.h"
#include "ui/mail/EmailItemRewardUI.h"
#include "ui/mail/EmailSendUI.h"
#include "ui/mail/EmailUI.h"

namespace {

enum InboxType { kPrivate = 0, kSystem = 1 };

InBoxEmail systemMail() {
    InBoxEmail mail;
    mail.mailType = kSystem;
    return mail;
}

}  // namespace

TEST(MailRules, EveryAmountAndItemIsAnAttachmentThatHoldsBackADelete) {
    const std::pair<const char*, int InBoxEmail::*> amounts[] = {
        {"crystal", &InBoxEmail::crystal}, {"gas", &InBoxEmail::gas},     {"ti", &InBoxEmail::ti},
        {"atom", &InBoxEmail::atom},       {"money", &InBoxEmail::money}, {"honor", &InBoxEmail::honor}};
    for (const auto& [kind, amount] : amounts) {
        InBoxEmail mail = systemMail();
        mail.*amount = 30;
        EXPECT_TRUE(EmailUI::hasAttachment(mail)) << kind;
        EXPECT_FALSE(EmailUI::mayDelete(mail)) << kind;
        const auto rewards = EmailItemRewardUI::rewardsOf(mail);
        ASSERT_EQ(rewards.size(), 1u) << kind;
        EXPECT_EQ(rewards[0].kindName, kind);
        mail.isReceived = true;
        EXPECT_TRUE(EmailUI::mayDelete(mail)) << kind;
    }
    InBoxEmail items = systemMail();
    items.crystal = 30;
    items.item.resize(2);
    EXPECT_EQ(EmailItemRewardUI::rewardsOf(items).size(), 3u);
    EXPECT_EQ(EmailItemRewardUI::rewardsOf(items)[0].kindName, "crystal");

    EXPECT_TRUE(EmailUI::mayDelete(systemMail()));
    InBoxEmail personal = items;
    personal.mailType = kPrivate;
    EXPECT_TRUE(EmailUI::mayDelete(personal));
}

TEST(MailRules, TimesAreShownOnTheChinaClock) {
    EXPECT_EQ(EmailUI::getEmailTimeString(0), "1970-01-01 08:00");
    EXPECT_EQ(EmailUI::getEmailTimeString(1'800'000'000'000), "2027-01-15 16:00");
}

class Mailbox : public GameTest {
protected:
    Mailbox() {
        play(
            "login veteran \n seconds 1 \n tap MOVETO \n wait MOVEBACK \n seconds 1 \n tap MailButton \n wait MailRow1 "
            "\n forget");
    }
};

TEST_F(Mailbox, ARefusedDeleteLeavesTheMailListed) {
    play("tap MailRow0 \n wait Button_Receive \n tap Button_Receive \n wait text:\"Claimed\" \n forget");
    VQNet::GCDeleteMailData refused;
    refused.set_success(false);
    deliver(refused);
    play("expect MailRow1 \n expect Button_Receive");
    EXPECT_EQ(GameData::shareInstance()->getMailData()->getInBoxDeque().size(), 2u);
}

TEST_F(Mailbox, ComposingCountsBytesAndSendsWholeCharacters) {
    play("tap Send \n wait SendEmailBtn \n type ToWhoTxtField Pip Halloran");
    auto* field = find<engine::TextField>("ContentField");
    ASSERT_NE(field, nullptr);
    for (int count = 0; count < 51; ++count) field->insertText("\xC3\xA9");
    play("expect RemainInfoLbl 100/100 \n tap SendEmailBtn");
    const auto requests = sent(MessageId::SendMail);
    ASSERT_EQ(requests.size(), 1u);
    std::string fifty;
    for (int count = 0; count < 50; ++count) fifty += "\\303\\251";
    EXPECT_NE(requests[0].find("content: \"" + fifty + "\""), std::string::npos) << requests[0];
}

TEST_F(Mailbox, TheSuggestedRecipientsFillTheRecipientField) {
    EmailSendUI* popup = MainScene::shareInstance()->getGameUI()->getEmailUI()->SendMailBtnClk();
    popup->RequestReciveList();
    play("expect-sent 3606 \n expect-received 3607 \n forget");
    VQNet::GCClickMailButtonData reply;
    const std::pair<int64_t, const char*> players[] = {{77, "Pip Halloran"}, {90, "Vera Quill"}};
    for (const auto& [id, name] : players) {
        VQNet::ReciveListData& entry = *reply.add_recivelist();
        entry.set_uuid(id);
        entry.set_name(name);
    }
    popup->RequestReciveList();
    deliver(reply);
    EXPECT_EQ(popup->getAddressNum(), 2);
    popup->NameListBtnClk();
    play("wait text:\"Vera Quill\" \n tap text:\"Vera Quill\" \n expect ToWhoTxtField Vera Quill");
    EXPECT_EQ(popup->getToHumanUUID(), 90);
    play("wait-gone text:\"Pip Halloran\"");

    // The table comes back on the next tap and still answers.
    popup->NameListBtnClk();
    play("tap text:\"Pip Halloran\" \n expect ToWhoTxtField Pip Halloran");
    EXPECT_EQ(popup->getToHumanUUID(), 77);
}

TEST_F(Mailbox, ALongSystemMailScrollsInsteadOfLosingItsEnd) {
    InBoxEmail mail = systemMail();
    mail.title = "Season report";
    for (int line = 1; line <= 30; ++line) mail.content += fmt::format("Line {} of the report.\n", line);
    mail.crystal = 500;
    EmailItemRewardUI* detail = EmailItemRewardUI::create();
    detail->fillItemData(mail);
    MainScene::shareInstance()->getGameUI()->getEmailUI()->addChild(detail, 20);
    play("wait ContentInfoLbl \n shot mail-long.png");
    auto* area = find<engine::ScrollView>("contentScroll");
    auto* content = find<engine::Label>("ContentInfoLbl");
    ASSERT_TRUE(area && content);
    EXPECT_GT(area->getInnerSize().height, area->getContentSize().height);
    EXPECT_GT(content->getContentSize().height, 150);
}
