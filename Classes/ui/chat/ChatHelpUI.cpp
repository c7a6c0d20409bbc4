/*
 * Builds a modal popup that shows a row of troop slots and can send the troop type of one as a
 * help request. initData loads the layout that setCloseButton and setSoliderPanel then search, so
 * it comes first.
 */
#include "ui/chat/ChatHelpUI.h"

#include <fmt/format.h>

#include "engine/scene/Layer.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"

bool ChatHelpUI::init() {
    makeModal();
    return true;
}

void ChatHelpUI::initData(engine::Size size) {
    auto* cover = engine::ColorLayer::create({0, 0, 0, 0}, size);
    // The negative order puts the transparent cover below the layout.
    addChild(cover, -1);
    layout_ = loadLayout("wbk/ui/ui_chatHelp.json");
    // Half of the difference on each axis: a size 100 px wider than the design moves the layout 50
    // px right.
    layout_->setPosition({size.width / 2 - kDesignSize.width / 2, size.height / 2 - kDesignSize.height / 2});
    layout_.label("Label_Note_Info").show("STR_POPUP_HELP_ARMY");
}

void ChatHelpUI::setCloseButton() {
    layout_.button("Button_Exit").onTap(Sound::Close, [this] { removeFromParent(); });
}

void ChatHelpUI::setSoliderPanel() {
    const ScrollHandle slots = layout_.scroll("ScrollView_Solider");
    slots->setDirection(engine::ScrollView::Direction::Horizontal);
    const float top = slots->getInnerSize().height;
    for (int index = 0; index < kSlots; ++index) {
        const Layout slot = readLayout("wbk/ui/ui_addWorkerBgItem.json");
        const engine::Size size = slot->getContentSize();
        slot->setName(fmt::format("HelpSlot{}", index));
        // helpCallback sends this tag as the troop type, so the slot at index 3 asks for type 3.
        slot->setTag(index);
        slot->setPosition({static_cast<float>(index) * size.width - 3, top - size.height});
        slot.button("BackGround")->setTouchEnabled(false);
        slot.image("ImageView")->loadTexture("wbk/ui/common/ui_icon_tips.png");
        slots->addChild(slot);
    }
    slots->setInnerSize({0, top});
}

void ChatHelpUI::helpCallback(engine::Widget* slot) {
    // Registered before the request leaves, so that the reply finds its handler.
    onReply(MessageId::LegionProvideHelpReply, this, &ChatHelpUI::helpHandleCallback);
    VQNet::CGLegionProvideHelpData request;
    request.set_applyeruuid(0);
    request.set_trooptype(slot->getTag());
    send(request);
}

void ChatHelpUI::helpHandleCallback(const VQNet::GCLegionProvideHelpData& /*reply*/) {}
