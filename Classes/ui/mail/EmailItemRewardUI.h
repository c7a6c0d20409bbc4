#pragma once

#include <functional>
#include <string>

#include "ui/BaseUI.h"

#include "ui/mail/EmailUI.h"
struct InBoxEmail;
namespace VQNet {
class GCReceiveRewardData;
}

/// The detail of an inbox mail: a private or legion mail with a reply button, or a system mail with its rewards.
class EmailItemRewardUI : public BaseUI {
public:
    static EmailItemRewardUI* create() { return engine::make<EmailItemRewardUI>(); }
    bool init() override;

    void setEmailUIDelegate(EmailUI* mailbox) { mailbox_ = mailbox; }
    int getIndex() const { return index_; }
    void setIndex(int row) { index_ = row; }
    /// The mailbox's handlers for the close buttons and the delete button.
    void setCloseHandler(std::function<void()> handler);
    void setDeleteHandler(std::function<void()> handler);
    void fillItemData(const InBoxEmail& mail);

    /// A reward of the row: its picture, amount and kind.
    struct Reward {
        std::string iconPath;
        int count = 0;
        std::string kindName;
        int itemType = 0;
    };
    /// Every amount, then the items in mail order. Atoms are listed too: a mail that carried only atoms would
    /// otherwise show no reward and no way to claim it, while the mailbox refuses to delete it until it is claimed.
    static std::vector<Reward> rewardsOf(const InBoxEmail& mail);
    /// A system mail's text height as the detail lays it out: each piece between line breaks is one line, or as
    /// many box widths as it spans, with a line more for every two pieces, each line a probe line and a pixel high.
    static float estimateTextHeight(const std::string& text, float width);

private:
    void LoadEmailItemRewardPanel();
    void fillSystemMail(const InBoxEmail& mail);
    void autoSizeLayout();
    bool FillRewardScrollView(const InBoxEmail& mail);
    void receiveReward();
    void receiveCallback(const VQNet::GCReceiveRewardData& reply);
    void showReceived();
    void replyCallBack(const std::string& sender);

    Layout layout_;
    int index_ = 0;
    std::string currentMailId_;
    engine::Weak<EmailUI> mailbox_;
};
