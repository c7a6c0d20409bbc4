#pragma once

#include <string>
#include <vector>

#include "data/record/ItemInfomation.h"
#include "data/record/RewardRecords.h"
#include "ui/BaseUI.h"
#include "ui/item/ItemPopup.h"

class GameUI;
class ItemOfEquipUI;
class ItemOfMechaUI;
class TenOpenItemUI;

namespace VQNet {
class GCOpenCellData;
class GCUseItemData;
class GCClickHomeResearchCenterData;
class UseItemData;
}  // namespace VQNet

/// Offers one more bag cell for star stones. It decides nothing; the inventory binds its buttons.
class OpenBagSpaceUI : public ItemPopup {
public:
    static OpenBagSpaceUI* create() { return engine::make<OpenBagSpaceUI>(); }

    int getButtonTag() const { return buttonTag_; }
    void setButtonTag(int tag) { buttonTag_ = tag; }

    void initData();
    void setButton(Handler ok, const Handler& close);
    /// The price turns red when the player has fewer star stones.
    void setText(int price);

private:
    void setQuestionOnOneLine();

    int buttonTag_ = 0;
};

/// The bag as a grid of cells under five tabs. A tapped item opens its card, whose buttons lead to the commander,
/// the workshop or the research screen, or use a prop on the server. Locked cells are bought one at a time.
class ItemUI : public BaseUI {
public:
    enum class Tab { All = 1, Props = 2, Equipment = 3, Materials = 4, Spars = 5 };

    static ItemUI* create() { return engine::make<ItemUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    /// Loads the layout, binds the tabs and the close buttons and draws the first grid.
    void initData();

    int getCell() const { return cell_; }
    void setCell(int cells) { cell_ = cells; }
    int getMaxCellNum() const { return maxCellNum_; }
    void setMaxCellNum(int cells) { maxCellNum_ = cells; }
    Tab getCurrentTab() const { return tab_; }

private:
    void setItemDeque();
    void tabCallback(Tab tab);
    void allItemCallback() { chooseTab(Tab::All); }
    void propCallBack() { chooseTab(Tab::Props); }
    void equipCallback() { chooseTab(Tab::Equipment); }
    void materialCallback() { chooseTab(Tab::Materials); }
    void sparCallback() { chooseTab(Tab::Spars); }
    void chooseTab(Tab tab);
    /// Every record that is neither worn nor inlaid, or only the props.
    std::vector<ItemRef> loose(bool propsOnly) const;

    void addItem();
    void addAllItem();
    void drawCells(engine::ScrollView& grid);
    void addEmptyHint(engine::ScrollView& grid, engine::Size cell);
    void addItemCell(engine::ScrollView& grid, const ItemInfomation& item, int index, engine::Vec2 at);

    void viewInfoCallback(int index);
    void openEquipmentCard(const ItemInfomation& item, int index);
    void openMechaCard(const ItemInfomation& item, int index);
    void openSparCard(const ItemInfomation& item);
    void openPropCard(const ItemInfomation& item, int index);
    void removeCallback();
    void closeCallback();

    // The buttons of the cards.
    void itemUserCallback();
    void mechaItemUserCallback() { itemUserCallback(); }
    void itemDispathCallback();
    void sparItemUserCallback();
    void openWorkshopTab(bool fuseStones);
    void materialItemUserCallback();
    void propItemUserCallback(int index);
    /// Uses as many of the stack as it holds, at most ten.
    void propTenUseCallback(int index);
    void sendPropUseMessage(int index, int count);
    /// The record of a template as the bag holds it last; null when it holds none.
    static ItemRef getItemInformation(int templateId);
    void propItemUserHandleCallback(const VQNet::GCUseItemData& reply);
    std::vector<GetItemData> rewardLines(const VQNet::UseItemData& use) const;

    void openSpaceCallback(int index);
    void spaceUIOkCallback();
    void spaceUICloseCallback();
    void openCellHandleCallback(const VQNet::GCOpenCellData& reply);

    GameUI* host_ = nullptr;
    Layout layout_;
    engine::Weak<engine::ScrollView> grid_;
    engine::Weak<OpenBagSpaceUI> spacePopup_;
    engine::Weak<ItemOfEquipUI> itemCard_;
    engine::Weak<ItemOfMechaUI> mechaCard_;
    engine::Weak<TenOpenItemUI> tenOpen_;

    std::vector<ItemRef> props_;
    std::vector<ItemRef> equipment_;
    std::vector<ItemRef> materials_;
    std::vector<ItemRef> spars_;
    std::vector<ItemRef> shown_;

    bool ready_ = true;
    int cell_ = 0;
    int maxCellNum_ = 0;
    Tab lastPropTab_ = Tab::All;
    Tab tab_ = Tab::All;
};
