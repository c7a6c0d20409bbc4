// Buying a building from the shop: its provisional copy on the map, the checks, and the purchase.

#include <fmt/format.h>

#include "core/BuildingFactory.h"
#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"
#include "tile/building/StorageBuilding.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/shop/ShopUI.h"
#include "util/Formula.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

int64_t resourcesStar(int64_t gas, int64_t crystal) {
    return Formula::shareInstance()->getResourcesStar(gas, crystal);
}

int64_t timeStar(int64_t seconds) {
    return Formula::shareInstance()->getResultStar(seconds);
}

BuildingEum kindOf(int typeId) {
    return KindMaps::getBuildingEumFromId(static_cast<uint32_t>(typeId));
}

}  // namespace

// Comes back null when the main scene has no map to give, so shopCallback, the purchase and the
// reply handler test it before use.
GridMapRender* ShopUI::world() const {
    return MainScene::shareInstance()->getMapRender();
}

// An index past the end gives null rather than a bad read. The pointer leads into offers_, so it
// must not be kept across a change of tab, which replaces that vector.
const StoreBuildingsInfo* ShopUI::offerAt(size_t index) const {
    return index < offers_.size() ? &offers_[index] : nullptr;
}

// An index without an offer counts as no lander, so upgradeResultCloseCallback then ends the
// placement as it would for an ordinary building.
bool ShopUI::isLanderOffer(size_t index) const {
    const StoreBuildingsInfo* offer = offerAt(index);
    return offer && kindOf(offer->builingType) == BuildingEum::LANDER;
}

// Splits the purchase in two. An ordinary building first gets a provisional copy that the player
// drags and confirms, and the checks follow on confirmation; a lander goes straight to the checks.
void ShopUI::shopCallback(size_t index) {
    const StoreBuildingsInfo* offer = offerAt(index);
    GridMapRender* map = world();
    if (!offer || !map) return;

    // A lander has fixed pads, and is bought from the card.
    if (isLanderOffer(index)) {
        // The building pointer stays null because a lander has no provisional copy. The store id
        // and the type must still be recorded here: sendBuildBuildingMessage and
        // createBuildingCallback read them to choose the lander branch.
        map->getPlacing() = {nullptr, offer->id, offer->builingType, static_cast<int>(index)};
        return resourcesIsEnough(index);
    }
    removeAllWidget();
    // With a building already being placed no second one is made, since the map's placing record
    // has room for a single building.
    if (!map->getPlacingBuilding()) createVirtualBuilding(index);
}

// Needs a valid index and a map, both of which shopCallback has checked. Puts an unpaid building
// on the map, records it as the one being placed, and hands its confirm and cancel buttons to this
// shop. Nothing is sent to the server yet.
void ShopUI::createVirtualBuilding(size_t index) {
    const StoreBuildingsInfo& offer = offers_[index];
    GridMapRender* map = world();
    map->setCurSelectedBuilding(nullptr);
    map->setCurSelectedHitBuilding(nullptr);

    Building* building = BuildingFactory::shareInstance()->createBuilding(map, offer.builingType, 0);
    // By now the shop's widgets are gone from the window, so a failed creation has to end the
    // whole placement; a bare return would leave the player with neither shop nor building.
    if (!building) return endPlacement();
    map->addAttacker(building);
    // The offer's index is kept with the building so that confirmCreateCallback can run the checks
    // on the same offer later, when the card that was tapped no longer exists.
    map->getPlacing() = {building, offer.id, offer.builingType, static_cast<int>(index)};

    CommonBuildingDetailInfo record;
    record.buildingId = offer.builingType;
    const engine::Size footprint = offer.buildingInfo.getGridSize();
    record.grid = fmt::format("{:.0f};{:.0f}", footprint.width, footprint.height);
    record.gridSize = footprint;
    building->setCommonBuildingDetailInfo(record);
    building->initProperty();
    map->notifySelectedBuilding(building, false);
    building->endTimerUpgrade(false);
    building->setIsSelected(true);
    building->setArrowHintVisible(true);
    // Stays in this state until buildingPlaced changes it to Created on a successful answer.
    building->setState(BuildingState::NotPlaced);
    building->addFloor();
    building->stopTimerUpgrade();
    // The provisional building may not stand on any other.
    map->markAllBuildingLocation(building);
    map->markAllBuildingHit(building);

    // It comes up under the middle of the window; the first drag puts it on the tiles.
    const bool tutorialBunker = isTutorialRunning() && kindOf(offer.builingType) == BuildingEum::BUNKER;
    // A position is relative to the parent node, so the middle of the window has to be converted
    // into the parent's space, which shifts as the map is moved or zoomed. The tutorial's bunker
    // takes its place from focusEmptyGround instead.
    building->setPosition(tutorialBunker ? map->focusEmptyGround(BuildingEum::BUNKER)
                                         : building->getParent()->convertToNodeSpace(engine::windowCentre()));

    building->addCreateUI();
    // The building lives on the map and not under the shop, so its buttons may be tapped after the
    // shop has gone. The weak pointer then reads as null and the tap does nothing.
    const engine::Weak<ShopUI> self = this;
    building->setCreateCallBack(
        [self] {
            if (self) self->confirmCreateCallback();
        },
        [self] {
            if (self) self->cancelCreateCallback();
        });
    // Sets the panel for the starting position alone. The player may drag the building afterwards,
    // so confirmCreateCallback asks the map again.
    if (map->isBuildingCanPlace(building, building->getPosition())) {
        building->showPlacePanel();
    } else {
        building->showHitPanel();
    }
    // The main buttons stay off while the building is being placed; endPlacement or the server's
    // answer turns them on again.
    if (engine::softAssert(host_, "m_gameUIDelegate must isn't null!!!")) host_->setMainButtonTouchable(false);
}

// Tests the building's present position, not the one it came up at. On blocked ground a hint
// appears and the placement goes on, so the player can drag the building elsewhere and confirm
// again.
void ShopUI::confirmCreateCallback() {
    GridMapRender* map = world();
    Building* building = map ? map->getPlacingBuilding() : nullptr;
    if (!building) return;
    if (map->isBuildingCanPlace(building, building->getPosition()))
        return resourcesIsEnough(map->getPlacing().shopIndex);
    showToast("STR_HINT_CANNOT_BUILDING");
}

void ShopUI::cancelCreateCallback() {
    endPlacement();
}

// Works with or without a provisional building. After a refused lander purchase there is none, and
// just the placing record, the selection and the host's view object are reset.
void ShopUI::removeProvisionalBuilding() {
    GridMapRender* map = world();
    if (!map) return;
    if (Building* building = map->getPlacingBuilding()) {
        // The floor has to go while the building is still on the map; after removeAttacker the
        // pointer is not used again.
        building->removeFloor();
        map->removeAttacker(building);
    }
    // Store id -1 with no building means that nothing is being placed. The two success paths write
    // the same values.
    map->getPlacing() = {nullptr, -1, 0, 0};
    map->setCurSelectedBuilding(nullptr);
    map->setCurSelectedHitBuilding(nullptr);
    if (host_) host_->clearViewObject();
}

// The way out for a cancelled or failed placement. The building leaves the map before the shop is
// closed, as closing may take this object away; closeShop therefore stays the last call.
void ShopUI::endPlacement() {
    removeProvisionalBuilding();
    if (!engine::softAssert(host_, "m_gameUIDelegate must isn't null!!!")) return;
    host_->setMainButtonTouchable(true);
    host_->closeShop();
}

// Prices the wait for the builder who is free soonest. Left times of 300, 120 and 600 seconds
// leave 120 in shortestLeftTime_, and the stars for 120 seconds are returned. The time stays in
// the field because requiredStars prices from it again without another pass over the buildings.
int64_t ShopUI::workerPrice() {
    if (GridMapRender* map = world()) {
        for (const Building* building : map->getBuildinges()) {
            // A building with no upgrade time recorded keeps no builder busy, so it must not take
            // part in the search for the shortest wait.
            if (building->getCommonBuildingDetailInfo().leftLevelUpTime == 0) continue;
            const int64_t left = building->getLeftTime();
            if (shortestLeftTime_ == 0 || left < shortestLeftTime_) shortestLeftTime_ = left;
        }
    }
    return timeStar(shortestLeftTime_);
}

// Works out the price again from the stored mode, time and resource price, so the OK button and
// the star-stone popup go by the same sum. In mode Both, 5 stars for time and 12 for resources
// make 17.
int64_t ShopUI::requiredStars() {
    switch (shortageMode_) {
        case Shortage::Resources: return resourceStarPrice_;
        case Shortage::Worker: return timeStar(shortestLeftTime_);
        case Shortage::Both: return timeStar(shortestLeftTime_) + resourceStarPrice_;
    }
    return resourceStarPrice_;
}

// Sorts the purchase into four outcomes: resources and builder both lacking, resources lacking,
// builder lacking, or nothing lacking. The first three open a popup with a price in stars; the
// last sends the request at once. Runs for a lander from its card and for other buildings on
// confirmation.
void ShopUI::resourcesIsEnough(size_t index) {
    const StoreBuildingsInfo* offer = offerAt(index);
    if (!offer) return;
    const CommonBuildingInfo& costs = offer->buildingInfo;
    const UserData* user = UserData::shareInstance();
    // Missing energy cannot be made up with stars, so it is tested first and ends in a hint
    // without any popup.
    if (user->getEnergyNum() < costs.energyNext) return showToast("STR_HINT_LACK_RESOURCE");

    // The shortage is held at 0 or above: 700 crystals against a cost of 1000 are 300 short, while
    // 1500 give 0 and not -500. A surplus of one resource thus cannot lower the star price of the
    // other.
    const int64_t crystalShort = std::max<int64_t>(0, costs.costCrystal - user->getCrystalTotalNum());
    const int64_t gasShort = std::max<int64_t>(0, costs.costGas - user->getGasTotalNum());
    const bool lacking = crystalShort > 0 || gasShort > 0;
    // Stored before any popup opens, because requiredStars reads it when the player presses OK.
    resourceStarPrice_ = resourcesStar(gasShort, crystalShort);
    const bool idleWorker = user->getWorkerNum() > 0;

    // Opens the popup for both cases in which resources are lacking. While one is open a second
    // call returns before it touches shortageMode_, so the mode keeps matching the popup on
    // screen.
    const auto openPriced = [&](Shortage shortage, int64_t stars) {
        if (resourcePopup_) return;
        shortageMode_ = shortage;
        const bool both = shortage == Shortage::Both;
        UpgradeResultUI* popup = UpgradeResultUI::create();
        popup->setAddObject(ShortagePopup::kNested);
        popup->initData();
        popup->setButtonTag(static_cast<int>(index));
        popup->setIsLackWorker(both);
        popup->setButton([this] { upgradeResultOkCallback(); }, [this, index] { upgradeResultCloseCallback(index); });
        popup->setNum(crystalShort, gasShort, stars, both);
        addChild(popup);
        resourcePopup_ = popup;
    };
    // The case where both are lacking has to come before the one for resources alone, which would
    // otherwise catch it and leave the builder's time out of the price. The sum is built as
    // requiredStars builds it for this mode.
    if (lacking && !idleWorker) return openPriced(Shortage::Both, workerPrice() + resourceStarPrice_);
    if (lacking) return openPriced(Shortage::Resources, resourceStarPrice_);
    if (idleWorker) return sendBuildBuildingMessage();
    if (workerPopup_) return;

    // From here the resources suffice and just a builder is lacking, so the price covers time
    // alone.
    shortageMode_ = Shortage::Worker;
    LackIdleWorkerUI* popup = LackIdleWorkerUI::create();
    popup->setCostNumber(workerPrice());
    popup->setAddObject(ShortagePopup::kNested);
    popup->initData();
    popup->setButtonTag(static_cast<int>(index));
    popup->setButton([this] { upgradeResultOkCallback(); }, [this, index] { upgradeResultCloseCallback(index); });
    addChild(popup);
    workerPopup_ = popup;
}

// Compares the stars held now with the price, as the popup may have been open for a while. Too few
// lead to the star-stone popup; enough of them send the purchase.
void ShopUI::upgradeResultOkCallback() {
    const int64_t stars = requiredStars();
    if (UserData::shareInstance()->getStarNum() < stars)
        return addLackStarUI(world() ? world()->getPlacing().shopIndex : 0);
    // Both modes that pay for a builder's time clear this flag before the request goes out;
    // createBuildingCallback sets it again on either answer.
    if (shortageMode_ != Shortage::Resources) GameData::shareInstance()->setIsClickFinish(false);
    sendBuildBuildingMessage();
}

void ShopUI::addLackStarUI(size_t index) {
    if (starPopup_) return;
    // The popup names the gap and not the full price: with 50 stars needed and 30 held it asks for
    // 20.
    const int64_t missing = requiredStars() - UserData::shareInstance()->getStarNum();
    starPopup_ = LackStarStoneUI::open(
        *this, missing, [this] { lackStarCallback(); }, [this, index] { upgradeResultCloseCallback(index); });
    starPopup_->setButtonTag(static_cast<int>(index));
    // The star-stone popup takes the place of the resource popup, which would otherwise stay open
    // beneath it.
    if (resourcePopup_) resourcePopup_->removeFromParent();
}

void ShopUI::lackStarCallback() {
    // The store's star-stone offers come over the shop, and the placement stays as it is.
    LackStarStoneUI::requestStore();
}

void ShopUI::upgradeResultCloseCallback(size_t index) {
    // Once the purchase is on its way only its answer ends the placement; taken away now, the building that the
    // answer brings would have nowhere to stand.
    if (purchaseSent_) return;
    // Closing a popup gives up an ordinary building altogether, shop included. A lander was bought
    // from its card with the shop still showing, so just the popups go and the player can choose
    // another offer.
    if (!isLanderOffer(index)) return endPlacement();
    if (resourcePopup_) resourcePopup_->removeFromParent();
    if (workerPopup_) workerPopup_->removeFromParent();
    if (starPopup_) starPopup_->removeFromParent();
}

// Takes the offer from the map's placing record rather than from offers_, so the record must be
// filled before this is called. A lander is sent with the tile of its pad, any other building with
// the tile it stands on.
void ShopUI::sendBuildBuildingMessage() {
    GridMapRender* map = world();
    if (!map) return;
    const GridMapRender::Placing& placing = map->getPlacing();
    VQNet::CGBuildBuildingData request;
    request.set_storeid(placing.storeId);

    if (kindOf(placing.buildingType) == BuildingEum::LANDER) {
        const auto& pads = map->getGridMap()->getInitLanderPList();
        // The number of landers owned is also the index of the next free pad: with 2 landers
        // built, the next goes to pads[2], the third pad.
        const int pad = UserData::shareInstance()->getLanderNumber();
        // One lander request at a time. Its card stays open to taps while the answer is awaited,
        // and a second request would name the same pad.
        if (!landerRequestAllowed_) return;
        if (pad < 0 || static_cast<size_t>(pad) >= pads.size()) {
            engine::log("No landing pad is left for lander %d", pad);
            return;
        }
        // Cleared after the pad check, so running out of pads does not leave the flag shut. Either
        // answer from the server opens it again.
        landerRequestAllowed_ = false;
        request.set_x(static_cast<int>(pads[pad].x));
        request.set_y(static_cast<int>(pads[pad].y));
        onReply(MessageId::BuildBuildingReply, this, &ShopUI::createBuildingCallback);
        return send(request);
    }

    Building* building = placing.building;
    if (!building) return;
    // From now on upgradeResultCloseCallback leaves the placement alone, since buildingPlaced
    // needs the provisional building when the answer comes.
    purchaseSent_ = true;
    const Vec2 tile = building->getTilePoint();
    request.set_x(static_cast<int>(tile.x));
    request.set_y(static_cast<int>(tile.y));
    onReply(MessageId::BuildBuildingReply, this, &ShopUI::createBuildingCallback);
    send(request);
    // Without its buttons the purchase cannot be confirmed twice.
    building->removeCreateUI();
}

// Takes the answer for landers and other buildings alike. A refusal removes the provisional
// building; a success hands over to landerBuilt or buildingPlaced. In both cases the main buttons
// come back and the shop closes.
void ShopUI::createBuildingCallback(const VQNet::GCBuildBuildingData& reply) {
    GridMapRender* map = world();
    if (!map) return;
    // Has to be read first: the refusal and both success paths reset the placing record, and the
    // kind would be lost with it.
    const bool lander = kindOf(map->getPlacing().buildingType) == BuildingEum::LANDER;
    GameData::shareInstance()->setIsClickFinish(true);
    if (!reply.buildstate()) {
        // A refusal changes nothing, and leaves the way open for the next request.
        landerRequestAllowed_ = true;
        removeProvisionalBuilding();
    } else {
        UserData* user = UserData::shareInstance();
        // The energy comes from the server's record of the new building, not from the cost shown
        // in the offer.
        user->setUpgradeAddEnergy(reply.commonbuildinginfodata().energy());
        user->addBuildingEnergy(reply.commonbuildinginfodata().energy());
        lander ? landerBuilt(reply) : buildingPlaced(reply);
    }
    if (!engine::softAssert(host_, "m_gameUIDelegate must isn't null!!!")) return;
    host_->setMainButtonTouchable(true);
    host_->closeShop();
}

// No copy of the lander stands on the map yet, so one is made here with the type and level in the
// server's record. The player's data and the count of landers are updated even if the factory
// returns nothing.
void ShopUI::landerBuilt(const VQNet::GCBuildBuildingData& reply) {
    const VQNet::CommonBuildingDetailInfoData& record = reply.commonbuildinginfodata();
    GridMapRender* map = world();
    GameData* game = GameData::shareInstance();
    UserData* user = UserData::shareInstance();
    landerRequestAllowed_ = true;

    Building* lander = BuildingFactory::shareInstance()->createBuilding(map, record.buildingid(), record.level());
    game->addOwnBuildingData(record);
    game->setBuildingData(record);
    if (lander) {
        map->addAttacker(lander);
        lander->setState(BuildingState::Created);
        lander->updateCommonBuildingInfo(record);
        lander->initProperty();
        engine::log("Create building tile point:(%d, %d)", record.x(), record.y());
        const Vec2 position = map->getGridMap()->tileToPixel({record.x(), record.y()});
        engine::log("Create building pixel Point:(%f, %f)", position.x, position.y);
        lander->setPosition(position);
        lander->openBuildingUI();
    }
    // The pad is cleared before the count goes up, while the count is still this lander's pad
    // index: with 2 landers, pad 2 is cleared and the count then becomes 3. The lower bound of 0
    // keeps a negative count from turning into a huge unsigned index.
    clearLandingPad(static_cast<size_t>(std::max(0, user->getLanderNumber())));
    user->setLanderNumber(user->getLanderNumber() + 1);
    map->getPlacing() = {nullptr, -1, 0, 0};
}

/// Takes away the landing animations of the pad that the new lander stands on.
void ShopUI::clearLandingPad(size_t pad) {
    GridMapRender* map = world();
    const auto& pads = map->getGridMap()->getInitLanderPList();
    if (pad >= pads.size()) return;
    // Animations are matched to a pad by their pixel x alone and by exact equality, so this x has
    // to come from the same tile conversion as the stored places.
    const float x = map->getGridMap()->tileToPixel({static_cast<int>(pads[pad].x), static_cast<int>(pads[pad].y)}).x;

    UserData* user = UserData::shareInstance();
    // Filters a copy of the list. As a side effect it removes from the map the armature of every
    // place it drops, and what it returns are the places of the other pads.
    const auto keep = [&](std::vector<AnimationPosition> places) {
        std::erase_if(places, [&](const AnimationPosition& place) {
            if (place.position.x != x) return false;
            if (place.armature) map->removeArmature(place.armature);
            return true;
        });
        return places;
    };
    // Both lists are filtered into copies before clearLanderVector empties the originals; the
    // survivors are then added back.
    const std::vector<AnimationPosition> down = keep(user->getLanderDownVector());
    const std::vector<AnimationPosition> up = keep(user->getLanderUpVector());
    user->clearLanderVector();
    for (const AnimationPosition& place : down) user->addLanderBuildDown(place);
    for (const AnimationPosition& place : up) user->addLanderBuildUp(place);
}

void ShopUI::buildingPlaced(const VQNet::GCBuildBuildingData& reply) {
    const VQNet::CommonBuildingDetailInfoData& record = reply.commonbuildinginfodata();
    GridMapRender* map = world();
    GameData* game = GameData::shareInstance();
    Building* building = map->getPlacingBuilding();
    if (!building) return;

    // The step is completed just when the tutorial stands at it and the new building is a bunker;
    // other purchases leave the tutorial's progress alone.
    if (isTutorialRunning() && isTutorialAt(TutorialStep::PlaceBunker) &&
        building->getRecordedKind() == BuildingEum::BUNKER) {
        completeTutorialStep(TutorialStep::PlaceBunker);
        map->setTutorialAnchor(GridMapRender::Anchor::Bunker, building);
    }
    if (TutorialView* view = tutorialView()) view->setArrow(false, {});

    game->addOwnBuildingData(record);
    // Looked up after the record has been added, as it cannot be found before. The remaining time
    // is stored with the moment of arrival, so that the two belong together.
    CommonBuildingDetailInfo* own = game->findOwnBuilding(record.buildinguuid());
    if (own) {
        own->leftLevelUpTime = record.leveltime();
        own->timeStampMs = engine::nowMs();
    }
    building->setState(BuildingState::Created);
    building->updateCommonBuildingInfo(record);
    map->markBuildingLocation(building);
    game->setBuildingData(record);
    // The cast gives null for buildings that store nothing. A gas store takes its capacity from
    // reserves, any other store from crystalincrease.
    if (auto* storage = dynamic_cast<StorageBuilding*>(building)) {
        const bool gas = building->isKind(BuildingEum::GAS_STORAGE);
        storage->setTotalStorage(gas ? record.reserves() : record.crystalincrease());
    }

    building->initProperty();
    building->setArrowHintVisible(true);
    building->setHintPanelVisible(false, false);
    engine::log("Create building tile point:(%d, %d)", record.x(), record.y());
    const Vec2 position = map->getGridMap()->tileToPixel({record.x(), record.y()});
    engine::log("Create building pixel Point:(%f, %f)", position.x, position.y);
    // The tile in the server's answer decides where the building stands, even if it differs from
    // where the player left it.
    building->setPosition(position);
    building->openBuildingUI();
    // Frees the record, so shopCallback can start another placement.
    map->getPlacing() = {nullptr, -1, 0, 0};
    GlobalUtils::playEffect(Sound::Build);
}
