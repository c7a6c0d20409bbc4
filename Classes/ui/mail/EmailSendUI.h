#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/BaseUI.h"

class EmailUI;
namespace VQNet {
class GCSendMailData;
}

/// The compose-mail popup: a recipient's name and a text of at most 100 bytes. The server finds the recipient by name.
/// The opener adds it, may preset the recipient, and gives the callback that closes it.
class EmailSendUI : public BaseUI {
public:
    static constexpr size_t kLongestContent = 100;  // bytes
    static constexpr size_t kMirroredName = 18;     // bytes

    static EmailSendUI* create() { return engine::make<EmailSendUI>(); }
    bool init() override;

    /// Fills in the recipient, unless the name is empty or the id negative.
    void setAddress(int64_t id, const std::string& name);
    void Clear();
    void SetSubNodeTouchEnbled(bool touchable);
    void setRemoveCallback(std::function<void()> callback) { remove_ = std::move(callback); }
    void setFromUUID(int64_t id) { fromUUID_ = id; }
    int64_t getToHumanUUID() const { return toHumanUUID_; }
    void setEmailUI(EmailUI* /*mailbox*/) {}

private:
    void ToWhoEvent();
    void WriteContentEvent();
    void SendEmailClk();
    void sendEmailUIHandleCallback(const VQNet::GCSendMailData& reply);
    void removeCallback();

    Layout layout_;
    int64_t fromUUID_ = 0;
    int64_t toHumanUUID_ = 0;
    std::function<void()> remove_;
};
