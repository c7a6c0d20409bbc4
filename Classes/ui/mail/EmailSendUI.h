#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/record/SocialRecords.h"

#include "ui/BaseUI.h"

class EmailUI;
namespace VQNet {
class GCClickMailButtonData;
class GCSendMailData;
}  // namespace VQNet
namespace engine {
class TableView;
}

/// The compose-mail popup: a recipient's name and a text of at most 100 bytes. The server finds the recipient by name.
/// The opener adds it, may preset the recipient, and gives the callback that closes it. A list of recipients that the
/// server suggests is built too, though its button is not offered.
class EmailSendUI : public BaseUI {
public:
    static constexpr size_t kLongestContent = 100;  // bytes
    static constexpr size_t kMirroredName = 18;     // bytes
    static constexpr engine::Size kListSize{500, 125};
    static constexpr engine::Size kListRow{500, 25};

    static EmailSendUI* create() { return engine::make<EmailSendUI>(); }
    bool init() override;

    /// Fills in the recipient, unless the name is empty or the id negative.
    void setAddress(int64_t id, const std::string& name);
    void Clear();
    void SetSubNodeTouchEnbled(bool touchable);
    void setRemoveCallback(std::function<void()> callback) { remove_ = std::move(callback); }
    int64_t getFromUUID() const { return fromUUID_; }
    void setFromUUID(int64_t id) { fromUUID_ = id; }
    int64_t getToHumanUUID() const { return toHumanUUID_; }
    void setToHumanUUID(int64_t id) { toHumanUUID_ = id; }
    int getAddressNum() const { return addressNum_; }
    void setAddressNum(int count) { addressNum_ = count; }
    EmailUI* getEmailUI() const { return mailbox_; }
    void setEmailUI(EmailUI* mailbox) { mailbox_ = mailbox; }

    /// Asks the server for the players that the list suggests.
    void RequestReciveList();
    /// Shows the suggested recipients below the recipient field.
    void NameListBtnClk();

private:
    void LoadEmailSendPanel();
    void CloseClk();
    void ToWhoEvent();
    void WriteContentEvent();
    void SendEmailClk();
    void SendEmail(int64_t from, const std::string& recipient, int type);
    void sendEmailUIHandleCallback(const VQNet::GCSendMailData& reply);
    void requestReceiveListHandle(const VQNet::GCClickMailButtonData& reply);
    void tableCellAtIndex(engine::Panel& cell, int index);
    void tableCellTouched(int index);
    void removeCallback();

    Layout layout_;
    int64_t fromUUID_ = 0;
    int64_t toHumanUUID_ = 0;
    int addressNum_ = 0;
    EmailUI* mailbox_ = nullptr;
    std::vector<ReciveMessage> recipients_;
    engine::Weak<engine::TableView> recipientTable_;
    std::function<void()> remove_;
};
