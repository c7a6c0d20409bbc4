#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/building/BuildingDialog.h"

/// Asks whether to cancel a running construction or upgrade.
class UpgradeCancelUI : public QuestionPopup {
public:
    static UpgradeCancelUI* create() { return engine::make<UpgradeCancelUI>(); }

    void initData();
    void setButton(Handler ok, const Handler& close);
};

/// Asks whether to finish a construction for star stones, or warns that the storages would overflow. It is filled by
/// one of the three operations below, before `setButton`.
class UpgradeCompletedUI : public QuestionPopup {
public:
    static UpgradeCompletedUI* create() { return engine::make<UpgradeCompletedUI>(); }

    /// Set before filling when the popup goes into a screen that is scaled already.
    bool getIsHaveScale() const { return isHaveScale_; }
    void setIsHaveScale(bool nested) { isHaveScale_ = nested; }

    void initData(int64_t price);
    /// The storage warning.
    void initResourceData();
    /// Any priced question, from finished texts. Its buttons are asked for touches before every menu.
    void setInfoContent(int64_t price, std::string_view title, std::string_view cost, std::string_view afterPrice,
                        std::optional<std::string_view> last = std::nullopt);
    void setButton(Handler ok, const Handler& close);

private:
    void loadPopup(Frame standingAlone, std::string_view title, std::string_view cost,
                   std::optional<std::string_view> last);
    void showPrice(int64_t price, std::string_view afterPrice);

    bool isHaveScale_ = false;
    Sound okSound_ = Sound::Buy;
};

/// Asks whether to destroy a missile.
class MissileDestructConfirmUI : public engine::Layer {
public:
    static MissileDestructConfirmUI* create() { return engine::make<MissileDestructConfirmUI>(); }

    void initData(std::string_view nameTextId);
    void setButton(Layout::TapHandler ok, Layout::TapHandler cancel);

private:
    Layout layout_;
};
