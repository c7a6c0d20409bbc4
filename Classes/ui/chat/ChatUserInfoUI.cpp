/*
 * Shows the card of one chat sender and carries out the action chosen on it. init loads the
 * layout, the setters store who the card is about, and setUserInfoPanel then builds the title and
 * the column of entries. clickWidgetCallback tells the entries apart by tag and either sends a
 * request or opens a popup. Replies are stored in the game data, and a viewed commander also
 * closes the chat.
 */
#include "ui/chat/ChatUserInfoUI.h"

#include <fmt/format.h>

#include <iterator>

#include "data/game/GameData.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "net/data/Commander.pb.h"
#include "net/data/Human.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatContent.h"
#include "ui/chat/ChatText.h"
#include "ui/host/GameUI.h"
#include "ui/legion/LegionEnterUI.h"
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
    // The empty handler takes the tap, so that it does not close the card.
    layout_.button("UserCardInside").onTap([] {});
    return true;
}

void ChatUserInfoUI::setUserInfoPanel(engine::Vec2 point) {
    const Layout card = layout_.widget("Card");
    card.label("Label_365").showText("LV");
    card.label("LevelNumber").showNumber(level_);
    card.label("PlayerName").showText(chattext::shown(userName_));
    // Runs after the three texts are set, because it measures the labels.
    centreTitleLine(card);

    const std::vector<engine::Widget*> entries = ChatContent::getUserViewVector(isLegion_, isFriend_);
    const Layout column = card.widget("ContentLabel");
    float above = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        engine::Widget* entry = entries[index];
        entry->setAnchorPoint({0.5f, 1});
        // The last entry closes the column: it gets its own name and, below, no tap handler.
        entry->setName(index + 1 < entries.size() ? fmt::format("UserCardEntry{}", entry->getTag()) : "UserCardEnd");
        // Entries hang from their top edge, each below the sum of those before it. With heights of
        // 50 they sit at 0, -60 and -120.
        entry->setPosition({0, -kEntryGap * static_cast<float>(index) - above});
        // Heights count in whole pixels: 50.7 adds 50.
        above += static_cast<float>(static_cast<int>(entry->getContentSize().height));
        column->addChild(entry);
        if (index + 1 < entries.size())
            Layout(entry).onTap(Sound::Selected, [this, entry] { clickWidgetCallback(entry); });
    }
    columnHeight_ = static_cast<int>(above);
    // A touch is kept when it falls within the column's size about the middle of the screen, wherever the card
    // itself stands; any other touch that no entry takes closes the card.
    const Layout inside = layout_.widget("UserCardInside");
    // The integer halving rounds an odd height down, so 151 gives 150.
    inside->setContentSize(
        {card.image("BackGround")->getContentSize().width, 2.0f * static_cast<float>(columnHeight_ / 2)});
    inside->setPosition(getContentSize().centre());
    // Four entries that are 150 high together give 120 + 150 - 30 = 240, which is 30 px for each
    // step between entries.
    const float height = 30 * static_cast<float>(entries.size()) + static_cast<float>(columnHeight_) - 30;
    card.image("BackGround")->setContentSize({card.image("BackGround")->getContentSize().width, height});
    // Held within the design size. With height 240, a point at y 100 gives 150 and is raised to
    // 240. std::clamp needs its lower bound to be no greater than the upper, so the card must not
    // grow taller than the design height.
    card->setPosition({std::min(point.x, kDesignSize.width - card->getContentSize().width),
                       std::clamp(point.y + 50, height, kDesignSize.height)});
}

/// "LV", the level and the name read as one line, centred over the column of buttons.
void ChatUserInfoUI::centreTitleLine(const Layout& card) {
    constexpr float kAfterCaption = 6;
    constexpr float kAfterLevel = 10;
    const char* const parts[] = {"Label_365", "LevelNumber", "PlayerName"};
    const float gaps[] = {kAfterCaption, kAfterLevel, 0};
    float width = 0;
    // Widths of 20, 30 and 90 make 20 + 6 + 30 + 10 + 90 = 156, so the line starts 78 px left of
    // the background's x.
    for (size_t i = 0; i < std::size(parts); ++i) width += card.label(parts[i])->getBoundingBox().size.width + gaps[i];
    float x = card.image("BackGround")->getPositionX() - width / 2;
    for (size_t i = 0; i < std::size(parts); ++i) {
        const Handle<engine::Label> label = card.label(parts[i]);
        const float shown = label->getBoundingBox().size.width;
        // Shifts by the anchor's share, so that x is the label's left edge whatever its anchor.
        label->setPositionX(x + label->getAnchorPoint().x * shown);
        x += shown + gaps[i];
    }
}

void ChatUserInfoUI::clickWidgetCallback(engine::Widget* entry) {
    for (engine::Widget* sibling : layout_.widget("ContentLabel")->getWidgets()) {
        // All buttons are repainted, which clears the earlier choice; children that are not
        // buttons are passed over.
        if (auto* button = dynamic_cast<engine::Button*>(sibling)) {
            button->loadTextureNormal(sibling == entry ? kChosenFace : kEntryFace);
        }
    }
    switch (entry->getTag()) {
        case kCommanderInformation: {
            VQNet::CGViewHumanInfoData request;
            // This request carries the id as text, the two below as a number.
            request.set_uuid(fmt::format("{}", humanUUID_));
            send(request);
            MainScene::shareInstance()->startLoginLoading();
            break;
        }
        case kCommander: {
            onReply(MessageId::ViewCommanderReply, this, &ChatUserInfoUI::commanderInformationHandleCallback);
            VQNet::CGViewCommanderData request;
            request.set_humanuuid(humanUUID_);
            send(request);
            break;
        }
        case kBase: {
            onReply(MessageId::ViewOtherBaseCenterReply, this, &ChatUserInfoUI::visitOtherBaseCenterHandleCallback);
            VQNet::CGViewOtherBaseCenterData request;
            request.set_humanuuid(humanUUID_);
            send(request);
            break;
        }
        case kLegion: openLegion(); break;
        case kSendMail: openMail(); break;
        default: break;  // adding a friend is not offered by the server
    }
}

void ChatUserInfoUI::openMail() {
    // One mail popup at a time, and none without a host, since the host becomes its parent.
    if (mail_ || !host_) return;
    EmailSendUI* popup = EmailSendUI::create();
    popup->setAddress(humanUUID_, userName_);
    popup->setFromUUID(0);
    popup->SetSubNodeTouchEnbled(true);
    // The popup hangs on the host and can outlive the card, so the handler holds weak handles to
    // both. If the card is gone, the popup is removed directly.
    popup->setRemoveCallback([card = engine::Weak<ChatUserInfoUI>(this), popup = engine::Weak<EmailSendUI>(popup)] {
        if (card) return card->removeEmailSendUI();
        if (popup) popup->removeFromParent();
    });
    host_->addChild(popup);
    mail_ = popup;
}

void ChatUserInfoUI::removeEmailSendUI() {
    if (mail_) mail_->removeFromParent();
    mail_ = nullptr;
}

void ChatUserInfoUI::openLegion() {
    if (hub_) return;
    LegionEnterUI* hub = LegionEnterUI::create(true);
    addChild(hub);
    hub_ = hub;
    // This hub is a child of the card, unlike the mail popup, so a plain `this` is captured.
    hub->setCloseHandler([this] { legionCloseCallback(); });
    hub->MyOrListBtnClk();
}

void ChatUserInfoUI::legionCloseCallback() {
    if (hub_) hub_->removeFromParent();
    hub_ = nullptr;
}

void ChatUserInfoUI::commanderInformationHandleCallback(const VQNet::GCViewCommanderData& reply) {
    // Unregistered first, so that each request is answered once.
    offReply(MessageId::ViewCommanderReply, this);
    // Stored before the commander view opens, and kept even when there is no host.
    GameData::shareInstance()->setViewCommanderData(reply);
    if (!host_) return;
    host_->openCommanderMecha();
    // Comes last because the card belongs to the chat window and may go with it.
    host_->closeChat();
}

/// The viewed base is kept for a later visit; the card shows nothing of it.
void ChatUserInfoUI::visitOtherBaseCenterHandleCallback(const VQNet::GCViewOtherBaseCenterData& reply) {
    offReply(MessageId::ViewOtherBaseCenterReply, this);
    GameData::shareInstance()->setViewOtherBaseCenter(reply);
}

void ChatUserInfoUI::removeCallback() {
    // The callback may remove this card, so nothing may use its members afterwards.
    if (remove_) remove_();
}
