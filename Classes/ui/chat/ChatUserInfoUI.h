#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/BaseUI.h"

class EmailSendUI;
class GameUI;

/// The small card beside a chat line's sender: the sender's profile, and a mail to the sender.
class ChatUserInfoUI : public BaseUI {
public:
    static ChatUserInfoUI* create() { return engine::make<ChatUserInfoUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    void setRemoveCallback(std::function<void()> callback) { remove_ = std::move(callback); }
    const std::string& getUserName() const { return userName_; }
    void setUserName(const std::string& name) { userName_ = name; }
    void setLevelNumber(int level) { level_ = level; }
    void setIsFriend(bool value) { isFriend_ = value; }
    void setIsLegion(bool value) { isLegion_ = value; }
    void setHumanUUID(int64_t id) { humanUUID_ = id; }

    /// Builds the card with its top left corner near `point`, in the opener's space.
    void setUserInfoPanel(engine::Vec2 point);

private:
    enum Entry { kCommanderInformation = 0, kSendMail = 5 };

    void clickWidgetCallback(engine::Widget* entry);
    void removeCallback();

    Layout layout_;
    std::string userName_;
    int level_ = 0;
    bool isFriend_ = false;
    bool isLegion_ = false;
    int64_t humanUUID_ = 0;
    std::function<void()> remove_;
    GameUI* host_ = nullptr;
    engine::Weak<EmailSendUI> mail_;
};
