/*
 * Shows the goods of the atom store in six slots and carries a purchase or a paid refresh from the
 * tap to the server's reply. SetSellItemInfo copies the server's list into goods_, where a good's
 * index is also its slot number and the position sent with a purchase, so the order must be kept.
 * A tap on a buy button stores that index in chosen_, the quantity dialog confirms it, and the
 * reply is applied to the good at chosen_. A refresh replaces the whole list. Popups belong to the
 * workshop window and are held here only as weak references.
 */
#include "ui/workshop/DoctorDocUI.h"

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/record/RewardRecords.h"
#include "main/MainScene.h"
#include "net/data/Doctor.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/item/BuyNumUI.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/widget/UseStarDialog.h"
#include "ui/workshop/DoctorMainUI.h"
#include "ui/workshop/WorkshopLinks.h"

namespace {

constexpr engine::Color kRefreshTimeColour{106, 211, 30};
constexpr int kSoldOutOpacity = 128;
constexpr int kOverWorkshop = 20;

const char* qualityPicture(int quality) {
    switch (quality) {
        case 2: return "wbk/ui/common/ui_pic_doc_green.png";
        case 3: return "wbk/ui/common/ui_pic_doc_blue.png";
        case 4: return "wbk/ui/common/ui_pic_doc_purple.png";
        case 5: return "wbk/ui/common/ui_pic_doc_yellow.png";
        default: return "";
    }
}

// Any price type other than atoms gets the star picture.
const char* currencyPicture(int priceType) {
    return priceType == PriceType::Atoms ? "wbk/ui/common/ui_icon_yuanzi.png" : "wbk/ui/common/ui_icon_star_01.png";
}

}  // namespace

// The values fill the struct by position, so their order must match its members; two swapped
// integers would still compile and silently mix up, say, type and num.
AtomStoreSaleData AtomStoreSaleData::fromWire(const VQNet::AtomStoreBaseData& wire) {
    return {wire.id(),     wire.type(),     wire.num(),  wire.price(),   wire.pricetype(), wire.name(),
            wire.islack(), wire.position(), wire.icon(), wire.quality(), wire.describe(),  wire.itemdetailtype()};
}

bool DoctorDocUI::init() {
    layout_ = loadLayout("wbk/ui/ui_doctorDocUI.json");
    LoadDoctorDocPanel();
    onReply(MessageId::BuyItemInAtomStoreReply, this, &DoctorDocUI::buyDataHanle);
    onReply(MessageId::RefreshAtomStoreReply, this, &DoctorDocUI::refreshHandleCallBack);
    return true;
}

void DoctorDocUI::LoadDoctorDocPanel() {
    // The handlers are bound once and hold a slot number, not a good. They look the good up in
    // goods_ when tapped, so they stay right after a refresh.
    for (int index = 0; index < kSlots; ++index) {
        const Layout good = slot(index);
        good->setTouchEnabled(true);
        good->setTag(index);
        good.button("BuyBtn")->setTag(index);
        good.button("BuyBtn").onTap(Sound::Buy, [this, index] { SellItemBtnClk(index); });
        good.image("ShopImg").onTap(Sound::Selected, [this, index] { checkInfoCallback(index); });
    }
    layout_.label("Label_76").show("STR_DOCTOR_MAIN_REFRESHTIME");
    const ButtonHandle refresh = layout_.button("AddBtn");
    refresh.onTap(Sound::Selected, [this] { refreshBtnClk(); });
    if (engine::Armature* shine = EffectFactory::shareInstance()->getMainBuyArmature()) refresh->addChild(shine);
}

Layout DoctorDocUI::slot(int index) const {
    return layout_.button(fmt::format("ShopBtn{}", index));
}

void DoctorDocUI::SetSubNodeTouchEnable(bool enabled) {
    for (int index = 0; index < kSlots; ++index) slot(index)->setTouchEnabled(enabled);
}

void DoctorDocUI::SetSellItemInfo(const google::protobuf::RepeatedPtrField<VQNet::AtomStoreBaseData>& goods,
                                  const std::string& refreshTime) {
    const LabelHandle time = layout_.label("RefreshTimeInfoLbl");
    time->setColor(kRefreshTimeColour);
    time.showNumber(refreshTime);

    goods_.clear();
    for (const auto& wire : goods) {
        if (goods_.size() == kSlots) break;
        goods_.push_back(AtomStoreSaleData::fromWire(wire));
    }
    for (int index = 0; index < kSlots; ++index) {
        const Layout good = slot(index);
        const ButtonHandle buy = good.button("BuyBtn");
        // A slot without a good is blank, so that no stale offer can be bought.
        const bool offered = index < static_cast<int>(goods_.size());
        good.setPresent(offered);
        if (!offered) continue;

        const AtomStoreSaleData& sale = goods_[index];
        // The price is for one piece, so the slot shows the cost of the whole lot: 20 pieces at
        // 1.5 show 30.
        good.atlas("RequireDocInfoLbl")->setText(fmt::format("{:.0f}", static_cast<float>(sale.num) * sale.price));
        const ImageHandle picture = good.image("ShopImg");
        picture->setVisible(true);
        if (sale.id != 0) {
            good.image("qualityImg")->loadTexture(qualityPicture(sale.quality));
            picture->loadTexture(ItemData::getItemIconPath(sale.icon, sale.type));
            picture->setTouchEnabled(true);
            picture->setTag(index);
        }
        // Slots are reused from one list to the next, so stamp, touch and opacity are set in both
        // cases: a slot left at 128 by a sold-out good must return to 255.
        good.image("OutOfStockImg")->setVisible(sale.isLack);
        good->setTouchEnabled(!sale.isLack);
        buy->setTouchEnabled(!sale.isLack);
        good->setOpacity(sale.isLack ? kSoldOutOpacity : 255);
        good.label("NameLabel").showText(sale.name);
        // A sold-out good keeps its name under the stamp, and no count.
        const LabelHandle count = good.label("CountLabel");
        count.showText(sale.id != 0 ? fmt::format("x {}", sale.num) : std::string());
        count->setVisible(!sale.isLack);
        buy.image("priceImg")->loadTexture(currencyPicture(sale.priceType));
    }
}

// Opens a card for reading only, with its buttons hidden. While a card is open, or for a slot
// without a good, the tap does nothing.
void DoctorDocUI::checkInfoCallback(int index) {
    if (card_ || index < 0 || index >= static_cast<int>(goods_.size())) return;
    const AtomStoreSaleData& sale = goods_[index];
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->setScreenScaleX(workshop_->getTargetScale().x);
    card->setScreenScaleY(workshop_->getTargetScale().y);
    card->setImagePath(ItemData::getItemIconPath(sale.icon, sale.type));
    card->setImage(sale.quality);
    card->setDescribe(sale.describe);
    card->setTitle(sale.name);
    card->setText(sale.type, sale.itemDetailType);
    card->setRemoveCallback([this] { removeDatail(); });
    card->setMaterialPanel({});
    card->setButtonUnVisible();
    workshop_->addChild(card, kOverWorkshop);
    card_ = card;
}

void DoctorDocUI::removeDatail() {
    if (ItemOfEquipUI* open = card_.get()) open->removeFromParent();
}

void DoctorDocUI::removeBuyNumUI() {
    if (BuyNumUI* open = quantity_.get()) open->removeFromParent();
}

void DoctorDocUI::SellItemBtnClk(int index) {
    if (index < 0 || index >= static_cast<int>(goods_.size())) return;
    chosen_ = index;
    const AtomStoreSaleData& sale = goods_[index];
    // The balance in the good's own currency; a price type that is neither of the two gets 0. The
    // dialog receives it with the price, and buyNumUIOkBtnClk later reads a shortage from
    // getLeftNum().
    const int64_t balance = sale.priceType == PriceType::Atoms        ? workshop_->getCurrentYuanZi()
                            : sale.priceType == PriceType::StarStones ? UserData::shareInstance()->getStarNum()
                                                                      : 0;
    if (quantity_) return;
    BuyNumUI* dialog = BuyNumUI::create();
    dialog->setBuyItem(sale.icon, sale.name, sale.quality, sale.type, 1);
    dialog->setBatch(false);
    dialog->setPriceTypeAndCanUseNum(static_cast<int>(sale.price), sale.priceType, balance);
    dialog->setAddBtnAndCutBtnDisplay();
    dialog->setRemoveCallback([this] { removeBuyNumUI(); });
    dialog->getOkBtn().onTap(Sound::Buy, [this] { buyNumUIOkBtnClk(); });
    workshop_->addChild(dialog, kOverWorkshop);
    quantity_ = dialog;
}

void DoctorDocUI::buyNumUIOkBtnClk() {
    BuyNumUI* dialog = quantity_.get();
    if (!dialog || chosen_ < 0 || chosen_ >= static_cast<int>(goods_.size())) return;
    // A negative remainder is the shortfall: -30 in star stones opens the popup for 30, while in
    // atoms it brings only a toast. Neither case sends a request.
    if (dialog->getLeftNum() < 0) {
        if (dialog->getPriceType() == PriceType::Atoms) workshop_->showToast("STR_DOCTOR_YUANZI_NOTENOUGH");
        if (dialog->getPriceType() == PriceType::StarStones) openLackStar(-dialog->getLeftNum());
    } else {
        VQNet::CGBuyItemInAtomStoreData request;
        request.set_position(chosen_);
        send(request);
    }
    dialog->removeFromParent();
}

// The price covers the whole lot. For 3 pieces at 40 star stones and a balance of 100, it is 120
// and the popup asks for 20. A balance equal to the price is enough.
void DoctorDocUI::TipConfirmBtnClk() {
    if (chosen_ < 0 || chosen_ >= static_cast<int>(goods_.size())) return;
    const AtomStoreSaleData& sale = goods_[chosen_];
    const auto price = static_cast<int64_t>(static_cast<float>(sale.num) * sale.price);
    if (sale.priceType == PriceType::Atoms && workshop_->getCurrentYuanZi() < price) {
        return workshop_->showToast("STR_DOCTOR_YUANZI_NOTENOUGH");
    }
    const int64_t stars = UserData::shareInstance()->getStarNum();
    if (sale.priceType == PriceType::StarStones && stars < price) return openLackStar(price - stars);
    VQNet::CGBuyItemInAtomStoreData request;
    request.set_position(chosen_);
    send(request);
}

void DoctorDocUI::buyDataHanle(const VQNet::GCBuyItemInAtomStoreData& reply) {
    // A refused purchase leaves the slot as it was. The range is checked again because a shorter
    // list may have arrived since the request.
    if (!reply.issuccess() || chosen_ < 0 || chosen_ >= static_cast<int>(goods_.size())) return;
    AtomStoreSaleData& sale = goods_[chosen_];
    sale.isLack = true;
    const Layout good = slot(chosen_);
    good.image("OutOfStockImg")->setVisible(true);
    good.button("BuyBtn")->setTouchEnabled(false);
    good->setOpacity(kSoldOutOpacity);
    good.label("CountLabel")->setVisible(false);
    if (sale.priceType == PriceType::Atoms) {
        // The reply holds the new balance, not the amount spent. It goes to the label and to the
        // stored value, because later price checks read the latter.
        workshop_->getDoctorInfoLbl().showNumber(reply.atomnum());
        workshop_->setCurrentYuanZi(reply.atomnum());
    }
    showGetItemUI(sale);
}

void DoctorDocUI::showGetItemUI(const AtomStoreSaleData& good) const {
    GetItemData line;
    line.frame = GetItemData::frameOfQuality(good.quality);
    line.icon = ItemData::getItemIconPath(good.icon, good.type);
    line.count = good.num;
    line.kind = good.quality == 5 ? GetItemKind::LargeItem : GetItemKind::Item;
    line.name = good.name;
    // Without a GameUI the announcement is dropped; the slot has already been marked as sold by
    // then.
    if (GameUI* host = MainScene::shareInstance()->getGameUI()) host->addGetItemUI({line});
}

void DoctorDocUI::refreshBtnClk() {
    if (confirmation_) return;
    UseStarDialog* dialog = UseStarDialog::create();
    dialog->setDlgType(UseStarType::Refresh);
    // The second argument tells the dialog that the star stones fall short: true at 99, false at
    // 100. The dialog opens either way, and refreshRightNow checks again with the balance of that
    // moment.
    dialog->setText(kRefreshPrice, UserData::shareInstance()->getStarNum() < kRefreshPrice, 0);
    dialog->alertPosition();
    dialog->getSureBtn().show("STR_BUTTON_DETERMINE");
    dialog->getSureBtn().onTap(Sound::Buy, [this] { refreshRightNow(); });
    dialog->getCloseBtn().onTap(Sound::Close, [this] { TipCancelBtnClk(); });
    workshop_->addChild(dialog, kOverWorkshop);
    confirmation_ = dialog;
}

void DoctorDocUI::refreshRightNow() {
    // Closing comes first: TipCancelBtnClk also removes the shortage popup, so calling it after
    // openLackStar would close the popup just opened.
    TipCancelBtnClk();
    const int64_t stars = UserData::shareInstance()->getStarNum();
    // Exactly 100 is enough; with 70 the popup asks for the other 30.
    if (stars >= kRefreshPrice) return send(VQNet::CGRefreshAtomStoreData());
    openLackStar(kRefreshPrice - stars);
}

// The reply brings the atom balance along with the new goods, so label and stored value are both
// brought up to date before the slots are drawn.
void DoctorDocUI::refreshHandleCallBack(const VQNet::GCRefreshAtomStoreData& reply) {
    workshop_->getDoctorInfoLbl().showNumber(reply.atom());
    workshop_->setCurrentYuanZi(reply.atom());
    SetSellItemInfo(reply.store().atomstore(), reply.time());
}

void DoctorDocUI::openLackStar(int64_t missing) {
    // While a shortage popup is open, a second one is not laid over it, and the open one keeps its
    // amount.
    if (lackStars_) return;
    lackStars_ = LackStarStoneUI::open(
        *workshop_, missing, [this] { openShopCallBack(); }, [this] { TipCancelBtnClk(); });
}

// Shared by the refresh confirmation and the shortage popup. Each is removed only if it is open,
// so the call works with either, both or neither present.
void DoctorDocUI::TipCancelBtnClk() {
    if (UseStarDialog* dialog = confirmation_.get()) dialog->removeFromParent();
    if (LackStarStoneUI* popup = lackStars_.get()) popup->removeFromParent();
}

void DoctorDocUI::openShopCallBack() {
    openStarStoneStore(workshop_->getDoctor());
}
