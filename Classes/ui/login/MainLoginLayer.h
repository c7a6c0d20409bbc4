#pragma once

#include "engine/scene/Layer.h"

class LoginUI;
class SelectServerUI;

/// Holds the login screen and the server popup, and asks for the server list when there is none.
class MainLoginLayer : public engine::Layer {
public:
    static MainLoginLayer* create() { return engine::make<MainLoginLayer>(); }
    bool init() override;

    LoginUI* getLoginUI() const { return loginUI_; }
    SelectServerUI* getSelectServerUI() const { return selectServerUI_; }

    /// Requests the server list, unless one is stored.
    static void LoadData();
    /// Whether an account is stored on this device.
    static bool readAccountInfo();

    /// The automatic start: fills the loading bar and then logs a stored account in. It runs only when scheduled.
    void update(float dt) override;
    /// The server button belongs to the login screen, which shows it itself.
    void SetServerBtnShow() {}
    /// The server list comes over the connection, never over HTTP, so there is no delayed request to answer.
    void httpDelayCallback() {}

private:
    LoginUI* loginUI_ = nullptr;
    SelectServerUI* selectServerUI_ = nullptr;
    int progress_ = 0;
};
