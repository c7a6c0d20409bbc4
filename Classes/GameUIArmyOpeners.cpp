// The army screens asked for by a building's uuid, as the building menus and the inventory ask for them: the request
// goes out here, and the reply opens the screen through the same road as from anywhere else.

#include "GameUI.h"
#include "MainScene.h"
#include "core/GridMapRender.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"

namespace {

/// The home base's building of that uuid, or null.
Building* ownBuilding(const std::string& uuid) {
    GridMapRender* world = MainScene::shareInstance()->getBaseMapRender();
    if (!world) return nullptr;
    for (Building* building : world->getBuildinges()) {
        if (building->getCommonBuildingDetailInfo().buildingUUID == uuid) return building;
    }
    return nullptr;
}

/// Sends the request and opens the screen on the first reply after it.
template <class Reply, class Request, class Open>
void askThenOpen(GameUI& host, MessageId replyId, const Request& request, Open open) {
    onReply(replyId, &host, [&host, replyId, open](const Reply& reply) {
        offReply(replyId, &host);
        // A building's menu shows the wait indicator while it asks.
        MainScene::shareInstance()->stopLoginLoading();
        open(reply);
    });
    send(request);
}

}  // namespace

void GameUI::openSoldiersMakeUI(const std::string& buildingUUID, std::function<void()> close) {
    VQNet::CGOpenBuildTroopsPanelData request;
    request.set_buildinguuid(buildingUUID);
    askThenOpen<VQNet::GCOpenBuildTroopsPanelData>(*this, MessageId::OpenBuildTroopsPanelReply, request,
                                                   [this, buildingUUID, close](const auto& reply) {
                                                       armyScreenClosed_ = close;
                                                       openSoldiersMake(ownBuilding(buildingUUID), reply);
                                                   });
}

void GameUI::openMountTroopsUI(const std::string& landerUUID, std::function<void()> close) {
    VQNet::CGOpenLoadingSpaceButtonData request;
    request.set_buildinguuid(landerUUID);
    askThenOpen<VQNet::GCOpenLoadingSpaceButtonData>(*this, MessageId::OpenLoadingSpaceButtonReply, request,
                                                     [this, landerUUID, close](const auto& reply) {
                                                         armyScreenClosed_ = close;
                                                         openMountTroops(ownBuilding(landerUUID), reply);
                                                     });
}

void GameUI::openPopulationManageUI(const std::string& stationUUID, std::string /*stationName*/,
                                    std::function<void()> close) {
    VQNet::CGOpenPopulationManagerPanelData request;
    request.set_buildinguuid(stationUUID);
    askThenOpen<VQNet::GCOpenPopulationManagerPanelData>(*this, MessageId::OpenPopulationManagerPanelReply, request,
                                                         [this, stationUUID, close](const auto& reply) {
                                                             armyScreenClosed_ = close;
                                                             openPopulationManage(ownBuilding(stationUUID), reply);
                                                         });
}

void GameUI::openResearchUI(const std::string& centerUUID, int centerLevel, std::function<void()> close,
                            bool fromInventory) {
    VQNet::CGClickHomeResearchCenterData request;
    request.set_buildinguuid(centerUUID);
    askThenOpen<VQNet::GCClickHomeResearchCenterData>(
        *this, MessageId::ClickHomeResearchCenterReply, request,
        [this, centerUUID, centerLevel, close, fromInventory](const auto& reply) {
            armyScreenClosed_ = close;
            if (fromInventory) return openResearchFromInventory(centerUUID, centerLevel, reply);
            openResearch(ownBuilding(centerUUID), reply);
        });
}
