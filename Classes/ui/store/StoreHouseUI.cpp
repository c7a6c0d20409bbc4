/*
 * Runs the shop: it asks the server for one tab's offers, lays them out as cards and carries a
 * purchase through. A tab's reply replaces the stored offers and rebuilds the cards. A card's
 * button leads to the platform's billing for star stones, to a confirmation for resource packs and
 * to a quantity dialog for items; the last two meet in sendBuyMessage, whose reply shows the gain
 * and updates the card in place. Callbacks carry an offer's index in the list sorted by id, while
 * the pending purchase and the cards' names carry the id itself, which still fits after the list
 * has changed.
 */
#include "ui/store/StoreHouseUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/StoreData.h"
#include "data/game/UserData.h"
#include "data/record/GoodsType.h"
#include "data/record/RewardRecords.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Store.pb.h"
#include "net/messages/MessageManager.h"
#include "platform/IABManager.h"
#include "ui/building/Confirmations.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/item/BuyNumUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/widget/UseStarDialog.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

constexpr int kRows = 2;
constexpr float kGap = 10;
// Splits the resource tab by position: the offers at index 0 to 2 count as crystal packs and those
// from 3 on as gas packs. The split holds only while the crystal packs have the lowest ids, as
// offers sorts by id.
constexpr int kCrystalPacks = 3;
constexpr int kSoldOutOpacity = 128;
constexpr int kPopupsOver = 20;
constexpr engine::Color kGold{255, 215, 0};
constexpr engine::Color kCyan{15, 222, 248};

const char* tabPicture(bool chosen, bool first) {
    if (chosen) return first ? "wbk/ui/common/ui_btn_green_normal01.png" : "wbk/ui/common/ui_btn_green_normal02.png";
    return first ? "wbk/ui/common/ui_btn_blue_selected01.png" : "wbk/ui/common/ui_btn_blue_selected02.png";
}

const char* qualityBackdrop(int quality) {
    switch (quality) {
        case 1: return "wbk/ui/common/ui_pic_doc_normal.png";
        case 2: return "wbk/ui/common/ui_pic_doc_green.png";
        case 3: return "wbk/ui/common/ui_pic_doc_blue.png";
        case 4: return "wbk/ui/common/ui_pic_doc_purple.png";
        case 5: return "wbk/ui/common/ui_pic_doc_yellow.png";
        // A null tells fillCard to leave the card's backdrop as it is.
        default: return nullptr;
    }
}

UserData& user() {
    return *UserData::shareInstance();
}

}  // namespace

bool StoreHouseUI::init() {
    fitToWindow();
    dimBackground();
    makeModal();
    // The reply's handler works on the tab buttons and the scroller, which initData loads, so
    // initData has to run before a reply comes in.
    onReply(MessageId::OpenStoreReply, this, &StoreHouseUI::reciveHandleCallback);
    return true;
}

void StoreHouseUI::initData() {
    layout_ = loadCentred("wbk/ui/ui_storeHouse.json");
    layout_.label("title").show("STR_BUTTON_STORE_TREASURE");
}

void StoreHouseUI::updateStarNumber() {
    layout_.label("starNumber").showNumber(user().getStarNum());
}

void StoreHouseUI::setAllItemButton() {
    const auto bind = [this](std::initializer_list<const char*> names, const char* title, auto handler) {
        // Each tab consists of two widgets that share one handler, and the caption goes on the
        // first of them.
        layout_.button(*names.begin()).show(title);
        for (const char* name : names) layout_.button(name).onTap(Sound::Tab, [this, handler] { (this->*handler)(); });
    };
    bind({"starButton", "Button_36"}, "STR_BUTTON_MONEY", &StoreHouseUI::starCallback);
    bind({"resourceButton", "Button_37"}, "STR_BUTTON_RESOURCE", &StoreHouseUI::resourceCallback);
    bind({"itemButton", "Button_38"}, "STR_TITLE_ITEM", &StoreHouseUI::itemCallback);
    for (const char* close : {"Button_29", "deleteButton"}) {
        layout_.button(close).onTap(Sound::Close, [this] {
            if (host_) host_->removeStoreLayer();
        });
    }
}

void StoreHouseUI::requestTab(int goodsType, Tab tab) {
    VQNet::CGOpenStoreData request;
    request.set_goodstype(goodsType);
    send(request);
    // The loading cover is for a change of tab; asking again for the open tab refreshes it without
    // one. tab_ changes when the reply arrives, not here, and reciveHandleCallback also takes the
    // cover away.
    if (tab != tab_) MainScene::shareInstance()->startLoginLoading();
}

std::vector<StoreResourceInfo>& StoreHouseUI::offers() const {
    std::vector<StoreResourceInfo>& list = GameData::shareInstance()->getStoreData()->getStoreResourceInofes();
    // Sorts the shared list itself, not a copy, so that an index means the same offer in each
    // method that goes through here. A later store reply can refill the list, which is why
    // callbacks check their index again before they use it.
    std::ranges::stable_sort(list, {}, &StoreResourceInfo::id);
    return list;
}

void StoreHouseUI::reciveHandleCallback(const VQNet::GCOpenStoreData& reply) {
    const int type = reply.type();
    // A reply for other goods is dropped before the tabs, the stored offers or the cards are
    // touched.
    if (type != GoodsType::StarStones && type != GoodsType::ResourcePacks && type != GoodsType::Items) return;
    const Tab tab = type == GoodsType::StarStones      ? Tab::StarStones
                    : type == GoodsType::ResourcePacks ? Tab::Resources
                                                       : Tab::Items;
    const auto mark = [this](const char* name, bool chosen, bool first) {
        const ButtonHandle button = layout_.button(name);
        button->loadTextureNormal(tabPicture(chosen, first));
        button->setTitleColor(chosen ? engine::colors::white : kCyan);
    };
    mark("starButton", tab == Tab::StarStones, true);
    mark("resourceButton", tab == Tab::Resources, false);
    mark("itemButton", tab == Tab::Items, false);
    // The new offers must be stored before addItem runs, because addItem reads them back through
    // offers.
    GameData::shareInstance()->getStoreData()->setResourceOffers(reply);
    if (tab == Tab::StarStones) {
        // The shortage popup sends the player to the star stones, so it has done its work once
        // they arrive.
        if (LackStarStoneUI* popup = lackStars_.get()) popup->removeFromParent();
    }
    MainScene::shareInstance()->stopLoginLoading();
    tab_ = tab;
    addItem(type);
}

void StoreHouseUI::addItem(int goodsType) {
    const ScrollHandle scroll = layout_.scroll("shopScrollview");
    scroll->getInnerContainer()->removeAllChildren();
    scroll->setDirection(engine::ScrollView::Direction::Horizontal);
    const float height = scroll->getInnerSize().height;
    cards_.clear();

    const std::vector<StoreResourceInfo>& list = offers();
    const int count = static_cast<int>(list.size());
    // A player with no gas storage gets no gas packs: offers from index 3 on stay out of the
    // scroller, and no blank cards are laid in their place.
    const bool noGasRoom = goodsType == GoodsType::ResourcePacks && user().getMaxGasNum() == 0;
    const engine::Size blank = readLayout("wbk/ui/ui_shopBlankItem.json")->getContentSize();
    const auto place = [&](int row, int column, engine::Size size) {
        // The y axis points up, so row 0 is the upper one. In a scroller 400 high, cards 200 wide
        // and 180 high stand at y 210 in row 0 and at y 25 in row 1, and column 1 starts at x 210.
        return Vec2(static_cast<float>(column) * (size.width + kGap),
                    height - size.height - 10 - static_cast<float>(row) * (size.height + 5));
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (3 * row + column < count || noGasRoom) continue;
            const Layout card = readLayout("wbk/ui/ui_shopBlankItem.json");
            card->setAnchorPoint({0, 0});
            card->setPosition(place(row, column, blank));
            card->setTag(3 * row + column);
            scroll->addChild(card);
        }
    }

    // Rounds up so that an odd offer still finds a place: five offers give three columns, with
    // indexes 0 to 2 in the upper row and 3 and 4 in the lower.
    const int columns = (count + 1) / 2;
    engine::Size size = blank;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            if (index >= count) break;
            const Layout card = readLayout("wbk/ui/ui_starItem.json");
            size = card->getContentSize();
            // The purchase replies find their card by this name, so its form must match the one
            // that buyItemHandleCallback and buyStarHandleCallback build.
            card->setName(fmt::format("Offer{}", list[index].id));
            card->setAnchorPoint({0, 0});
            card->setPosition(place(row, column, size));
            card->setTag(index);
            fillCard(card, list[index], index, goodsType);
            // A card joins cards_ even when the next line keeps it off the screen, so being found
            // there does not mean that it is visible.
            cards_.push_back(card);
            if (!(noGasRoom && index >= kCrystalPacks)) scroll->addChild(card);
        }
    }
    // The width follows from the columns of offers: three columns of cards 200 wide make 630.
    scroll->setInnerSize({(size.width + kGap) * static_cast<float>(columns), height});
}

void StoreHouseUI::fillCard(const Layout& card, const StoreResourceInfo& offer, int index, int goodsType) {
    const ImageHandle picture = card.image("StarBg");
    const LabelHandle amount = card.label("SmallStarNum");
    const ButtonHandle buy = card.button("ShopButton");
    // An item card shows the item's name where the other tabs show an amount, and both its
    // pictures open the item's details.
    if (goodsType == GoodsType::Items) {
        amount.show(offer.stringID);
        amount->setPosition({0, 75});
        amount->setZOrder(2);
        card.image("ImageView_38")->setVisible(true);
        card.image("ImageView_38").onTap(Sound::Selected, [this, index] { viewItemInfoCallback(index); });
        // A bundle of two or more is marked with its size; a single item goes without.
        if (offer.itemNum >= 2) {
            const engine::Size size = card->getContentSize();
            ItemLook::addLabel(*card, fmt::format("x {}", offer.itemNum), true, 28, {1, 0.5f},
                               {size.width - 20, size.height / 2}, kGold);
        }
    } else {
        amount.showNumber(offer.resourceNum);
    }

    if (goodsType == GoodsType::StarStones) {
        card.image("StarIcon")->setVisible(false);
        card.atlas("StarNum")->setVisible(false);
        // The platform's products are matched to the offers by position, and buyWithIdx later gets
        // the same index. Both lists therefore have to keep the same order, or a card would show
        // another pack's price.
        const std::vector<StoreProductInfo>& products =
            GameData::shareInstance()->getStoreData()->getStoreProductInofes();
        // A pack that the platform does not sell has no price and cannot be bought.
        if (index < static_cast<int>(products.size())) {
            const std::string symbol = GameData::shareInstance()->getStoreData()->getLocaleCurrencySymbol();
            // The symbol stands at the star stone's place, held by the point that puts its right edge just before
            // the price, so that "$1.99" reads as one figure, whatever the symbol's width.
            constexpr float kSymbolGap = 2;
            const engine::Vec2 at = card.image("StarIcon")->getPosition();
            engine::Label* sign =
                ItemLook::addLabel(*card.image("StarIcon")->getParent(), symbol, true, 32, {0, 0.5f}, at);
            sign->setOutline(engine::colors::black, 1);
            // A symbol without width keeps its plain place, as the anchor below divides by the
            // width.
            if (const float width = sign->getContentSize().width; width > 0) {
                const float room = card.atlas("StarNum")->getPositionX() - kSymbolGap - at.x;
                // With the icon at x 40, the price at x 100 and a symbol 20 wide, room is 58 and
                // the anchor 1 - 58 / 20 = -1.9. That puts the left edge at 40 + 38 = 78 and the
                // right edge at 98, the gap of 2 before the price.
                sign->setAnchorPoint({1 - room / width, 0.5f});
            }
            ItemLook::addLabel(*card.atlas("StarNum")->getParent(), fmt::format("{:.2f}", products[index].price), true,
                               32, {0, 0.5f}, card.atlas("StarNum")->getPosition())
                ->setOutline(engine::colors::black, 1);
        } else {
            buy->setTouchEnabled(false);
            buy.setAvailable(false);
        }
    } else {
        card.image("StarIcon")->loadTexture("wbk/ui/common/ui_icon_starstone.png");
        card.atlas("StarNum")->setText(std::to_string(offer.cost));
    }

    buy->setTag(index);
    buy->setName(fmt::format("Buy{}", offer.id));
    // A star pack that was switched off above gets no handler at all. The other tabs get theirs
    // whatever the button's touch state.
    if (buy->isTouchEnabled() || goodsType != GoodsType::StarStones) {
        buy.onTouch([this, index, goodsType](engine::Widget* sender, engine::TouchEvent event) {
            if (event == engine::TouchEvent::Pressed) {
                GlobalUtils::playEffect(Sound::Selected);
                // The effects are decoration and may fail to load, so each is tested before it is
                // added, and the purchase goes on without them.
                if (engine::Armature* glow = EffectFactory::shareInstance()->getYellowButtonSelectArmature()) {
                    sender->addChild(glow);
                }
                engine::Node* card = sender->getParent();
                if (engine::Armature* click = EffectFactory::shareInstance()->getShopClickArmature(); click && card) {
                    card->addChild(click);
                }
            }
            // The press gives the sound and the glow, but the purchase starts on release.
            if (event == engine::TouchEvent::Released) buyStarCallback(index, goodsType);
        });
    }

    const ImageHandle small = card.image("SmallStar");
    if (goodsType == GoodsType::ResourcePacks) {
        // Resource type 2 is crystal, here and in the capacity check below; any other type gets
        // the gas picture.
        small->loadTexture(offer.resourceType == 2 ? "wbk/ui/common/ui_icon_crystal.png"
                                                   : "wbk/ui/common/ui_icon_wasi.png");
    } else if (goodsType == GoodsType::Items) {
        small->setVisible(false);
    }
    const bool items = goodsType == GoodsType::Items;
    picture->loadTexture(items ? ItemData::getItemIconPath(offer.itemIcon, ItemKind::Prop)
                               : "wbk/ui/icon/storestar/" + offer.itemIcon + ".png");
    if (items) picture.onTap(Sound::Selected, [this, index] { viewItemInfoCallback(index); });
    if (engine::Armature* twinkle = EffectFactory::shareInstance()->getShopStarArmature()) picture->addChild(twinkle);

    const ImageHandle badge = card.image("TuiJian");
    badge->setVisible(offer.isRecommendBuy || offer.isLimit);
    const bool english = user().getLanguageAllType() != 0;
    const bool stars = goodsType == GoodsType::StarStones;
    badge->loadTexture(
        english ? (stars ? "wbk/ui/common/english/ui_pic_shop_tq.png" : "wbk/ui/common/english/ui_pic_shop_tq1.png")
                : (stars ? "wbk/ui/common/ui_pic_shop_tq.png" : "wbk/ui/common/ui_pic_shop_tq1.png"));

    const LabelHandle extra = card.label("extraResouse");
    extra->setOutline(engine::colors::black, 1);
    // One label serves three notices: the bonus, the share of the storage and the number left to
    // buy. They are written in that order and a later one replaces an earlier one, so a resource
    // pack with a bonus shows its share of the storage if there is a storage.
    extra->setVisible(false);
    if (offer.extraResouse >= 1) {
        extra->setVisible(true);
        extra.showText(fmt::format("{} {} {}", text("STR_EXTRA_FORYOU"), offer.extraResouse, text("STR_BUTTON_MONEY")));
    }
    if (goodsType == GoodsType::ResourcePacks) {
        const int64_t capacity = offer.resourceType == 2 ? user().getMaxCrystalNum() : user().getMaxGasNum();
        // With no storage the share of it means nothing.
        if (capacity > 0) {
            extra->setVisible(true);
            // The share is rounded to whole percents: a pack of 5000 for a storage of 20000 reads
            // 25.
            extra.showText(fmt::format("{} {:.0f} {}", text(offer.stringID),
                                       static_cast<double>(offer.resourceNum) / static_cast<double>(capacity) * 100,
                                       "%"));
        }
    }
    if (items && offer.leftNum >= 1) {
        extra->setVisible(true);
        // The count's caption begins with its own space.
        extra.showText(fmt::format("{} {}{}", text("STR_POPUP_CAN_BUY"), offer.leftNum, text("STR_NUMBER")));
    }
    // Nothing left means sold out for a limited offer only; for the others a 0 has no such
    // meaning. This stands after the button's setup, so that the touch stays off.
    if (offer.isLimit && offer.leftNum == 0) showSoldOut(card);
    if (items) {
        if (const char* backdrop = qualityBackdrop(offer.quality)) {
            card.image("qualityBg")->setVisible(true);
            card.image("qualityBg")->loadTexture(backdrop);
        }
    }
}

// Also used on a card that is already on screen, when a purchase takes the last piece.
void StoreHouseUI::showSoldOut(const Layout& card) {
    card.image("LackItem")->setVisible(true);
    card->setOpacity(kSoldOutOpacity);
    card.button("ShopButton")->setTouchEnabled(false);
}

void StoreHouseUI::buyStarCallback(int index, int goodsType) {
    const std::vector<StoreResourceInfo>& list = offers();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // Kept for showGetItemUI, which tells from this index whether the gain was crystal or gas.
    purchaseIndex_ = index;
    const StoreResourceInfo& offer = list[index];
    if (goodsType == GoodsType::StarStones) {
        engine::log("use google pay");
        // Star stones are paid through the platform's billing, so they bypass sendBuyMessage and
        // leave no pending purchase here.
        return IABManager::shareInstance()->buyWithIdx(index);
    }
    if (goodsType == GoodsType::ResourcePacks) return buyResource(index);
    // While a quantity dialog is open, a further tap on a card does nothing.
    if (goodsType != GoodsType::Items || quantity_) return;

    BuyNumUI* dialog = BuyNumUI::create();
    dialog->setBuyItem(offer.itemIcon, text(offer.stringID), offer.quality, offer.itemType, offer.itemNum);
    dialog->setID(offer.id);
    dialog->setType(GoodsType::Items);
    dialog->setItemleftNum(offer.leftNum);
    dialog->setBatch(!offer.isLimit);
    dialog->setPriceTypeAndCanUseNum(offer.cost, PriceType::StarStones, user().getStarNum());
    dialog->setAddBtnAndCutBtnDisplay();
    dialog->setRemoveCallback([this] { removeBuyNumUI(); });
    dialog->getOkBtn().onTap(Sound::Buy, [this] { buyNumUIOkBtnClk(); });
    addChild(dialog, kPopupsOver);
    quantity_ = dialog;
}

void StoreHouseUI::buyResource(int index) {
    // One confirmation at a time. The index needs no check in this method because buyStarCallback
    // has just made it.
    if (confirmation_) return;
    const StoreResourceInfo& offer = offers()[index];
    UseStarDialog* dialog = UseStarDialog::create();
    dialog->setDlgType(index < kCrystalPacks ? UseStarType::BuyCrystal : UseStarType::BuyGas);
    // The dialog is told of a shortage but opens all the same; buyResourceOKCallback decides what
    // happens when the player agrees.
    dialog->setText(offer.cost, user().getStarNum() < offer.cost, offer.resourceNum);
    dialog->alertPosition();
    dialog->getSureBtn().show("STR_BUTTON_DETERMINE");
    dialog->getSureBtn().onTap(Sound::Buy, [this, index] { buyResourceOKCallback(index); });
    dialog->getCloseBtn().onTap(Sound::Close, [this] { removeUseStarTipDoalog(); });
    addChild(dialog, kPopupsOver);
    confirmation_ = dialog;
}

void StoreHouseUI::removeBuyNumUI() {
    // The member is not reset here. The tests that keep a second dialog from opening rely on it
    // reading as empty once the dialog is gone.
    if (BuyNumUI* open = quantity_.get()) open->removeFromParent();
}

void StoreHouseUI::removeUseStarTipDoalog() {
    if (UseStarDialog* open = confirmation_.get()) open->removeFromParent();
}

void StoreHouseUI::buyResourceOKCallback(int index) {
    removeUseStarTipDoalog();
    const std::vector<StoreResourceInfo>& list = offers();
    // The list may have changed while the confirmation was open, so the index is checked once
    // more.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // A copy, which the warning's button copies again, so that the player buys the offer that was
    // confirmed even if a new reply refills the list meanwhile.
    const StoreResourceInfo offer = list[index];
    // The popup gets the missing part, not the price: a cost of 100 with 70 in hand asks for 30.
    if (user().getStarNum() < offer.cost) return openLackStars(offer.cost - user().getStarNum());

    const int64_t freeCrystal = user().getMaxCrystalNum() - user().getCrystalTotalNum();
    const int64_t freeGas = user().getMaxGasNum() - user().getGasTotalNum();
    // A pack that fits is bought without a question. With a maximum of 20000 and 18000 held, 2000
    // are free, so a pack of 2000 goes through while one of 5000 gets the storage warning first. A
    // resource type other than 2 or 3 always gets the warning.
    if ((offer.resourceType == 2 && offer.resourceNum <= freeCrystal) ||
        (offer.resourceType == 3 && offer.resourceNum <= freeGas)) {
        return sendBuyMessage(offer.id, offer.type, 1);
    }
    if (storageWarning_) return;
    UpgradeCompletedUI* warning = UpgradeCompletedUI::create();
    warning->setIsHaveScale(true);
    warning->setButtonTag(offer.id);
    warning->initResourceData();
    warning->setButton(
        [this, offer] {
            sendBuyMessage(offer.id, offer.type, 0);
            if (UpgradeCompletedUI* open = storageWarning_.get()) open->removeFromParent();
        },
        [this] {
            if (UpgradeCompletedUI* open = storageWarning_.get()) open->removeFromParent();
        });
    addChild(warning, kPopupsOver);
    storageWarning_ = warning;
}

void StoreHouseUI::buyNumUIOkBtnClk() {
    BuyNumUI* dialog = quantity_.get();
    if (!dialog) return;
    // The dialog's remainder is negative when the stars do not cover the chosen number: -30 means
    // that 30 are missing. The dialog then gives way to the shortage popup.
    if (dialog->getLeftNum() < 0) {
        openLackStars(-dialog->getLeftNum());
        return dialog->removeFromParent();
    }
    // The dialog stays open until the server agrees, so after a refusal the player still has the
    // chosen number in front of them.
    sendBuyMessage(dialog->getID(), dialog->getType(), dialog->getNum());
}

/// A count of 0 leaves it out, which the server takes as one.
void StoreHouseUI::sendBuyMessage(int id, int type, int count) {
    // Tests and clears the flag in one step, so a second tap before the reply sends nothing.
    // buyItemHandleCallback sets it again for a success and a refusal alike.
    if (!std::exchange(buyAllowed_, false)) return;
    // Must be noted before sending, because the reply's handler takes the offer and the number
    // from here. A count that is left out is noted as 1, so that the gain shown is not multiplied
    // by 0.
    purchase_ = Purchase{id, std::max(count, 1)};
    onReply(MessageId::StoreBuyReply, this, &StoreHouseUI::buyItemHandleCallback);
    VQNet::CGStoreBuyData request;
    request.set_type(type);
    request.set_id(id);
    if (count > 0) request.set_count(count);
    send(request);
}

void StoreHouseUI::buyItemHandleCallback(const VQNet::GCStoreBuyData& reply) {
    // The flag and the pending purchase are settled before the result is looked at; otherwise one
    // refusal would block all later purchases.
    buyAllowed_ = true;
    const std::optional<Purchase> sent = std::exchange(purchase_, std::nullopt);
    if (!reply.issuccess() || !sent) return;
    if (BuyNumUI* dialog = quantity_.get()) dialog->removeFromParent();

    std::vector<StoreResourceInfo>& list = offers();
    const auto offer = std::ranges::find(list, sent->offerId, &StoreResourceInfo::id);
    // The player may have changed tabs since the purchase was sent, and the list then may lack the
    // offer. In that case no gain is shown and no card is touched.
    if (offer == list.end()) return;
    showGetItemUI(*offer, sent->count);
    // What follows renews the price and the number left, which concerns items alone.
    if (reply.type() != GoodsType::Items) return;

    const auto card = std::ranges::find_if(cards_, [&](const Layout& each) {
        return each.exists() && each->getName() == fmt::format("Offer{}", sent->offerId);
    });
    // The new price goes into the shared offer before the card is looked for, so the next quantity
    // dialog starts from it even if the card is gone.
    if (reply.leftnum() > 0) offer->cost = reply.cost();
    if (card == cards_.end()) return;
    if (reply.leftnum() > 0) {
        card->label("extraResouse")->setVisible(true);
        card->label("extraResouse")
            .showText(fmt::format("{} {}{}", text("STR_POPUP_CAN_BUY"), reply.leftnum(), text("STR_NUMBER")));
    }
    if (reply.leftnum() > 0) card->atlas("StarNum")->setText(std::to_string(reply.cost()));
    if (reply.leftnum() == 0 && offer->isLimit) {
        card->label("extraResouse")->setVisible(false);
        showSoldOut(*card);
    }
}

void StoreHouseUI::buyStarHandleCallback(const VQNet::GCBuyData& reply) {
    if (!reply.issuccess()) return;
    const auto card = std::ranges::find_if(cards_, [&](const Layout& each) {
        return each.exists() && each->getName() == fmt::format("Offer{}", reply.id());
    });
    // The card may be absent when another tab is open; the account is marked as having paid all
    // the same.
    if (card != cards_.end()) {
        const LabelHandle extra = card->label("extraResouse");
        extra->setVisible(true);
        extra.showText(
            fmt::format("{} {} {}", text("STR_EXTRA_FORYOU"), reply.extraresouse(), text("STR_BUTTON_MONEY")));
        card->image("TuiJian")->setVisible(false);
    }
    user().setIsRecharge(true);
    buyAllowed_ = true;
}

void StoreHouseUI::showGetItemUI(const StoreResourceInfo& offer, int count) const {
    GetItemData line;
    if (offer.type == GoodsType::Items) {
        line.icon = ItemData::getItemIconPath(offer.itemIcon, offer.itemType);
        // Counts pieces, not bundles: three bundles of five show 15.
        line.count = count * offer.itemNum;
        line.kind = offer.quality == 5 ? GetItemKind::LargeItem : GetItemKind::Item;
        // Qualities 2 to 5 have their own frame, and any other value falls back to the frame of
        // quality 1.
        line.frame = offer.quality >= 2 && offer.quality <= 5 ? GetItemData::frameOfQuality(offer.quality)
                                                              : GetItemData::frameOfQuality(1);
        line.nameStringId = offer.stringID;
    } else {
        // The first three packs are the crystal packs.
        line.icon =
            purchaseIndex_ < kCrystalPacks ? "wbk/ui/common/ui_icon_crystal.png" : "wbk/ui/common/ui_icon_wasi.png";
        line.count = count * offer.resourceNum;
        line.kind = GetItemKind::Resource;
        line.frame = GetItemData::frameOfQuality(1);
    }
    if (host_) host_->addGetItemUI({line});
}

void StoreHouseUI::openLackStars(int64_t missing) {
    // One shortage popup at a time. Its first button requests the store, and reciveHandleCallback
    // closes the popup when the star stones arrive; the second button closes it directly.
    if (lackStars_) return;
    lackStars_ = LackStarStoneUI::open(
        *this, missing, [] { LackStarStoneUI::requestStore(); },
        [this] {
            if (LackStarStoneUI* open = lackStars_.get()) open->removeFromParent();
        });
}

void StoreHouseUI::removeItemCallback() {
    if (ItemOfEquipUI* open = card_.get()) open->removeFromParent();
}

void StoreHouseUI::viewItemInfoCallback(int index) {
    const std::vector<StoreResourceInfo>& list = offers();
    // One card at a time, and none for an index that the present list no longer covers.
    if (card_ || index < 0 || index >= static_cast<int>(list.size())) return;
    const StoreResourceInfo& offer = list[index];
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    card->setImagePath(ItemData::getItemIconPath(offer.itemIcon, ItemKind::Prop));
    card->setImage(offer.quality);
    card->setDescribe(text(offer.descStringID));
    card->setTitle(text(offer.stringID));
    card->setText(ItemKind::Prop, offer.itemType);
    card->setRemoveCallback([this] { removeItemCallback(); });
    // Here the card is for reading alone, so it gets an empty material list and its button is
    // hidden.
    card->setMaterialPanel({});
    card->setButtonUnVisible();
    addChild(card, kPopupsOver);
    card_ = card;
}
