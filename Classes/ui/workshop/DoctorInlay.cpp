// The workshop's inlay section: an equipment piece, its three sockets, and setting or removing stones for atoms.
#include <fmt/format.h>

#include <map>
#include <optional>
#include <utility>

#include "data/game/ItemData.h"
#include "net/data/Doctor.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/item/ItemLook.h"
#include "ui/widget/TipDialogUI.h"
#include "ui/workshop/DoctorCommonUI.h"
#include "ui/workshop/DoctorSprite.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"

namespace {

constexpr int kSockets = 3;
// The index in this array is the socket number that the whole section uses: it is also the stone's
// place in the piece's ";" list and the slot sent to the server, so the order must not change.
constexpr const char* kStoneSockets[kSockets] = {"ImproveStoneImg0", "ImproveStoneImg1", "ImproveStoneImg2"};

Layout stoneSocket(const Layout& layout, int socket) {
    return layout.button(kStoneSockets[socket]);
}

}  // namespace

void DoctorCommonUI::LoadDoctorImprovePanel() {
    const LabelHandle prompt = layout_.label("AddEquipLbl");
    prompt.show("STR_DOCTOR_ADD_EQUIPMENT");
    prompt->setOutline(engine::colors::black, 1);
    for (int socket = 0; socket < kSockets; ++socket) {
        stoneSocket(layout_, socket).label("StoneHint").show("STR_DOCTOR_ADD_STONE");
        // The socket number is captured by value, so each button keeps its own one after the loop
        // ends.
        stoneSocket(layout_, socket).button("improveBtn").onTap(Sound::Selected, [this, socket] {
            improveBtnCallback(socket);
        });
        setImproveStone(socket, 0, true, true);
    }
}

void DoctorCommonUI::InitImproveItem() {
    equipSocket_ = makeSocket(layout_.button("ImproveEquipInfoImg"), 2.0f, 0);
    for (int socket = 0; socket < kSockets; ++socket) {
        stoneSockets_[socket] = makeSocket(stoneSocket(layout_, socket), 2.5f, 0);
    }
}

// The two flags give three states: (true, true) is an empty socket, (true, false) a stone waiting
// to be set, (false, false) a stone already set, whose button removes it. The price is shown in
// the last two.
void DoctorCommonUI::setImproveStone(int socket, int price, bool inlay, bool reset) {
    const Layout place = stoneSocket(layout_, socket);
    const LabelHandle prompt = place.label("AddStoneLbl");
    const ButtonHandle button = place.button("improveBtn");
    prompt.showText("");
    place.label("yuanZiNum").showNumber(price);
    button.show(inlay ? "STR_DOCTOR_IMPROVE_IMPROVE" : "STR_DOCTOR_IMPROVE_REMOVE");
    // Taking a stone out undoes a setting: its button is red, so that it does not read as a second setting.
    if (inlay) {
        button->loadTextures("wbk/ui/common/ui_btn_on_normal.png", "wbk/ui/common/ui_btn_green_selected.png");
    } else {
        button->loadTextures("wbk/ui/common/ui_btn_red_normal.png", "wbk/ui/common/ui_btn_red_selected.png");
    }
    button->setTag(socket);
    button.setActive(!reset);
    prompt->setVisible(reset);
    // A free socket says what it takes.
    place.label("StoneHint")->setVisible(reset);
    place.label("yuanZiNum")->setVisible(!reset);
    place.image("yuanZiIcon")->setVisible(!reset);
    place.label("PriceCaption")->setVisible(!reset);
    // An empty socket clears its gain here. Callers that fill one call showStoneGain themselves
    // afterwards, since this method does not know the stone.
    if (reset) showStoneGain(socket, nullptr);
}

// Under a socket's button, what its stone gives the piece: what it will add while it waits to be set, and what it adds
// once set. A stone's own property comes first, then a random one that it lacks.
void DoctorCommonUI::showStoneGain(int socket, const ItemInfomation* stone) {
    const Layout place = stoneSocket(layout_, socket);
    std::optional<std::pair<int, int>> gain;
    if (stone) {
        for (const std::map<int, int>* values : {&stone->basePropertie, &stone->randomPropertie}) {
            for (const auto& [key, value] : *values) {
                // The first non-zero value wins, in ascending key order within each map. With base
                // {3: 0, 7: 12} and random {2: 5}, key 3 is skipped for its zero, 7 gives 12, and
                // the random 2 is not reached.
                if (!gain && value != 0) gain.emplace(key, value);
            }
        }
    }
    const LabelHandle name = place.label("GainName");
    const LabelHandle value = place.label("GainValue");
    if (gain) {
        name.showText(ItemLook::propertyName(gain->first));
        value.showNumber("+" + ItemLook::formatValue(gain->first, gain->second, ItemLook::Panel::Spar));
    }
    // Without a stone, or with one whose values are all zero, both labels are hidden, so text left
    // from an earlier stone does not show.
    name->setVisible(gain.has_value());
    value->setVisible(gain.has_value());
}

// Moves a piece from the list into the equipment socket and fills the stone sockets from its own
// record. The stones found there are already set, so they go through putUpRemoveStone and not
// putUpImproveStone.
void DoctorCommonUI::putUpImproveEquip(const ItemRef& item) {
    setDocSpr(equipSocket_, 2.0f);
    equipSocket_.icon->sockets = item->stoneUUID;
    layout_.label("AddEquipLbl")->setVisible(false);
    const std::vector<std::string> parts = stringSplit(item->stoneUUID, ";");
    // The record may name fewer than three stones or have gaps. Parts {"a", "", "b"} fill sockets
    // 0 and 2 and leave 1 as it was.
    for (int k = 0; k < std::min(kSockets, static_cast<int>(parts.size())); ++k) {
        if (!parts[k].empty()) putUpRemoveStone(k, *bag().getItemFromMap(parts[k]));
    }
    // From here on this kind decides which stones fit: putUpImproveStone looks for it in the
    // stone's equipType list.
    placedKind_ = item->itemDetailType;
    // placed_ keeps the reference once the piece leaves inlayList_, and removeStoneHandle uses it
    // to keep the piece out of a reloaded list.
    placed_[item->itemUUID] = item;
    std::erase(inlayList_, item);
    InitDestroyItemScrollView();
    SetItemSellData(false);
    setQualityImg(equipSocket_, item->quality, true);
}

void DoctorCommonUI::putUpRemoveStone(int socket, const ItemInfomation& stone) {
    // The key is the stone's type and the value its socket. This entry makes putUpImproveStone
    // refuse a second stone of the same type.
    sparTypes_[stone.sparType] = socket;
    DoctorSprite& icon = *stoneSockets_[socket].icon;
    icon.setFile(fmt::format("wbk/ui/icon/item/spar/{}.png", stone.icon));
    fitInto(icon, stoneSockets_[socket].button->getContentSize());
    icon.setVisible(true);
    icon.touchable = true;
    // Not draggable is the mark of a stone that is set in the piece. improveBtnCallback reads it
    // to choose between setting and removing, and emptying the sockets reads it to tell which
    // stones go back to the list.
    icon.setIsCanDrag(false);
    icon.uuid = stone.itemUUID;
    icon.itemType = stone.itemType;
    setImproveStone(socket, stone.transformCost, false, false);
    showStoneGain(socket, &stone);
    setQualityImg(stoneSockets_[socket], stone.quality, true);
}

// A stack that fills several bag cells gives its stones from its last cell, the card that holds the remainder.
void DoctorCommonUI::takeStoneFromCards(const ItemRef& stone, int index) {
    // The index is a hint from the sprite that was handled; lastCardOf turns it into the card to
    // take from. A result outside the list leaves everything as it is.
    const int card = lastCardOf(inlayList_, stone->itemUUID, index);
    if (card < 0 || card >= static_cast<int>(inlayList_.size())) return;
    const auto found = cardCounts_.find(card);
    // cardCounts_ holds a card's count while it differs from the stack's own num; a card without
    // an entry shows num.
    const int shown = found != cardCounts_.end() ? found->second : inlayList_[card]->num;
    // A card showing 3 stays in the list and shows 2. The stack's num is not touched, as nothing
    // has been spent yet.
    if (shown > 1) {
        cardCounts_[card] = shown - 1;
        return;
    }
    inlayList_.erase(inlayList_.begin() + card);
    std::map<int, int> moved;
    for (const auto& [other, count] : cardCounts_) {
        // The keys are list positions, so those behind the erased card move down by one. With card
        // 2 gone, {1: 4, 3: 6} becomes {1: 4, 2: 6}; otherwise the counts would stand on the wrong
        // cards.
        if (other != card) moved[other > card ? other - 1 : other] = count;
    }
    cardCounts_ = std::move(moved);
}

// Puts a stone from the list into a free socket, where it waits. Nothing is sent until the
// socket's button is tapped. Both refusals come first, so a stone that does not fit changes
// neither the list nor the socket.
void DoctorCommonUI::putUpImproveStone(int socket, const ItemRef& stone) {
    if (sparTypes_.contains(stone->sparType)) return addToastWidget("STR_IMPROVE_SPARTYPE_SAME");
    if (!ItemLook::listHolds(stone->equipType, placedKind_)) return;
    sparTypes_[stone->sparType] = socket;
    DoctorSprite* handled = handled_.get();
    // With no handled sprite the index is -1, and lastCardOf has to find the card without a hint.
    const int index = handled ? handled->listIndex : -1;
    setDocSpr(stoneSockets_[socket], 2.5f);
    // Draggable marks the stone as waiting, so the button sets it and putting it down returns it
    // to the list.
    stoneSockets_[socket].icon->setIsCanDrag(true);
    placed_[stone->itemUUID] = stone;
    takeStoneFromCards(stone, index);
    InitDestroyItemScrollView();
    SetItemSellData(false);
    setImproveStone(socket, stone->transformCost, true, false);
    showStoneGain(socket, stone.get());
    setQualityImg(stoneSockets_[socket], stone->quality, true);
}

// Sends a double-clicked card to its place: a piece to the equipment socket if that is free, a
// stone to the first free socket. A second piece, or a stone when all three sockets are filled, is
// ignored.
void DoctorCommonUI::ImproveItemDoubleClk() {
    DoctorSprite* icon = handled_.get();
    if (!icon || icon->listIndex < 0 || icon->listIndex >= static_cast<int>(inlayList_.size())) return;
    // A copy, not a reference: the methods called below erase from inlayList_ and still use the
    // item afterwards.
    const ItemRef item = inlayList_[icon->listIndex];
    if (item->itemType == ItemKind::Equipment) {
        if (!equipSocket_.filled()) putUpImproveEquip(item);
        return;
    }
    if (!equipSocket_.filled()) return addToastWidget("STR_PUT_EQUIP_FIRST");
    for (int socket = 0; socket < kSockets; ++socket) {
        if (!stoneSockets_[socket].filled()) return putUpImproveStone(socket, item);
    }
}

// A lone stone's card comes back at the end of the list; sorted again, it stands where it stood, and the cards
// after it with it.
void DoctorCommonUI::returnSingleStone(const ItemRef& stone, int formerIndex) {
    // A stone that is still listed gets no second card, and the counts keep their positions.
    if (std::ranges::find(inlayList_, stone) != inlayList_.end()) return;
    inlayList_.push_back(stone);
    std::map<int, int> moved;
    // The reverse of the shift in takeStoneFromCards. With former index 2, {1: 4, 2: 6} becomes
    // {1: 4, 3: 6} again.
    for (const auto& [card, count] : cardCounts_) moved[card >= formerIndex ? card + 1 : card] = count;
    cardCounts_ = std::move(moved);
}

// A stone from a stack goes back onto its card, which shows the stack's own count again.
void DoctorCommonUI::giveBackToCard(const ItemRef& stone, int index) {
    // Dropping the entry is enough, since a card without one shows num; if there is none, nothing
    // happens.
    cardCounts_.erase(lastCardOf(inlayList_, stone->itemUUID, index));
}

// Takes a waiting stone out of its socket and returns it to the list data. The scroll view is not
// rebuilt here; the caller does that once it has finished.
void DoctorCommonUI::putDownImproveStone(int socket) {
    DoctorSprite& icon = *stoneSockets_[socket].icon;
    // The map is keyed by type, while here the socket is known, so the entry is found by its
    // value.
    std::erase_if(sparTypes_, [socket](const auto& entry) { return entry.second == socket; });
    // The uuid is the key into placed_, so this lookup must come before the icon is cleared below.
    if (const auto found = placed_.find(icon.uuid); found != placed_.end()) {
        // A stack of one lost its whole card when it was placed and needs it back; a larger stack
        // kept its card and needs just its count restored.
        if (found->second->num == 1) {
            returnSingleStone(found->second, icon.listIndex);
        } else {
            giveBackToCard(found->second, icon.listIndex);
        }
        placed_.erase(found);
    }
    icon.touchable = false;
    icon.setIsCanDrag(true);
    icon.setVisible(false);
    icon.uuid.clear();
    setImproveStone(socket, 0, true, true);
    setQualityImg(stoneSockets_[socket], 0, false);
}

// Empties the whole section: waiting stones return to the list, the piece is put away, and the
// list is loaded again.
void DoctorCommonUI::ImproveItemToItemScrollViewDoubleCLK() {
    for (int socket = 0; socket < kSockets; ++socket) {
        DoctorSprite& icon = *stoneSockets_[socket].icon;
        if (!icon.isVisible()) continue;
        // A set stone belongs to the piece and leaves the screen with it. Just its socket is
        // cleared, and nothing is returned to the list.
        if (!icon.isCanDrag()) {
            icon.uuid.clear();
            icon.setVisible(false);
            icon.touchable = false;
            icon.setIsCanDrag(true);
            setImproveStone(socket, 0, true, true);
            setQualityImg(stoneSockets_[socket], 0, false);
        } else {
            putDownImproveStone(socket);
        }
    }
    equipSocket_.icon->setVisible(false);
    equipSocket_.icon->touchable = false;
    equipSocket_.icon->uuid.clear();
    placedKind_ = 0;
    layout_.label("AddEquipLbl")->setVisible(true);
    setQualityImg(equipSocket_, 0, false);
    // Cleared before the data are loaded again: the counts refer to positions in the old list, and
    // a leftover spar type would block stones for the next piece.
    cardCounts_.clear();
    sparTypes_.clear();
    placed_.clear();
    InitItemData();
    InitDestroyItemScrollView();
    SetItemSellData(true);
}

void DoctorCommonUI::improveBtnCallback(int socket) {
    const ButtonHandle button = stoneSocket(layout_, socket).button("improveBtn");
    // One button serves both actions. A set stone is removed after a confirmation, a waiting one
    // is set at once.
    if (!stoneSockets_[socket].icon->isCanDrag()) {
        confirm("STR_REMOVE_STONE_FROM_EQUIP", [this, socket] { removeStoneSure(socket); });
        return;
    }
    improveMoveItem(socket);
}

void DoctorCommonUI::improveMoveItem(int socket) {
    if (!equipSocket_.filled()) return addToastWidget("STR_NEED_PUT_EQUIP_STONE");
    sendImproveMsg(socket);
}

void DoctorCommonUI::sendImproveMsg(int socket) {
    const std::string stone = stoneSockets_[socket].icon->uuid;
    const int price = bag().getItemFromMap(stone)->transformCost;
    // Having exactly the price is enough: 50 atoms pay for 50.
    if (atoms_ < price) return addToastWidget("STR_DOCTOR_YUANZI_NOTENOUGH");
    // The reply is applied to what is remembered here and not to what the sockets show when it
    // arrives.
    pendingStone_ = Pending{socket, equipSocket_.icon->uuid, stone, price};
    onReply(MessageId::ImproveItemReply, this, &DoctorCommonUI::improveHandle);
    VQNet::CGImproveItemData request;
    request.set_itemuuid(pendingStone_->piece);
    request.set_stoneuuid(stone);
    request.set_slot(socket);
    send(request);
}

// Writes one place of the piece's ";" list; an empty stone uuid frees the socket.
void DoctorCommonUI::writeSocket(const std::string& pieceUuid, int socket, const std::string& stoneUuid) {
    const auto write = [socket, &stoneUuid](ItemInfomation& piece) {
        std::vector<std::string> parts = stringSplit(piece.stoneUUID, ";");
        // Padding to three places makes parts[socket] valid for a short record. A single part "a"
        // with "c" written to socket 2 becomes "a;;c".
        parts.resize(std::max<size_t>(parts.size(), kSockets));
        parts[socket] = stoneUuid;
        piece.stoneUUID = fmt::format("{}", fmt::join(parts, ";"));
    };
    const ItemRef piece = bag().getItemFromMap(pieceUuid);
    if (!piece->itemUUID.empty()) write(*piece);
    // The bag can hold the piece in its deque as a separate object. Both records must agree, and
    // the comparison avoids writing the same one twice.
    if (const ItemRef cell = bag().getItemFromDeque(pieceUuid); cell && cell != piece) write(*cell);
}

/// Applies the reply to the socket and the piece that were sent.
void DoctorCommonUI::improveHandle(const VQNet::GCImproveItemData& reply) {
    offReply(MessageId::ImproveItemReply, this);
    // Taking the pending request also empties it, so another reply without a new request is
    // ignored.
    const std::optional<Pending> sent = std::exchange(pendingStone_, std::nullopt);
    if (!sent) return;
    if (!reply.issuccess()) {
        for (Socket* socket : {&equipSocket_, &stoneSockets_[0], &stoneSockets_[1], &stoneSockets_[2]}) {
            socket->icon->setVisible(false);
        }
        InitItemData();
        InitDestroyItemScrollView();
        return SetItemSellData(false);
    }
    DoctorSprite& icon = *stoneSockets_[sent->socket].icon;
    // From now on the icon counts as a set stone, and the next tap on the button asks for its
    // removal.
    icon.setIsCanDrag(false);
    icon.uuid = reply.stoneuuid();
    setImproveResult(*sent, reply.stoneuuid());
    GlobalUtils::playEffect(Sound::Improve);
}

/// The stone is set: the piece's record names it in its socket, and the socket offers its removal.
void DoctorCommonUI::setImproveResult(const Pending& sent, const std::string& stoneUuid) {
    writeSocket(sent.piece, sent.socket, stoneUuid);
    // placed_ is keyed by the uuid that was sent, while the record takes the one from the reply.
    // Without this entry the stone is no longer treated as one waiting to go back.
    placed_.erase(sent.stone);
    updataYuanZiNum(-sent.price);
    setImproveStone(sent.socket, sent.price, false, false);
    const ItemRef stone = bag().getItemFromMap(stoneUuid);
    // If the bag does not know the stone, it answers with an empty uuid, and the gain lines are
    // hidden.
    showStoneGain(sent.socket, stone->itemUUID.empty() ? nullptr : stone.get());
}

void DoctorCommonUI::removeStoneSure(int socket) {
    removeStoneItem(socket);
}

void DoctorCommonUI::removeStoneItem(int socket) {
    if (!equipSocket_.filled()) return;
    sendRemoveMsg(socket);
}

void DoctorCommonUI::sendRemoveMsg(int socket) {
    const ItemRef piece = bag().getItemFromMap(equipSocket_.icon->uuid);
    // The stone is taken from the piece's record, not from the icon. A record too short for the
    // socket, or empty there, sends nothing.
    const std::vector<std::string> parts = stringSplit(piece->stoneUUID, ";");
    if (socket >= static_cast<int>(parts.size()) || parts[socket].empty()) return;
    const std::string stone = parts[socket];
    const int price = bag().getItemFromMap(stone)->transformCost;
    if (atoms_ < price) return addToastWidget("STR_DOCTOR_YUANZI_NOTENOUGH");
    // The request itself carries no slot, so the socket is kept here for the reply to clear.
    pendingStone_ = Pending{socket, piece->itemUUID, stone, price};
    onReply(MessageId::RemoveStoneReply, this, &DoctorCommonUI::removeStoneHandle);
    VQNet::CGRemoveStoneData request;
    request.set_itemuuid(piece->itemUUID);
    request.set_stoneuuid(stone);
    send(request);
}

void DoctorCommonUI::removeStoneHandle(const VQNet::GCRemoveStoneData& reply) {
    offReply(MessageId::RemoveStoneReply, this);
    const std::optional<Pending> sent = std::exchange(pendingStone_, std::nullopt);
    if (!sent) return;
    if (!reply.issuccess()) {
        InitItemData();
    } else {
        // With socket 1 freed, "a;b;c" becomes "a;;c"; the other stones keep their places.
        writeSocket(sent->piece, sent->socket, "");
        DoctorSprite& icon = *stoneSockets_[sent->socket].icon;
        // Frees the stone's type, so another of that type can be placed in this piece.
        std::erase_if(sparTypes_, [&sent](const auto& entry) { return entry.second == sent->socket; });
        icon.setIsCanDrag(true);
        icon.uuid.clear();
        icon.setVisible(false);
        icon.touchable = false;
        setImproveStone(sent->socket, 0, true, true);
        setQualityImg(stoneSockets_[sent->socket], 0, false);
        // The server has already taken the stone's record away: its price is the one that was asked.
        updataYuanZiNum(-sent->price);
        InitItemData();
        // The reloaded list can name things that still lie in a socket; these are taken out, so
        // that the piece does not also appear as a card.
        std::erase_if(inlayList_, [this](const ItemRef& item) { return placed_.contains(item->itemUUID); });
    }
    InitDestroyItemScrollView();
    SetItemSellData(true);
}
