#pragma once

#include <cstdint>
#include <vector>

#include "data/record/StoreRecords.h"
#include "ui/BaseUI.h"

class Building;
class GameUI;
class GridMapRender;
class LackIdleWorkerUI;
class LackStarStoneUI;
class UpgradeResultUI;

namespace VQNet {
class GCBuildBuildingData;
class GCOpenStoreData;
}  // namespace VQNet

/// The building shop: the offers of one tab as cards, which start the purchase and placement of a building. The host
/// opens it with the figures of the store reply, in the order in which the operations stand here.
class ShopUI : public BaseUI {
public:
    /// The tabs, in the order of their buttons. They are not the goods types that the server counts by.
    enum class Tab { None = 0, Resources = 1, Defense = 2, Army = 3 };

    static ShopUI* create() { return engine::make<ShopUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    void initData();
    void setCloseButton();

    int getResourceBuildingNum() const { return resourceBuildingNum_; }
    void setResourceBuildingNum(int count) { resourceBuildingNum_ = count; }
    int getDefenseBuildingNum() const { return defenseBuildingNum_; }
    void setDefenseBuildingNum(int count) { defenseBuildingNum_ = count; }
    int getArmyBuildingNum() const { return armyBuildingNum_; }
    void setArmyBuildingNum(int count) { armyBuildingNum_ = count; }
    int getGasNum() const { return gasNum_; }
    void setGasNum(int amount) { gasNum_ = amount; }
    int getCrystalNum() const { return crystalNum_; }
    void setCrystalNum(int amount) { crystalNum_ = amount; }
    int getMoneyNum() const { return moneyNum_; }
    void setMoneyNum(int amount) { moneyNum_ = amount; }
    void setBottomText();

    /// The tab with the largest figure, or the defense tab while the tutorial asks for the bunker.
    void openFirstTab();
    static Tab firstTab(int resources, int defense, int army);
    Tab getTabIndex() const { return tabIndex_; }
    void setTabIndex(Tab tab) { tabIndex_ = tab; }
    const std::vector<StoreBuildingsInfo>& getStoreBuildingVector() const { return offers_; }
    void setStoreBuildingVector(std::vector<StoreBuildingsInfo> offers) { offers_ = std::move(offers); }
    void resourceButtonLight();
    void defenseButtonLight();
    void armyButtonLight();

    void setResourcesButton();
    void setDefenseButton();
    void setArmyButton();
    void addShopItem();

    /// The building button of the first card that offers the building of that server type id, or null.
    engine::Widget* widgetWithBuildingType(int typeId) const;
    /// Takes the screen away while the player places a building; the shop stays, with its popups.
    void removeAllWidget();

    /// The checks before a purchase: energy, resources and an idle builder, offering star stones for what is
    /// missing. Sends the purchase when nothing is.
    void resourcesIsEnough(size_t index);

private:
    struct TabInfo;
    static const TabInfo& infoOf(Tab tab);

    void setTabButton(Tab tab);
    void requestTab(Tab tab);
    void showTab(Tab tab);
    void lackStarHandleCallback(const VQNet::GCOpenStoreData& reply);
    void fillCard(const Layout& card, size_t index);
    void showPrices(const Layout& card, const CommonBuildingInfo& building);
    void viewCallback(engine::Widget* sender);
    void viewRotationDone(const Layout& card, size_t index);
    void removeViewCallback(engine::Widget* sender);
    void removeRotationDone(const Layout& card, size_t index);

    // Buying and placing.
    void shopCallback(size_t index);
    void createVirtualBuilding(size_t index);
    void confirmCreateCallback();
    void cancelCreateCallback();
    /// Takes the provisional building off the map and closes the shop.
    void endPlacement();
    void removeProvisionalBuilding();
    int64_t workerPrice();
    int64_t requiredStars();
    void upgradeResultOkCallback();
    void upgradeResultCloseCallback(size_t index);
    void addLackStarUI(size_t index);
    /// The star-stone shortage popup's OK: the store's star-stone offers.
    void lackStarCallback();
    void sendBuildBuildingMessage();
    void createBuildingCallback(const VQNet::GCBuildBuildingData& reply);
    void landerBuilt(const VQNet::GCBuildBuildingData& reply);
    void buildingPlaced(const VQNet::GCBuildBuildingData& reply);
    void clearLandingPad(size_t pad);
    bool isLanderOffer(size_t index) const;
    const StoreBuildingsInfo* offerAt(size_t index) const;
    GridMapRender* world() const;

    engine::Weak<GameUI> host_;
    Layout layout_;
    engine::Weak<engine::ScrollView> cards_;
    std::vector<StoreBuildingsInfo> offers_;
    int resourceBuildingNum_ = 0;
    int defenseBuildingNum_ = 0;
    int armyBuildingNum_ = 0;
    int gasNum_ = 0;
    int crystalNum_ = 0;
    int moneyNum_ = 0;
    Tab tabIndex_ = Tab::None;
    bool tabRequestAllowed_ = true;
    /// When the last tab was asked for, to log how long its offers took.
    int64_t tabRequestedAtMs_ = 0;
    /// The shop is made while the host handles the reply that opens it, and so hears that reply too.
    bool skipNextReply_ = true;

    enum class Shortage { Resources = 0, Worker = 1, Both = 2 };
    engine::Weak<UpgradeResultUI> resourcePopup_;
    engine::Weak<LackIdleWorkerUI> workerPopup_;
    engine::Weak<LackStarStoneUI> starPopup_;
    int64_t resourceStarPrice_ = 0;
    Shortage shortageMode_ = Shortage::Resources;
    /// The shortest remaining build time found so far; 0 while none was found.
    int64_t shortestLeftTime_ = 0;
    bool landerRequestAllowed_ = true;
    /// A purchase is on its way, and the popups wait for its answer.
    bool purchaseSent_ = false;
};
