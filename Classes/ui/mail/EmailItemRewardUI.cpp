/*
 * Fills the detail panel of one inbox mail. fillItemData() chooses by mail type: private and
 * legion mails get a reply button, while a system mail gets its rewards, a layout fitted to its
 * text, and a receive or delete button. Claiming sends the mail's id and shows the loading state;
 * the reply ends that state, marks the stored mail as received, greys the button and updates the
 * mailbox's row. The mailbox supplies the close and delete handlers and the row index, and is held
 * weakly, so it is tested before use.
 */
#include "ui/mail/EmailItemRewardUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/game/GameData.h"
#include "data/game/MailData.h"
#include "engine/io/Files.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "net/data/Mail.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/mail/EmailSendUI.h"
#include "ui/mail/EmailUI.h"
#include "util/FontName.h"

namespace {

enum InboxType { kPrivateMail = 0, kSystemMail = 1, kLegionMail = 4 };
constexpr float kContentFontSize = 20;
constexpr float kTitleGap = 9;
constexpr float kShortTextRewardTop = 100;
/// A reward's count stands above its frame's lower bevel, outlined so that it reads over the icon.
constexpr float kCountY = 19;

// Gives an empty path for a type outside 1 to 4 or an icon name that isPlainName() rejects, since
// the name becomes part of a file path. Type 1 maps to the first folder, so type 3 with icon "a"
// gives wbk/ui/icon/item/material/a.png.
std::string itemIcon(const PropItemData& item) {
    static constexpr const char* kFolders[] = {"equip", "prop", "material", "spar"};
    if (item.itemType < 1 || item.itemType > 4 || !engine::files::isPlainName(item.icon)) return {};
    return fmt::format("wbk/ui/icon/item/{}/{}.png", kFolders[item.itemType - 1], item.icon);
}

// Index 0 is the scale of the plain amounts, which carry no item type; types out of range are
// drawn at full size too.
float iconScale(int itemType) {
    static constexpr float kScales[] = {1, 0.3f, 0.4f, 0.6f, 0.7f};
    return itemType >= 0 && itemType <= 4 ? kScales[itemType] : 1;
}

}  // namespace

bool EmailItemRewardUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/ui_emailItemRewardUI.json");
    // The detail's backdrop is clear: the mailbox stays in view around it.
    onReply(MessageId::ReceiveRewardReply, this, &EmailItemRewardUI::receiveCallback);
    LoadEmailItemRewardPanel();
    return true;
}

void EmailItemRewardUI::LoadEmailItemRewardPanel() {
    layout_.label("FaJianRen").show("STR_SENDER");
    layout_.button("Button_Delete").show("STR_BUTTON_DELETE");
}

void EmailItemRewardUI::setCloseHandler(std::function<void()> handler) {
    for (const char* name : {"closeBtn", "clickBtn", "DetailOutside"})
        layout_.button(name).onTap(Sound::Close, handler);
}

void EmailItemRewardUI::setDeleteHandler(std::function<void()> handler) {
    layout_.button("Button_Delete").onTap(Sound::Selected, std::move(handler));
}

void EmailItemRewardUI::fillItemData(const InBoxEmail& mail) {
    if (mail.mailType == kSystemMail) return fillSystemMail(mail);
    // A mail of any other type leaves the panel as it was loaded.
    if (mail.mailType != kPrivateMail && mail.mailType != kLegionMail) return;
    const std::string sender = chattext::shown(mail.name);
    layout_.label("PlayerNameLbl").showText(sender);
    layout_.label("ContentInfoLbl").showText(chattext::shown(mail.content));
    layout_.widget("TitleSys")->setVisible(false);
    layout_.widget("SysRewardScroll")->setVisible(false);
    // The receive button doubles as the reply button. The handle is fetched before the rename, and
    // the text and handler are set through it.
    const ButtonHandle reply = layout_.button("Button_Receive");
    reply->setName("Button_Reply");
    reply.show("STR_INFO_REPLY");
    // The reply is addressed to the raw name, not to the display form made by chattext::shown().
    reply.onTap(Sound::Selected, [this, name = mail.name] { replyCallBack(name); });
}

void EmailItemRewardUI::fillSystemMail(const InBoxEmail& mail) {
    layout_.label("PlayerNameLbl").show("STR_SYSTEM");
    layout_.label("TitleSys").showText(chattext::shown(mail.title));
    layout_.label("ContentInfoLbl").showText(chattext::shown(mail.content));
    layout_.label("ContentInfoLbl")->setFontSize(kContentFontSize);
    // Kept for the claim: receiveReward() sends this id, and receiveCallback() uses it to find the
    // stored mail.
    currentMailId_ = mail.id;
    const ButtonHandle receive = layout_.button("Button_Receive");
    receive.show("STR_BUTTON_RECEIVE");
    const bool rewarded = FillRewardScrollView(mail);
    // Runs after the text, its font size and the rewards are set, because it measures the text and
    // moves the reward row.
    autoSizeLayout();
    if (rewarded) {
        if (mail.isReceived) {
            showReceived();
        } else {
            receive.onTap(Sound::UseItem, [this] { receiveReward(); });
        }
    } else {
        receive.setActive(false);
        layout_.button("Button_Delete").setActive(true);
        // With nothing to claim, the delete button takes the place of the deactivated receive
        // button.
        layout_.button("Button_Delete")->setPosition(receive->getPosition());
    }
}

/// The text's height is estimated line by line from a probe of the text font; a text taller than its box makes
/// the box grow, a short one draws the rewards up under it, and a detail taller than its scroll area scrolls:
/// title, text, then the rewards.
void EmailItemRewardUI::autoSizeLayout() {
    const LabelHandle content = layout_.label("ContentInfoLbl");
    const engine::Size box = content->getContentSize();
    const float estimate = estimateTextHeight(content->getText(), box.width);
    if (estimate > box.height) content->setTextArea({box.width, estimate});
    const Layout rewards = layout_.widget("SysRewardScroll");
    // The content size is read again after a possible growth, so a text that made its box grow
    // does not move the rewards here. A short text estimated at 60 puts them at 100 - 60 = 40.
    if (estimate < content->getContentSize().height) rewards->setPositionY(kShortTextRewardTop - estimate);

    const ScrollHandle area = layout_.scroll("contentScroll");
    const Layout title = layout_.widget("TitleSys");
    const float rewardHeight = rewards->getContentSize().height;
    const float total = title->getContentSize().height + content->getContentSize().height + rewardHeight;
    if (total <= area->getContentSize().height) return;
    area->setInnerSize({area->getContentSize().width, total});
    // Positions count up from the bottom of the scrolled area. With rewards 100 high, text 300 and
    // title 30, the total is 430: rewards go to 0, text to 100 and the title to 421.
    rewards->setPositionY(0);
    content->setPositionY(rewardHeight);
    title->setPositionY(total - kTitleGap);
}

float EmailItemRewardUI::estimateTextHeight(const std::string& text, float width) {
    auto* probe = engine::Label::create("asdfsd", FontName::getTextFont(), kContentFontSize);
    const float lineHeight = probe->getContentSize().height;
    const int boxWidth = static_cast<int>(width);
    int lines = 0;
    size_t pieces = 0;
    size_t from = 0;
    // The test is <= so that a text ending in a line break still yields its last, empty piece.
    // Without a further break, find() gives npos, min() cuts it to the text's size, and the next
    // start lies past the end.
    while (from <= text.size()) {
        const size_t end = std::min(text.find('\n', from), text.size());
        const std::string piece = text.substr(from, end - from);
        ++pieces;
        if (!piece.empty()) {
            probe->setText(piece);
            const int pieceWidth = static_cast<int>(probe->getContentSize().width);
            // Rounds up: a piece 250 wide in a box of 100 takes (250 + 99) / 100 = 3 lines. A box
            // without width counts one line for the piece and avoids dividing by zero.
            lines += pieceWidth < boxWidth || boxWidth <= 0 ? 1 : (pieceWidth + boxWidth - 1) / boxWidth;
        }
        from = end + 1;
    }
    // Empty pieces add no line of their own but do count here: "a", an empty line and "b" make 3
    // pieces and 2 lines, plus 3 / 2 = 1, so 3 lines.
    lines += static_cast<int>(pieces / 2);
    return static_cast<float>(lines) * (lineHeight + 1);
}

std::vector<EmailItemRewardUI::Reward> EmailItemRewardUI::rewardsOf(const InBoxEmail& mail) {
    std::vector<Reward> rewards;
    const std::pair<int, Reward> amounts[] = {
        {mail.crystal, {"wbk/ui/common/ui_icon_crystal.png", mail.crystal, "crystal"}},
        {mail.gas, {"wbk/ui/common/ui_icon_wasi.png", mail.gas, "gas"}},
        {mail.ti, {"wbk/ui/common/ui_icon_tai.png", mail.ti, "ti"}},
        {mail.honor, {"wbk/ui/common/ui_icon_rongyu.png", mail.honor, "honor"}},
        {mail.money, {"wbk/ui/common/ui_icon_star_01.png", mail.money, "money"}},
        {mail.atom, {"wbk/ui/mail/ui_icon_mail_atom.png", mail.atom, "atom"}}};
    // Amounts of zero are dropped, whereas attached items are listed whatever their count. The
    // amounts keep item type 0, which iconScale() draws at full size.
    for (const auto& [amount, reward] : amounts) {
        if (amount != 0) rewards.push_back(reward);
    }
    for (const PropItemData& item : mail.item)
        rewards.push_back({itemIcon(item), item.itemNum, item.nameStringID, item.itemType});
    return rewards;
}

bool EmailItemRewardUI::FillRewardScrollView(const InBoxEmail& mail) {
    const ScrollHandle row = layout_.scroll("SysRewardScroll");
    const std::vector<Reward> rewards = rewardsOf(mail);
    const engine::Size frame{80, 80};
    // Each reward takes 90 px, its 80 px frame and a 10 px gap. Five rewards need 450, and the
    // inner width does not fall below the visible one.
    row->setInnerSize({std::max(row->getContentSize().width, (frame.width + 10) * static_cast<float>(rewards.size())),
                       row->getContentSize().height});
    for (size_t index = 0; index < rewards.size(); ++index) {
        const Reward& reward = rewards[index];
        auto* box = engine::ImageView::create("wbk/ui/common/ui_icon_normal_s.png");
        box->setName(fmt::format("Reward{}", index + 1));
        box->setAnchorPoint({0, 0});
        box->setContentSize(frame);
        // The frames start at 10, 100, 190 and so on, a gap before each, so the last frame ends
        // exactly at 90 times the number of rewards.
        box->setPosition({static_cast<float>(index) * frame.width + 10 * static_cast<float>(index + 1), 10});
        auto* icon = engine::ImageView::create(reward.iconPath);
        icon->setPosition({frame.width / 2, frame.height / 2});
        icon->setScale(iconScale(reward.itemType) * (reward.itemType == 0 ? 1 : 1));
        box->addChild(icon);
        auto* count = engine::Label::create(fmt::format("{}", reward.count), FontName::getNumberFont(), 18);
        count->setPosition({frame.width / 2, kCountY});
        count->setOutline(engine::colors::black, 1);
        box->addChild(count);
        row->addChild(box);
    }
    return !rewards.empty();
}

void EmailItemRewardUI::receiveReward() {
    VQNet::CGReceiveRewardData request;
    request.set_uuid(currentMailId_);
    send(request);
    MainScene::shareInstance()->startLoginLoading();
}

void EmailItemRewardUI::receiveCallback(const VQNet::GCReceiveRewardData& reply) {
    // The loading state ends before the result is tested, so a refused claim does not leave it
    // running. The button then stays as it was and can be tapped again.
    MainScene::shareInstance()->stopLoginLoading();
    if (!reply.success()) return;
    GameData::shareInstance()->getMailData()->updataMailReceiveState(MailList::Inbox, currentMailId_, true);
    showReceived();
    if (mailbox_) mailbox_->updateIconIfReceived(index_);
}

// Serves both a mail that was already claimed when opened and one claimed just now.
void EmailItemRewardUI::showReceived() {
    const ButtonHandle receive = layout_.button("Button_Receive");
    receive->loadTextureNormal("wbk/ui/common/ui_btn_off_gray.png");
    receive->setTouchEnabled(false);
    receive.show("STR_HAVE_GET_SUCCESS");
}

void EmailItemRewardUI::replyCallBack(const std::string& sender) {
    if (!mailbox_) return;
    EmailUI* mailbox = mailbox_;
    // The sender refers to a string held by the reply button's handler, so it is used before
    // removeChildItem() is called on the mailbox. The id 0 is passed because only the name is
    // known here.
    mailbox->SendMailBtnClk()->setAddress(0, sender);
    mailbox->removeChildItem();
}
