#pragma once

#include <vector>

#include "ui/BaseUI.h"

class ChatContentWidget;
class ChatExpressionUI;
class ChatUserInfoUI;
class GameUI;
class LegionEnterUI;
struct ChatMessage;
namespace engine {
class EditBox;
}

/// The chat window of the home base: the world and legion channels, newest line at the top, and the input box.
/// Lines come only from the server's pushes, the player's own too. The emoticon button stays untouchable, so the
/// emoticon picker is built but not offered.
class ChatUI : public BaseUI {
public:
    enum Channel { kWorld = 0, kLegion = 1 };
    static constexpr int kLongestLine = 100;  // characters

    static ChatUI* create() { return engine::make<ChatUI>(); }
    bool init() override;

    void initLayer();
    void initData();
    GameUI* getGameUIDelegate() const { return host_; }
    void setGameUIDelegate(GameUI* host) { host_ = host; }
    void setEditBoxPosition(engine::Vec2 point);
    void setChatEditVisiable(bool visible);
    int getChannel() const { return channel_; }

    /// Shows the channel anew: its panel, its lines and an empty send area. Closes the legion hub.
    void updateChatMessagePanel();
    /// For a push: redraws the lines alone, so that typed text and an open hub stay.
    void refreshLines();
    void showWhetherTypable();
    /// Slides out, then has the host close the window.
    void slideOut();

private:
    void enterWorldChatCallback() { selectChannel(kWorld); }
    void enterLegionChatCallback() { selectChannel(kLegion); }
    void selectChannel(Channel channel);
    void updateWorldChatMessagePanel();
    void updateLegionChatMessagePanel();
    void onMoveDone();
    void updateSendInformation();
    void closeCallback();
    void sendMessageCallback();
    void enterLegionCallback();
    void enterUserInforCallback(engine::Widget* sender);
    void enterUserHelpCallback();
    void enterExpressionCallback();
    void inputExpressionCallback(engine::Widget* emoticon);
    void removeExpressionUI();
    void removeUserCard();
    void fillLegionHeader();
    void createChatItemLegionNotePanel();
    engine::ScrollView* newList();
    void fillList(engine::ScrollView& list, const std::vector<ChatMessage>& lines, bool legion);
    std::vector<ChatMessage> shownLines() const;

    Layout layout_;
    int channel_ = kWorld;
    engine::Weak<engine::ScrollView> list_;
    engine::Weak<engine::EditBox> input_;
    engine::Weak<ChatUserInfoUI> card_;
    engine::Weak<ChatExpressionUI> picker_;
    engine::Weak<LegionEnterUI> hub_;
    GameUI* host_ = nullptr;
};
