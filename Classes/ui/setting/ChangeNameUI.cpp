/*
 * Sends the typed nickname to the server and shows whichever name comes back. The button registers
 * a reply handler and then sends the request. The handler stores the name, refreshes this page,
 * the HUD and the account page, and closes the page.
 */
#include "ui/setting/ChangeNameUI.h"

#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/data/Human.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/hud/GameMainUI.h"
#include "ui/setting/AccountUI.h"
#include "ui/setting/SettingUI.h"

bool ChangeNameUI::init() {
    layout_ = loadLayout("wbk/ui/ui_changeNameUI.json");
    showTexts({{"TitleLbl", "STR_BUTTON_ACCOUNT_CHANGE_NAME"},
               {"InfoLbl", "STR_INFO_PLAYER_NAME_FORMAT"},
               {"OrinNameLbl", "STR_INFO_PLAYERNAME"},
               {"NewNameLbl", "STR_INFO_CHANGE_NAME_PLAYERNAME_NEW"},
               {"SpendInfo1", "STR_INFO_ACCOUNT_COST"},
               {"ChangeBtn", "STR_BUTTON_MODIFY"}});
    setNickName();
    nameMarks_ = addMarks("RightImg", "WrongImg");
    nameBox_ = addBox("NewNameBox", {.size = {312, 36}}, {517, 419});
    layout_.button("ChangeBtn").onTap(Sound::Buy, [this] { ChangeNameBtnClk(); });
    return true;
}

void ChangeNameUI::setNickName() {
    layout_.label("OrinNameInfoLbl").showText(UserData::shareInstance()->getNickName());
}

void ChangeNameUI::ChangeName() {
    onReply(MessageId::AlterCharacterNameReply, this, &ChangeNameUI::ChangeNameHandleCallBack);
    VQNet::CGAlterCharacterNameData request;
    request.set_name(nameBox_->getText());
    send(request);
}

void ChangeNameUI::textNameFieldEvent(engine::TextField::Event event) {
    markField(nameMarks_, event, CheckNameType(nameBox_->getText()));
}

void ChangeNameUI::ChangeNameHandleCallBack(const VQNet::GCAlterCharacterNameData& reply) {
    offReply(MessageId::AlterCharacterNameReply, this);
    // Takes the name from the reply, not from the box, so an answer that carries the old name
    // leaves the old name in place.
    UserData::shareInstance()->setNickName(reply.name());
    setNickName();
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) hud->setText();
    if (auto* account = dynamic_cast<AccountUI*>(getSettingUI()->getPage(SettingPage::Account))) {
        account->setAccountNameAndNickName();
    }
    // The reply may come after the player has left. Closing a hidden page would still make the
    // account page current and give it touches.
    if (isVisible()) returnToAccountPage(SettingPage::ChangeName);
}
