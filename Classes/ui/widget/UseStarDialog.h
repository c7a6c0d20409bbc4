#pragma once

#include "ui/BaseUI.h"

/// The wordings of `UseStarDialog`. The two purchases name a second amount, which is what the stones buy.
enum class UseStarType { None = 0, BuyCrystal = 1, BuyGas = 2, Refresh = 3, FinishNow = 4 };

/// The confirmation before star stones are spent. It is modal, centres itself in the window wherever it is added, and
/// decides nothing. Most screens only need `BaseUI::confirmStarUse`.
class UseStarDialog : public BaseUI {
public:
    static UseStarDialog* create() { return engine::make<UseStarDialog>(); }
    bool init() override;
    void onEnter() override;

    /// Shows the type's wording.
    void setDlgType(UseStarType type);
    /// The price turns red when the player has not enough.
    void setText(int price, bool notEnough, int secondAmount = 0);
    /// Lines the words, pictures and numbers up.
    void alertPosition();

    ButtonHandle getSureBtn() const { return sureBtn_; }
    void setSureBtn(ButtonHandle button) { sureBtn_ = std::move(button); }
    ButtonHandle getCloseBtn() const { return closeBtn_; }
    void setCloseBtn(ButtonHandle button) { closeBtn_ = std::move(button); }
    UseStarType getType() const { return type_; }
    void setType(UseStarType type) { type_ = type; }

private:
    bool isPurchase() const { return type_ == UseStarType::BuyCrystal || type_ == UseStarType::BuyGas; }
    Layout panel() const { return layout_.widget(isPurchase() ? "huSong" : "refresh"); }

    Layout layout_;
    ButtonHandle sureBtn_;
    ButtonHandle closeBtn_;
    UseStarType type_ = UseStarType::None;
};
