#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/BaseUI.h"

class EmailSendUI;
class GameUI;
class LegionEnterUI;
namespace VQNet {
class GCViewCommanderData;
class GCViewOtherBaseCenterData;
}  // namespace VQNet

/// The small card beside a chat line's sender: the sender's profile, and a mail to the sender. Its entries for the
/// sender's commander, base and legion are answered too, though the chat window offers none of them.
class ChatUserInfoUI : public BaseUI {
public:
    static ChatUserInfoUI* create() { return engine::make<ChatUserInfoUI>(); }
    bool init() override;

    GameUI* getGameUIDelegate() const { return host_; }
    void setGameUIDelegate(GameUI* host) { host_ = host; }
    void setRemoveCallback(std::function<void()> callback) { remove_ = std::move(callback); }
    const std::string& getUserName() const { return userName_; }
    void setUserName(const std::string& name) { userName_ = name; }
    int getLevelNumber() const { return level_; }
    void setLevelNumber(int level) { level_ = level; }
    bool getIsFriend() const { return isFriend_; }
    void setIsFriend(bool value) { isFriend_ = value; }
    bool getIsLegion() const { return isLegion_; }
    void setIsLegion(bool value) { isLegion_ = value; }
    int64_t getHumanUUID() const { return humanUUID_; }
    void setHumanUUID(int64_t id) { humanUUID_ = id; }
    float getScreenScaleX() const { return screenScale_.x; }
    void setScreenScaleX(float scale) { screenScale_.x = scale; }
    float getScreenScaleY() const { return screenScale_.y; }
    void setScreenScaleY(float scale) { screenScale_.y = scale; }

    /// Builds the card with its top left corner near `point`, in the opener's space.
    void setUserInfoPanel(engine::Vec2 point);

private:
    enum Entry { kCommanderInformation = 0, kCommander = 1, kBase = 2, kLegion = 3, kAddFriend = 4, kSendMail = 5 };

    void centreTitleLine(const Layout& card);
    void clickWidgetCallback(engine::Widget* entry);
    void openMail();
    void openLegion();
    void legionCloseCallback();
    void removeEmailSendUI();
    void commanderInformationHandleCallback(const VQNet::GCViewCommanderData& reply);
    void visitOtherBaseCenterHandleCallback(const VQNet::GCViewOtherBaseCenterData& reply);
    void removeCallback();

    Layout layout_;
    std::string userName_;
    int level_ = 0;
    /// The heights of the entries, added up as whole pixels.
    int columnHeight_ = 0;
    bool isFriend_ = false;
    bool isLegion_ = false;
    int64_t humanUUID_ = 0;
    engine::Vec2 screenScale_{1, 1};
    std::function<void()> remove_;
    GameUI* host_ = nullptr;
    engine::Weak<EmailSendUI> mail_;
    engine::Weak<LegionEnterUI> hub_;
};
