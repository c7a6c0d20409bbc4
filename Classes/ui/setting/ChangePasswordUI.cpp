/*
 * Checks the two password boxes, sends the new password and stores it once the server accepts it.
 * Two listeners share the reply: the page shows the result and closes, while a static queue writes
 * the password to the account. The queue depends on answers arriving in the order of the requests.
 */
#include "ui/setting/ChangePasswordUI.h"

#include <deque>

#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/data/Player.pb.h"
#include "net/messages/MessageManager.h"

namespace {

constexpr size_t kShortestPassword = 3;
constexpr int kAccepted = 1;
constexpr InputBoxStyle kBoxStyle{.size = {255, 32}, .masked = true};

/// Remembers the passwords that await the server's verdict. It outlives the dialog, because a player whose account file
/// misses an accepted change is locked out.
class PasswordChanges : public engine::Object {
public:
    static PasswordChanges& instance() {
        static PasswordChanges changes;
        return changes;
    }

    void request(const std::string& password) {
        onReply(MessageId::AlterPasswordReply, this, &PasswordChanges::settleOldest);
        onReply(MessageId::PlayerLoginReply, this, &PasswordChanges::forgetUnanswered);
        pending_.push_back(password);

        VQNet::CGAlterPasswordData request;
        request.set_pwd(password);
        request.set_newpwd(password);
        send(request);
    }

private:
    void settleOldest(const VQNet::GCAlterPasswordData& reply) {
        // The queue may be empty, for instance when a login cleared it, and front() on an empty
        // deque is undefined.
        if (pending_.empty()) return;
        // The password is matched to the reply by order alone. With A and B pending, a refusal
        // followed by an acceptance drops A and stores B.
        if (reply.result() == kAccepted) {
            UserData::shareInstance()->setUserPwd(pending_.front());
            UserData::shareInstance()->writeAccount();
        }
        // A refused password leaves the queue too, otherwise the next reply would be matched with
        // it.
        pending_.pop_front();
    }

    /// A new login's connection answers nothing that was asked on the last one.
    void forgetUnanswered() { pending_.clear(); }

    std::deque<std::string> pending_;
};

}  // namespace

bool ChangePasswordUI::init() {
    layout_ = loadLayout("wbk/ui/ui_changePasswordUI.json");
    showTexts({{"TitleLbl", "STR_INFO_ACCOUNT_MODIFY_PASSWORD_TITLE"},
               {"InfoLbl", "STR_INFO_PWD_FORMAT"},
               {"NewPWLbl", "STR_INFO_ACCOUNT_MODIFY_PASSWORD_NEW"},
               {"ConfirmPWLbl", "STR_INFO_ACCOUNT_MODIFY_PASSWORD_CONFIRM"},
               {"ChangeBtn", "STR_BUTTON_MODIFY"}});
    passwordMarks_ = addMarks("RightImg", "WrongImg");
    confirmationMarks_ = addMarks("ConfirmRightImg", "ConfirmWrongImg");
    passwordBox_ = addBox("NewPasswordBox", kBoxStyle, {520, 419});
    confirmationBox_ = addBox("NewConfirmationBox", kBoxStyle, {520, 350});

    layout_.button("ChangeBtn").onTap(Sound::Action, [this] { ChangeBtnClk(); });
    onReply(MessageId::AlterPasswordReply, this, &ChangePasswordUI::ChangePasswordCallBack);
    return true;
}

void ChangePasswordUI::ChangeBtnClk() {
    const std::string& password = passwordBox_->getText();
    // Either refusal empties both boxes through Clear, so the player types the password twice
    // again.
    if (password != confirmationBox_->getText()) return refuse("STR_HINT_ACCOUNT_MODIFY");
    // Two empty boxes pass the comparison above and are stopped here. size() counts bytes: "ab" is
    // refused and "abc" goes through.
    if (password.size() < kShortestPassword) return refuse("STR_INFO_PWD_FORMAT");
    PasswordChanges::instance().request(password);
}

void ChangePasswordUI::textPasswordFieldEvent(engine::TextField::Event event) {
    markField(passwordMarks_, event, CheckPasswordType(passwordBox_->getText()));
}

void ChangePasswordUI::textConfirmPasswordFieldEvent(engine::TextField::Event event) {
    markField(confirmationMarks_, event, CheckConfirmPasswordType(confirmationBox_->getText()));
}

void ChangePasswordUI::refuse(const char* tipId) {
    showTip(tipId);
    Clear();
}

// The tip appears even if the page is hidden by now. A refusal by the server closes the page just
// as an acceptance does.
void ChangePasswordUI::ChangePasswordCallBack(const VQNet::GCAlterPasswordData& reply) {
    showTip(reply.result() == kAccepted ? "STR_TIP_ALTER_SUCCESS" : "STR_HINT_ACCOUNT_MODIFY_PASSWORD_SERVER");
    if (isVisible()) returnToAccountPage(SettingPage::ChangePassword);
}
