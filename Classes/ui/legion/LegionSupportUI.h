#pragma once

#include <functional>

#include "engine/ui/TextInput.h"
#include "ui/BaseUI.h"

namespace VQNet {
class GCApplyLegionData;
class GCLegionHelpData;
class GCSendLegionEmailData;
}  // namespace VQNet

/// A line of text for the legion, opened from the legion hall: a call for troops, a mail to every member, or an
/// application by legion id.
class LegionSupportUI : public BaseUI {
public:
    enum class Mode { Support = 0, LegionMail = 1, JoinById = 2 };
    static constexpr size_t kLongestText = 100;  // bytes

    static LegionSupportUI* create() { return engine::make<LegionSupportUI>(); }
    bool init() override;

    void SetSupportTypeInfo(Mode mode);
    /// The close buttons, and a delivered legion mail, end in this.
    void setCloseHandler(std::function<void()> handler);
    void SetSubNodeTouchEnable(bool touchable);

private:
    void textNameFieldEvent(engine::TextField::Event event);
    void sendByMode();
    void SendSupportBtnClk();
    void SendEmailBtnClk();
    void SendBtnClk();
    void CloseBtnClk() { CloseSupportBtnClk(); }
    void CloseSupportBtnClk();
    void supportLegionsHandleCallback(const VQNet::GCLegionHelpData& reply);
    void emailLegionsHandleCallback(const VQNet::GCSendLegionEmailData& reply);
    void joinLegionsHandleCallback(const VQNet::GCApplyLegionData& reply);

    Layout layout_;
    Mode mode_ = Mode::Support;
    std::function<void()> close_;
};
