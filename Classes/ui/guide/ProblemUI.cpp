#include "ui/guide/ProblemUI.h"

#include "MainScene.h"
#include "net/data/Set.pb.h"
#include "net/messages/MessageManager.h"

bool ProblemUI::init() {
    layout_ = loadLayout("wbk/ui/ui_problemUI.json");
    onReply(MessageId::AddSuggestReply, this, &ProblemUI::SendProblemHandlCallBack);
    LoadProblemPanel();
    return true;
}

void ProblemUI::LoadProblemPanel() {
    showTexts({{"ProblemBtn", "STR_BUTTON_PROBLEM_ANWSER"},
               {"ProblemInfoLbl", "STR_INFO_PROBLEM_ANWSER"},
               {"ProblemTitleLbl", "STR_BUTTON_SETTING_PROBLEM"}});
    layout_.textField("TextArea")->onEvent([this](engine::TextField::Event event) {
        if (event == engine::TextField::Event::Inserted || event == engine::TextField::Event::Deleted) {
            textNameFieldEvent();
        }
    });
    layout_.button("ProblemBtn").onTap(Sound::SendMail, [this] { SendBtnClk(); });
}

void ProblemUI::textNameFieldEvent() {
    const std::string typed = layout_.textField("TextArea")->getText();
    const LabelHandle mirror = layout_.label("EditLbl");
    mirror.showText(typed);
    mirror->setVisible(!typed.empty());
}

void ProblemUI::SendProblem() {
    // The field itself, not its mirror: the mirror keeps its last text when everything typed is deleted.
    VQNet::CGAddSuggestData request;
    request.set_content(layout_.textField("TextArea")->getText());
    send(request);
}

void ProblemUI::SendProblemHandlCallBack(const VQNet::GCAddSuggestData& /*reply*/) {
    showTip("STR_EMAIL_SEND_SUCCESS");
    UIManager::GetInstance()->CloseSettingPage(SettingPage::Problem);
    UIManager::GetInstance()->OpenSettingPage(SettingPage::Main);
}
