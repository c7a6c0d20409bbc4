#pragma once

#include <deque>
#include <string>

#include "engine/scene/Layer.h"

class EvaluationUI;
namespace VQUI {
class MessageBox;
}
namespace VQNet {
class GCSystemMessageData;
}

/// Above the screens of the base: shows queued messages one at a time, and hosts the rating prompt.
class PushLayer : public engine::Layer {
public:
    static constexpr float kSecondsBetweenMessages = 1.0f;

    static PushLayer* create() { return engine::make<PushLayer>(); }

    void addMsg(const std::string& text) { queue_.push_back(text); }
    void systemMessageHandleCallback(const VQNet::GCSystemMessageData& message);
    /// Shows the oldest queued text.
    void openPanel();
    EvaluationUI* openEvaluationUI();
    size_t getQueuedCount() const { return queue_.size(); }

private:
    // Either button drops the text shown and brings the next one a second later.
    void okCallBack() { closeMessage(); }
    void closeCallBack() { closeMessage(); }
    void closeMessage();

    std::deque<std::string> queue_;
    engine::Weak<VQUI::MessageBox> box_;
    engine::Weak<EvaluationUI> evaluation_;
};
