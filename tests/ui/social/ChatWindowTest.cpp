/*
 * Checks the chat window, its rows, emoticon picker, help panel and sender card, the chat strip on
 * the HUD, and the legion's badge and prestige helpers. The fixture opens the window on the world
 * channel with three lines in it. Most tests then build a message with line() and hand it to the
 * client with deliver, as if the server had pushed it. The newest line becomes ChatLine0, so a
 * test waits for ChatLine3, the fourth row, and then reads ChatLine0. The HUD strip is refilled by
 * setChatText before its pieces are read.
 */
#include <fmt/format.h>

#include <algorithm>

#include "data/game/ChatData.h"
#include "data/game/GameData.h"
#include "engine/core/Log.h"
#include "engine/ui/TextInput.h"
#include "main/MainScene.h"
#include "net/data/Chat.pb.h"
#include "tests/support/GameTest.h"
#include "ui/chat/ChatContent.h"
#include "ui/chat/ChatContentWidget.h"
#include "ui/chat/ChatExpressionUI.h"
#include "ui/chat/ChatHelpUI.h"
#include "ui/chat/ChatUI.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/legion/LegionCreateUI.h"
#include "ui/legion/LegionPictures.h"

class ChatWindow : public GameTest {
protected:
    ChatWindow() { play("login veteran \n seconds 1 \n tap chatIcon \n wait ChatLine2 \n seconds 1 \n forget"); }

    // Builds a message for the world channel, type 1. Legion tests overwrite the type with 3.
    // Passport and level are fixed, as the tests here do not compare them.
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
    // Checked after the new row is on screen, so the text has been through the redraw.
    EXPECT_EQ(find<engine::EditBox>("ChatInputBox")->getText(), "half a sentence");
}

TEST_F(ChatWindow, TheInputBoxAsksForAMessageAndTheHudBehindIsShadedUntilTheWindowGoes) {
    EXPECT_EQ(find<engine::EditBox>("ChatInputBox")->field().getPlaceholder(), "Write a message");
    // Measured while the window is still open, because the comparison needs both states.
    const int shaded = brightnessNear("chatIcon");
    play("tap-at 20 20 \n wait-gone ChatInputBox");
    // Whole numbers stand in for a ratio: the shaded HUD must be below 70 percent of the open one.
    // Against 100, a 60 passes, as 600 < 700, and a 70 does not.
    EXPECT_LT(shaded * 10, brightnessNear("chatIcon") * 7);
}

// Outside a legion its channel takes no typing: the box says why and Send looks idle, and the world's are as before.
TEST_F(ChatWindow, TheLegionChannelOfAPlayerInNoLegionSaysWhyItTakesNoTyping) {
    play("tap Button_Enter_LegionChat \n wait LegionNote");
    const auto* box = find<engine::EditBox>("ChatInputBox");
    EXPECT_EQ(box->field().getPlaceholder(), "Join a legion to write here");
    EXPECT_FALSE(find<engine::Button>("Button_Send_world")->isBright());
    play("tap Button_Enter_WorldChat \n wait ChatLine2");
    // The box is looked up again after the channel change, as the earlier pointer may belong to a
    // box that was replaced.
    box = find<engine::EditBox>("ChatInputBox");
    EXPECT_EQ(box->field().getPlaceholder(), "Write a message");
    EXPECT_TRUE(find<engine::Button>("Button_Send_world")->isBright());
}

TEST_F(ChatWindow, ShowsOtherPlayersTextsAsTheyAreAndCutsThemBetweenCharacters) {
    std::string rockets;
    // Each rocket is one character of four UTF-8 bytes, so the 60 make 240 bytes.
    for (int count = 0; count < 60; ++count) rockets += "\xF0\x9F\x9A\x80";
    // The name holds printf conversions, which must appear as plain text, and the UTF-8 bytes of
    // U+202E, which reverses the text direction. The message ends in a lead byte without its
    // continuation.
    deliver(line("%s%n\xE2\x80\xAE", rockets + "\xC3"));
    play("wait ChatLine3 \n expect ChatLine0/Label_User_Name %s%n \n shot chat-untrusted.png");
    auto* row = find<ChatContentWidget>("ChatLine0");
    ASSERT_NE(row, nullptr);
    std::string shown;
    for (const std::string& wrapped : row->getWrappedLines()) shown += wrapped;
    // Fifty characters are kept, 200 bytes here. The wrapped lines are joined first, so the check
    // does not depend on where the row wraps.
    EXPECT_EQ(shown, rockets.substr(0, 50 * 4));
}

TEST_F(ChatWindow, ALineThatFitsIsOneLineAndTheTimeIsOnTheChinaClock) {
    deliver(line("Pip Halloran", "&&"));
    play("wait ChatLine3");
    auto* row = find<ChatContentWidget>("ChatLine0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getWrappedLines().size(), 1u);
    // The clock runs eight hours ahead of UTC, so second 0 reads 08:00. The next value is 16:05
    // UTC, which passes midnight and reads 00:05.
    EXPECT_EQ(ChatContentWidget::clockText(0), "08:00");
    EXPECT_EQ(ChatContentWidget::clockText(16 * 3600 + 5 * 60), "00:05");
}

TEST_F(ChatWindow, TheHudStripSetsOnePieceACharacterFivePixelsApartAndStopsAtItsWidth) {
    // Refills the strip and gathers the children of its ChatLine holders, leaving out the strip's
    // other children. The pointers belong to that filling, so the list is fetched anew after each
    // push.
    const auto stripPieces = [] {
        MainScene::shareInstance()->getGameMainUI()->setChatText();
        std::vector<engine::Node*> pieces;
        engine::Widget* strip = MainScene::shareInstance()->getGameMainUI()->getLayout().widget("ImageView_193");
        for (const auto& holder : strip->getChildren()) {
            if (holder->getName() != "ChatLine") continue;
            for (const auto& child : holder->getChildren()) pieces.push_back(child.get());
        }
        return pieces;
    };

    // The code &&01 becomes one picture and each other character a label of its own: five pieces
    // from eight characters.
    deliver(line("Pip Halloran", "hi&&01ok"));
    std::vector<engine::Node*> pieces = stripPieces();
    ASSERT_EQ(pieces.size(), 5u);
    std::vector<std::string> texts;
    for (engine::Node* piece : pieces) {
        auto* label = dynamic_cast<engine::Label*>(piece);
        texts.push_back(label ? label->getText() : "picture");
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"h", "i", "picture", "o", "k"}));
    int widths = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // A piece stands after the widths of those before it, cut to whole pixels, plus 5 px for
        // each. With widths 10 and 12 the third piece is 10 + 12 + 2 * 5 = 32 px from the first.
        EXPECT_FLOAT_EQ(pieces[i]->getPositionX() - pieces[0]->getPositionX(), 5.0f * i + widths) << i;
        widths += static_cast<int>(pieces[i]->getContentSize().width);
    }

    deliver(line("Pip Halloran", std::string(80, 'w')));
    pieces = stripPieces();
    ASSERT_GT(pieces.size(), 1u);
    int shown = 0;
    for (engine::Node* piece : pieces) shown += static_cast<int>(piece->getContentSize().width);
    // All pieces are the same letter, so the last one's width is also that of the first piece left
    // out.
    const int next = static_cast<int>(pieces.back()->getContentSize().width);
    EXPECT_LE(shown, 300);
    // The limit of 300 counts widths without the gaps. At 14 px a letter, 21 letters make 294 and
    // fit, and a 22nd would make 308.
    EXPECT_GT(shown + next, 300);
}

TEST_F(ChatWindow, AGoldLineIsGoldOnTheHudStripAndKeepsItsModeInTheWindow) {
    const auto stripColours = [] {
        MainScene::shareInstance()->getGameMainUI()->setChatText();
        std::vector<engine::Color> colours;
        engine::Widget* strip = MainScene::shareInstance()->getGameMainUI()->getLayout().widget("ImageView_193");
        for (const auto& holder : strip->getChildren()) {
            if (holder->getName() != "ChatLine") continue;
            for (const auto& child : holder->getChildren()) colours.push_back(child->getColor());
        }
        return colours;
    };
    constexpr engine::Color kGold{248, 203, 13};
    constexpr engine::Color kCyan{15, 222, 248};
    // Mode 1 alone is gold among these; 0 and 2 share the cyan.
    for (const auto& [mode, colour] : {std::pair{1, kGold}, std::pair{0, kCyan}, std::pair{2, kCyan}}) {
        VQNet::GCChatMsgData pushed = line("Pip Halloran", "ok");
        pushed.set_modtype(mode);
        deliver(pushed);
        // The text has two characters, so two colours are expected. The number stays at two after
        // every push, which shows that the strip holds just the latest line.
        EXPECT_EQ(stripColours(), (std::vector<engine::Color>{colour, colour})) << mode;
        play("wait ChatLine3");
        const auto* row = find<ChatContentWidget>("ChatLine0");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getModeType(), mode);
    }
}

TEST_F(ChatWindow, TheHudStripDropsTheAmpersandsOutsideTheCodes) {
    // Two ampersands with two digits make a picture, even for 99. A lone ampersand, or a pair
    // without digits, disappears and leaves no piece.
    const struct {
        const char* text;
        std::vector<std::string> pieces;  // "" stands for a picture
    } cases[] = {
        {"ab&&01c", {"a", "b", "", "c"}},
        {"a&b", {"a", "b"}},
        {"&&", {}},
        {"&&99", {""}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.text);
        auto* holder = engine::Widget::create();
        std::vector<std::string> pieces;
        for (engine::Widget* piece : ChatContent::getWidgetVector(example.text, 0)) {
            holder->addChild(piece);
            auto* label = dynamic_cast<engine::Label*>(piece);
            // A piece that is not a label is taken for a picture and noted as an empty string.
            pieces.push_back(label ? label->getText() : "");
        }
        EXPECT_EQ(pieces, example.pieces);
    }
}

TEST_F(ChatWindow, ThePickerLaysOutTheEmoticonsInRowsOfFiveAndHandsBackTheTappedOne) {
    ChatExpressionUI* picker = ChatExpressionUI::create();
    picker->initData();
    // Starts at -1, so that a callback that never ran cannot be mistaken for emoticon 0.
    int picked = -1;
    picker->setInputExpressionButton([&picked](engine::Widget* emoticon) { picked = emoticon->getTag(); });
    picker->setExpressionPanel();
    MainScene::shareInstance()->getGameUI()->getChatUI()->addChild(picker);
    play("wait Emoticon9 \n shot chat-emoticons.png");

    auto* first = find<engine::Button>("Emoticon0");
    auto* sixth = find<engine::Button>("Emoticon5");
    auto* tenth = find<engine::Button>("Emoticon9");
    ASSERT_TRUE(first && sixth && tenth);
    // Five to a row puts number 5 first in the second row, 90 px lower; y grows upwards, hence the
    // minus.
    EXPECT_EQ(sixth->getPosition(), first->getPosition() - engine::Vec2(0, 90));
    // Number 9 is in row 9 / 5 = 1 and column 9 % 5 = 4, so it lies four steps of 80 px to the
    // right of number 5.
    EXPECT_EQ(tenth->getPosition(), sixth->getPosition() + engine::Vec2(4 * 80, 0));
    EXPECT_EQ(tenth->getTag(), 9);
    play("tap Emoticon7");
    EXPECT_EQ(picked, 7);
}

TEST_F(ChatWindow, AHelpRowAddsItsHeightAndSendsTheTroopsOfTheChosenSlot) {
    // A row with the same text but no request gives the height to compare with.
    ChatContentWidget* plain = ChatContentWidget::create();
    plain->setChatText("help!");
    plain->initItemData();
    plain->initData();
    ChatContentWidget* asking = ChatContentWidget::create();
    asking->setChatText("help!");
    // The request flag and the tag are set before initItemData and initData, and the selector
    // before addchatContent. The tag is what the callback reads from the tapped button.
    asking->setIsRequestHelp(true);
    asking->setButtonTag(4);
    asking->initItemData();
    asking->initData();
    int helped = -1;
    asking->setEnterHelpSelector([&helped](engine::Widget* button) { helped = button->getTag(); });
    asking->addchatContent();
    EXPECT_GT(asking->getContentSize().height, plain->getContentSize().height);
    asking->setPosition({200, 150});
    find<engine::Widget>("ChatRoot")->addChild(asking, 10);
    play("tap Button_Help");
    EXPECT_EQ(helped, 4);
    // Despite its name, the method switches the button's touches off when given false.
    asking->setbuttonUntouch(false);
    EXPECT_FALSE(find<engine::Button>("Button_Help")->isTouchEnabled());

    ChatHelpUI* help = ChatHelpUI::create();
    help->initData(MainScene::shareInstance()->getGameUI()->getChatUI()->getTargetSize());
    help->setCloseButton();
    help->setSoliderPanel();
    MainScene::shareInstance()->getGameUI()->getChatUI()->addChild(help);
    play(
        "wait HelpSlot4 \n expect Label_Note_Info Choose the troops to send to your legion mate. \n shot "
        "chat-help.png");
    // The callback is called directly with a slot's widget. Slot 3 must send troopType 3, so the
    // slot's number chooses the troops.
    help->helpCallback(find<engine::Widget>("HelpSlot3"));
    play("expect-sent 4733 troopType: 3 \n tap Button_Exit \n wait-gone HelpSlot4");
}

TEST_F(ChatWindow, TheLegionHubInsideTheWindowOutlivesAPushAndClosesIntoTheWindow) {
    // Joining a legion comes first: without one, the legion channel shows a note that it takes no
    // typing.
    play(R"(
        send 4707 legionUUID: "legion-seed-1"
        expect-received 4708
        tap Button_Enter_LegionChat
        wait Button_Enter_Legion
        shot chat-legion.png
        tap Button_Enter_Legion
        wait MembersBtn
        wait-gone ChatInputBox
        shot chat-legion-hub.png
    )");
    // A legion line arrives while the hub has taken the place of the chat box. The redraw it
    // causes must not remove the hub, so MembersBtn is expected straight afterwards.
    VQNet::GCChatMsgData pushed = line("Pip Halloran", "legion news");
    pushed.set_chattype(3);
    deliver(pushed);
    play(R"(
        expect MembersBtn
        tap MembersBtn
        wait ExitBtn
        tap ExitBtn
        seconds 1
        tap sureBtn
        expect-sent 4721
        expect-received 4722
        wait-gone MembersBtn
        wait ChatInputBox
    )");
    // Leaving the legion closes the hub but not the chat window around it.
    EXPECT_NE(MainScene::shareInstance()->getGameUI()->getChatUI(), nullptr);
}

TEST_F(ChatWindow, WorldLinesLieOneUnderAnotherWithRoomToScrollPastTheLast) {
    auto* list = find<engine::ScrollView>("WorldChatList");
    ASSERT_NE(list, nullptr);
    float heights = 0;
    for (int index = 0; index < 3; ++index) {
        auto* row = find<ChatContentWidget>(fmt::format("ChatLine{}", index));
        ASSERT_NE(row, nullptr) << index;
        heights += row->getContentSize().height;
        // Positions count from the bottom of the inner area, and a row's y is its lower edge. With
        // an inner height of 500 and rows of 60, 60 and 80, the rows lie at 440, 380 and 300.
        EXPECT_FLOAT_EQ(row->getPositionY(), list->getInnerSize().height - heights) << index;
    }
}

TEST_F(ChatWindow, ALineOpensTheSameCardFromItsSenderButtonAndFromItsBackground) {
    play("tap ChatLine1/Button_Enter_UserInfo \n wait UserCardEntry5");
    // Kept as a copy, because this card is closed before the second one opens.
    const engine::Vec2 byButton = find("Card")->getPosition();
    play("tap-at 1100 600 \n wait-gone UserCardEntry5 \n tap ChatLine1/ImageView_BackGround \n wait UserCardEntry5");
    EXPECT_EQ(find("Card")->getPosition(), byButton);
}

TEST_F(ChatWindow, TheCardsLevelAndNameStandCentredOverItsButtons) {
    for (const char* line : {"ChatLine0", "ChatLine2"}) {
        SCOPED_TRACE(line);
        play(fmt::format("tap {}/Button_Enter_UserInfo \n wait UserCardEntry5", line));
        const float left = find("Card/Label_365")->getWorldBounds().minX();
        const float right = find("Card/PlayerName")->getWorldBounds().maxX();
        // The two outer edges of the level and name are averaged: a left edge at 500 and a right
        // one at 620 give a centre of 560, to match the button's within 1.5 px.
        EXPECT_NEAR((left + right) / 2, find("UserCardEntry5")->getWorldBounds().centre().x, 1.5f);
        // The centre alone would not notice overlapping parts, so the order from left to right is
        // checked as well.
        EXPECT_LT(find("Card/Label_365")->getWorldBounds().maxX(), find("Card/LevelNumber")->getWorldBounds().minX());
        EXPECT_LT(find("Card/LevelNumber")->getWorldBounds().maxX(), find("Card/PlayerName")->getWorldBounds().minX());
        play("tap-at 1100 600 \n wait-gone UserCardEntry5");
    }
}

TEST_F(ChatWindow, TheCardKeepsTouchesAboutTheScreensMiddleAndClosesOnItsOwnBackingElsewhere) {
    play("tap ChatLine1/Button_Enter_UserInfo \n wait UserCardEntry5");
    const engine::Rect kept = find("UserCardInside")->getWorldBounds();
    const engine::Rect backing = find("BackGround")->getWorldBounds();
    // Left of the card but within the column's size about the middle: kept.
    const float keptX = std::min(kept.minX(), backing.minX()) + 4;
    // The point is useful only outside the backing. If the kept rectangle did not reach further
    // left than the backing, keptX would lie 4 px inside the backing, and the test stops here.
    ASSERT_LT(keptX, backing.minX());
    // Two frames pass before the check, so that a card about to close has time to do so.
    play(fmt::format("tap-at {} {} \n frames 2 \n expect UserCardEntry5", keptX, kept.centre().y));
    // On the card's own backing, below that rectangle: closes.
    ASSERT_LT(backing.minY() + 4, kept.minY());
    // The height was just checked to be below the kept rectangle, so this tap lands on the backing
    // alone.
    play(fmt::format("tap-at {} {} \n wait-gone UserCardEntry5", backing.centre().x, backing.minY() + 4));
}

TEST_F(ChatWindow, APushOfTheChatStateRedrawsTheLegionHeader) {
    play(R"(
        send 4707 legionUUID: "legion-seed-1"
        expect-received 4708
        tap Button_Enter_LegionChat
        wait Button_Enter_Legion
        expect Label_Legion_Name Iron Comets
        type ChatInputBox for the legion
    )");
    // Only the name and level are set; the header must take them over while the channel stays
    // open.
    VQNet::GCOpenChatPanelData state;
    state.set_legionname("Copper Comets");
    state.set_legionlevel(3);
    deliver(state);
    play("frames 2 \n expect Label_Legion_Name Copper Comets \n expect Label_Legion_Level LV3");
    // Text being typed outlasts this redraw too, as it does when a line is pushed.
    EXPECT_EQ(find<engine::EditBox>("ChatInputBox")->getText(), "for the legion");
}

TEST(LegionLook, ABadgeIndexOutsideTheFourteenShowsTheFirstPicture) {
    // -1 and 14 lie directly outside the valid range of 0 to 13, and 99 lies far from it.
    for (int wrong : {-1, 14, 99}) {
        EXPECT_EQ(legionlook::badgeIndex(wrong), 0) << wrong;
        EXPECT_EQ(legionlook::regiment(wrong), legionlook::regiment(0)) << wrong;
        EXPECT_EQ(legionlook::glyphSmall(wrong), legionlook::glyphSmall(0)) << wrong;
    }
    EXPECT_EQ(legionlook::badgeIndex(13), 13);
    // File numbers start at 1, so index 13 names picture 14 and index 0 names picture 1.
    EXPECT_EQ(legionlook::regiment(13), "wbk/ui/icon/legion/Icon_Regiment_14.png");
    EXPECT_EQ(legionlook::glyphSmall(0), "wbk/ui/icon/legion/Icon_Glyph_S1.png");
}

TEST(LegionLook, ThePrestigeLimitStepsByAHundredAndStopsAStepFromEitherEnd) {
    // A step that would pass 0 or 3000 is dropped whole, not shortened: 2950 + 100 would be 3050,
    // so 2950 stays, and 50 - 100 leaves 50. The upper bound holds back upward steps alone, so
    // 3500 can still come down to 3400.
    const struct {
        int limit;
        int step;
        int after;
    } cases[] = {
        {0, 100, 100},  {2900, 100, 3000}, {2950, 100, 2950}, {3000, 100, 3000}, {3500, -100, 3400},
        {100, -100, 0}, {50, -100, 50},    {0, -100, 0},      {250, -100, 150},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(LegionCreateUI::steppedPrestige(example.limit, example.step), example.after)
            << example.limit << " " << example.step;
    }
}

TEST_F(ChatWindow, ASenderInALegionShowsTheSmallBadgeEvenWithoutTheLegionsName) {
    VQNet::GCChatMsgData pushed = line("Pip Halloran", "badge");
    // The legion carries an id and a badge but no name, and the badge must show all the same.
    pushed.mutable_legion()->set_legionuuid("legion-seed-2");
    pushed.mutable_legion()->mutable_badgeinfodata()->set_badgefloor(3);
    deliver(pushed);
    play("wait ChatLine3");
    auto* badge = find<engine::ImageView>("ChatLine0/ImageView_1770");
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->getScale(), 0.3f);
    EXPECT_EQ(badge->getFile(), legionlook::regiment(3));
    // The sender button stands on the name's line, 30 px after the name.
    auto* name = find<engine::Label>("ChatLine0/Label_User_Name");
    auto* sender = find("ChatLine0/Button_Enter_UserInfo");
    ASSERT_TRUE(name && sender);
    EXPECT_EQ(sender->getPositionY(), name->getPositionY());
    EXPECT_EQ(sender->getPositionX(), name->getPositionX() + name->getContentSize().width + 30);
}

// The legion list takes only its rows' height once they and a 10 px gap a line pass the view, where the world list
// keeps the gaps; its rows lie one under another from the top of that height.
TEST_F(ChatWindow, TheLegionListTakesItsRowsHeightOnceTheyAndTheirGapsPassTheView) {
    play(R"(
        send 4707 legionUUID: "legion-seed-1"
        expect-received 4708
        tap Button_Enter_LegionChat
        wait Button_Enter_Legion
    )");
    ChatData& chat = *GameData::shareInstance()->getChatData();
    // Emptying the stored lines first leaves exactly the five added below, so the heights can be
    // summed over known rows.
    chat.clearAllDeque();
    // One line of two rows over four of one: together short of the view, with their gaps past it.
    for (int index = 0; index < 4; ++index) {
        VQNet::GCChatMsgData short_ = line("Pip Halloran", fmt::format("short {}", index));
        short_.set_chattype(3);
        chat.addArmyMsgInfo(short_);
    }
    VQNet::GCChatMsgData long_ = line("Pip Halloran", std::string(40, 'W'));
    long_.set_chattype(3);
    chat.addArmyMsgInfo(long_);
    // The lines went straight into the stored data without a push, so the redraw has to be asked
    // for.
    MainScene::shareInstance()->getGameUI()->updateChatOnMainLayer();
    play("frames 2 \n wait ChatLine4");

    auto* list = find<engine::ScrollView>("LegionChatList");
    ASSERT_NE(list, nullptr);
    std::vector<float> heights;
    float total = 0;
    for (int index = 0; index < 5; ++index) {
        auto* row = find<ChatContentWidget>(fmt::format("ChatLine{}", index));
        ASSERT_NE(row, nullptr) << index;
        heights.push_back(row->getContentSize().height);
        total += heights.back();
    }
    const float view = list->getContentSize().height;
    // These two checks secure the case under test: the rows alone fit the view, but with 10 px for
    // each of the five they do not. For a view of 400 the total must be above 350 and at most 400.
    ASSERT_LE(total, view);
    ASSERT_GT(total + 10 * 5, view);
    // Starts from the rows' total, not from the view or a height with gaps. Heights of 80 and four
    // times 60 total 320 and put the rows at 240, 180, 120, 60 and 0.
    float bottom = total;
    for (int index = 0; index < 5; ++index) {
        bottom -= heights[static_cast<size_t>(index)];
        EXPECT_FLOAT_EQ(find<ChatContentWidget>(fmt::format("ChatLine{}", index))->getPositionY(), bottom) << index;
    }
}

// The window says how long its layout and each line took to load, and the HUD strip traces what it cut a line into.
TEST_F(ChatWindow, LogsItsLoadingTimesAndTheStripsPieces) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it must be replaced before the test returns.
    // Assertions that return early do not belong between here and the call that restores it.
    engine::setLogSink(engine::LogLevel::Debug,
                       [&lines](engine::LogLevel, std::string_view logged) { lines.emplace_back(logged); });
    const auto count = [&lines](std::string_view beginning) {
        return std::ranges::count_if(lines, [beginning](const std::string& l) { return l.starts_with(beginning); });
    };
    // A second window is built by hand just to log its loading time; it is not added to the scene.
    ChatUI* window = ChatUI::create();
    window->initLayer();
    // Counted before the push, so that the figure covers this window's layout alone.
    const auto loads = count("loadingtime is ");
    deliver(line("Pip Halloran", "ab&&01c"));
    play("wait ChatLine3");
    const auto rows = count("loadingchattime is ");
    // The pieces are a, b, the picture for &&01, and c.
    EXPECT_EQ(ChatContent::getWidgetVector("ab&&01c", 0).size(), 4u);
    const auto traces = count("getWidgetVector");
    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
    EXPECT_EQ(loads, 1);
    // The push makes a fourth line and redraws all of them: 2 * 4 = 8 entries, where drawing the
    // new line alone would give 2.
    EXPECT_EQ(rows, 2 * 4) << "two for each of the four lines redrawn";
    EXPECT_GT(traces, 0);
}
