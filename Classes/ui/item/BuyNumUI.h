#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/item/ItemPopup.h"

/// The currencies that a shop names in `setPriceTypeAndCanUseNum`.
namespace PriceType {
enum : int { StarStones = 1, Atoms = 5, Honour = 7 };
}

/// Confirms a purchase: the good, its price and, where the seller allows it, a count from 1 to 99. It buys nothing:
/// the caller binds OK and reads the count and the balance left. Any touch that no widget takes closes it.
class BuyNumUI : public ItemPopup {
public:
    static BuyNumUI* create() { return engine::make<BuyNumUI>(); }
    bool init() override;
    /// A touch on the dialog's own frame never closes it, also where it lands on a control that takes no touch, such as
    /// a plus button that the count has greyed out; a touch beside the frame closes it.
    bool handleTouchBegan(const engine::Touch& touch) override;

    ButtonHandle getOkBtn() const { return layout_.button("ok"); }
    int getPrice() const { return price_; }
    int getNum() const { return count_; }
    void setNum(int count) { count_ = count; }
    int64_t getCanUseNum() const { return balance_; }
    void setCanUseNum(int64_t balance) { balance_ = balance; }
    /// The balance after paying for the count; below 0 when the player cannot pay.
    int64_t getLeftNum() const { return balance_ - static_cast<int64_t>(price_) * count_; }
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    int getPriceType() const { return priceType_; }
    int getItemleftNum() const { return stockLeft_; }
    void setItemleftNum(int left) { stockLeft_ = left; }
    bool getBatch() const { return batch_; }
    void setBatch(bool batch) { batch_ = batch; }

    /// The good: its icon by kind, its name, quality and kind, and the pack size when above 1.
    void setBuyItem(const std::string& icon, std::string_view name, int quality, int itemType, int packSize);
    void setPriceTypeAndCanUseNum(int price, int priceType, int64_t balance);
    /// Enables plus and minus as the count allows.
    void setAddBtnAndCutBtnDisplay();

    /// The counts that plus steps through: by one up to 10, then by ten, and never above 99.
    static int nextCount(int count);

private:
    /// A plus or minus button: the picture on it, pressed and not.
    struct Stepper {
        const char* image;
        const char* pressed;
        const char* normal;
    };

    void loadBuyNumUI();
    void cancelBtnClk();
    void addBtnClk(engine::TouchEvent event);
    void cutBtnClk(engine::TouchEvent event);
    void step(engine::TouchEvent event, const Stepper& stepper, const std::function<void()>& released);
    void change(int count);

    int price_ = 0;
    int count_ = 1;
    int64_t balance_ = 0;
    int id_ = 0;
    int type_ = 0;
    int priceType_ = 0;
    int stockLeft_ = 0;
    bool batch_ = true;
};
