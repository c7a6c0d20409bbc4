#include "ui/chat/ChatUserInfoUI.h"

#include <fmt/format.h>

#include "GameUI.h"
#include "MainScene.h"
#include "net/data/Human.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatContent.h"
#include "ui/chat/ChatText.h"
#include "ui/mail/EmailSendUI.h"

namespace {

constexpr float kEntryGap = 10;
constexpr const char* kEntryFace = "wbk/ui/common/ui_btn_blue_normal (2).png";
constexpr const char* kChosenFace = "wbk/ui/common/ui_btn_green_selected.png";

}  // namespace

bool ChatUserInfoUI::init() {
    makeModal();
    layout_ = loadLayout("wbk/ui/ui_chatUserInfo.json");
    layout_.button("UserCardOutside").onTap(Sound::Close, [this] { removeCallback(); });
    return true;
}

void ChatUserInfoUI::setUserInfoPanel(engine::Vec2 point) {
    const Layout card = layout_.widget("Card");
    card.label("Label_365").showText("LV");
    card.label("LevelNumber").showNumber(level_);
    card.label("PlayerName").showText(chattext::shown(userName_));

    const std::vector<engine::Widget*> entries = ChatContent::getUserViewVector(isLegion_, isFriend_);
    const Layout column = card.widget("ContentLabel");
    float above = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        engine::Widget* entry = entries[index];
        entry->setAnchorPoint({0.5f, 1});
        entry->setName(index + 1 < entries.size() ? fmt::format("UserCardEntry{}", entry->getTag()) : "UserCardEnd");
        entry->setPosition({0, -kEntryGap * static_cast<float>(index) - above});
        above += entry->getContentSize().height;
        column->addChild(entry);
        if (index + 1 < entries.size())
            Layout(entry).onTap(Sound::Selected, [this, entry] { clickWidgetCallback(entry); });
    }
    const float height = above + kEntryGap * static_cast<float>(entries.size()) + 70;
    card.image("BackGround")->setContentSize({card.image("BackGround")->getContentSize().width, height});
    card->setPosition({std::min(point.x, kDesignSize.width - card->getContentSize().width),
                       std::clamp(point.y + 50, height, kDesignSize.height)});
}

void ChatUserInfoUI::clickWidgetCallback(engine::Widget* entry) {
    for (engine::Widget* sibling : layout_.widget("ContentLabel")->getWidgets()) {
        if (auto* button = dynamic_cast<engine::Button*>(sibling)) {
            button->loadTextureNormal(sibling == entry ? kChosenFace : kEntryFace);
        }
    }
    if (entry->getTag() == kCommanderInformation) {
        VQNet::CGViewHumanInfoData request;
        request.set_uuid(fmt::format("{}", humanUUID_));
        send(request);
        MainScene::shareInstance()->startLoginLoading();
    } else if (entry->getTag() == kSendMail && !mail_ && host_) {
        EmailSendUI* popup = EmailSendUI::create();
        popup->setAddress(humanUUID_, userName_);
        popup->setFromUUID(0);
        popup->setRemoveCallback([popup = engine::Weak<EmailSendUI>(popup)] {
            if (popup) popup->removeFromParent();
        });
        host_->addChild(popup);
        mail_ = popup;
    }
}

void ChatUserInfoUI::removeCallback() {
    if (remove_) remove_();
}
