// The workshop's stone section: composing five pieces of equipment, and fusing four stones into one.
#include <algorithm>
#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/ItemData.h"
#include "engine/scene/Actions.h"
#include "net/data/Doctor.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/item/ItemLook.h"
#include "ui/workshop/DoctorCommonUI.h"
#include "ui/workshop/DoctorSprite.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"

namespace act = engine::act;

namespace {

// One tag serves the ring on an outer socket and the effect on the middle one, as no button here
// holds both. Looking it up by tag lets an existing effect be replayed instead of a second one
// being added.
constexpr int kEffectTag = 100;
// With a main piece of level 30, a piece put up by hand may be level 20 or higher, with no upper
// bound. The automatic fill also measures upwards and takes levels 20 to 40.
constexpr int kMostLevelsBelow = 10;
constexpr size_t kOuterPieces = 4;
constexpr size_t kStonesFused = 4;
constexpr int kTopStoneLevel = 7;
// The position in this list is the index into `outer_`. `makeSocket` receives that index plus one,
// because 0 is the middle socket's number.
constexpr const char* kOuterNames[] = {"StoneImgLU", "StoneImgLD", "StoneImgRU", "StoneImgRD"};

}  // namespace

// Sets the captions and taps of the compose and fusion controls. The two start buttons share one
// callback, which chooses the action from the current page at the time of the tap.
void DoctorCommonUI::LoadDoctorStonePanel() {
    layout_.button("StoneComposeBtn").show("STR_DOCTOR_AUTO_ADD");
    layout_.button("StoneComposeBtn").onTap(Sound::Selected, [this] { autoAddItem(); });
    layout_.label("StoneInfoTipLbl").show("STR_DOCTOR_COMPOSE_QUALITY");
    float x =
        layout_.label("StoneInfoTipLbl")->getPositionX() + layout_.label("StoneInfoTipLbl")->getContentSize().width;
    // Each outcome is written in its quality's colour, as on the item cards.
    for (const auto& [name, id, quality] :
         {std::tuple{"StoneLegLbl", "STR_HINT_TYPE_TALE", 5}, std::tuple{"LessLbl", "STR_HINT_TYPE_RARE", 4},
          std::tuple{"GoodLbl", "STR_HINT_TYPE_SUPER", 3}, std::tuple{"NiceLbl", "STR_HINT_TYPE_FINE", 2}}) {
        const LabelHandle label = layout_.label(name);
        label.show(id);
        if (const ItemLook::Quality* look = ItemLook::quality(quality)) label->setColor(look->colour);
        label->setOutline(engine::colors::black, 1);
        // `x` carries the right edge of the previous label. The text has to be shown before the
        // width is read, or the next label would be placed by the wrong width. From an edge at
        // 200, a label 60 wide goes to 215 and the next one to 290.
        label->setPositionX(x + 15);
        x = label->getPositionX() + label->getContentSize().width;
    }
    layout_.label("successLbl").show("STR_DOCTOR_SUCCESS_RATE");
    // No rate is known before four pieces are placed: it reads as the rates that the server gives do.
    setComposeQualityPercent(0);
    layout_.label("StoneLbl").show("STR_DOCTOR_SUCCESS_RATE");
    for (const char* name : {"StoneInfoComposeBtn", "StoneInfoBtn"}) {
        layout_.button(name).onTap(Sound::Selected, [this] { stoneBtnCallback(); });
    }
    layout_.button("StoneInfoComposeBtn").show("STR_DOCTOR_COMPOSE_BTN");
    layout_.button("StoneInfoBtn").show("STR_DOCTOR_STONE_MIX");
}

// Builds the five sockets. The methods that fill, empty or send them use `icon` and `button`
// mostly without a null check, so this has to run first.
void DoctorCommonUI::InitComposeItem() {
    middle_ = makeSocket(layout_.button("StoneImgM"), 2.5f, 0);
    for (size_t k = 0; k < kOuterPieces; ++k)
        outer_[k] = makeSocket(layout_.button(kOuterNames[k]), 2.5f, static_cast<int>(k) + 1);
}

// Creates the ring on first need, even when it is only to be hidden, and afterwards just restarts
// it and switches its visibility. If the factory returns no armature, the socket simply goes
// without a ring.
void DoctorCommonUI::setComposeRedayArmature(Socket& socket, bool show) {
    auto* effect = socket.button->getChildByTag<engine::Armature>(kEffectTag);
    if (effect) {
        effect->playByIndex(0);
    } else if ((effect = EffectFactory::shareInstance()->getComposeRedayArmature())) {
        // The ring hugs its socket, so that the rings of the two sockets on a side stay apart.
        constexpr float kRingOverSocket = 1.35f;
        // The longer side decides, so the ring keeps its proportions. For a socket 100 wide the
        // room is 135, and a ring of 180 is scaled to 0.75; a ring that already fits keeps its
        // scale.
        const float ring = std::max(effect->getContentSize().width, effect->getContentSize().height);
        const float room = kRingOverSocket * socket.button->getContentSize().width;
        if (ring > room) effect->setScale(room / ring);
        socket.button->addChild(effect, 1, kEffectTag);
    }
    if (effect) effect->setVisible(show);
}

// Clears the socket alone. `composeSelection_`, `placed_`, `mainLevel_` and `mainQuality_` are
// left to the caller, which must bring them in line. The middle socket is skipped for the ring
// because its button keeps a different effect under the same tag.
void DoctorCommonUI::emptySocket(Socket& socket) {
    socket.icon->setVisible(false);
    socket.icon->touchable = false;
    socket.icon->uuid.clear();
    setQualityImg(socket, 0, false);
    if (&socket != &middle_) setComposeRedayArmature(socket, false);
}

// Moves a piece from the list into a socket, or shows why it can't. The main piece has to come
// first, since outer pieces are measured against the level and quality that it stores here.
void DoctorCommonUI::putUpComposeEquip(Socket& socket, const ItemRef& item, bool main) {
    if (item->isEquiped) return addToastWidget("STR_TIP_EQUIP_INDRESS");
    // The stone text has three entries parted by semicolons, so ";;" means that no stone is set.
    // Only the main piece may carry stones.
    if (!main && item->stoneUUID != ";;") return addToastWidget("STR_CAN_NOT_COMPOSE");
    if (!main && item->level < mainLevel_ - kMostLevelsBelow) return addToastWidget("STR_TIP_COMPOSE_LEVEL_LOW");
    if (!main && item->quality != mainQuality_) return addToastWidget("STR_TIP_COMPOSE_QUALITY_LOW");
    if (socket.filled()) return;

    setDocSpr(socket, 2.0f);
    setQualityImg(socket, item->quality, true);
    if (main) {
        mainLevel_ = item->level;
        mainQuality_ = item->quality;
        const std::vector<std::string> parts = stringSplit(item->stoneUUID, ";");
        // The entry's place picks the picture: the first goes to HaveStone1, the third to
        // HaveStone3. Empty entries are skipped, and nothing past the third is read.
        for (size_t k = 0; k < std::min<size_t>(parts.size(), 3); ++k) {
            if (parts[k].empty()) continue;
            const ImageHandle stone = layout_.image(fmt::format("HaveStone{}", k + 1));
            stone->loadTexture(ItemLook::inlayPath(bag().getItemFromMap(parts[k])->icon));
            stone->setVisible(true);
        }
    } else {
        setComposeRedayArmature(socket, true);
        // Only outer pieces enter `composeSelection_`, so a size of four means that the outer ring
        // is full. `placed_` also holds the main piece.
        composeSelection_.push_back(item->itemUUID);
    }
    placed_[item->itemUUID] = item;
    std::erase(composeList_, item);
    layout_.label("ComposedNote")->setVisible(false);
    InitDestroyItemScrollView();
    SetItemSellData(false);
    // The fourth outer piece triggers the request for the success rate, without a further tap.
    if (composeSelection_.size() == kOuterPieces) composeMoveItem();
}

void DoctorCommonUI::ComposeItemDoubleClk() {
    DoctorSprite* icon = handled_.get();
    // The index was stored in the icon earlier and the list may have shrunk since, so it is
    // checked before use.
    if (!icon || icon->listIndex < 0 || icon->listIndex >= static_cast<int>(composeList_.size())) return;
    // The item is held in a local because `putUpComposeEquip` erases the matching entry from
    // `composeList_`; a reference into that list would change under it. The middle socket is
    // filled first, then the first free outer one; with five filled, nothing happens.
    const ItemRef item = composeList_[icon->listIndex];
    if (!middle_.filled()) return putUpComposeEquip(middle_, item, true);
    for (Socket& socket : outer_) {
        if (!socket.filled()) return putUpComposeEquip(socket, item, false);
    }
}

void DoctorCommonUI::putDownComposeEquip(Socket& socket) {
    // Copied before the socket is emptied, since `emptySocket` clears the icon's own string. The
    // piece returns to the end of the list, not to its former place.
    const std::string uuid = socket.icon->uuid;
    std::erase(composeSelection_, uuid);
    if (const auto found = placed_.find(uuid); found != placed_.end()) {
        composeList_.push_back(found->second);
        placed_.erase(found);
    }
    emptySocket(socket);
    InitDestroyItemScrollView();
    SetItemSellData(true);
}

// Gives up the whole composition. `emptySocket` does not touch the shared state, so the main level
// and quality, the selection and the placed pieces are reset here before the item data is set up
// again.
void DoctorCommonUI::ComposeItemToItemScrollViewDoubleCLK() {
    emptySocket(middle_);
    for (Socket& socket : outer_) {
        if (socket.filled()) emptySocket(socket);
    }
    mainLevel_ = mainQuality_ = 0;
    setComposeQualityPercent(0);
    layout_.label("ComposedNote")->setVisible(false);
    // Putting up a main piece only turns these pictures on, so they have to be hidden here or the
    // next piece would show the stones of the last.
    for (int k = 1; k <= 3; ++k) layout_.image(fmt::format("HaveStone{}", k))->setVisible(false);
    composeSelection_.clear();
    placed_.clear();
    InitItemData();
    InitDestroyItemScrollView();
    SetItemSellData(true);
}

void DoctorCommonUI::autoAddCompose() {
    // Zero in either value stands for an empty middle socket; without a main piece there is
    // nothing to match against.
    if (mainLevel_ == 0 || mainQuality_ == 0) return addToastWidget("STR_NEED_CENTER_EQUIP");
    if (composeSelection_.size() >= kOuterPieces) return addToastWidget("STR_EQUIP_FULL");
    engine::log("m_vComposeUUID.size == %d", static_cast<int>(composeSelection_.size()));
    bool placedAny = false;
    // The index advances only past a piece that doesn't fit. After a piece is taken, the erase
    // moves the next one into the same position: with card 2 gone, the old card 3 is read as card
    // 2.
    for (size_t card = 0; card < composeList_.size() && composeSelection_.size() < kOuterPieces;) {
        const ItemRef item = composeList_[card];
        if (item->stoneUUID != ";;" || std::abs(item->level - mainLevel_) > kMostLevelsBelow ||
            item->quality != mainQuality_) {
            ++card;
            continue;
        }
        // Fills the first free outer socket and stops, so that one piece never lands in two.
        for (Socket& socket : outer_) {
            if (socket.filled()) continue;
            DoctorSprite& icon = *socket.icon;
            icon.setFile(ItemData::getItemIconPath(item->icon, item->itemType));
            fitInto(icon, socket.button->getContentSize());
            icon.uuid = item->itemUUID;
            icon.quality = item->quality;
            icon.level = item->level;
            icon.setVisible(true);
            icon.touchable = true;
            setQualityImg(socket, item->quality, true);
            setComposeRedayArmature(socket, true);
            break;
        }
        composeSelection_.push_back(item->itemUUID);
        placed_[item->itemUUID] = item;
        composeList_.erase(composeList_.begin() + static_cast<std::ptrdiff_t>(card));
        placedAny = true;
    }
    if (!placedAny) return addToastWidget("STR_NO_EQUIP_CAN_ADD");
    layout_.label("ComposedNote")->setVisible(false);
    InitDestroyItemScrollView();
    SetItemSellData(false);
    if (composeSelection_.size() == kOuterPieces) composeMoveItem();
}

void DoctorCommonUI::autoAddItem() {
    switch (page()) {
        case EDoctor_Page_Type::Dismantle: return autoAddDismantle();
        case EDoctor_Page_Type::Compose: return autoAddCompose();
        case EDoctor_Page_Type::FuseStones: return StoneItemDoubleClk();
        default: return;
    }
}

// On the compose page this starts the composition; on every other page it starts the fusion.
void DoctorCommonUI::stoneBtnCallback() {
    page() == EDoctor_Page_Type::Compose ? composeItem() : stoneMoveItem();
}

void DoctorCommonUI::composeMoveItem() {
    // The handler is registered before the request goes out, so that the reply finds it, and
    // removes itself when the reply arrives. The other requests here follow the same pattern.
    onReply(MessageId::PutItemForComposeReply, this, &DoctorCommonUI::composeMoveHandle);
    VQNet::CGPutItemForComposeData request;
    request.set_level(middle_.icon->level);
    request.set_quality(middle_.icon->quality);
    for (const std::string& uuid : composeSelection_) request.add_itemuuid(uuid);
    send(request);
}

void DoctorCommonUI::composeMoveHandle(const VQNet::GCPutItemForComposeData& reply) {
    offReply(MessageId::PutItemForComposeReply, this);
    setComposeQualityPercent(reply.success());
}

// Takes a fraction: 0.357 reads as "36 %", and values above 1 are held at "100 %". A negative
// value shows a bare "0" without the sign.
void DoctorCommonUI::setComposeQualityPercent(float success) {
    const LabelHandle rate = layout_.label("successNum");
    if (success < 0) return rate.showNumber("0");
    rate.showNumber(fmt::format("{:.0f} %", std::min(success, 1.0f) * 100));
}

void DoctorCommonUI::composeItem() {
    if (composeSelection_.size() < kOuterPieces) return addToastWidget("STR_NEED_FOUR_EQUIP");
    onReply(MessageId::ComposeItemReply, this, &DoctorCommonUI::composeHandle);
    VQNet::CGComposeItemData request;
    // The main piece travels in its own field, apart from the four outer ones, which is why it is
    // missing from the selection.
    request.set_mainitemuuid(middle_.icon->uuid);
    for (const std::string& uuid : composeSelection_) request.add_itemuuid(uuid);
    send(request);
}

// A success spends the four outer pieces. A failure removes only those that the server lists, and
// the selection is rebuilt from the sockets still filled. If two of four are lost, two remain
// selected and two more are needed before the next try.
void DoctorCommonUI::composeHandle(const VQNet::GCComposeItemData& reply) {
    offReply(MessageId::ComposeItemReply, this);
    composeSelection_.clear();
    if (reply.issuccess()) {
        for (Socket& socket : outer_) emptySocket(socket);
    } else {
        addToastWidget("STR_WINDOW_LOST");
        for (const std::string& lost : reply.removelist()) {
            for (Socket& socket : outer_) {
                if (socket.filled() && socket.icon->uuid == lost) {
                    emptySocket(socket);
                    break;
                }
            }
        }
        for (const Socket& socket : outer_) {
            if (socket.filled()) composeSelection_.push_back(socket.icon->uuid);
        }
    }
    // The rate shown was that of the pieces just spent: with none left in the outer sockets it reads as before any
    // were placed, and a success says where the new piece went.
    if (composeSelection_.empty()) setComposeQualityPercent(0);
    layout_.label("ComposedNote")->setVisible(reply.issuccess());
    // The flyers can still copy their pictures, because `emptySocket` hides an icon without giving
    // it another one. They start from all four sockets, after a failure too.
    addComposeAction();
    GlobalUtils::playEffect(Sound::FusionDone);
    playMiddleEffect();
    if (!reply.issuccess()) return;
    const ItemRef result = bag().getItemFromMap(reply.uuid());
    setQualityImg(middle_, result->quality, true);
    // The new piece takes over as the main piece. Its uuid goes into the next request, and its
    // level and quality become the measure for the next outer pieces.
    middle_.icon->uuid = result->itemUUID;
    middle_.icon->level = mainLevel_ = result->level;
    middle_.icon->quality = mainQuality_ = result->quality;
    if (const std::string icon = ItemLook::iconPath(*result); !icon.empty()) middle_.icon->setFile(icon);
}

void DoctorCommonUI::playMiddleEffect() {
    // The effect stays on the button after its first use, so later calls replay it by index 1.
    if (auto* effect = middle_.button->getChildByTag<engine::Armature>(kEffectTag)) {
        effect->playByIndex(1);
    } else if (engine::Armature* created = EffectFactory::shareInstance()->getComposeArmature()) {
        middle_.button->addChild(created, 5, kEffectTag);
    }
}

void DoctorCommonUI::addComposeAction() {
    // The buttons and the layout have different coordinate spaces, so positions pass through world
    // space. Each flyer is a separate copy that removes itself after 0.15 seconds, which leaves
    // the real icons free to be cleared while it moves.
    const engine::Vec2 target = layout_->convertToNodeSpace(middle_.button->convertToWorldSpace({0, 0}));
    for (const Socket& socket : outer_) {
        engine::Sprite* flyer = engine::Sprite::create();
        flyer->setFrame(socket.icon->getFrame());
        flyer->setScale(socket.icon->getScale());
        flyer->setPosition(layout_->convertToNodeSpace(socket.button->convertToWorldSpace({0, 0})));
        layout_->addChild(flyer, 40);
        flyer->runAction(act::sequence({act::moveTo(0.15f, target), act::removeSelf()}));
    }
}

// Fills the outer sockets from one stack and adjusts the cards to match. The bag itself is not
// changed here; only the cards shown are.
void DoctorCommonUI::putUpStoneMix(const ItemRef& stone, int index) {
    if (outer_[0].filled()) return;
    const ItemRef record = bag().getItemFromMap(stone->itemUUID);
    const int total = record->num;
    // The count is that of the whole stack, so a card showing 2 is accepted when the stack holds
    // 12.
    if (total < static_cast<int>(kStonesFused)) return addToastWidget("STR_STONE_NOE_ENOUGH");
    if (middle_.button->isVisible()) {
        middle_.button->setVisible(false);
        middle_.icon->touchable = false;
    }
    for (Socket& socket : outer_) {
        setDocSpr(socket, 2.5f);
        socket.icon->uuid = record->itemUUID;
        socket.icon->setVisible(true);
        socket.icon->touchable = true;
        // The same uuid is entered four times, one for each socket, so the size of the selection
        // counts stones and not stacks.
        composeSelection_.push_back(record->itemUUID);
    }
    // The four are taken from the stack's last cell first, then from the cell before it, whichever card was dropped.
    const int maxNum = std::max(record->maxNum, 1);
    const int fused = static_cast<int>(kStonesFused);
    // A remainder of zero means that the last cell is full: with 10 to a cell, 23 stones leave 3
    // in it, and 20 leave 10.
    const int lastCell = total % maxNum == 0 ? maxNum : total % maxNum;
    const auto dropCard = [this](int card) {
        if (card >= 0 && card < static_cast<int>(stoneList_.size())) stoneList_.erase(stoneList_.begin() + card);
    };
    const int last = lastCardOf(stoneList_, record->itemUUID, index);
    fusionCard_ = -1;
    // With 10 to a cell: 4 stones lose their card; 27 keep the last card, now showing 3; 23 lose
    // the last card of 3, and the card before it shows 10 + 3 - 4 = 9. `fusionCard_` names the
    // card whose count is overridden, and -1 means none.
    if (total == fused) {
        dropCard(last);
    } else if (total <= maxNum || lastCell > fused) {
        fusionCard_ = last;
        fusionCount_ = (total <= maxNum ? total : lastCell) - fused;
    } else {
        dropCard(last);
        // The last card is already gone from the list, so the search goes on from the position
        // before it.
        fusionCard_ = lastCardOf(stoneList_, record->itemUUID, last - 1);
        fusionCount_ = maxNum + lastCell - fused;
    }
    InitDestroyItemScrollView();
    SetItemSellData(false);
}

void DoctorCommonUI::stoneMoveItem() {
    if (composeSelection_.size() < kStonesFused) {
        // A result left in the middle by an earlier fusion is hidden when too few stones are
        // selected.
        if (middle_.icon && middle_.icon->isVisible()) {
            middle_.icon->setVisible(false);
            middle_.icon->touchable = false;
            setQualityImg(middle_, 0, false);
        }
        return addToastWidget("STR_TIP_STONE_NOTENOUGH");
    }
    // Kept as a copy, because `stoneHandle` needs the old level and icon name after the server has
    // carried out the fusion.
    fused_ = *bag().getItemFromMap(composeSelection_.front());
    if (fused_.level >= kTopStoneLevel) return addToastWidget("STR_SPAR_IS_MAX_LEVEL");
    onReply(MessageId::StoneMixReply, this, &DoctorCommonUI::stoneHandle);
    VQNet::CGStoneMixData request;
    request.add_itemuuid(composeSelection_.front());
    send(request);
}

// A refused fusion returns early, leaving the sockets and the selection as they were. After a
// success the middle socket, hidden while the stones were put up, is shown again with the result.
void DoctorCommonUI::stoneHandle(const VQNet::GCStoneMixData& reply) {
    offReply(MessageId::StoneMixReply, this);
    if (!reply.issuccess()) return;
    cardCounts_.clear();
    for (Socket& socket : outer_) {
        setComposeRedayArmature(socket, false);
        setQualityImg(socket, 0, false);
    }
    middle_.button->setVisible(true);
    addComposeAction();
    GlobalUtils::playEffect(Sound::FuseStones);

    const ItemRef result = bag().getItemFromMap(reply.uuid());
    if (fused_.level >= 1 && fused_.level <= 6) {
        // The next level's picture: the icon's last character is its level. A name without one takes the result's own.
        std::string icon = fused_.icon;
        if (icon.empty()) {
            icon = result->icon;
        } else {
            // Level 3 writes '4'. The range check above ends at 6, so the new level is at most 7
            // and always fits one digit.
            icon.back() = static_cast<char>('0' + fused_.level + 1);
        }
        middle_.icon->setFile(fmt::format("wbk/ui/icon/item/spar/{}.png", icon));
        fitInto(*middle_.icon, middle_.button->getContentSize());
        middle_.icon->setVisible(true);
        middle_.icon->touchable = true;
        middle_.icon->uuid = result->itemUUID;
        setQualityImg(middle_, result->quality, true);
        playMiddleEffect();
    }
    for (Socket& socket : outer_) {
        socket.icon->setVisible(false);
        socket.icon->touchable = false;
        socket.icon->uuid.clear();
    }
    composeSelection_.clear();
    fusionCard_ = -1;
    InitItemData();
    InitDestroyItemScrollView();
    SetItemSellData(true);
}

// Takes the stones out of the sockets without fusing them. Placing them changed only the cards, so
// nothing has to be returned to the bag, and the item data is set up again instead. The handled
// icon is cleared even if it is hidden at that moment.
void DoctorCommonUI::stoneCancelMix() {
    for (Socket& socket : outer_) {
        if (socket.icon && (socket.icon->isVisible() || socket.icon == handled_.get())) emptySocket(socket);
    }
    if (handled_.get() == middle_.icon) {
        middle_.button->setVisible(false);
        middle_.icon->uuid.clear();
        setQualityImg(middle_, 0, false);
    }
    composeSelection_.clear();
    placed_.clear();
    fusionCard_ = -1;
    InitItemData();
    InitDestroyItemScrollView();
    SetItemSellData(true);
}

// The fusion tab hides its auto-add button; a stack dropped on the sockets fills all four at once.
void DoctorCommonUI::StoneItemDoubleClk() {
    // The first stone already placed is the pattern for the rest, so an empty selection can't be
    // completed.
    if (composeSelection_.empty()) return addToastWidget("STR_NEED_PUT_STONE");
    if (composeSelection_.size() >= kStonesFused) return addToastWidget("STR_SPAR_FULL");
    const ItemRef first = bag().getItemFromMap(composeSelection_.front());
    // Counted by uuid, because several sockets may hold stones of one stack.
    std::map<std::string, int> taken;
    for (const std::string& uuid : composeSelection_) ++taken[uuid];
    bool placedAny = false;
    bool sawOther = false;
    for (size_t card = 0; card < stoneList_.size() && composeSelection_.size() < kStonesFused; ++card) {
        const ItemRef stone = stoneList_[card];
        if (stone->itemDetailType != first->itemDetailType || stone->level != first->level ||
            stone->quality != first->quality) {
            sawOther = true;
            continue;
        }
        // A card gives as many stones as it shows, less those already in the sockets.
        int left = shownCount(static_cast<int>(card), *stone) - taken[stone->itemUUID];
        // One card may fill several sockets. If it shows 5 and one of them is already placed, 4
        // are left, and three go into the free sockets before the selection is full.
        for (Socket& socket : outer_) {
            if (left <= 0 || composeSelection_.size() >= kStonesFused) break;
            if (socket.filled()) continue;
            DoctorSprite& icon = *socket.icon;
            icon.setFile(ItemLook::iconPath(*stone));
            fitInto(icon, socket.button->getContentSize());
            icon.uuid = stone->itemUUID;
            icon.quality = stone->quality;
            icon.level = stone->level;
            icon.setVisible(true);
            icon.touchable = true;
            setQualityImg(socket, stone->quality, true);
            setComposeRedayArmature(socket, true);
            composeSelection_.push_back(stone->itemUUID);
            ++taken[stone->itemUUID];
            --left;
            placedAny = true;
        }
    }
    // The message tells two cases apart: cards of another type, level or quality were met, or the
    // matching ones had nothing left to give.
    if (!placedAny) return addToastWidget(sawOther ? "STR_DOCTOR_STONE_NOT_SAME" : "STR_NO_STONE_CAN_ADD");
    InitDestroyItemScrollView();
    SetItemSellData(false);
}
