#pragma once

#include <string>
#include <vector>

#include "ui/BaseUI.h"

class BuyNumUI;
class DoctorMainUI;
class ItemOfEquipUI;
class LackStarStoneUI;
class UseStarDialog;

namespace VQNet {
class AtomStoreBaseData;
class GCBuyItemInAtomStoreData;
class GCRefreshAtomStoreData;
}  // namespace VQNet

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

/// One good of the atom store, as the server offers it.
struct AtomStoreSaleData {
    int id = 0;
    int type = 0;  ///< an item kind
    int num = 0;
    float price = 0;  ///< a piece
    int priceType = 0;
    std::string name;
    bool isLack = false;  ///< sold out
    int position = 0;
    std::string icon;
    int quality = 0;
    std::string describe;
    int itemDetailType = 0;

    static AtomStoreSaleData fromWire(const VQNet::AtomStoreBaseData& wire);
};

/// The workshop's first tab: up to six goods for atoms or star stones, which the server draws anew for 100 star
/// stones. Its popups go over the workshop's window.
class DoctorDocUI : public BaseUI {
public:
    static constexpr int kSlots = 6;
    static constexpr int kRefreshPrice = 100;

    explicit DoctorDocUI(DoctorMainUI* workshop) : workshop_(workshop) {}
    static DoctorDocUI* create(DoctorMainUI* workshop) { return engine::make<DoctorDocUI>(workshop); }
    bool init() override;

    void SetSubNodeTouchEnable(bool enabled);
    /// Shows the first six goods; slots beyond the list are blank and cannot be bought.
    void SetSellItemInfo(const google::protobuf::RepeatedPtrField<VQNet::AtomStoreBaseData>& goods,
                         const std::string& refreshTime);
    const std::vector<AtomStoreSaleData>& getGoods() const { return goods_; }

    /// Buys the chosen good once more, checking the price shown against the balance. Nothing binds it.
    void TipConfirmBtnClk();

private:
    void LoadDoctorDocPanel();
    void removeDatail();
    void removeBuyNumUI();
    Layout slot(int index) const;
    void checkInfoCallback(int index);
    void SellItemBtnClk(int index);
    void buyNumUIOkBtnClk();
    void buyDataHanle(const VQNet::GCBuyItemInAtomStoreData& reply);
    void refreshBtnClk();
    void refreshRightNow();
    void refreshHandleCallBack(const VQNet::GCRefreshAtomStoreData& reply);
    void openLackStar(int64_t missing);
    void TipCancelBtnClk();
    void openShopCallBack();
    void showGetItemUI(const AtomStoreSaleData& good) const;

    DoctorMainUI* workshop_;
    Layout layout_;
    std::vector<AtomStoreSaleData> goods_;
    int chosen_ = -1;
    engine::Weak<UseStarDialog> confirmation_;
    engine::Weak<LackStarStoneUI> lackStars_;
    engine::Weak<ItemOfEquipUI> card_;
    engine::Weak<BuyNumUI> quantity_;
};
