#pragma once

#include <optional>
#include <vector>

#include "data/record/StoreRecords.h"
#include "ui/BaseUI.h"

class BuyNumUI;
class GameUI;
class ItemOfEquipUI;
class LackStarStoneUI;
class UpgradeCompletedUI;
class UseStarDialog;

namespace VQNet {
class GCBuyData;
class GCOpenStoreData;
class GCStoreBuyData;
}  // namespace VQNet

/// The treasure store: star-stone packs for real money through the platform's billing, and crystal, gas and items for
/// star stones from the server, each tab a two-row grid of cards that scrolls sideways.
class StoreHouseUI : public BaseUI {
public:
    enum class Tab { StarStones = 1, Resources = 2, Items = 3 };

    static StoreHouseUI* create() { return engine::make<StoreHouseUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    void initData();
    void updateStarNumber();
    void setAllItemButton();
    /// Draws the cards of a goods type: 0 star stones, 4 resources, 5 items.
    void addItem(int goodsType);

    void starCallback() { requestTab(0, Tab::StarStones); }
    void resourceCallback() { requestTab(4, Tab::Resources); }
    void itemCallback() { requestTab(5, Tab::Items); }
    Tab getCurrentTab() const { return tab_; }

    /// A bonus notice for a star-stone pack: its card shows the extra stones and loses its badge, the player counts
    /// as having recharged, and buying is allowed again. No reply is routed here.
    void buyStarHandleCallback(const VQNet::GCBuyData& reply);

private:
    /// What a purchase was sent for, so that its reply finds the card whatever has changed since.
    struct Purchase {
        int offerId;
        int count;
    };

    void requestTab(int goodsType, Tab tab);
    void reciveHandleCallback(const VQNet::GCOpenStoreData& reply);
    std::vector<StoreResourceInfo>& offers() const;
    void fillCard(const Layout& card, const StoreResourceInfo& offer, int index, int goodsType);
    void showSoldOut(const Layout& card);

    void buyStarCallback(int index, int goodsType);
    void buyResource(int index);
    void buyResourceOKCallback(int index);
    void removeUseStarTipDoalog();
    void removeBuyNumUI();
    void buyNumUIOkBtnClk();
    void sendBuyMessage(int id, int type, int count);
    void buyItemHandleCallback(const VQNet::GCStoreBuyData& reply);
    void showGetItemUI(const StoreResourceInfo& offer, int count) const;
    void openLackStars(int64_t missing);
    void viewItemInfoCallback(int index);
    void removeItemCallback();

    GameUI* host_ = nullptr;
    Layout layout_;
    bool buyAllowed_ = true;
    std::optional<Purchase> purchase_;
    engine::Weak<UpgradeCompletedUI> storageWarning_;
    engine::Weak<ItemOfEquipUI> card_;
    engine::Weak<LackStarStoneUI> lackStars_;
    engine::Weak<BuyNumUI> quantity_;
    engine::Weak<UseStarDialog> confirmation_;
    std::vector<Layout> cards_;
    Tab tab_ = Tab::StarStones;
    int purchaseIndex_ = 0;
};
