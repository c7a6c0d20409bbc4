#pragma once

#include <string>
#include <vector>

#include "ui/BaseUI.h"

class BuyNumUI;
class ItemOfEquipUI;
namespace VQNet {
class GCBuyItemInMatchStoreData;
class GCOpenMatchStoreData;
class GCRefreshMatchStoreData;
}  // namespace VQNet

/// One offer of the honour shop.
struct MatchStoreSaleData {
    int id = 0;
    int type = 0;  ///< 1 equipment, 2 prop, 3 material, 4 spar
    int num = 0;
    float price = 0;    ///< a piece
    int priceType = 0;  ///< 7 honour, 1 star stones
    std::string name;
    bool isLack = false;
    int position = 0;
    std::string icon;
    int quality = 0;
    std::string description;
    int itemDetailType = 0;
};

/// The ladder's honour shop: six offers, a paid refresh of them, and a purchase for honour or star stones.
class LadderShopUI : public BaseUI {
public:
    static constexpr int kSlots = 6;

    static LadderShopUI* create() { return engine::make<LadderShopUI>(); }
    bool init() override;

private:
    void openShopHandle(const VQNet::GCOpenMatchStoreData& reply);
    /// At most six offers are shown; a slot without an offer is hidden and takes no tap.
    void setSellItemInfo(const std::vector<MatchStoreSaleData>& offers, const std::string& time);
    void showSlot(int slot, const MatchStoreSaleData& offer);
    void refreshBtnClk();
    void refreshRightNow();
    /// Closes the refresh dialog, when given, and the shortage popup, and lets a purchase start again.
    void TipCancelBtnClk(engine::Node* dialog);
    void refreshHandleCallBack(const VQNet::GCRefreshMatchStoreData& reply);
    void sellItemBtnClk(int slot);
    void buyNumUIOkBtnClk();
    void removeBuyNumUI();
    /// Buys the chosen offer at once, without the quantity dialog; nothing asks this way yet.
    void TipConfirmBtnClk();
    void removeDatail();
    void checkInfoCallback(int slot);
    void buyDataHanle(const VQNet::GCBuyItemInMatchStoreData& reply);
    void openShortage(int64_t missing);
    int honour() const { return honour_; }

    Layout layout_;
    std::vector<MatchStoreSaleData> records_;
    int selected_ = -1;
    bool canBuy_ = true;
    int honour_ = 0;
    engine::Weak<BuyNumUI> quantity_;
    engine::Weak<ItemOfEquipUI> card_;
    engine::Weak<engine::Node> shortage_;
};
