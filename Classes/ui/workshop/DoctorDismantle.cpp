// The workshop's dismantle section: five sockets, a preview of the gains, and the dismantling.
#include <algorithm>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "engine/scene/Layer.h"
#include "net/data/Doctor.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/item/ItemLook.h"
#include "ui/workshop/DoctorCommonUI.h"
#include "ui/workshop/DoctorSprite.h"
#include "util/TypeCast.h"

namespace {

constexpr int kMechaSlot = 5;
// Resource types as the server numbers them in its gain lists. The preview and the counters both
// filter on this pair and ignore other types, so the two displays stay in step.
constexpr int kAtoms = 5;
constexpr int kTitanium = 4;
constexpr size_t kStripCells = 5;
constexpr float kStripGap = 12;
constexpr int kEffectTag = 100;
constexpr engine::Vec2 kStripIconAt{33.5f, 36};

}  // namespace

void DoctorCommonUI::LoadDoctorDestroyPanel() {
    const Layout frame = layout_.widget("DestroyFrameLbl");
    for (int k = 0; k < static_cast<int>(dismantleSockets_.size()); ++k) {
        dismantleSockets_[k] = makeSocket(frame.button(fmt::format("EquipBtn{}", k)), 2.0f, k);
    }
    layout_.button("DestroyBtn").show("STR_DOCTOR_DESTROY_BTN");
    layout_.button("DestroyBtn").onTap(Sound::Dismantle, [this] { destroyCallback(); });
    layout_.button("DesAutoBtn").show("STR_DOCTOR_AUTO_ADD");
    layout_.button("DesAutoBtn").onTap(Sound::Selected, [this] { autoAddItem(); });
    layout_.label("DestroyTipInfoLbl").show("STR_DOCTOR_DESTROY_GET_ITEM");
}

void DoctorCommonUI::putUpDestroyEquip(Socket& socket, const ItemRef& item) {
    setDocSpr(socket, 2.0f);
    // The uuid goes into selection_, from which the requests are built, and the record into
    // placed_, because the preview still needs its stones once the piece has left dismantleList_.
    selection_.push_back(item->itemUUID);
    placed_[item->itemUUID] = item;
    std::erase(dismantleList_, item);
    InitDestroyItemScrollView();
    SetItemSellData(false);
    moveItem();
    setQualityImg(socket, item->quality, true);
}

// Places the piece of the handled icon into the first empty socket. With no icon, an icon marked
// inDress, an index outside the list or no empty socket, nothing happens.
void DoctorCommonUI::DestroyItemDoubleCLK() {
    DoctorSprite* icon = handled_.get();
    if (!icon || icon->inDress) return;
    const int index = icon->listIndex;
    if (index < 0 || index >= static_cast<int>(dismantleList_.size())) return;
    for (Socket& socket : dismantleSockets_) {
        if (!socket.filled()) return putUpDestroyEquip(socket, dismantleList_[index]);
    }
}

void DoctorCommonUI::DestroyItemToItemScrollViewDoubleCLK(Socket& socket) {
    // The uuid is copied before the icon's own is cleared, since it is the key for both selection_
    // and placed_.
    const std::string uuid = socket.icon->uuid;
    socket.icon->setVisible(false);
    socket.icon->touchable = false;
    socket.icon->uuid.clear();
    std::erase(selection_, uuid);
    if (const auto found = placed_.find(uuid); found != placed_.end()) {
        dismantleList_.push_back(found->second);
        placed_.erase(found);
    }
    InitDestroyItemScrollView();
    SetItemSellData(true);
    moveItem();
    setQualityImg(socket, 0, false);
}

// Fills the free sockets in list order and asks for one preview at the end instead of one for each
// piece. Full sockets, or a list with nothing suitable, end in a toast and no request.
void DoctorCommonUI::autoAddDismantle() {
    if (selection_.size() >= dismantleSockets_.size()) return addToastWidget("STR_EQUIP_FULL");
    bool placedAny = false;
    // The index moves on only past a skipped piece, because erasing a placed one brings its
    // successor to the same index. With two sockets taken and the list P, M, Q, R, S, where M has
    // itemDetailType 5, P goes at index 0, M is passed, and Q and R both go at index 1. selection_
    // then holds five and the loop stops, leaving M and S.
    for (size_t card = 0; card < dismantleList_.size() && selection_.size() < dismantleSockets_.size();) {
        engine::log("--------------%d", static_cast<int>(card));
        const ItemRef item = dismantleList_[card];
        if (item->itemDetailType == kMechaSlot) {
            ++card;
            continue;
        }
        // The search restarts at the first socket for each piece, so the fields set here must make
        // filled() true; otherwise the next piece would overwrite this one.
        for (Socket& socket : dismantleSockets_) {
            if (socket.filled()) continue;
            DoctorSprite& icon = *socket.icon;
            icon.setFile(ItemData::getItemIconPath(item->icon, item->itemType));
            icon.uuid = item->itemUUID;
            icon.quality = item->quality;
            icon.itemType = item->itemType;
            icon.setVisible(true);
            icon.touchable = true;
            setQualityImg(socket, item->quality, true);
            break;
        }
        selection_.push_back(item->itemUUID);
        placed_[item->itemUUID] = item;
        dismantleList_.erase(dismantleList_.begin() + static_cast<std::ptrdiff_t>(card));
        placedAny = true;
    }
    if (!placedAny) return addToastWidget("STR_NO_EQUIP_CAN_ADD");
    for (Socket& socket : dismantleSockets_) {
        if (socket.filled()) fitInto(*socket.icon, socket.button->getContentSize());
    }
    InitDestroyItemScrollView();
    SetItemSellData(false);
    moveItem();
}

// Asks the server what the present selection would yield. Placing and taking out both end here,
// and the request carries the whole selection, not the change. An empty selection sends nothing
// and just empties the strip.
void DoctorCommonUI::moveItem() {
    layout_.label("DestroyTipInfoLbl").show("STR_DOCTOR_DESTROY_GET_ITEM");
    if (selection_.empty()) return setDestoryScrollview({});
    onReply(MessageId::MoveItemReply, this, &DoctorCommonUI::moveItemHandle);
    VQNet::CGMoveItemData request;
    for (const std::string& uuid : selection_) request.add_itemuuid(uuid);
    send(request);
}

void DoctorCommonUI::moveItemHandle(const VQNet::GCMoveItemData& reply) {
    offReply(MessageId::MoveItemReply, this);
    SetDestroyGetImage(reply);
}

/// The gains of the preview: atoms and titanium first, then the stones set in the pieces, then the items.
void DoctorCommonUI::SetDestroyGetImage(const VQNet::GCMoveItemData& reply) {
    preview_.clear();
    int atoms = 0;
    int titanium = 0;
    // Gains of one type are summed into a single line: atoms of 30 and 20 give one line of 50. A
    // total of zero gives no line.
    for (const auto& gain : reply.resources()) {
        if (gain.type() == kAtoms) atoms += gain.num();
        if (gain.type() == kTitanium) titanium += gain.num();
    }
    if (atoms > 0) preview_.push_back({.icon = "wbk/ui/common/ui_icon_yuanzi.png", .count = atoms});
    if (titanium > 0) preview_.push_back({.icon = "wbk/ui/common/ui_icon_tai.png", .count = titanium});
    for (const std::string& uuid : selection_) {
        const auto found = placed_.find(uuid);
        if (found == placed_.end() || found->second->stoneUUID == ";;") continue;
        for (const std::string& part : stringSplit(found->second->stoneUUID, ";")) {
            if (part.empty()) continue;
            const std::string icon = fmt::format("wbk/ui/icon/item/spar/{}.png", bag().getItemFromMap(part)->icon);
            // Stones are merged by picture, not by uuid: three stones with the same icon become
            // one line with a count of 3.
            auto line = std::ranges::find(preview_, icon, &GetItemData::icon);
            if (line != preview_.end()) {
                ++line->count;
            } else {
                preview_.push_back({.icon = icon, .count = 1});
            }
        }
    }
    for (const auto& item : reply.items()) {
        if (item.icon().empty()) continue;
        preview_.push_back({.icon = ItemData::getItemIconPath(item.icon(), item.itemtype()),
                            .itemType = item.itemtype(),
                            .count = item.num()});
    }
    setDestoryScrollview(preview_);
}

// Empties the strip and draws it anew on each call. It also hides the gained note, so a caller
// that wants the note must show it afterwards.
void DoctorCommonUI::setDestoryScrollview(const std::vector<GetItemData>& lines) {
    const ScrollHandle strip = layout_.scroll("DestoryScrollView");
    strip->getInnerContainer()->removeAllChildren();
    const engine::Size cell = engine::ImageView::create("wbk/ui/common/ui_icon_blue.png")->getContentSize();
    if (lines.size() > kStripCells) {
        strip->setTouchEnabled(true);
        strip->setDirection(engine::ScrollView::Direction::Horizontal);
        const auto count = static_cast<float>(lines.size());
        // Gaps lie between cells, so there is one fewer than there are cells: seven lines take
        // seven cell widths plus 6 * 12 = 72. Five or fewer keep the strip's own size.
        strip->setInnerSize({count * cell.width + (count - 1) * kStripGap, strip->getContentSize().height});
    } else {
        strip->setInnerSize(strip->getContentSize());
    }
    // An empty strip draws no blank cells: its hint says what it will hold.
    layout_.label("DestroyGainsHint")->setVisible(lines.empty());
    layout_.label("DestroyGainedNote")->setVisible(false);
    if (lines.empty()) return;
    // Short lists are padded to five cells: two lines draw two filled cells and three blank ones,
    // which stop at the continue below.
    for (size_t i = 0; i < std::max(lines.size(), kStripCells); ++i) {
        engine::Button* button =
            engine::Button::create("wbk/ui/common/ui_icon_blue.png", "wbk/ui/common/ui_icon_green (2).png");
        button->setAnchorPoint({0, 0});
        button->setPosition({static_cast<float>(i) * (cell.width + kStripGap), 0});
        strip->getInnerContainer()->addChild(button);
        if (i >= lines.size()) continue;
        engine::ImageView* icon = ItemLook::addImage(*button, lines[i].icon, {0.5f, 0.5f}, kStripIconAt);
        if (lines[i].itemType == ItemKind::Prop) icon->setScale(0.5f);
        engine::Label* count = ItemLook::addLabel(*button, std::to_string(lines[i].count), true, 18, {0.5f, 0.5f}, {});
        count->setOutline(engine::colors::black, 1);
        count->setPosition({cell.width - count->getContentSize().width, count->getContentSize().height});
        // Over the shine that plays on the cell, on a plate of its own so that the white flash never takes it.
        count->setZOrder(2);
        engine::ColorLayer* plate = engine::ColorLayer::create({8, 12, 20, 200});
        plate->setContentSize(count->getContentSize());
        count->addChild(plate, -1);
        if (engine::Armature* shine = EffectFactory::shareInstance()->getDestroyResultArmature()) {
            shine->setPosition(kStripIconAt);
            // The strip cuts off whatever leaves it, so the shine is kept to the size of its cell.
            const engine::Rect glow = shine->getBoundingBox();
            const float widest = std::max(glow.size.width, glow.size.height);
            // The longer side decides, and the shine is only ever shrunk: one of 120 by 90 in a
            // cell 80 wide is scaled by 80 / 120, about 0.67.
            if (widest > cell.width) shine->setScale(cell.width / widest);
            button->addChild(shine);
        }
    }
}

// The counters show what the pieces gave at once; the strip beside them shows the same amounts.
void DoctorCommonUI::countGains(const VQNet::GCBreakItemData& reply) {
    // Gains are summed first, so that each counter is updated at most once per reply.
    // updataYuanZiNum is handed the amount gained, while the titanium total lives in titanium_ and
    // has to be raised here before it is shown.
    int atoms = 0;
    int titanium = 0;
    for (const auto& gain : reply.gainitem()) {
        if (gain.type() == kAtoms) atoms += gain.num();
        if (gain.type() == kTitanium) titanium += gain.num();
    }
    if (atoms > 0) updataYuanZiNum(atoms);
    if (titanium > 0) {
        titanium_ += titanium;
        layout_.label("TaiNum").showNumber(titanium_);
    }
}

void DoctorCommonUI::setDestoryGetItem() {
    setDestoryScrollview(preview_);
    preview_.clear();
}

void DoctorCommonUI::destroyMoveItem() {
    if (selection_.empty()) return addToastWidget("STR_NEED_PUT_DESTORY_EQUIP");
    // breaking_ remembers what was sent, since selection_ may change before the reply. If A and B
    // are sent and the player then swaps B for C, the reply is applied to A and B, and C stays in
    // its socket.
    breaking_.insert(breaking_.end(), selection_.begin(), selection_.end());
    onReply(MessageId::BreakItemReply, this, &DoctorCommonUI::destroyMoveItemHandle);
    VQNet::CGBreakItemData request;
    for (const std::string& uuid : selection_) request.add_itemuuid(uuid);
    send(request);
}

/// Applies the reply to the pieces that were sent, whatever has been placed or taken out meanwhile.
void DoctorCommonUI::destroyMoveItemHandle(const VQNet::GCBreakItemData& reply) {
    offReply(MessageId::BreakItemReply, nullptr);
    countGains(reply);
    const std::vector<std::string> broken = std::exchange(breaking_, {});
    for (Socket& socket : dismantleSockets_) {
        if (!socket.filled() || std::ranges::find(broken, socket.icon->uuid) == broken.end()) continue;
        setQualityImg(socket, 0, false);
        // The effect is created the first time a socket's piece is broken and replayed from then
        // on. If none can be created, the socket is emptied without it.
        if (auto* effect = socket.button->getChildByTag<engine::Armature>(kEffectTag)) {
            effect->playByIndex(0);
        } else if (engine::Armature* created = EffectFactory::shareInstance()->getDestroyArmature()) {
            socket.button->addChild(created, 5, kEffectTag);
        }
        socket.icon->setVisible(false);
        socket.icon->touchable = false;
        socket.icon->uuid.clear();
    }
    ItemData& items = bag();
    for (const std::string& uuid : broken) {
        // The server has usually taken the piece from the bag already; the record placed here still knows its stones.
        const auto placed = placed_.find(uuid);
        // A piece taken out of its socket before the reply has no entry in placed_, so its record
        // comes from the bag instead.
        const ItemRef piece = placed != placed_.end() ? placed->second : items.getItemFromMap(uuid);
        for (const std::string& stone : stringSplit(piece->stoneUUID, ";")) {
            if (!stone.empty()) items.getItemFromMap(stone)->isEquiped = false;
        }
        if (!items.getItemFromMap(uuid)->itemUUID.empty()) items.removeItem(uuid);
        std::erase(selection_, uuid);
        placed_.erase(uuid);
    }
    // Read before setDestoryGetItem empties preview_. The note is set after that call, because
    // drawing the strip hides it.
    const bool gained = !preview_.empty();
    setDestoryGetItem();
    layout_.label("DestroyGainedNote")->setVisible(gained);
    InitItemData();
    // Pieces placed while the reply was awaited stay in their sockets, so they are struck from the
    // list before it is drawn; otherwise they could be placed a second time.
    std::erase_if(dismantleList_, [this](const ItemRef& item) { return placed_.contains(item->itemUUID); });
    InitDestroyItemScrollView();
    SetItemSellData(false);
}
