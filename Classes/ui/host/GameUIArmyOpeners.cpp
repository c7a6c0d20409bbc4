// The research screen asked for by the research centre's uuid, as the inventory asks for it: the request goes out here,
// and the reply opens the screen. The building menus ask for their screens themselves, and open them on their replies.

#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"

void GameUI::openResearchFromInventory(const std::string& centerUUID, int centerLevel, std::function<void()> close) {
    VQNet::CGClickHomeResearchCenterData request;
    request.set_buildinguuid(centerUUID);
    onReply(MessageId::ClickHomeResearchCenterReply, this,
            [this, centerUUID, centerLevel, close](const VQNet::GCClickHomeResearchCenterData& reply) {
                offReply(MessageId::ClickHomeResearchCenterReply, this);
                armyScreenClosed_ = close;
                showResearchOverInventory(centerUUID, centerLevel, reply);
            });
    send(request);
}
