/*
 * Fills a scrolling row of cards with the troops that the next level unlocks, and swaps the panel
 * for a detail view when a card's icon is tapped. The tap carries an index, which is checked
 * against the current list; the return button removes the view and shows the panel again.
 */
#include "ui/menu/TroopsBuildingUpgradeUI.h"

#include "core/PlayerFactory.h"
#include "data/table/TextReader.h"
#include "ui/army/SoldierInfoViewUI.h"

namespace {

constexpr float kTroopGap = 10;
constexpr int kRowZ = 3;

}  // namespace

void TroopsBuildingUpgradeUI::setNextBuildingPanel(std::string_view caption) {
    layout_.widget("InformationPanel")->setVisible(false);
    const Layout panel = layout_.widget("BuildingTroopPanel");
    panel->setVisible(true);
    panel.widget("ImageView_160").label("describe").showText(caption);

    const ScrollHandle list = panel.scroll("BuildingTroopsScrollview");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    // Stands in when no list was set, so null and empty take the same path.
    const std::vector<TroopInfo> none;
    const std::vector<TroopInfo>& troops = troopUnlockVector_ ? *troopUnlockVector_ : none;
    // A level that unlocks no troop says so in the well rather than leaving it blank.
    panel.widget("ImageView_160").widget("noTroops")->setVisible(troops.empty());
    float rowWidth = 0;
    for (size_t index = 0; index < troops.size(); ++index) {
        currentTroop_ = troops[index];
        const Layout row = readLayout("wbk/ui/ui_flySoldierItem.json");
        rowWidth = row->getContentSize().width;
        // With cards 200 wide, three of them sit at 0, 210 and 420, and the inner width set below
        // is 3 * 210 = 630.
        row->setPosition(index * (rowWidth + kTroopGap), 0);
        list->addChild(row);
        row.label("number")->setVisible(false);
        const LabelHandle title = row.label("Title");
        title->setZOrder(kRowZ);
        title.show(currentTroop_.stringID);
        const ImageHandle view = row.image("ViewIcon");
        view->loadTexture("wbk/ui/common/ui_btn_detail_normal.png");
        view->setVisible(true);
        view->setZOrder(kRowZ);
        view->setTag(static_cast<int>(index));
        view.onTap(Sound::Selected, [this, view] { viewTroopInfoCallback(view->getTag()); });
        row.image("Soldier")->loadTexture(PlayerFactory::getSoldierLanderPath(currentTroop_.troopType));
    }
    list->setInnerSize({troops.size() * (rowWidth + kTroopGap), list->getInnerSize().height});
}

void TroopsBuildingUpgradeUI::viewTroopInfoCallback(int index) {
    // The building refills its list whenever an upgrade panel reply comes in, so a tag may outlive its place.
    if (troopView_ || !troopUnlockVector_ || index < 0 || static_cast<size_t>(index) >= troopUnlockVector_->size()) {
        // Also ignores a second tap while a detail view is open.
        return;
    }
    // Copies the entry, so a later refill of the list leaves the shown troop alone.
    currentTroop_ = (*troopUnlockVector_)[index];
    SoldierInfoViewUI* view = SoldierInfoViewUI::create();
    view->setTroop(currentTroop_);
    view->setReturnButton([this] { returnCallback(); });
    troopView_ = view;
    addChild(view);
    layout_->setVisible(false);
}

// Clears the handle as well, since a set one blocks the next tap.
void TroopsBuildingUpgradeUI::returnCallback() {
    if (troopView_) removeChild(troopView_.get());
    troopView_.reset();
    layout_->setVisible(true);
}
