#include <fmt/format.h>

#include "MainScene.h"
#include "engine/ui/TextInput.h"
#include "net/data/Chat.pb.h"
#include "tests/support/GameTest.h"
#include "ui/chat/ChatContentWidget.h"
#include "ui/hud/GameMainUI.h"

class ChatWindow : public GameTest {
protected:
    ChatWindow() { play("login veteran \n seconds 1 \n tap chatIcon \n wait ChatLine2 \n seconds 1 \n forget"); }

    static VQNet::GCChatMsgData line(const std::string& sender, const std::string& content) {
        VQNet::GCChatMsgData pushed;
        pushed.set_chattype(1);
        pushed.set_fromrolename(sender);
        pushed.set_frompassportid(77);
        pushed.set_content(content);
        pushed.set_level(9);
        return pushed;
    }
};

TEST_F(ChatWindow, APushRedrawsTheLinesAndKeepsWhatIsBeingTyped) {
    play("type ChatInputBox half a sentence");
    deliver(line("Pip Halloran", "incoming"));
    play("wait ChatLine3 \n expect ChatLine0/contentLabel incoming");
    EXPECT_EQ(find<engine::EditBox>("ChatInputBox")->getText(), "half a sentence");
}

TEST_F(ChatWindow, ShowsOtherPlayersTextsAsTheyAreAndCutsThemBetweenCharacters) {
    std::string rockets;
    for (int count = 0; count < 60; ++count) rockets += "\xF0\x9F\x9A\x80";
    deliver(line("%s%n\xE2\x80\xAE", rockets + "\xC3"));
    play("wait ChatLine3 \n expect ChatLine0/Label_User_Name %s%n \n shot chat-untrusted.png");
    auto* row = find<ChatContentWidget>("ChatLine0");
    ASSERT_NE(row, nullptr);
    std::string shown;
    for (const std::string& wrapped : row->getWrappedLines()) shown += wrapped;
    EXPECT_EQ(shown, rockets.substr(0, 50 * 4));
}

TEST_F(ChatWindow, ALineThatFitsIsOneLineAndTheTimeIsOnTheChinaClock) {
    deliver(line("Pip Halloran", "&&"));
    play("wait ChatLine3");
    auto* row = find<ChatContentWidget>("ChatLine0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getWrappedLines().size(), 1u);
    EXPECT_EQ(ChatContentWidget::clockText(0), "08:00");
    EXPECT_EQ(ChatContentWidget::clockText(16 * 3600 + 5 * 60), "00:05");
}

TEST_F(ChatWindow, TheHudStripHoldsOneCharacterALabel) {
    deliver(line("Pip Halloran", "hi&&01"));
    MainScene::shareInstance()->getGameMainUI()->setChatText();
    play("frames 1");
    std::vector<std::string> texts;
    engine::Widget* strip = MainScene::shareInstance()->getGameMainUI()->getLayout().widget("ImageView_193");
    for (const auto& holder : strip->getChildren()) {
        if (holder->getName() != "ChatLine") continue;
        for (const auto& child : holder->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) texts.push_back(label->getText());
        }
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "h"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "i"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), ".h"), texts.end());
}
