/*
 * Fills the shop's slots with the server's offers and carries a purchase or a paid refresh through
 * to its reply. The opening reply and each refresh reply run through recordsOf and setSellItemInfo
 * into records_, and the tap handlers keep only a slot index into that list. A buy tap stores the
 * index in selected_ and opens the quantity dialog; its OK button sends the request and clears
 * canBuy_, which blocks further purchases until the reply. The reply handler relies on selected_
 * to know which slot was bought.
 */
#include "ui/ladder/LadderShopUI.h"

#include "core/EffectFactory.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/record/RewardRecords.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "main/MainScene.h"
#include "net/data/Match.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/item/BuyNumUI.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/widget/UseStarDialog.h"
#include "util/FontName.h"

namespace {

// kStarPrice and kHonourPrice are codes compared with an offer's priceType, not amounts.
// kRefreshPrice is an amount, counted in star stones.
constexpr int kStarPrice = 1;
constexpr int kHonourPrice = 7;
constexpr int kRefreshPrice = 100;
constexpr int kSoldOpacity = 128;
constexpr int kBestQuality = 5;

std::vector<MatchStoreSaleData> recordsOf(const google::protobuf::RepeatedPtrField<VQNet::MatchStoreInfoData>& wire) {
    std::vector<MatchStoreSaleData> records;
    for (const VQNet::MatchStoreInfoData& offer : wire) {
        // The values are matched to the fields of MatchStoreSaleData by position, so this order
        // must follow the struct. Swapping two neighbours of the same type, such as type and num,
        // would still compile and mix up the offers.
        records.push_back({offer.id(), offer.type(), offer.num(), offer.price(), offer.pricetype(), offer.name(),
                           offer.islack(), offer.position(), offer.icon(), offer.quality(), offer.description(),
                           offer.itemdetailtype()});
    }
    return records;
}

// Quality 2 is the first with a frame: 2 gives index 0, green, and 5 gives index 3, yellow. Other
// qualities give an empty path.
std::string qualityFrame(int quality) {
    constexpr std::string_view kTones[] = {"green", "blue", "purple", "yellow"};
    return quality >= 2 && quality <= 5 ? fmt::format("wbk/ui/common/ui_pic_doc_{}.png", kTones[quality - 2]) : "";
}

// The icon name arrives with the offer and becomes part of a path, so a name that isPlainName
// rejects gives an empty path, as does a type outside 1 to 4. Type 3 picks index 2, the material
// folder.
std::string iconOf(const MatchStoreSaleData& offer) {
    constexpr std::string_view kFolders[] = {"equip", "prop", "material", "spar"};
    if (offer.type < 1 || offer.type > 4 || !engine::files::isPlainName(offer.icon)) return {};
    return fmt::format("wbk/ui/icon/item/{}/{}.png", kFolders[offer.type - 1], offer.icon);
}

// Unlike qualityFrame this starts at quality 1, so quality 2 is index 1, green1. Below 1 or above
// 5 the path is empty.
std::string rewardFrame(int quality) {
    constexpr std::string_view kFrames[] = {"blue2", "green1", "blue1", "purple1", "yellow1"};
    return quality >= 1 && quality <= 5 ? fmt::format("wbk/ui/common/ui_pic_wupin_{}.png", kFrames[quality - 1]) : "";
}

}  // namespace

bool LadderShopUI::init() {
    // A tab of the hub, which scales it: it only takes the window's size in design units.
    setScreenAdapter(kDesignSize, engine::windowSize(), BaseUIScaleMode::FitAll);
    setContentSize(getTargetSize());
    layout_ = loadCentred("wbk/ui/LadderShopUI_1.json");
    layout_.label("Honor").show("STR_HONOR");
    const LabelHandle balance = layout_.label("HonorNum");
    // Measured only after the caption has its text, because the width depends on it. A caption at
    // x 100 that is 60 wide puts the number at 165.
    balance->setPositionX(layout_.label("Honor")->getPositionX() + layout_.label("Honor")->getContentSize().width + 5);
    layout_.label("refreshText").show("STR_DOCTOR_MAIN_REFRESHTIME");
    for (std::string_view refresh : {"AddBtn", "Button_85"}) {
        layout_.button(refresh).onTap(Sound::Selected, [this] { refreshBtnClk(); });
    }
    if (engine::Armature* shine = EffectFactory::shareInstance()->getMainBuyArmature()) {
        layout_.button("AddBtn")->addChild(shine);
    }
    // Slots stay off until offers arrive. The widgets are numbered from 1, while records_ counts
    // from 0.
    for (int k = 1; k <= kSlots; ++k) layout_.widget(fmt::format("ShopBtn{}", k)).setActive(false);

    // The handlers are registered before the request goes out, so the reply finds them in place.
    onReply(MessageId::OpenMatchStoreReply, this, &LadderShopUI::openShopHandle);
    onReply(MessageId::RefreshMatchStoreReply, this, &LadderShopUI::refreshHandleCallBack);
    onReply(MessageId::BuyItemInMatchStoreReply, this, &LadderShopUI::buyDataHanle);
    send(VQNet::CGOpenMatchStoreData());
    return true;
}

void LadderShopUI::openShopHandle(const VQNet::GCOpenMatchStoreData& reply) {
    honour_ = reply.honor();
    layout_.label("HonorNum").showNumber(honour_);
    setSellItemInfo(recordsOf(reply.matchstore()), reply.time());
    MainScene::shareInstance()->stopLoginLoading();
}

void LadderShopUI::setSellItemInfo(const std::vector<MatchStoreSaleData>& offers, const std::string& time) {
    layout_.label("refreshTime").showNumber(time);
    // Keeps at most kSlots offers: of eight, the first six. The whole list is replaced, so a slot
    // index held from before must be checked against the new size, as the tap handlers do.
    records_.assign(offers.begin(), offers.begin() + std::min<size_t>(offers.size(), kSlots));
    for (int slot = 0; slot < kSlots; ++slot) {
        const Layout frame = layout_.widget(fmt::format("ShopBtn{}", slot + 1));
        if (slot < static_cast<int>(records_.size())) {
            showSlot(slot, records_[slot]);
        } else {
            // A shorter list leaves nothing to sell here, so nothing old may stay buyable.
            frame.setActive(false);
            frame.button("BuyBtn").setActive(false);
        }
    }
}

// Slots are reused from one list to the next, so the sold-out badge, touch and opacity are set for
// both cases instead of only being switched on.
void LadderShopUI::showSlot(int slot, const MatchStoreSaleData& offer) {
    const Layout frame = layout_.widget(fmt::format("ShopBtn{}", slot + 1));
    frame->setVisible(true);
    frame->setTag(slot + 1);
    const ButtonHandle buy = frame.button("BuyBtn");
    buy->setVisible(true);
    buy->setTag(slot);
    // The price is for one piece and the button shows the whole pack: 5 pieces at 20 show 100.
    buy.atlas("RequireDocInfoLbl").showNumber(fmt::format("{:.0f}", offer.num * offer.price));
    buy.atlas("RequireDocInfoLbl")->setVisible(true);
    const ImageHandle picture = frame.image("ShopImg");
    picture->setVisible(true);
    if (offer.id != 0) {
        frame.image("qualityImg")->setVisible(true);
        frame.image("qualityImg")->loadTexture(qualityFrame(offer.quality));
        picture->loadTexture(iconOf(offer));
        picture->setTag(slot + 1);
        // The handler captures the slot and not the offer, so a tap reads what records_ holds at
        // that moment.
        picture.onTap(Sound::Selected, [this, slot] { checkInfoCallback(slot); });
    }
    frame.image("OutOfStockImg")->setVisible(offer.isLack);
    frame->setTouchEnabled(!offer.isLack);
    // A sold-out slot may still carry the buy handler of an earlier offer; turning touch off keeps
    // it from running.
    buy->setTouchEnabled(!offer.isLack);
    frame->setOpacity(offer.isLack ? kSoldOpacity : 255);
    if (!offer.isLack) buy.onTap(Sound::Buy, [this, slot] { sellItemBtnClk(slot); });
    frame.label("NameLabel").showText(offer.name.empty() ? "" : text(offer.name));
    if (offer.priceType == kStarPrice) buy.image("priceImg")->loadTexture("wbk/ui/common/ui_icon_star_01.png");
    const LabelHandle pack = frame.label("numLbl");
    pack->setVisible(offer.num >= 2);
    // A single piece shows no count, while a pack of three shows "X 3".
    if (offer.num >= 2) {
        pack.showNumber(fmt::format("X {} ", offer.num));
        pack->setOutline(engine::colors::black, 1.5f);
    }
}

void LadderShopUI::checkInfoCallback(int slot) {
    // One card at a time. Nothing here resets card_, so the guard counts on the weak handle
    // turning empty once the card is gone.
    if (card_ || slot < 0 || slot >= static_cast<int>(records_.size())) return;
    const MatchStoreSaleData& offer = records_[slot];
    if (!engine::files::isPlainName(offer.icon)) return;
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    const char* folder = offer.type == 3 ? "material" : "prop";
    card->setImagePath(fmt::format("wbk/ui/icon/item/{}/{}.png", folder, offer.icon));
    card->setImage(offer.quality);
    card->setDescribe(text(offer.description));
    card->setTitle(text(offer.name));
    card->setText(offer.type, offer.itemDetailType);
    card->setRemoveCallback([this] { removeDatail(); });
    card->setMaterialPanel({});
    card->setButtonUnVisible();
    card_ = card;
    addChild(card);
}

void LadderShopUI::removeDatail() {
    if (card_) card_->removeFromParent();
}

void LadderShopUI::removeBuyNumUI() {
    if (quantity_) quantity_->removeFromParent();
}

void LadderShopUI::refreshBtnClk() {
    UseStarDialog* dialog = confirmStarUse(UseStarType::Refresh, kRefreshPrice, {});
    // Without a dialog there is nothing to confirm, and no refresh is requested.
    if (!dialog) return;
    dialog->getSureBtn()->setTitleFontName(FontName::getTextFont());
    dialog->getSureBtn().onTap(Sound::Buy, [this, dialog] {
        // The dialog is closed before the refresh is tried. TipCancelBtnClk also removes the
        // shortage popup, so in the other order it would take away the one that refreshRightNow
        // may just have opened.
        TipCancelBtnClk(dialog);
        refreshRightNow();
    });
    dialog->getCloseBtn().onTap(Sound::Close, [this, dialog] { TipCancelBtnClk(dialog); });
}

void LadderShopUI::refreshRightNow() {
    const int64_t stars = UserData::shareInstance()->getStarNum();
    // With 60 star stones against a price of 100, the popup is told that 40 are missing and
    // nothing is sent.
    if (stars < kRefreshPrice) return openShortage(kRefreshPrice - stars);
    send(VQNet::CGRefreshMatchStoreData());
}

void LadderShopUI::TipCancelBtnClk(engine::Node* dialog) {
    if (dialog) dialog->removeFromParent();
    if (shortage_) shortage_->removeFromParent();
    canBuy_ = true;
}

// honour_ stays as it was, since a refresh is paid in star stones.
void LadderShopUI::refreshHandleCallBack(const VQNet::GCRefreshMatchStoreData& reply) {
    setSellItemInfo(recordsOf(reply.store().matchstore()), reply.time());
}

void LadderShopUI::sellItemBtnClk(int slot) {
    // A tap is ignored while a purchase waits for its reply, while a quantity dialog is open, or
    // when the slot has no offer.
    if (!canBuy_ || slot < 0 || slot >= static_cast<int>(records_.size()) || quantity_) return;
    selected_ = slot;
    const MatchStoreSaleData& offer = records_[slot];
    // The balance must be in the currency of the offer; a price type other than these two counts
    // as a balance of 0.
    const int64_t balance = offer.priceType == kHonourPrice ? honour_
                            : offer.priceType == kStarPrice ? UserData::shareInstance()->getStarNum()
                                                            : 0;
    BuyNumUI* dialog = BuyNumUI::create();
    dialog->setBuyItem(offer.icon, text(offer.name), offer.quality, offer.type, offer.num);
    dialog->setBatch(false);
    dialog->setPriceTypeAndCanUseNum(static_cast<int>(offer.num * offer.price), offer.priceType, balance);
    dialog->setAddBtnAndCutBtnDisplay();
    dialog->setRemoveCallback([this] { removeBuyNumUI(); });
    dialog->getOkBtn().onTap(Sound::Buy, [this] { buyNumUIOkBtnClk(); });
    quantity_ = dialog;
    addChild(dialog);
}

void LadderShopUI::buyNumUIOkBtnClk() {
    BuyNumUI* dialog = quantity_;
    if (!dialog) return;
    // Both values are read before the dialog is removed, as it may not outlive the removal.
    const int64_t left = dialog->getLeftNum();
    const int priceType = dialog->getPriceType();
    dialog->removeFromParent();
    // A negative rest is the shortage: -30 in star stones opens the popup for 30 missing.
    // Otherwise the lock goes on before sending, and the request names the offer by its index in
    // records_.
    if (left >= 0) {
        canBuy_ = false;
        VQNet::CGBuyItemInMatchStoreData request;
        request.set_position(selected_);
        return send(request);
    }
    if (priceType == kHonourPrice) return showTip("STR_HONOR_NOT_ENOUGH");
    if (priceType == kStarPrice) openShortage(-left);
}

void LadderShopUI::TipConfirmBtnClk() {
    removeBuyNumUI();
    if (selected_ < 0 || selected_ >= static_cast<int>(records_.size())) return;
    const MatchStoreSaleData& offer = records_[selected_];
    const int64_t price = static_cast<int64_t>(offer.num * offer.price);
    if (offer.priceType == kHonourPrice && honour_ < price) return showTip("STR_HONOR_NOT_ENOUGH");
    if (offer.priceType == kStarPrice) {
        const int64_t stars = UserData::shareInstance()->getStarNum();
        if (stars < price) return openShortage(price - stars);
    }
    canBuy_ = false;
    VQNet::CGBuyItemInMatchStoreData request;
    request.set_position(selected_);
    send(request);
}

void LadderShopUI::buyDataHanle(const VQNet::GCBuyItemInMatchStoreData& reply) {
    // The lock is lifted before the result is looked at, so a failed purchase can be tried again.
    canBuy_ = true;
    if (!reply.issuccess() || selected_ < 0 || selected_ >= static_cast<int>(records_.size())) return;
    MatchStoreSaleData& offer = records_[selected_];
    // The slot is marked as sold on the spot, without asking for the list again; the next list
    // redraws it through showSlot.
    offer.isLack = true;
    const Layout frame = layout_.widget(fmt::format("ShopBtn{}", selected_ + 1));
    frame.image("OutOfStockImg")->setVisible(true);
    frame.button("BuyBtn")->setTouchEnabled(false);
    frame->setOpacity(kSoldOpacity);
    // The balance is taken from the reply and not worked out from the price here.
    honour_ = reply.matchnum();
    layout_.label("HonorNum").showNumber(honour_);

    GetItemData line;
    line.icon = ItemData::getItemIconPath(offer.icon, offer.type);
    line.count = offer.num;
    line.kind = offer.quality == kBestQuality ? GetItemKind::LargeItem : GetItemKind::Item;
    line.frame = rewardFrame(offer.quality);
    line.quality = offer.quality;
    line.itemType = offer.type;
    line.name = offer.name;
    // Without a game UI the reward is not displayed, but the slot and the balance are already up
    // to date.
    if (GameUI* host = MainScene::shareInstance()->getGameUI()) host->addGetItemUI({line});
}

void LadderShopUI::openShortage(int64_t missing) {
    // The popup is kept in shortage_ so that TipCancelBtnClk can remove it.
    shortage_ = LackStarStoneUI::open(
        *this, missing,
        [] {
            // This callback captures nothing of the shop and looks up both screens when it runs,
            // so it does not depend on the shop while the ladder closes.
            GameUI* host = MainScene::shareInstance()->getGameUI();
            GameMainUI* hud = MainScene::shareInstance()->getGameMainUI();
            if (!host || !hud) return;
            hud->staraddCallback(nullptr, engine::TouchEvent::Released);
            host->closeLadder();
        },
        [this] { TipCancelBtnClk(nullptr); });
}
