/*
 * Takes a name from an input box, checks its length and sends it to the server. init builds the
 * screen and registers the reply handler, renameCallback sends the request and sets the user's
 * guide lock, and renameFinish stores the name, clears the lock and moves the tutorial on. The
 * lock lives in UserData and spans the time from request to reply.
 */
#include "ui/rank/RenameUI.h"

#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Human.pb.h"
#include "net/messages/MessageManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/hud/GameMainUI.h"
#include "ui/widget/InputBox.h"
#include "ui/widget/MessageBox.h"

namespace {

constexpr engine::Color kHintColor{205, 215, 225};

}  // namespace

bool RenameUI::init() {
    onReply(MessageId::AlterCharacterNameReply, this, &RenameUI::renameFinish);
    // Centred across the window, and standing on its bottom edge.
    layout_ = loadFitted("wbk/ui/RenameUI.json");
    layout_->setPosition({(getTargetSize().width - kDesignSize.width) / 2, 0});
    layout_.label("title").show("STR_MY_NAME");
    layout_.label("text").show("STR_HINT_RENAME");
    layout_.label("confirmText").show("STR_CONFIRM");

    // The layout's own text field only marks a place: it is switched off, and the input box takes
    // over its position and parent.
    const Handle<engine::TextField> marker = layout_.textField("name");
    marker.setActive(false);
    const float scale = getTargetScale().x;
    nameBox_ = makeInputBox(
        "NameBox", {.size = {380, 45}, .background = "wbk/ui/pveSceneUI/Img/Level.png", .maxLength = kMaxBytes}, scale);
    nameBox_->field().setPlaceholder(text("STR_INPUT_NAME_PLACE_HOLDER"));
    // The field's shine is bright: a dark edge keeps the name and the hint readable on it.
    nameBox_->field().setOutline(engine::colors::black, 2);
    nameBox_->field().setPlaceholderColor(kHintColor);
    nameBox_->setPosition(marker->getPosition());
    marker->getParent()->addChild(nameBox_);
    layout_.button("confirm").onTap(Sound::Buy, [this] { renameCallback(); });
    return true;
}

// Counts bytes, not characters, with both bounds included: in UTF-8 one three-byte character
// passes, while 21 ASCII letters fail.
bool RenameUI::isAcceptable(const std::string& name) {
    return name.size() >= kMinBytes && name.size() <= kMaxBytes;
}

void RenameUI::renameCallback() {
    UserData* user = UserData::shareInstance();
    // Drops further taps until renameFinish clears the lock, so one name is not sent twice.
    if (user->getGuideLock()) return;
    const std::string name = nameBox_->getText();
    if (!isAcceptable(name)) {
        engine::Node* parent = getParent();
        // The tag finds an error box that is still attached, so repeated taps do not stack boxes.
        if (!parent || parent->getChildByTag(kErrorTag)) return;
        VQUI::MessageBox* box = VQUI::MessageBox::create();
        box->initData("Message", text("STR_INPUT_CONTENT_ILLEGAL"));
        box->setBtnTouchEvent();
        const float rise = layout_.image("BG")->getContentSize().height / 10;
        box->setPosition(box->getPosition() + engine::Vec2(0, rise));
        parent->addChild(box, 10);
        box->setTag(kErrorTag);
        return;
    }
    VQNet::CGAlterCharacterNameData request;
    request.set_name(name);
    send(request);
    user->setGuideLock(true);
}

void RenameUI::renameFinish(const VQNet::GCAlterCharacterNameData& reply) {
    UserData* user = UserData::shareInstance();
    // The name comes from the reply, not from the input box, so the client keeps what the server
    // answered.
    user->setNickName(reply.name());
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) hud->updateMonsterName();
    user->setGuideLock(false);
    if (!isTutorialAt(TutorialStep::ChooseName)) return;
    TutorialController::shareInstance()->excuteNextTutorial();
    if (TutorialView* view = tutorialView()) {
        view->setArrow(false, {}, false, true, false, {}, 0.8f);
        view->setTouchShield({}, {}, {0.5f, 0.5f}, false, false, {}, 1.0f);
    }
}
