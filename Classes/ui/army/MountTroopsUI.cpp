/*
 * Shows the troops at home and aboard a lander as two rows of cards, and turns taps, holds and
 * drags on them into server requests. Player data is the source: setTroopVector splits its troops
 * into home and aboard, setLocalVector groups those into kinds, and the two add methods build
 * cards whose indexes match the kinds. A hold changes only labels and a preview card. The server's
 * reply then updates the lander and player data, and rebuildLists makes the cards anew. initData
 * must come before the methods that fill the layout.
 */
#include "ui/army/MountTroopsUI.h"

#include <fmt/format.h>

#include "controller/battle/MountSoldierController.h"
#include "core/EffectFactory.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/table/TextReader.h"
#include "engine/scene/Actions.h"
#include "main/MainScene.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"
#include "tile/building/TroopsBuilding.h"
#include "tile/unit/Player.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/host/GameUI.h"
#include "ui/widget/MoreMarks.h"
#include "util/GlobalUtils.h"
#include "world/MainGameLayer.h"

namespace {

using engine::TouchEvent;

// The time between two ticks of a hold. Each tick adds one unit, so a touch of about one second
// gathers three or four.
constexpr float kHoldSeconds = 0.25f;
constexpr float kSlideSeconds = 1;
constexpr int kCardGap = 10;
// The number of empty bays drawn behind the aboard cards. It does not limit how many kinds can be
// aboard.
constexpr int kSlotFrames = 6;
// Only troops with a type from 1 to 7 are offered in the home list; the aboard list does not check
// the type.
constexpr int kFirstGroundType = 1;
constexpr int kLastGroundType = 7;
// The starting value when autoMount looks for the smallest space among the home troops. It works
// as an upper bound, so a larger need would be read as 100.
constexpr int kNoSpace = 100;
constexpr engine::Size kCardSize{125, 150};

PlayerData& playerData() {
    return *GameData::shareInstance()->getPlayerData();
}

// Takes the uuids from the front and limits the count to what the kind holds: with three uuids, a
// count of 5 gives all three and a count of -1 gives none.
std::vector<std::string> firstUuids(const localTroopData& kind, int count) {
    const auto end = kind.uuids.begin() + std::clamp<ptrdiff_t>(count, 0, static_cast<ptrdiff_t>(kind.uuids.size()));
    return {kind.uuids.begin(), end};
}

// A template because the mount and return requests are separate message types that both offer
// add_uuid.
template <class Request>
void addUuids(Request& request, const std::vector<std::string>& uuids) {
    for (const std::string& uuid : uuids) request.add_uuid(uuid);
}

constexpr const char* kBayPicture = "wbk/ui/common/ui_table_04.png";
constexpr engine::Color kEmptyBayTint{150, 150, 150};

/// An empty place for a card in the aboard list: the cards' own bay picture, dimmed, as large as the cards and in line
/// with them, against the top of the list, where the cards stand top-aligned.
engine::ImageView* slotFrame(int index, float listHeight) {
    engine::ImageView* frame = engine::ImageView::create(kBayPicture);
    frame->setContentSize(kCardSize);
    frame->setAnchorPoint({0, 0});
    frame->setColor(kEmptyBayTint);
    // The height the list has left over a card. As the anchor is the bottom left corner, this
    // offset lifts the bay to the top edge. Horizontally a bay takes 125 + 10, so the one with
    // index 2 starts at x = 270.
    const float spare = listHeight - kCardSize.height;
    frame->setPosition({static_cast<float>(index) * (kCardSize.width + kCardGap), spare});
    return frame;
}

/// The unit on the home map that stands for the troop; null when there is none.
Player* unitOnMap(GridMapRender* map, const std::string& uuid) {
    if (!map) return nullptr;
    for (Player* unit : map->getSoldier(OBJECT_CAMP_ATTACKER)) {
        if (unit->getUUID() == uuid) return unit;
    }
    return nullptr;
}

// Nothing here tells which yard holds the unit, so all the troop buildings on the map are asked to
// let go of it. The cast gives null for other kinds of building, which are skipped.
void dropFromYards(GridMapRender& map, Player* unit) {
    for (Building* building : map.getBuildinges()) {
        if (auto* yard = dynamic_cast<TroopsBuilding*>(building)) yard->removePlayer(unit);
    }
}

/// Runs a copy, because the handler may remove the screen that holds it.
void runCopy(const std::function<void()>& handler) {
    // An empty handler makes the copy test false, so a screen without a close handler simply stays
    // open.
    if (auto copy = handler) copy();
}

}  // namespace

// Prepares only the modal, dimmed background. The layout is loaded later by initData, after the
// caller has had the chance to set the lander and the map.
bool MountTroopsUI::init() {
    makeModal();
    dimBackground();
    return true;
}

int MountTroopsUI::spaceOf(int troopType) const {
    return playerData().getTroopTemplateFromMap(troopType).provideSpace;
}

// Loads the layout that the text, button and list methods look their widgets up in, so it has to
// run before them. It also ties the four replies to their handlers, without which a sent request
// would never update the lists.
void MountTroopsUI::initData() {
    layout_ = loadFitted("wbk/ui/ui_mountTroop.json");
    layout_.image("backGround")->addChild(EffectFactory::shareInstance()->getSpecialBgArmature());
    onReply(MessageId::OpenLoadingTroopReply, this, &MountTroopsUI::mountHandleCallback);
    onReply(MessageId::AutoLoadingTroopReply, this, &MountTroopsUI::autoMountHandleCallback);
    onReply(MessageId::ReturnTroopReply, this, &MountTroopsUI::returnHandleCallback);
    onReply(MessageId::MoveTroopPositionReply, this, &MountTroopsUI::moveHandleCallback);
}

// A troop is at home when its station is its own building, and aboard when its station is this
// lander. Troops stationed elsewhere land in neither list. The lander must be set first, because
// its uuid decides who counts as aboard.
void MountTroopsUI::setTroopVector() {
    aboard_.clear();
    home_.clear();
    for (const TroopBuildedBaseInfo& troop : playerData().getTroopBuildedVector()) {
        const bool ground = troop.type >= kFirstGroundType && troop.type <= kLastGroundType;
        if (ground && troop.stationUUID == troop.buildingUUID) home_.push_back(troop);
        if (troop.stationUUID == lander_.buildingUUID) aboard_.push_back(troop);
    }
    recordAboard();
}

// Turns the single troops into one entry a kind, so setTroopVector must have run before. The
// position of an entry is also the index of its card.
void MountTroopsUI::setLocalVector() {
    homeKinds_.clear();
    aboardKinds_.clear();
    playerData().createTroopVector(home_, homeKinds_);
    playerData().createTroopVector(aboard_, aboardKinds_);
    // The sort is stable, so kinds that compare as equal keep the order in which they were
    // grouped.
    std::ranges::stable_sort(aboardKinds_, local_troop_small_than_second2);
}

void MountTroopsUI::setCloseButton(std::function<void()> close) {
    close_ = std::move(close);
    for (const char* name : {"Button_24", "Button_36"}) {
        // The handler is read from the member at the time of the tap, and run as a copy because
        // closing may destroy this screen and the member with it.
        layout_.button(name).onTap(Sound::Close, [this] { runCopy(close_); });
    }
}

void MountTroopsUI::setText() {
    layout_.label("Title").show("STR_BUTTON_MOUNT");
    layout_.label("landSpace").show("STR_HINT_LANDER_SPACE");
    layout_.label("Label_32").show("STR_POPUP_EXISTING_TROOPS");
    layout_.label("describe").show("STR_HINT_DESCRIBE_FOUR");
    showSpace(lander_.currentSpace);
    // Comes after the caption has its text, since the caption's width decides where the number
    // goes.
    placeSpaceAfterCaption();
}

/// The dropship's space follows its caption as the training queue's count follows its own, whatever the caption's
/// length in the player's language.
void MountTroopsUI::placeSpaceAfterCaption() {
    constexpr float kAfterCaption = 14;
    const LabelHandle caption = layout_.label("landSpace");
    LabelHandle space = layout_.label("spaceNumber");
    space->setAnchorPoint({0, space->getAnchorPoint().y});
    // The caption's right edge plus the gap, whatever its anchor. With the caption at x = 100, an
    // anchor of 0.5 and a width of 80, the edge is at 140 and the number starts at 154.
    space->setPositionX(caption->getPosition().x + (1 - caption->getAnchorPoint().x) * caption->getContentSize().width +
                        kAfterCaption);
}

// Changes only the label. During a hold the callers pass the space as it would be after the move,
// while the lander's own value stays as the server last gave it.
void MountTroopsUI::showSpace(int space) {
    layout_.label("spaceNumber").showNumber(fmt::format("{}/{}", space, lander_.maxSpace));
}

void MountTroopsUI::setCountButton() {
    ButtonHandle button = layout_.button("Button_30");
    button.show("STR_BUTTON_AUTO_MOUNT");
    button->addChild(EffectFactory::shareInstance()->getYellowButtonIdleArmature());
    // The press gives only sound and glow, both left out during the tutorial group for loading the
    // lander. Mounting starts on release, and a cancelled touch does nothing.
    button.onTouch([this](engine::Widget* sender, TouchEvent event) {
        if (event == TouchEvent::Pressed && !isTutorialInGroup(static_cast<int>(TutorialGroup::LoadLander))) {
            GlobalUtils::playEffect(Sound::Selected);
            if (engine::Armature* glow = EffectFactory::shareInstance()->getYellowButtonSelectArmature())
                sender->addChild(glow);
        }
        if (event == TouchEvent::Released) autoMount();
    });
    if (isTutorialAt(TutorialStep::LoadTroops) && tutorialView()) tutorialView()->highlight(*button);
}

void MountTroopsUI::addExistingTroops() {
    // The list is held weakly and is null on the first call. Later calls remove the old list with
    // its cards before a new one is built, so the two never lie on top of each other.
    if (homeList_) homeList_->removeFromParent();
    homeCards_.clear();
    const engine::Size size = layout_.widget("remainScrollView")->getContentSize();
    engine::ScrollView* list = engine::ScrollView::create({size.width, size.height + 10});
    list->setName("HomeList");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    list->setPosition({80, 100});
    layout_->addChild(list);
    homeList_ = list;

    // Empty places mean room only aboard; at home a line says that nothing waits there.
    layout_.widget("NoHomeTroops")->setVisible(homeKinds_.empty());
    // Stays 0 when there are no kinds, which also makes the inner width below come out as 0.
    float width = 0;
    for (size_t i = 0; i < homeKinds_.size(); ++i) {
        const localTroopData& kind = homeKinds_[i];
        const Layout card = readLayout("wbk/ui/ui_flySoldierItem.json");
        card->setName(fmt::format("HomeCard{}", i));
        width = card->getContentSize().width;
        card->setPosition({static_cast<float>(i) * (width + kCardGap),
                           (list->getContentSize().height - card->getContentSize().height) / 2});
        card.label("Title").showText(text(playerData().getTroopTemplateFromMap(kind.troopType).stringID));
        card.label("Title")->setZOrder(3);
        card.widget("ViewIcon").setActive(false);
        card.widget("lockselect")->setVisible(false);
        engine::Armature* highlight = EffectFactory::shareInstance()->getBuildingClickArmature();
        highlight->setScale(1.3f);
        card.widget("lockselect")->addChild(highlight);
        // The card itself ignores touches; the soldier's picture inside it takes them.
        card->setTouchEnabled(false);
        ImageHandle soldier = card.image("Soldier");
        soldier->loadTexture(PlayerFactory::getSoldierLanderPath(kind.troopType));
        soldier->setTag(static_cast<int>(i));
        // The index is captured by value and looked up in the kinds when the touch comes. Kinds
        // and cards therefore have to be rebuilt together, or a card would move another kind's
        // troops.
        soldier.onTouch([this, i](engine::Widget*, TouchEvent event) { homeCardTouched(static_cast<int>(i), event); });
        LabelHandle number = card.label("number");
        number.showNumber(kind.count);
        number->setZOrder(3);
        number->setColor({255, 255, 255});
        // From the card's right corner to its left one.
        number->setAnchorPoint({0, number->getAnchorPoint().y});
        number->setPosition(number->getPosition() - engine::Vec2{110, 0});
        list->addChild(card);
        homeCards_.push_back(card);
    }
    // The width counts a gap after the last card too: three cards 125 wide need 3 * 135 = 405.
    // That is why the marks are told of a trailing gap.
    list->setInnerSize({(width + kCardGap) * static_cast<float>(homeKinds_.size()), list->getContentSize().height});
    markMore(*list, {.trailingGap = kCardGap, .scale = kColumnMarkScale});
}

// Builds the upper row and records each card's resting place in slots_. Dragging measures from
// those places and the slide animations return to them, so they must match the cards one for one.
void MountTroopsUI::addGarrisonTroops() {
    if (aboardList_) aboardList_->removeFromParent();
    aboardCards_.clear();
    slots_.clear();
    // The cards are dragged to reorder them, so this list does not scroll.
    const engine::Size size = layout_.widget("landerScrollView")->getContentSize();
    engine::ScrollView* list = engine::ScrollView::create(size);
    list->setName("AboardList");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    list->setTouchEnabled(false);
    list->setPosition({80, 320});
    layout_->addChild(list);
    aboardList_ = list;

    layout_.widget("NoTroopsAboard")->setVisible(aboardKinds_.empty());
    // The bays appear only when something is aboard; an empty lander shows the line of text
    // instead.
    for (int i = 0; !aboardKinds_.empty() && i < kSlotFrames; ++i) list->addChild(slotFrame(i, size.height));
    for (size_t i = 0; i < aboardKinds_.size(); ++i) {
        const localTroopData& kind = aboardKinds_[i];
        const Layout card = readLayout("wbk/ui/ui_flySoldierItem.json");
        card->setName(fmt::format("AboardCard{}", i));
        card->setTag(static_cast<int>(i));
        const float width = card->getContentSize().width;
        const engine::Vec2 slot{static_cast<float>(i) * (width + kCardGap),
                                size.height - card->getContentSize().height};
        card->setPosition(slot);
        slots_.push_back(slot);
        const engine::Size size = card->getContentSize();
        // A troop aboard fills one of the bays that stand empty beside it.
        const ImageHandle face = card.image("Face");
        face->loadTexture(kBayPicture);
        face->setContentSize(size);
        LabelHandle title = card.label("Title");
        title.showText(text(playerData().getTroopTemplateFromMap(kind.troopType).stringID));
        title->setFontSize(20);
        title->setZOrder(3);
        title->setPosition({size.width / 2, size.height - 18});
        card.widget("ViewIcon").setActive(false);
        card.widget("lockselect")->setVisible(false);
        card.image("Soldier")->loadTexture(PlayerFactory::getSoldierLanderPath(kind.troopType));
        LabelHandle number = card.label("number");
        number.showNumber(kind.count);
        number->setFontSize(20);
        number->setZOrder(3);
        number->setAnchorPoint({0.5f, 0.5f});
        number->setPosition({20, 20});
        card.onTouch([this, i](engine::Widget*, TouchEvent event) { aboardCardTouched(static_cast<int>(i), event); });
        list->addChild(card);
        aboardCards_.push_back(card);
        // Set again with each card, so after the last one it covers them all. Dragging reads this
        // width as the limit on the right.
        list->setInnerSize({(width + kCardGap) * static_cast<float>(aboardKinds_.size()), size.height});
    }
}

// The order matters: the troops are split first, then grouped into kinds, then shown as cards.
// References into the kind vectors are no longer valid afterwards.
void MountTroopsUI::rebuildLists() {
    setTroopVector();
    setLocalVector();
    addExistingTroops();
    addGarrisonTroops();
}

// Mounting and returning -------------------------------------------------------------------------------------------

void MountTroopsUI::homeCardTouched(int index, TouchEvent event) {
    const localTroopData& kind = homeKinds_[static_cast<size_t>(index)];
    switch (event) {
        case TouchEvent::Pressed:
            GlobalUtils::playEffect(Sound::Selected);
            homeCards_[static_cast<size_t>(index)].widget("Lock")->setVisible(false);
            homeCards_[static_cast<size_t>(index)].widget("lockselect")->setVisible(true);
            returnMode_ = false;
            // These fields tell holdTick what to count and in which direction. The count starts at
            // 0 and the old preview goes, so nothing from the last hold is carried over.
            selectedKind_ = index;
            holdCount_ = 0;
            dropPreview();
            schedule(&MountTroopsUI::holdTick, kHoldSeconds);
            return;
        case TouchEvent::Moved: return;
        case TouchEvent::Released:
        case TouchEvent::Cancelled:
            // Lifted on the card or off it, the units held so far go aboard.
            unschedule(&MountTroopsUI::holdTick);
            layout_.button("Button_30")->setTouchEnabled(true);
            // Checks for room for a single unit, since mountHeld has already kept a longer hold
            // within the limit. With 18 of 20 used and a kind that needs 4, 22 is over 20 and
            // nothing is sent.
            if (lander_.maxSpace < lander_.currentSpace + spaceOf(kind.troopType)) {
                holdCount_ = 0;
                return showToast("STR_HINT_LACK_LANDER_SPACE");
            }
            // One flag serves mounting, returning and auto-mounting, so a second request cannot go
            // out until the reply to the first sets it again. Otherwise two requests could name
            // the same troops.
            if (!requestAllowed_) return;
            requestAllowed_ = false;
            // A tap shorter than the first tick leaves the count at 0, which is raised to 1 here.
            // The clamp needs a kind with at least one troop.
            holdCount_ = std::clamp(holdCount_, 1, kind.count);
            VQNet::CGOpenLoadingTroopData request;
            request.set_buildinguuid(lander_.buildingUUID);
            request.set_num(holdCount_);
            addUuids(request, firstUuids(kind, holdCount_));
            send(request);
            return;
    }
}

void MountTroopsUI::aboardCardTouched(int index, TouchEvent event) {
    const localTroopData& kind = aboardKinds_[static_cast<size_t>(index)];
    Layout& card = aboardCards_[static_cast<size_t>(index)];
    const engine::Vec2 slot = slots_[static_cast<size_t>(index)];
    switch (event) {
        case TouchEvent::Pressed:
            GlobalUtils::playEffect(Sound::Selected);
            selectedKind_ = index;
            returnMode_ = true;
            dragging_ = false;
            holdCount_ = 0;
            dropPreview();
            schedule(&MountTroopsUI::holdTick, kHoldSeconds);
            return;
        case TouchEvent::Moved: {
            card->setZOrder(2);
            const float moved = card->getTouchMovePos().x - card->getTouchStartPos().x;
            const float width = card->getContentSize().width;
            // A finger has to move more than a twentieth of the card's width, rounded down, before
            // a touch counts as a drag: 125 / 20 gives 6. Smaller movements still count as a tap
            // or a hold.
            if (!dragging_ && std::abs(moved) > static_cast<float>(static_cast<int>(width) / 20)) {
                dragging_ = true;
                // Once a drag begins, the hold stops taking units.
                unschedule(&MountTroopsUI::holdTick);
            }
            if (!dragging_) return;
            // The last card cannot go right of its own slot, as there is no place beyond it. The
            // others may go as far as the list's inner width allows.
            const float right =
                index + 1 == static_cast<int>(aboardCards_.size()) ? slot.x : aboardList_->getInnerSize().width - width;
            // Dividing by the screen's scale keeps the card under the finger: at a scale of 0.5, a
            // movement of 30 shifts the card by 60. The height stays fixed to the slot.
            card->setPosition({std::clamp(slot.x + moved / getScale(), 0.0f, std::max(right, 0.0f)), slot.y});
            return;
        }
        case TouchEvent::Released:
        case TouchEvent::Cancelled:
            unschedule(&MountTroopsUI::holdTick);
            if (dragging_) {
                dragging_ = false;
                const bool heldBefore = holdCount_ > 0;
                dropDragged(index);
                // The troops held before the drag began still go home.
                if (heldBefore) returnKind(kind);
                return;
            }
            // A touch cancelled without a drag returns no troops. Building the lists again brings
            // back the cards and the counts on them that the hold had altered. The call replaces
            // the kinds, so `kind` must not be used after it.
            if (event == TouchEvent::Cancelled) return rebuildLists();
            if (engine::Armature* click = EffectFactory::shareInstance()->getBuildingClickArmature()) {
                click->setScale(1.2f);
                click->setPosition({76, 86});
                card->addChild(click);
            }
            returnKind(kind);
            return;
    }
}

// Sends the first uuids of the kind, as many as were held. The cards keep their provisional counts
// until returnHandleCallback rebuilds them. While another request is waiting for its reply, the
// call does nothing.
void MountTroopsUI::returnKind(const localTroopData& kind) {
    if (!requestAllowed_) return;
    requestAllowed_ = false;
    holdCount_ = std::clamp(holdCount_, 1, kind.count);
    VQNet::CGReturnTroopData request;
    request.set_buildinguuid(lander_.buildingUUID);
    request.set_num(holdCount_);
    addUuids(request, firstUuids(kind, holdCount_));
    send(request);
}

void MountTroopsUI::showPreview(engine::ScrollView& list, const std::vector<Layout>& cards, int troopType) {
    // The card is built on the first tick that needs it; later ticks only renew its number.
    if (!preview_.exists()) {
        const Layout card = readLayout("wbk/ui/ui_flySoldierItem.json");
        card->setName("PreviewCard");
        card->setTouchEnabled(false);
        card.label("Title").showText(text(playerData().getTroopTemplateFromMap(troopType).stringID));
        card.widget("ViewIcon")->setVisible(false);
        card.widget("lockselect")->setVisible(false);
        card.image("Soldier")->loadTexture(PlayerFactory::getSoldierLanderPath(troopType));
        // After the last card that shows, a little raised.
        float x = 0;
        float y = (list.getContentSize().height - card->getContentSize().height) / 2;
        for (const Layout& each : cards) {
            // Cards hidden by a finished hold leave no place behind. If the last visible card
            // starts at 135 and is 125 wide, the preview starts at 270; with no visible card it
            // stays at x = 0, centred in height.
            if (!each->isVisible()) continue;
            x = each->getPosition().x + each->getContentSize().width + kCardGap;
            y = each->getPosition().y;
        }
        card->setPosition({x, y + 5});
        list.addChild(card, 2);
        preview_ = card;
    }
    preview_.label("number").showNumber(holdCount_);
}

void MountTroopsUI::dropPreview() {
    if (preview_.exists()) preview_->removeFromParent();
    // The emptied handle makes showPreview build a fresh card next time, perhaps for another kind
    // and in the other list.
    preview_ = {};
}

// Runs while a card is held. The press has already chosen the direction through returnMode_, and a
// selection of -1 means no card was pressed, so the timer stops.
void MountTroopsUI::holdTick() {
    if (selectedKind_ < 0) return unschedule(&MountTroopsUI::holdTick);
    returnMode_ ? returnHeld() : mountHeld();
}

void MountTroopsUI::mountHeld() {
    // A reply can rebuild the lists during a hold and leave fewer kinds, so the index is checked
    // on each tick.
    if (selectedKind_ >= static_cast<int>(homeKinds_.size())) return unschedule(&MountTroopsUI::holdTick);
    const localTroopData& kind = homeKinds_[static_cast<size_t>(selectedKind_)];
    const int space = spaceOf(kind.troopType);
    // Tests the next unit before it is counted. With 12 of 20 used and 4 a unit, the first two
    // ticks reach 16 and 20; the third would reach 24, so it shows the hint and stops with two
    // held.
    if (lander_.maxSpace < lander_.currentSpace + space * (holdCount_ + 1)) {
        showToast("STR_HINT_LACK_LANDER_SPACE");
        return unschedule(&MountTroopsUI::holdTick);
    }
    ++holdCount_;
    homeCards_[static_cast<size_t>(selectedKind_)].label("number").showNumber(kind.count - holdCount_);
    showSpace(lander_.currentSpace + holdCount_ * space);
    bool aboard = false;
    // A kind already aboard has its own card, whose number goes up. Only a kind that is not aboard
    // yet needs the preview.
    for (size_t i = 0; i < aboardKinds_.size(); ++i) {
        if (aboardKinds_[i].troopType != kind.troopType) continue;
        aboardCards_[i].label("number").showNumber(aboardKinds_[i].count + holdCount_);
        aboard = true;
    }
    if (!aboard && aboardList_) showPreview(*aboardList_, aboardCards_, kind.troopType);
    // The last unit ends the hold: the emptied card disappears and the timer stops, so the count
    // cannot pass what the kind has.
    if (kind.count - holdCount_ > 0) return;
    hideCardAndClose(homeCards_, selectedKind_);
    unschedule(&MountTroopsUI::holdTick);
}

// The mirror of mountHeld, without a check for room, because taking troops out only frees space.
// The hold ends when the last unit of the kind is counted.
void MountTroopsUI::returnHeld() {
    if (selectedKind_ >= static_cast<int>(aboardKinds_.size())) return unschedule(&MountTroopsUI::holdTick);
    const localTroopData& kind = aboardKinds_[static_cast<size_t>(selectedKind_)];
    layout_.button("Button_30")->setTouchEnabled(false);
    ++holdCount_;
    showSpace(lander_.currentSpace - holdCount_ * spaceOf(kind.troopType));
    bool home = false;
    for (size_t i = 0; i < homeKinds_.size(); ++i) {
        if (homeKinds_[i].troopType != kind.troopType) continue;
        homeCards_[i].label("number").showNumber(homeKinds_[i].count + holdCount_);
        home = true;
    }
    if (!home && homeList_) showPreview(*homeList_, homeCards_, kind.troopType);
    aboardCards_[static_cast<size_t>(selectedKind_)].label("number").showNumber(kind.count - holdCount_);
    if (kind.count - holdCount_ > 0) return;
    hideCardAndClose(aboardCards_, selectedKind_);
    unschedule(&MountTroopsUI::holdTick);
}

// The card is hidden but stays in the vector, so the indexes still match the kinds. The cards
// after it move left by one width and gap to close the hole.
void MountTroopsUI::hideCardAndClose(std::vector<Layout>& cards, int index) {
    Layout& hidden = cards[static_cast<size_t>(index)];
    const float step = hidden->getContentSize().width + kCardGap;
    hidden->setVisible(false);
    for (size_t i = static_cast<size_t>(index) + 1; i < cards.size(); ++i) {
        cards[i]->setPosition(cards[i]->getPosition() - engine::Vec2{step, 0});
    }
}

void MountTroopsUI::autoMount() {
    // With nobody at home the need is 0, so the hint about space does not appear for a full lander
    // and the next check returns quietly. With needs of 4 and 2 and 19 of 20 used, 19 + 2 is over
    // 20 and the hint is shown.
    int smallest = home_.empty() ? 0 : kNoSpace;
    for (const TroopBuildedBaseInfo& troop : home_) smallest = std::min(smallest, spaceOf(troop.type));
    if (lander_.maxSpace < lander_.currentSpace + smallest) return showToast("STR_CANNOT_MOUNT_SOLDIER");
    if (home_.empty() || !requestAllowed_) return;
    requestAllowed_ = false;
    VQNet::CGAutoLoadingTroopData request;
    // Only the lander is named, since the server chooses the troops. The loading display started
    // below is stopped by autoMountHandleCallback.
    request.set_buildinguuid(lander_.buildingUUID);
    send(request);
    MainScene::shareInstance()->startLoginLoading();
}

// Reordering -------------------------------------------------------------------------------------------------------

void MountTroopsUI::dropDragged(int index) {
    Layout& card = aboardCards_[static_cast<size_t>(index)];
    const float x = card->getPosition().x;
    int drop = -1;
    if (slots_.size() >= 2) {
        const float third = (slots_[1].x - slots_[0].x) / 3;
        if (x > slots_[static_cast<size_t>(index)].x) {
            // Being a third of the way to a slot is enough, and the loop runs on so the farthest
            // match wins. With slots at 0, 135 and 270 a third is 45: the first card dropped at
            // 200 passes both 45 and 180, so it takes index 2.
            for (size_t j = static_cast<size_t>(index) + 1; j < slots_.size(); ++j) {
                if (slots_[j].x - 2 * third <= x) drop = static_cast<int>(j);
            }
        } else {
            // The same rule to the left: the card from 270 dropped at 100 passes 225 but not 90,
            // so it takes index 1.
            for (int j = index - 1; j >= 0; --j) {
                if (slots_[static_cast<size_t>(j)].x + 2 * third >= x) drop = j;
            }
        }
    }
    if (drop < 0) {
        card->runAction(engine::act::moveTo(kSlideSeconds, slots_[static_cast<size_t>(index)]));
        return;
    }
    // The cards between the two places each move one slot towards the gap. From 0 to 2 the step is
    // -1: card 2 goes to slot 1 and card 1 to slot 0.
    const int step = drop > index ? -1 : 1;
    for (int j = drop; j != index; j += step) {
        aboardCards_[static_cast<size_t>(j)]->runAction(
            engine::act::moveTo(kSlideSeconds, slots_[static_cast<size_t>(j + step)]));
    }
    orderBeforeDrag_ = aboardKinds_;
    const std::string lander = lander_.buildingUUID;
    card->runAction(engine::act::sequence({engine::act::moveTo(kSlideSeconds, slots_[static_cast<size_t>(drop)]),
                                           engine::act::call([lander, index, drop] {
                                               VQNet::CGMoveTroopPositionData request;
                                               request.set_buildinguuid(lander);
                                               request.set_positionfrom(index + 1);
                                               request.set_postionto(drop + 1);
                                               send(request);
                                           })}));
    // The kinds take their new places at once; a refusal puts them back.
    localTroopData moved = aboardKinds_[static_cast<size_t>(index)];
    aboardKinds_.erase(aboardKinds_.begin() + index);
    // The drop index holds in both directions, because it is the place in the finished order.
    // Moving A from 0 to 2 in A, B, C leaves B, C after the erase, and inserting at 2 gives B, C,
    // A.
    aboardKinds_.insert(aboardKinds_.begin() + drop, moved);
    for (size_t i = 0; i < aboardKinds_.size(); ++i) aboardKinds_[i].position = static_cast<int>(i) + 1;
}

void MountTroopsUI::moveHandleCallback(const VQNet::GCMoveTroopPositionData& reply) {
    if (!reply.issuccess()) {
        // The cards go back where the server still has them.
        aboardKinds_ = orderBeforeDrag_;
        return addGarrisonTroops();
    }
    // The accepted order goes into player data first, because rebuildLists reads the troops from
    // there.
    playerData().updateLocalMoveTroop(playerData().getTroopBuildedVector(), aboardKinds_);
    rebuildLists();
}

// Replies ----------------------------------------------------------------------------------------------------------

void MountTroopsUI::updateTroops(const std::vector<TroopBuildedBaseInfo>& changed) {
    for (const TroopBuildedBaseInfo& troop : changed) {
        playerData().updateLocalAllBaseTroop(playerData().getTroopBuildedVector(), troop);
    }
}

void MountTroopsUI::recordAboard() {
    CommonBuildingDetailInfo* record = GameData::shareInstance()->findOwnBuilding(lander_.buildingUUID);
    if (!record) return;
    record->troops.clear();
    // Reads player data rather than aboard_, so the reply handlers can call it before the lists
    // have been split again.
    for (const TroopBuildedBaseInfo& troop : playerData().getTroopBuildedVector()) {
        if (troop.stationUUID == lander_.buildingUUID) record->troops.push_back(troop);
    }
}

void MountTroopsUI::mountHandleCallback(const VQNet::GCOpenLoadingTroopData& reply) {
    requestAllowed_ = true;
    holdCount_ = 0;
    // A reply without lander data keeps the old values, and showing the space again then clears
    // the provisional number from the hold. Player data has to be updated before rebuildLists,
    // which takes its troops from it.
    if (reply.has_landertroopinfo()) lander_ = LanderSpaceData::fromWire(reply.landertroopinfo());
    showSpace(lander_.currentSpace);
    std::vector<TroopBuildedBaseInfo> changed;
    for (const auto& troop : reply.troops()) changed.push_back(TroopBuildedBaseInfo::fromWire(troop));
    updateTroops(changed);
    recordAboard();
    rebuildLists();
}

void MountTroopsUI::autoMountHandleCallback(const VQNet::GCAutoLoadingTroopData& reply) {
    requestAllowed_ = true;
    MainScene::shareInstance()->stopLoginLoading();
    if (reply.has_landertroopinfo()) lander_ = LanderSpaceData::fromWire(reply.landertroopinfo());
    showSpace(lander_.currentSpace);
    std::vector<TroopBuildedBaseInfo> changed;
    for (const auto& troop : reply.troopinfodata()) changed.push_back(TroopBuildedBaseInfo::fromWire(troop));
    updateTroops(changed);
    recordAboard();
    rebuildLists();
    if (isTutorialAt(TutorialStep::LoadTroops)) {
        TutorialController::shareInstance()->sendFinishGroupMsg(static_cast<int>(TutorialGroup::LoadLander));
        // Closing comes last, as it may remove this screen and no member may be used after that.
        runCopy(close_);
    }
}

void MountTroopsUI::returnHandleCallback(const VQNet::GCReturnTroopData& reply) {
    requestAllowed_ = true;
    holdCount_ = 0;
    if (reply.has_landertroopinfo()) lander_ = LanderSpaceData::fromWire(reply.landertroopinfo());
    showSpace(lander_.currentSpace);
    for (const std::string& uuid : reply.uuid()) {
        TroopBuildedBaseInfo troop = playerData().getTroopBuildierFromMap(uuid);
        // An empty uuid means that no troop was found for this entry, so it is skipped.
        if (troop.uuid.empty()) continue;
        playerData().updateLocalRetreatTroop(playerData().getTroopBuildedVector(), troop);
    }
    recordAboard();
    rebuildLists();
}

// The map ----------------------------------------------------------------------------------------------------------

void MountTroopsUI::setLanderDelegate(Building* lander) {
    landerDelegate_ = lander;
}

void MountTroopsUI::removeLander() {
    if (!map_) return;
    for (const TroopBuildedBaseInfo& troop : aboard_) {
        if (Player* unit = unitOnMap(map_, troop.uuid)) {
            // The unit leaves the yards before it leaves the map, so that no yard goes on holding
            // it.
            dropFromYards(*map_, unit);
            map_->removeAttacker(unit);
        }
    }
}

void MountTroopsUI::startLander() {
    // Splits the troops afresh, so the walk starts from the current player data. This also renews
    // the lander's record, even when there is no map.
    setTroopVector();
    if (!map_) return;
    const Building* lander = landerDelegate_.get();
    for (Building* building : map_->getBuildinges(BuildingEum::LANDER)) {
        // If the building that was set is gone or was never given, the first lander on the map
        // with the same uuid takes its place.
        if (!lander && building->getCommonBuildingDetailInfo().buildingUUID == lander_.buildingUUID) lander = building;
    }
    MountSoldierController* boarding = map_->getMountSoldierController();
    for (const TroopBuildedBaseInfo& troop : aboard_) {
        Player* unit = unitOnMap(map_, troop.uuid);
        if (!unit) continue;
        dropFromYards(*map_, unit);
        // Without a boarding controller or a lander there is nowhere to walk, so the unit is taken
        // off the map at once.
        if (!boarding || !lander) {
            map_->removeAttacker(unit);
            continue;
        }
        boarding->addPlayerUUID(troop.uuid);
        boarding->sendSoldierToLander(unit, lander);
    }
    // Those that came home reappear in their barracks' yards.
    MainGameLayer* base = MainScene::shareInstance()->getMainGameLayer();
    for (const TroopBuildedBaseInfo& troop : home_) {
        // Only troops without a unit on the map are added, which keeps those already walking there
        // from appearing twice.
        if (!unitOnMap(map_, troop.uuid) && base) base->addWalkingTroop(troop);
    }
}
