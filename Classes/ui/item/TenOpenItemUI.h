#pragma once

#include <vector>

#include "data/record/RewardRecords.h"

#include "ui/item/ItemPopup.h"

/// The gains of several props used at once: a numbered row for each, revealed one row and one gain at a time every
/// quarter second, then listed whole. A touch outside the panel closes it at any time; the close buttons work once
/// everything is shown.
class TenOpenItemUI : public ItemPopup {
public:
    using Lists = std::vector<std::vector<GetItemData>>;

    static TenOpenItemUI* create() { return engine::make<TenOpenItemUI>(); }

    const Lists& getAllItemVector() const { return lists_; }
    void setAllItemVector(Lists lists) { lists_ = std::move(lists); }

    void initData();
    void setCloseButton();
    void onEnter() override;
    /// Whether rows and gains are still coming in, before the whole list stands.
    bool isRevealing() const { return !listedWhole_; }

private:
    void revealRow();
    void revealReward();
    void showAll();
    /// Adds a gain's frame, glow, icon and count to a row picture.
    static void addReward(engine::Node& row, const GetItemData& line, engine::Vec2 at);
    static void nameRewards(engine::Node& row, const std::vector<GetItemData>& list, size_t shown);
    engine::ImageView* addRowPicture(int number, engine::Vec2 at);

    Lists lists_;
    size_t nextRow_ = 0;
    size_t nextReward_ = 0;
    engine::Weak<engine::ImageView> row_;
    bool listedWhole_ = false;
};
