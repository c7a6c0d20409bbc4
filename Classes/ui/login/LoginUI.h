#pragma once

#include <functional>
#include <string>

#include "bus/EventManager.h"
#include "data/record/ServerInfo.h"
#include "ui/BaseUI.h"

class CommonHintUI;
enum class HintState;
class MainLoginLayer;

namespace VQNet {
class GCPlayerLoginData;
class GCPlayerRegisterData;
}  // namespace VQNet

/// The login screen: a cover that starts the game with the stored account or as a guest, and a form that logs in with a
/// name and password or registers them.
class LoginUI : public BaseUI {
public:
    enum class LoginState { Loading = 0, Cover = 1, Form = 2 };

    static LoginUI* create() { return engine::make<LoginUI>(); }
    bool init() override;

    MainLoginLayer* getLoginLayerDelegate() const { return loginLayer_; }
    void setLoginLayerDelegate(MainLoginLayer* layer) { loginLayer_ = layer; }

    LoginState getState() const { return state_; }
    /// The form's boxes are empty whenever it opens.
    void setState(LoginState state);
    void SetSubNodeTouchEnable(bool enable) { getTouchGroup()->setTouchEnabled(enable); }
    /// Comes back from behind the server popup.
    void openLoginNormalUI();
    void showProgress(int percent);

    void showServer(std::string_view name, SeverState state);
    static std::string getServerStateText(SeverState state);

    /// The Start button.
    void StartGameBtnTouchEvent();
    /// A stored account is logged in by the login layer's automatic start, so nothing is left to do here.
    void autoLogin() {}
    /// `showServer` keeps the chosen server's name on screen.
    void setCurServerNameLabel() {}

private:
    // What it shows.
    void placeWidgets();
    void showCaptions();
    void bindButtons();
    void addEffects();
    void addBoxes();
    void showStoredAccount();
    void showAccountName(const std::string& name, const std::string& password);
    void arrangeForm();
    void clearBoxes();

    // What its buttons do.
    void openLoginTouchEvent();
    void warnGuest();
    void warnOfUnreadableAccount();
    void openHint(HintState state, std::function<void()> onConfirm, std::function<void()> onSecond);
    void closeHint();
    void openFormForStoredName();
    void startAsGuest();
    void viewLogionCallback();
    void viewRegisterCallback();
    void closeLoginBg() { setState(LoginState::Cover); }
    void SelectServerTouchEvent();
    void playVedioCallback();

    // What it sends.
    bool checkFormIsFilled() const;
    void loginTouchEvent();
    void registerTouchEvent();
    void connectToChosenServer();
    void sendLogin(const std::string& name, const std::string& password);

    // What it does with the answers.
    void loginCallback(const VQNet::GCPlayerLoginData& reply);
    void enterGame(const VQNet::GCPlayerLoginData& reply);
    void askForUpdate();
    void registerCallback(const VQNet::GCPlayerRegisterData& reply);
    void Event(VarnokEventType type, int value);
    void adoptServerList();

    Layout layout_;
    MainLoginLayer* loginLayer_ = nullptr;
    engine::Node* coverParticles_ = nullptr;
    engine::EditBox* nameBox_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::EditBox* confirmationBox_ = nullptr;
    /// The guest warning or the unreadable account's question, while it is open.
    engine::Weak<CommonHintUI> hint_;
    LoginState state_ = LoginState::Cover;
    /// Whether the form logs in; it registers otherwise.
    bool loginMode_ = true;
    bool loginInFlight_ = false;
    /// The server that this screen last connected to.
    std::string connectedAddress_;
};
