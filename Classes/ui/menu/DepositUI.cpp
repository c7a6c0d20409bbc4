/*
 * Fills a popup about one resource deposit from a layout, with its texts, amount and collect
 * button. Each subclass passes a fixed look to the shared base, and initSelectedMenu then builds
 * the popup once from that look and the deposit's own figures.
 */
#include "ui/menu/DepositUI.h"

#include "data/table/TextReader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "tile/building/ResourceStorage.h"

namespace {

const DepositUI::Look kCrystal{
    "wbk/ui/ui_crystalOre.json", "STR_INFO_CRYSTAL_MINERAL", "CrystalNum", "STR_WINDOW_COLLECT_CRYSTAL", 1, true};
const DepositUI::Look kGas{
    "wbk/ui/ui_gassy.json", "STR_INFO_GAS_MINERAL", "GasNum", "STR_WINDOW_COLLECT_GAS", 0.9f, false};
constexpr int kGroupTag = 100;

}  // namespace

// The cast gives null when the building is not a storage, and initSelectedMenu then builds
// nothing. The look is kept by reference, so it must outlive the popup, as the constants above do.
DepositUI::DepositUI(Building* deposit, const Look& look)
    : deposit_(dynamic_cast<ResourceStorage*>(deposit)), look_(look) {}

void DepositUI::initSelectedMenu() {
    if (!deposit_ || layout_.exists()) return;
    auto* group = engine::TouchGroup::create();
    layout_ = readLayout(look_.layout);
    group->addChild(layout_);
    const float width = layout_.image("Background")->getContentSize().width;
    group->setPosition((engine::windowSize().width - width) / 2, 0);
    addChild(group, 0, kGroupTag);

    layout_.label("Title").show(deposit_->getNamestringID());
    layout_.label("Describe").show(look_.describeTextId);
    layout_.image("Building")->loadTexture(deposit_->getImgPath());
    layout_.image("Building")->setScale(look_.pictureScale);
    layout_.label(look_.amountLabel).showNumber(deposit_->getTotalResourceNum());
    if (look_.showsCollectors) layout_.label("PersonNum").showNumber(deposit_->getCollectPersonNum());
    const ButtonHandle collect = layout_.button("AutoCollect");
    collect.show(look_.collectTextId);
    // The call is virtual, so the subclass decides what a tap does.
    collect.onTap(Sound::Button, [this] { autoCollectCallback(); });
}

CrystalOreUI::CrystalOreUI(Building* deposit) : DepositUI(deposit, kCrystal) {}

void CrystalOreUI::autoCollectCallback() {
    if (deposit_) deposit_->closeBuildingUI(false);
}

GassyUI::GassyUI(Building* deposit) : DepositUI(deposit, kGas) {}
