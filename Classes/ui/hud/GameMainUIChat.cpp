/*
 * Fills the HUD's chat strip with one message, in two ways. setChatText lays out the stored last
 * message piece by piece, emoticons included, whereas updateChatLayer picks the newer of the
 * legion and world lines, stores it as the last message and shows it as one shortened text. Both
 * set the heading first and then draw into a fresh holder.
 */
#include <fmt/format.h>

#include "data/game/ChatData.h"
#include "data/game/GameData.h"
#include "ui/chat/ChatContent.h"
#include "ui/chat/ChatText.h"
#include "ui/hud/GameMainUI.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

constexpr int kWorldChannel = 1;
constexpr float kFontSize = 20;
constexpr float kPieceGap = 5;
// Counts the pieces' widths alone; the gaps between them are not included.
constexpr int kWidestPieces = 300;
constexpr float kWidestLine = 450;
constexpr int kShortestCut = 10;

ChatMessage newestOf(const std::deque<ChatMessage>& channel) {
    // The front of a channel is taken as its newest line. An empty channel yields a default
    // message, so the caller needs no special case to get one.
    return channel.empty() ? ChatMessage{} : channel.front();
}

/// The shortest beginning of the text that is too wide for the strip, or all of it.
std::string cutToStrip(const std::string& content) {
    auto* ruler = engine::Label::create("", FontName::getTextFont(), kFontSize);
    // Lengths count characters, not bytes, so a cut does not split a UTF-8 character. A text of 10
    // characters or fewer is returned unmeasured; one of 30 is tried at 10, 11 and so on up to 29.
    for (int length = kShortestCut; length < GlobalUtils::calcCharCount(content); ++length) {
        ruler->setText(GlobalUtils::GetAppointLengthUtf8String(content, 0, length));
        if (ruler->getContentSize().width > kWidestLine) return ruler->getText();
    }
    return content;
}

/// A label a character and a picture an emoticon.
std::vector<engine::Widget*> piecesOf(const ChatMessage& message) {
    return ChatContent::getWidgetVector(message.content, message.modType);
}

/// One piece a character or an emoticon, in a row: each stands 5 px after the one before it, and the piece that takes
/// the widths past 300 ends the row.
void lineUp(const std::vector<engine::Widget*>& pieces, engine::Vec2 start, engine::Node& holder) {
    int used = 0;
    float gaps = 0;
    for (engine::Widget* piece : pieces) {
        piece->setAnchorPoint({0, 0.5f});
        piece->setPosition(start + engine::Vec2(gaps + static_cast<float>(used), 0));
        used += static_cast<int>(piece->getContentSize().width);
        gaps += kPieceGap;
        // Checked before the piece is added, so the one that crosses the limit is not shown. With
        // pieces 20 px wide, the fifteenth brings the sum to exactly 300 and is added at 350 px
        // from the start (280 of widths and 70 of gaps); the sixteenth makes 320 and ends the row.
        if (used > kWidestPieces) return;
        holder.addChild(piece);
    }
}

}  // namespace

void GameMainUI::setChatText() {
    bind({"chatIcon"}, &GameMainUI::chatCallback);
    const ChatMessage& message = GameData::shareInstance()->getLastChatMessage();
    const bool hasLine = !message.fromRoleName.empty();
    showChatHeading(message, hasLine);

    renewChatHolder();
    // ChatContent's position depends on the sender's name, so it is read only after
    // showChatHeading has moved it.
    lineUp(piecesOf(message), layout_.widget("ChatContent")->getPosition(), *chatHolder_);
    chatHolder_->setVisible(hasLine);
}

void GameMainUI::updateChatLayer() {
    bind({"chatIcon", "Button_1720"}, &GameMainUI::chatCallback);
    const ChatData* chat = GameData::shareInstance()->getChatData();
    const ChatMessage legion = newestOf(chat->getArmyMsgDeque());
    const ChatMessage world = newestOf(chat->getWorldMsgDeque());
    // On equal times the legion line wins. Without legion lines the world's is taken, even if that
    // channel is empty too.
    const bool worldIsNewer = chat->getArmyMsgDeque().empty() || legion.lastChatTime < world.lastChatTime;
    const ChatMessage& message = worldIsNewer ? world : legion;
    GameData::shareInstance()->setLastChatMessage(message);
    showChatHeading(message, !chat->getArmyMsgDeque().empty() || !chat->getWorldMsgDeque().empty());

    renewChatHolder();
    // The same font and size as the ruler in cutToStrip; if they differed, the measured cut would
    // not fit the strip.
    chatHolder_->setFontName(FontName::getTextFont());
    chatHolder_->setFontSize(kFontSize);
    chatHolder_->setText(cutToStrip(chattext::shown(message.content)));
    chatHolder_->setAnchorPoint({0, 0.5f});
    chatHolder_->setPosition(20, 0);
    chatHolder_->setVisible(!message.fromRoleName.empty());
}

void GameMainUI::showChatHeading(const ChatMessage& message, bool hasLine) {
    const bool inLegion = hasLine && message.chatType != kWorldChannel;
    layout_.label("WorldLabel").show(inLegion ? "STR_BUTTON_LEGION" : "STR_BUTTON_WORLD");
    layout_.label("chatLevel").showText(fmt::format("LV{}", message.level));
    layout_.label("chatLevel")->setVisible(hasLine);

    const LabelHandle sender = layout_.label("chatName");
    sender.showText(chattext::shown(message.fromRoleName));
    // Read after the name is set, since the width follows the text: a name 120 px wide puts the
    // content at 80.
    layout_.widget("ChatContent")->setPositionX(sender->getContentSize().width - 40);
}

void GameMainUI::renewChatHolder() {
    const Layout strip = layout_.widget("ImageView_193");
    // The old holder takes its pieces with it; reusing it would leave the previous message's
    // pieces under the new ones.
    strip->removeChild(chatHolder_);
    chatHolder_ = engine::Label::create();
    chatHolder_->setName("ChatLine");
    strip->addChild(chatHolder_);
}
