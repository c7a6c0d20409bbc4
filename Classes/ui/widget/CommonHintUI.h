#pragma once

#include <functional>
#include <string>

#include "ui/BaseUI.h"

enum class HintState {
    UpdateNeeded = 0,
    UnderAttack = 1,
    ConnectionLost = 2,
    ConnectionFailed = 3,
    Maintenance = 5,
    GuestWarning = 6,
    /// The saved account could not be read: log in, or play as this device's guest.
    AccountUnreadable = 7,
};

/// The notice that blocks every touch below it: connection trouble, maintenance, an attack, the guest warning, a saved
/// account that could not be read.
///
/// Its owner creates it, adds it, calls `initData`, `initText` and `setMenuButton`, and removes it in the handlers.
class CommonHintUI : public BaseUI {
public:
    using Handler = std::function<void()>;

    static CommonHintUI* create() { return engine::make<CommonHintUI>(); }
    bool init() override;

    void initData();
    /// The login screen's two lie inside a screen that is scaled already, and need that screen's target size first.
    void initText(HintState state);
    /// Puts up the state's buttons, which are asked before anything else on screen.
    void setMenuButton(Handler handler);
    /// Binds the layout's own button instead.
    void setButton(Handler handler);

    HintState getHintState() const { return state_; }
    void setHintState(HintState state) { state_ = state; }
    /// The title of the maintenance notice; set it before `initText`.
    const std::string& getServerName() const { return serverName_; }
    void setServerName(std::string name) { serverName_ = std::move(name); }
    /// What the second button of the login screen's two does; set it before `setMenuButton`.
    const Handler& getcloseSelector() const { return closeSelector_; }
    void setcloseSelector(Handler handler) { closeSelector_ = std::move(handler); }

private:
    void showTexts();
    void addMenuButton(const char* name, std::string_view textId, engine::Vec2 position, Handler handler);

    Layout layout_;
    HintState state_ = HintState::ConnectionLost;
    std::string serverName_;
    Handler closeSelector_;
};
