#include "ui/guide/ProblemUI.h"

#include "main/MainScene.h"
#include "net/data/Set.pb.h"
#include "net/messages/MessageManager.h"

namespace {
constexpr int kOpaque = 255;
}

bool ProblemUI::init() {
    layout_ = loadLayout("wbk/ui/ui_problemUI.json");
    onReply(MessageId::AddSuggestReply, this, &ProblemUI::SendProblemHandlCallBack);
    LoadProblemPanel();
    return true;
}

void ProblemUI::LoadProblemPanel() {
    UIManager::GetInstance()->setCurrentPage(SettingPage::Problem);
    showTexts({{"ProblemBtn", "STR_BUTTON_PROBLEM_ANWSER"},
               {"ProblemInfoLbl", "STR_INFO_PROBLEM_ANWSER"},
               {"ProblemTitleLbl", "STR_BUTTON_SETTING_PROBLEM"}});
    layout_.textField("TextArea")->onEvent([this](engine::TextField::Event event) {
        if (event == engine::TextField::Event::Inserted || event == engine::TextField::Event::Deleted) {
            textNameFieldEvent(event == engine::TextField::Event::Inserted);
        }
    });
    layout_.button("ProblemBtn").onTap(Sound::SendMail, [this] { SendBtnClk(); });
}

void ProblemUI::Clear() {
    SettingPageUI::Clear();
    layout_.textField("TextArea")->setText("");
    layout_.label("EditLbl").showText("");
    showMirror(false);
}

void ProblemUI::textNameFieldEvent(bool inserted) {
    const Handle<engine::TextField> field = layout_.textField("TextArea");
    const std::string typed = field->getText();
    const LabelHandle mirror = layout_.label("EditLbl");
    // Deleting everything hides the mirror, which keeps the last text that it showed.
    if (inserted || !typed.empty()) mirror.showText(typed);
    showMirror(inserted || !typed.empty());
}

void ProblemUI::showMirror(bool shown) {
    // The mirror stands in the field's place, so the field's own copy of the text is not drawn under it.
    layout_.label("EditLbl")->setVisible(shown);
    layout_.textField("TextArea")->setOpacity(shown ? 0 : kOpaque);
}

void ProblemUI::SendProblem() {
    // What the mirror shows; a hidden mirror shows nothing, whatever it still holds.
    const LabelHandle mirror = layout_.label("EditLbl");
    VQNet::CGAddSuggestData request;
    request.set_content(mirror->isVisible() ? mirror->getText() : std::string());
    send(request);
}

void ProblemUI::SendProblemHandlCallBack(const VQNet::GCAddSuggestData& /*reply*/) {
    showTip("STR_EMAIL_SEND_SUCCESS");
    UIManager::GetInstance()->CloseSettingPage(SettingPage::Problem);
    UIManager::GetInstance()->OpenSettingPage(SettingPage::Main);
}
