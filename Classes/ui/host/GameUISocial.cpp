// The screen host's mail, chat and legion screens.

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "ui/chat/ChatUI.h"
#include "ui/host/GameUI.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionSupportUI.h"
#include "ui/mail/EmailUI.h"

namespace act = engine::act;

void GameUI::addEmailLayer() {
    open(email_, [this](EmailUI& mailbox) {
        mailbox.setGameUIDelegate(this);
        mailbox.initLayer();
    });
    setMainLayerVisible(false);
}

void GameUI::addChatLayer() {
    open(chat_, [this](ChatUI& chat) {
        chat.initLayer();
        chat.setGameUIDelegate(this);
        chat.initData();
        chat.setPosition({0, -600});
        chat.runAction(
            act::sequence({act::moveTo(0.1f, {0, -100}), act::back(engine::Ease::Out, act::moveTo(0.1f, {0, 0})),
                           act::call([this] { moveChatLayerCallback(); })}));
    });
}

void GameUI::moveChatLayerCallback() {
    if (chat_) chat_->setEditBoxPosition({});
}

void GameUI::updateChatScreen() {
    if (chat_) chat_->refreshLines();
}

void GameUI::openLegionEnter(int64_t exitTime, std::function<void()> reopen, std::function<void()> closeLegion) {
    GameData::shareInstance()->getLegionData()->initSelfTechnologyData();
    open(legion_, [this, exitTime, &reopen, &closeLegion](LegionEnterUI& hub) {
        hub.initBtnTitle();
        hub.MyOrListBtnClk();
        hub.setQuitLegionTime(exitTime);
        hub.checkJoinTime();
        hub.setCloseHandler([this, closeLegion = std::move(closeLegion)] {
            // Closing removes the hub and this handler with it.
            const std::function<void()> closed = closeLegion;
            closeLegionEnter();
            setMainButtonTouchable(true);
            if (closed) closed();
        });
        if (!reopen) return;
        hub.bindCloseButtons([this, reopen = std::move(reopen)] {
            // Closing removes the hub and its buttons, so nothing of this handler is used afterwards.
            const std::function<void()> reopenMenu = reopen;
            LegionData* store = GameData::shareInstance()->getLegionData();
            closeLegionEnter();
            setMainButtonTouchable(true);
            reopenMenu();
            store->clearItemVector();
            store->removeTechnologyData();
        });
    });
    hideHudBehind(legion_);
}

/// A full screen puts the HUD away. The building's menu that opened it brings the HUD back as it closes, so the HUD is
/// put away again once that has happened.
void GameUI::hideHudBehind(AnyScreenSlot& slot) {
    const auto hide = [this] {
        setMainLayerVisible(false);
        setMainButtonTouchable(false);
    };
    hide();
    scheduleOnce("hideHudBehindScreen", 0, [&slot, hide] {
        if (slot.isOpen()) hide();
    });
}

void GameUI::openLegionMail(std::function<void()> closeLegion) {
    open(legionMail_, [this, &closeLegion](LegionSupportUI& popup) {
        popup.SetSupportTypeInfo(LegionSupportUI::Mode::LegionMail);
        popup.setCloseHandler([this, closeLegion = std::move(closeLegion)] {
            // Closing removes the popup and this handler with it.
            const std::function<void()> closed = closeLegion;
            legionMail_.remove();
            if (closed) closed();
        });
    });
}
