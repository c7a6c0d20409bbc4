#pragma once

#include "ui/BaseUI.h"

namespace VQNet {
class GCLegionProvideHelpData;
}

/// The troop help of a chat line's help row: five troop slots to send to the legion member who asked.
class ChatHelpUI : public BaseUI {
public:
    static constexpr int kSlots = 5;

    static ChatHelpUI* create() { return engine::make<ChatHelpUI>(); }
    bool init() override;

    /// Covers `size` and centres the layout in it.
    void initData(engine::Size size);
    void setCloseButton();
    void setSoliderPanel();
    /// Sends the troop type of the tapped slot.
    void helpCallback(engine::Widget* slot);

private:
    void helpHandleCallback(const VQNet::GCLegionProvideHelpData& reply);

    Layout layout_;
};
