/*
 * Shows system messages one at a time: the front of queue_ stays there while its box is open, and
 * closing the box drops it and schedules the next after a delay.
 */
#include "ui/guide/PushLayer.h"

#include "engine/scene/Actions.h"
#include "net/data/Player.pb.h"
#include "ui/guide/EvaluationUI.h"
#include "ui/widget/MessageBox.h"

namespace act = engine::act;

namespace {
constexpr int kOpenPanelTag = 4001;
constexpr int kShowing = 1;
}  // namespace

void PushLayer::systemMessageHandleCallback(const VQNet::GCSystemMessageData& message) {
    addMsg(message.content());
    // While a box is showing, a new message only joins the queue.
    if (!box_ || box_->getState() == 0) openPanel();
}

void PushLayer::openPanel() {
    if (queue_.empty()) return;
    if (!box_) {
        box_ = VQUI::MessageBox::create();
        addChild(box_);
    }
    box_->initData("Message", queue_.front());
    box_->setBtnTouchEvent([this] { okCallBack(); }, [this] { closeCallBack(); });
    box_->setState(kShowing);
}

void PushLayer::closeMessage() {
    if (!queue_.empty()) queue_.pop_front();
    if (box_) box_->removeFromParent();
    box_ = nullptr;
    if (queue_.empty()) return;
    // An opening still pending is cancelled, so closing never leaves two scheduled.
    stopActionByTag(kOpenPanelTag);
    runAction(act::sequence({act::delay(kSecondsBetweenMessages), act::call([this] { openPanel(); })}), kOpenPanelTag);
}

EvaluationUI* PushLayer::openEvaluationUI() {
    EvaluationUI* popup = EvaluationUI::create();
    evaluation_ = popup;
    addChild(popup);
    return popup;
}
