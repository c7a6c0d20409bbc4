/*
 * Shows the building shop: one tab of offers as cards that can be turned over to read a
 * description, with prices, limits and star-stone offers kept up to date from the server's
 * replies. Tapping another tab sends a request; the reply copies that tab's offers into offers_
 * and builds the cards anew. Cards know their offer by its index in offers_, so the two have to
 * change together. The layout must be loaded by initData before the methods that fill in labels,
 * buttons or cards. Tapping a card's building leads into the purchase, which shares offers_ and
 * the popups with this code.
 */
#include "ui/shop/ShopUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/StoreData.h"
#include "data/game/UserData.h"
#include "data/record/GoodsType.h"
#include "data/table/TextReader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "main/MainScene.h"
#include "net/data/Store.pb.h"
#include "net/messages/MessageManager.h"
#include "tutorial/TutorialStep.h"
#include "ui/building/DialogParts.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "util/GlobalUtils.h"
#include "util/Time.h"

using engine::Size;
using engine::Vec2;
namespace act = engine::act;

namespace {

// Tags are a base plus the offer's index, so offer 7 has tag 107 on its building button and 207 on
// its view buttons. The two ranges stay apart for up to 100 offers.
constexpr int kBuildingButtonTag = 100;
constexpr int kViewButtonTag = 200;
constexpr int kRows = 2;
// Together with kRows this gives the six places that are padded with blank cards when a tab has
// few offers.
constexpr int kBlankColumns = 3;
constexpr float kCardGap = 20;
constexpr float kRowGap = 10;
constexpr float kFlipSeconds = 1;

const std::string kIconFolder = "wbk/ui/icon/shop/";

// Returns a reference into the store data, which the callers copy into offers_. Any tab other than
// Defense and Army, None included, gets the resource buildings.
const std::vector<StoreBuildingsInfo>& offersOf(ShopUI::Tab tab) {
    const StoreData* store = GameData::shareInstance()->getStoreData();
    switch (tab) {
        case ShopUI::Tab::Defense: return store->getDefenseBuildingVector();
        case ShopUI::Tab::Army: return store->getArmyBuildingVector();
        default: return store->getResourceBuildingVector();
    }
}

/// Red when the player holds less than the price.
engine::Color priceColor(int64_t held, int price) {
    // Holding exactly the price is enough and stays white, in line with resourcesIsEnough, where a
    // shortage of 0 lacks nothing.
    return held < price ? dialog::kRed : dialog::kWhite;
}

}  // namespace

// Ties a tab to its widgets, its title, its pictures and the goods type that the server knows it
// by. Both buttons of an entry ask for the same tab.
struct ShopUI::TabInfo {
    Tab tab;
    const char* button;
    const char* secondButton;
    const char* title;
    const char* figure;
    int goodsType;
    const char* selectedPicture;
    const char* otherPicture;
};

// The entries must stand in the order of the enum, since the tab's value picks the entry.
const ShopUI::TabInfo& ShopUI::infoOf(Tab tab) {
    static const std::array<TabInfo, 3> kTabs{{
        {Tab::Resources, "ResourcesButton", "Button_87", "STR_BUTTON_STORE_RESOURCES", "ResourcesNum",
         GoodsType::ResourceBuildings, "wbk/ui/common/ui_btn_green_normal01.png",
         "wbk/ui/common/ui_btn_blue_selected01.png"},
        {Tab::Defense, "DefenseButton", "Button_88", "STR_BUTTON_STORE_DEFENSE", "DefenseNum",
         GoodsType::DefenseBuildings, "wbk/ui/common/ui_btn_green_normal02.png",
         "wbk/ui/common/ui_btn_blue_selected02.png"},
        {Tab::Army, "ArmyButton", "Button_89", "STR_BUTTON_ARMY", "ArmyNum", GoodsType::ArmyBuildings,
         "wbk/ui/common/ui_btn_green_normal02.png", "wbk/ui/common/ui_btn_blue_selected02.png"},
    }};
    // Tab values start at 1, so Army with value 3 reads entry 2. For None the index wraps round to
    // a huge number and at() throws, so it must not be passed in.
    return kTabs.at(static_cast<size_t>(tab) - 1);
}

bool ShopUI::init() {
    makeModal();
    fitToWindow();
    // Listens from the start, before the layout is loaded. The handler therefore checks for a
    // layout before it builds any cards.
    onReply(MessageId::OpenStoreReply, this, &ShopUI::lackStarHandleCallback);
    return true;
}

// Has to run before setCloseButton, setBottomText and the tab setters, which look up their widgets
// in the layout loaded here.
void ShopUI::initData() {
    dimBackground();
    layout_ = loadLayout("wbk/ui/ui_shop.json");
    centreInWindow(layout_);
    layout_.label("Title").show("STR_BUTTON_BUILD");
    layout_.label("Title")->setOutline(engine::colors::black, 1);
    layout_.image("Background")->addChild(EffectFactory::shareInstance()->getSpecialBgArmature());
}

// Two widgets in the layout close the shop. Both go through the host, which owns the closing, and
// do nothing more if the host is gone.
void ShopUI::setCloseButton() {
    for (const char* name : {"CloseButton", "Button_85"}) {
        layout_.button(name).onTap(Sound::Close, [this] {
            if (engine::softAssert(host_, "m_gameUIDelegate must isn't null!!!")) host_->closeShop();
        });
    }
}

// Shows the amounts that were set beforehand; a later change to them appears after another call.
void ShopUI::setBottomText() {
    layout_.label("CrystalNumber").showNumber(crystalNum_);
    layout_.label("GasNumber").showNumber(gasNum_);
    layout_.label("StarNumber").showNumber(moneyNum_);
}

// Ties go to the earlier tab: figures 3, 3, 3 give Resources and 2, 4, 4 give Defense. Army needs
// a figure above both others, as in 2, 3, 5.
ShopUI::Tab ShopUI::firstTab(int resources, int defense, int army) {
    if (resources >= defense && resources >= army) return Tab::Resources;
    if (defense > resources && defense >= army) return Tab::Defense;
    return Tab::Army;
}

void ShopUI::openFirstTab() {
    tabIndex_ = firstTab(resourceBuildingNum_, defenseBuildingNum_, armyBuildingNum_);
    // The tutorial asks for a bunker, whatever the figures say; the tab index stays.
    const Tab shown = isTutorialRunning() && isTutorialAt(TutorialStep::PickBunker) ? Tab::Defense : tabIndex_;
    // These offers come from store data already held, without a request. The cards are not built
    // here; that takes a call to addShopItem.
    offers_ = offersOf(shown);
    setTabButton(shown);
}

// This and the two setters after it show the tab's figure and bind its buttons, so the figure has
// to be set first.
void ShopUI::setResourcesButton() {
    layout_.label("ResourcesNum").showNumber(resourceBuildingNum_);
    requestTab(Tab::Resources);
}

void ShopUI::setDefenseButton() {
    layout_.label("DefenseNum").showNumber(defenseBuildingNum_);
    requestTab(Tab::Defense);
}

void ShopUI::setArmyButton() {
    layout_.label("ArmyNum").showNumber(armyBuildingNum_);
    requestTab(Tab::Army);
}

/// Binds the tab's two buttons to asking for its offers.
void ShopUI::requestTab(Tab tab) {
    const TabInfo& info = infoOf(tab);
    layout_.button(info.button).show(info.title);
    // Runs on each tap, so it sees the current tab and not the one at binding time. A tap is
    // dropped while an answer is awaited or when its tab is already open.
    const auto ask = [this, tab] {
        if (!tabRequestAllowed_ || tab == tabIndex_) return;
        VQNet::CGOpenStoreData request;
        // The server is asked by goods type, not by tab value; lackStarHandleCallback translates
        // the type in the reply back into a tab.
        request.set_goodstype(infoOf(tab).goodsType);
        send(request);
        tabRequestedAtMs_ = engine::nowMs();
        // Stays shut until showTab opens it, so quick taps cannot send several requests. The
        // loading sign started here also ends there.
        tabRequestAllowed_ = false;
        MainScene::shareInstance()->startLoginLoading();
    };
    layout_.button(info.button).onTap(Sound::Tab, ask);
    layout_.button(info.secondButton).onTap(Sound::Tab, ask);
}

// This and the next two methods just repaint the buttons; offers_ and tabIndex_ keep their values.
void ShopUI::resourceButtonLight() {
    setTabButton(Tab::Resources);
}

void ShopUI::defenseButtonLight() {
    setTabButton(Tab::Defense);
}

void ShopUI::armyButtonLight() {
    setTabButton(Tab::Army);
}

/// Highlights the tab's button and dims the others.
void ShopUI::setTabButton(Tab selected) {
    for (const Tab tab : {Tab::Resources, Tab::Defense, Tab::Army}) {
        const TabInfo& info = infoOf(tab);
        const ButtonHandle button = layout_.button(info.button);
        const char* picture = tab == selected ? info.selectedPicture : info.otherPicture;
        // The same picture serves for the normal and the pressed button, so a press does not
        // change its look.
        button->loadTextures(picture, picture);
        button->setTitleColor(tab == selected ? dialog::kWhite : dialog::kCyan);
        button.show(info.title);
    }
}

// Finishes a tab change once its offers are in the store data: requests are allowed again, the
// loading sign goes, and the cards are rebuilt. tabIndex_ changes here and not on the tap, so an
// unanswered request leaves the old tab current.
void ShopUI::showTab(Tab tab) {
    engine::log("Shop tab %d came after %lld ms", static_cast<int>(tab),
                static_cast<long long>(engine::nowMs() - tabRequestedAtMs_));
    tabRequestAllowed_ = true;
    setTabButton(tab);
    // Must come before addShopItem, which builds the cards from this copy. The old cards hold
    // indexes into the previous offers and are replaced within the same call.
    offers_ = offersOf(tab);
    tabIndex_ = tab;
    MainScene::shareInstance()->stopLoginLoading();
    addShopItem();
}

// Sorts store replies by goods type. The three building types open their tab; star stones leave
// the cards alone and just refresh the store data.
void ShopUI::lackStarHandleCallback(const VQNet::GCOpenStoreData& reply) {
    // Returns the old value and clears the flag in one step, so exactly one reply is dropped, the
    // one that opened the shop. Handled as a tab change, it would build the cards a second time.
    if (std::exchange(skipNextReply_, false)) return;
    switch (reply.type()) {
        case GoodsType::ResourceBuildings:
            if (layout_.exists()) showTab(Tab::Resources);
            break;
        case GoodsType::ArmyBuildings:
            if (layout_.exists()) showTab(Tab::Army);
            break;
        case GoodsType::DefenseBuildings:
            if (layout_.exists()) showTab(Tab::Defense);
            break;
        // The offers the player asked for have arrived, so the shortage popup goes. The list is
        // emptied first so that it holds this reply's offers and no older ones.
        case GoodsType::StarStones: {
            if (starPopup_) starPopup_->removeFromParent();
            StoreData* store = GameData::shareInstance()->getStoreData();
            store->clearStoreResourceVector();
            for (const VQNet::StoreResourceInfoData& offer : reply.resourcedata())
                store->updateStoreResourceInfoData(offer);
            break;
        }
        default: break;
    }
}

// Builds the card list from scratch out of offers_, so it can be called again for each tab; the
// previous list is removed first.
void ShopUI::addShopItem() {
    if (cards_) cards_->removeFromParent();
    // The layout's own scroll view just lends its size. The cards go into a new view that is a
    // little larger and lies directly in the layout.
    const Size template_ = layout_.panel("ShopPanel").scroll("ShopScrollView")->getInnerSize();
    engine::ScrollView* cards = engine::ScrollView::create({template_.width + 50, template_.height + 30});
    cards->setName("ShopCards");
    cards->setDirection(engine::ScrollView::Direction::Horizontal);
    cards->setPosition(70, 55);
    layout_->addChild(cards);
    cards_ = cards;

    const size_t count = offers_.size();
    // Rounds up for two rows: 5 offers need 3 columns and 6 need 3 as well.
    const size_t columns = (count + 1) / kRows;
    const auto place = [&](engine::Widget* card, size_t row, size_t column) {
        const Size size = card->getContentSize();
        // The y axis points up, so row 0 gets the larger y and is the top row. In a view 400 high
        // with cards of 180, row 0 lies at 230 and row 1 at 40; with cards 200 wide, column 1
        // starts at x 220.
        card->setPosition(column * (size.width + kCardGap),
                          template_.height - size.height + kRowGap - row * (size.height + kRowGap));
        cards->addChild(card);
    };
    for (size_t row = 0; row < kRows; ++row) {
        for (size_t column = 0; column < kBlankColumns; ++column) {
            // Six or more offers leave no place for a blank card.
            if (kBlankColumns * row + column >= count) place(readLayout("wbk/ui/ui_shopBlankItem.json"), row, column);
        }
    }
    float cardWidth = 0;
    for (size_t row = 0; row < kRows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const size_t index = row * columns + column;
            // An odd number of offers leaves the last place of the second row empty: with 5
            // offers, index 5 ends that row.
            if (index >= count) break;
            const Layout card = readLayout("wbk/ui/ui_shopItem.json");
            // widgetWithBuildingType finds the card again by this name, which is built from the
            // type id and not from the index.
            card->setName(fmt::format("Offer{}", offers_[index].builingType));
            place(card, row, column);
            fillCard(card, index);
            cardWidth = card->getContentSize().width;
        }
    }
    // Sets how far the list scrolls: 4 columns of cards 200 wide give 880. Without offers the
    // width is 0.
    cards->setInnerSize({(cardWidth + kCardGap) * columns, template_.height});
}

// Fills in one card from its offer. The callbacks keep the index rather than the offer, which
// holds as long as cards and offers_ are replaced together.
void ShopUI::fillCard(const Layout& card, size_t index) {
    const StoreBuildingsInfo& offer = offers_[index];
    const int tag = static_cast<int>(index);
    const ButtonHandle building = card.button("BuildingButton");
    building->setTag(kBuildingButtonTag + tag);
    building.onTap(Sound::Selected, [this, index] { shopCallback(index); });
    const ImageHandle picture = building.image("Building");
    picture->setPosition(0, 0);
    picture->setScale(1);
    // Places the picture beneath the button's other children, which would otherwise be covered by
    // it.
    picture->setZOrder(-1);
    picture->loadTexture(kIconFolder + offer.itemsIcon + ".png");
    for (const char* name : {"ViewButton", "Button_107"}) {
        const ButtonHandle view = building.button(name);
        view->setTag(kViewButtonTag + tag);
        // The sound comes on the press and the turn on the release, so a touch that ends in any
        // other way does not turn the card.
        view.onTouch([this](engine::Widget* sender, engine::TouchEvent event) {
            if (event == engine::TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Selected);
            if (event == engine::TouchEvent::Released) viewCallback(sender);
        });
    }
    card.label("BuildLabel").show("STR_HINT_HAVE_BUILDING");
    card.label("Title").show(offer.buildingInfo.namestringID);
    showPrices(card, offer.buildingInfo);

    // The level limit is tested first, so an offer that is both limited and at its maximum shows
    // the required level. removeRotationDone keeps the same order.
    if (offer.levelLimit) {
        card.widget("NeedLevelBg")->setVisible(true);
        card.label("Label_76").show("STR_POPUP_NEED_BASE_CENTER");
        card.label("LevelNum").showNumber(offer.needLevel);
        card.label("Label_78").show("STR_HINT_BUTTON_LEVEL");
    } else if (offer.isToMax) {
        card.widget("ToMaxBg")->setVisible(true);
        card.label("Label_80").show("STR_POPUP_TOMAX");
    }
    if (offer.levelLimit || offer.isToMax) {
        // A disabled button keeps shopCallback from being reached through this card; the purchase
        // checks themselves do not look at the level or the maximum.
        building->setTouchEnabled(false);
        picture->loadTexture(kIconFolder + offer.itemsIcon + "_Disabled.png");
    }
    card.label("TimeNum").showText(Time::getTimeString(offer.buildingInfo.levelTime));
    card.label("MaxNum").showNumber(offer.maxBuildingNum);
    card.label("CurrentNum").showNumber(offer.currentBuildingNum);
}

// The card has one panel for two prices and another for a single one. A cost of 500 crystals and
// no gas uses the single panel with the crystal icon; a building that costs nothing shows 0 gas
// there.
void ShopUI::showPrices(const Layout& card, const CommonBuildingInfo& building) {
    const UserData* user = UserData::shareInstance();
    const int crystal = building.costCrystal;
    const int gas = building.costGas;
    if (crystal != 0 && gas != 0) {
        card.label("CrystalNum").showNumber(crystal);
        card.label("CrystalNum")->setColor(priceColor(user->getCrystalTotalNum(), crystal));
        card.label("GasNum").showNumber(gas);
        card.label("GasNum")->setColor(priceColor(user->getGasTotalNum(), gas));
        return;
    }
    card.widget("CostBg")->setVisible(false);
    const Layout single = card.widget("CostOneBg");
    single->setVisible(true);
    const bool inCrystal = crystal != 0;
    single.image("Icon")->loadTexture(inCrystal ? "wbk/ui/common/ui_icon_crystal (2).png" : dialog::kGasIcon);
    single.label("CostNumber").showNumber(inCrystal ? crystal : gas);
    single.label("CostNumber")
        ->setColor(inCrystal ? priceColor(user->getCrystalTotalNum(), crystal)
                             : priceColor(user->getGasTotalNum(), gas));
}

/// Turns the card over: the front spins away, and the description takes its place.
void ShopUI::viewCallback(engine::Widget* sender) {
    // Climbs from the view button over the building button to the front, whose parent is the card.
    // A sender detached from this chain is ignored.
    engine::Node* front = sender->getParent() ? sender->getParent()->getParent() : nullptr;
    if (!front || !front->getParent()) return;
    // Undoes the offset set in fillCard: tag 207 gives offer 7.
    const size_t index = static_cast<size_t>(sender->getTag() - kViewButtonTag);
    // The turn lasts a second, and a tab change in that time removes the cards. The weak pointer
    // lets the late call notice this and do nothing.
    const engine::Weak<engine::Widget> card = static_cast<engine::Widget*>(front->getParent());
    front->setRotationY(180);
    front->runAction(act::sequence({act::rotateY(kFlipSeconds, 180, 180), act::call([this, card, index] {
                                        if (card) viewRotationDone(Layout(card.get()), index);
                                    })}));
}

void ShopUI::viewRotationDone(const Layout& card, size_t index) {
    // The offers may have been replaced by a shorter list while the card was turning, so the index
    // is checked again.
    if (index >= offers_.size()) return;
    card.widget("Bg")->setVisible(false);
    const ButtonHandle description = card.button("DescribeBg");
    // The plain index without an offset; removeViewCallback reads it back in the same form.
    description->setTag(static_cast<int>(index));
    description.onTap(Sound::Close, [this, description] { removeViewCallback(description); });
    description->setVisible(true);
    description->setZOrder(1);
    // The level and maximum notices would otherwise stay visible beside the description.
    // removeRotationDone brings back the one that applies.
    card.widget("NeedLevelBg")->setVisible(false);
    card.widget("ToMaxBg")->setVisible(false);
    description.label("Label_85").show(offers_[index].buildingInfo.descstringID);
}

// The way back from the description to the front. The description lies directly in the card, so
// one step up is enough here, where viewCallback needs more.
void ShopUI::removeViewCallback(engine::Widget* sender) {
    if (!sender->getParent()) return;
    const engine::Weak<engine::Widget> card = static_cast<engine::Widget*>(sender->getParent());
    const size_t index = static_cast<size_t>(sender->getTag());
    sender->setRotationY(180);
    sender->runAction(act::sequence({act::rotateY(kFlipSeconds, 180, 180), act::call([this, card, index] {
                                         if (card) removeRotationDone(Layout(card.get()), index);
                                     })}));
}

void ShopUI::removeRotationDone(const Layout& card, size_t index) {
    if (index >= offers_.size()) return;
    card.widget("Bg")->setVisible(true);
    const ButtonHandle description = card.button("DescribeBg");
    description->setVisible(false);
    description->setTouchEnabled(false);
    description->setZOrder(0);
    // Shows again the notice hidden by viewRotationDone, chosen afresh from the offer because the
    // card does not remember which one it had.
    if (offers_[index].levelLimit) {
        card.widget("NeedLevelBg")->setVisible(true);
    } else if (offers_[index].isToMax) {
        card.widget("ToMaxBg")->setVisible(true);
    }
}

// Searches the cards now on show, so the result is null before the first addShopItem and for a
// building that belongs to another tab.
engine::Widget* ShopUI::widgetWithBuildingType(int typeId) const {
    engine::Widget* card = cards_ ? cards_->findWidget(fmt::format("Offer{}", typeId)) : nullptr;
    return card ? card->findWidget("BuildingButton") : nullptr;
}

// Besides the layout, the dimming and the touch listener have to go: the shop was made modal in
// init and would otherwise keep touches from the map on which the building is dragged. The object
// itself stays, as it handles the confirmation and the server's answer.
void ShopUI::removeAllWidget() {
    if (layout_.exists()) layout_->removeFromParent();
    if (getDimLayer()) getDimLayer()->removeFromParent();
    stopListeningForTouches();
}
