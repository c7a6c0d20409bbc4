// The workshop's refine section: one item, its properties, and a new roll of them for atoms and a material.
#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/record/PropertyKey.h"
#include "data/table/TextReader.h"
#include "net/data/Doctor.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/item/ItemLook.h"
#include "ui/widget/TipDialogUI.h"
#include "ui/workshop/DoctorCommonUI.h"
#include "ui/workshop/DoctorSprite.h"
#include "ui/workshop/WorkshopLinks.h"

namespace {

// setRefineArmature finds the effect on the socket's button by this tag and so reuses it.
constexpr int kEffectTag = 100;
// Compared with an item's refreshItem to choose the material's picture and name; any other id gets
// the second pair.
constexpr int kCalibrator = 3840102;
// Star stones for each missing unit of material: this price for equipment, the next one for
// stones.
constexpr int kPieceMaterialPrice = 30;
constexpr int kStoneMaterialPrice = 50;
constexpr engine::Color kLineColour{124, 250, 0};

}  // namespace

void DoctorCommonUI::LoadDoctorRefinePanel() {
    layout_.button("refineBtn").show("STR_REFINE");
    layout_.button("refineBtn").onTap(Sound::Selected, [this] { refineBtnClk(); });
    layout_.label("refineCost").show("STR_REFINE_COST");
    // The cost line stands only with the costs of a placed piece beside it.
    layout_.label("refineCost")->setVisible(false);
    layout_.widget("refineCostBg1")->setVisible(false);
    layout_.widget("refineCostBg2")->setVisible(false);
    layout_.label("refineHint")->setVisible(true);
    layout_.label("refineInfoHint")->setVisible(true);
}

void DoctorCommonUI::InitRefineItem() {
    refineSocket_ = makeSocket(layout_.button("refineItem"), 2.5f, 1);
}

// Places an item for refining, shows its properties and costs, and takes it off the list. The
// index is the card's position and matters for stones alone, whose stack may fill several cards.
void DoctorCommonUI::putUpRefineItem(const ItemRef& item, int index) {
    // The socket must be filled first, since showRefineMaterialHeld below reads the item's uuid
    // from it.
    setDocSpr(refineSocket_, item->itemType == ItemKind::Spar ? 2.5f : 2.0f);
    setQualityImg(refineSocket_, item->quality, true);
    displayItemAttribute(*item);
    layout_.label("refineHint")->setVisible(false);
    layout_.label("refineInfoHint")->setVisible(false);
    layout_.label("refineCost")->setVisible(true);
    layout_.widget("refineCostBg1")->setVisible(true);
    layout_.widget("refineCostBg2")->setVisible(true);
    layout_.label("refineCostNum1").showNumber(item->refreshAtom);
    const ImageHandle material = layout_.image("refineCostImg2");
    material->loadTexture(item->refreshItem == kCalibrator ? "wbk/ui/icon/item/prop/Icon_Apparatus_1.png"
                                                           : "wbk/ui/icon/item/prop/Icon_Apparatus_2.png");
    material->setScale(0.45f);
    layout_.label("refineCostNum2").showNumber(item->refreshItemCount);
    const bool one = item->refreshItemCount == 1;
    if (item->refreshItem == kCalibrator) {
        layout_.label("refineCostName2").show(one ? "STR_REFINE_CALIBRATOR" : "STR_REFINE_CALIBRATORS");
    } else {
        layout_.label("refineCostName2").show(one ? "STR_REFINE_RESONATOR" : "STR_REFINE_RESONATORS");
    }
    showRefineMaterialHeld();
    // A piece leaves the list whole. A stone gives up one from its card, which stays while more
    // are left.
    if (item->itemType == ItemKind::Equipment) {
        placed_[item->itemUUID] = item;
        std::erase(inlayList_, item);
    } else {
        takeStoneFromCards(item, index);
    }
    InitDestroyItemScrollView();
    SetItemSellData(false);
}

// Returns the section to its empty state. Unlike the inlay's put-down, it does not restore the
// single card: the counts are dropped and the whole list is loaded again.
void DoctorCommonUI::putDownRefineItem() {
    refineSocket_.icon->setVisible(false);
    refineSocket_.icon->touchable = false;
    refineSocket_.icon->uuid.clear();
    setQualityImg(refineSocket_, 0, false);
    layout_.widget("refineInfoBg")->removeAllChildren();
    layout_.label("refineCost")->setVisible(false);
    layout_.widget("refineCostBg1")->setVisible(false);
    layout_.widget("refineCostBg2")->setVisible(false);
    layout_.label("refineHint")->setVisible(true);
    layout_.label("refineInfoHint")->setVisible(true);
    cardCounts_.clear();
    placed_.clear();
    InitItemData();
    InitDestroyItemScrollView();
    SetItemSellData(true);
}

// Under the material's price, how many of it the bag holds, in red while that is fewer than a refine takes. It follows
// the bag, so a refine or a purchase shows at once what it spent.
void DoctorCommonUI::showRefineMaterialHeld() {
    // The item is looked up in the bag at each call, so its costs are current. An empty socket
    // gives a null reference, which the next check handles together with an item the bag does not
    // know.
    const ItemRef item = refineSocket_.filled() ? bag().getItemFromMap(refineSocket_.icon->uuid) : ItemRef();
    const LabelHandle enough = layout_.label("refineCostHeld2");
    const LabelHandle shortLine = layout_.label("refineCostShort2");
    if (!item || item->itemUUID.empty()) {
        enough->setVisible(false);
        shortLine->setVisible(false);
        return;
    }
    const ItemRef material = bag().getItemWithTemplateID(item->refreshItem);
    // No such material in the bag counts as none held.
    const int held = material ? material->num : 0;
    // Holding 2 where 3 are needed shows the short line; holding 3 shows the normal one. Two
    // labels share the place, and one of them is hidden at a time.
    const bool lacking = held < item->refreshItemCount;
    const LabelHandle shown = lacking ? shortLine : enough;
    const std::string words = fmt::format("{} {}", text("STR_REFINE_HELD"), held);
    // The text is set just when it differs, which spares the label needless work when this runs
    // often.
    if (shown->getText() != words) shown.showText(words);
    shown->setVisible(true);
    (lacking ? enough : shortLine)->setVisible(false);
}

// Rebuilds the property lines from nothing: base values first, then random ones, leaving out
// zeros. Clearing the container first keeps repeated calls from stacking lines on each other.
void DoctorCommonUI::displayItemAttribute(const ItemInfomation& item) {
    const Layout lines = layout_.widget("refineInfoBg");
    lines->removeAllChildren();
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [key, value] : item.basePropertie) {
        if (value != 0) pairs.emplace_back(key, value);
    }
    for (const auto& [key, value] : item.randomPropertie) {
        if (value == 0) continue;
        pairs.emplace_back(key, value);
        if (key != PropertyKey::AttackBonus) continue;
        for (auto& [baseKey, baseValue] : pairs) {
            // The bonus is in thousandths and is folded into the attack lines collected so far,
            // rounded to the nearest whole. Attack 205 with a bonus of 150 gives 235.75 and shows
            // 236. The bonus keeps its own line as well.
            if (baseKey == PropertyKey::Attack) baseValue = static_cast<int>(baseValue * (1 + value / 1000.0) + 0.5);
        }
    }
    for (size_t n = 0; n < pairs.size(); ++n) {
        const auto [key, value] = pairs[n];
        // Lines run downwards 26 apart: the first at 119, the second at 93, the third at 67.
        const float y = 119 - 26 * static_cast<float>(n);
        ItemLook::addLabel(*lines, ItemLook::propertyName(key), false, 20, {0, 0.5f}, {29, y}, kLineColour);
        engine::Label* plus = ItemLook::addLabel(*lines, "+", true, 20, {0, 0.5f}, {260, y}, kLineColour);
        // Each part starts where the one before it ends, so the number follows the plus sign and
        // the percent sign follows the number, whatever their widths.
        const float x = 260 + plus->getContentSize().width;
        engine::Label* number = ItemLook::addLabel(
            *lines, ItemLook::formatValue(key, value, ItemLook::Panel::Refine, item.itemType == ItemKind::Spar), false,
            20, {0, 0.5f}, {x, y}, kLineColour);
        if (ItemLook::isPercentKey(key)) {
            ItemLook::addLabel(*lines, "%", true, 20, {0, 0.5f}, {x + number->getContentSize().width, y}, kLineColour);
        }
    }
}

// Checks in turn for an item, enough atoms and enough material. With all three the refine is sent
// directly; if material alone is lacking, a dialog offers to buy the rest.
void DoctorCommonUI::refineBtnClk() {
    if (!refineSocket_.filled()) return addToastWidget("STR_PUT_REFINE_ITEM");
    const ItemRef item = bag().getItemFromMap(refineSocket_.icon->uuid);
    if (host_->getCurrentYuanZi() < item->refreshAtom) return addToastWidget("STR_DOCTOR_YUANZI_NOTENOUGH");
    // Registered before the paths part, because both the direct refine and the one after a
    // purchase are answered through this handler.
    onReply(MessageId::RefreshItemReply, this, &DoctorCommonUI::refineItemHandleCallback);

    const ItemRef material = bag().getItemWithTemplateID(item->refreshItem);
    const int have = material ? material->num : 0;
    if (have >= item->refreshItemCount) return sendRefine();

    const bool piece = item->itemType == ItemKind::Equipment;
    const int missing = item->refreshItemCount - have;
    // Opened empty and filled below, since its content depends on the price. If no dialog comes
    // back, nothing is bought or sent.
    TipDialogUI* dialog = confirm("", {});
    if (!dialog) return;
    // A stone that needs 5 with 2 in the bag lacks 3, which costs 3 x 50 = 150 star stones. The
    // price is kept in a member because refineItem checks it when the player confirms.
    refinePrice_ = missing * (piece ? kPieceMaterialPrice : kStoneMaterialPrice);
    dialog->setContent({text(piece ? "STR_LACK_EQUIP_REFINE_MATERIAL" : "STR_LACK_SPAR_REFINE_MATERIAL"),
                        text("STR_INFO_ACCOUNT_COST"), "wbk/ui/common/ui_icon_starstone.png",
                        std::to_string(refinePrice_), text("STR_HINT_BUY_2"), std::to_string(missing),
                        text(piece ? "STR_BUY_EQUIP_REFINE_MATERIAL" : "STR_BUY_SPAR_REFINE_MATERIAL")},
                       {2}, {3, 5}, {1});
    // The purchase stays on screen until the refine is answered.
    dialog->getSureBtn().onTap(Sound::Buy, [this] { refineItem(); });
    // Remembered so that the reply, or a lack of star stones, can close it.
    refineDialog_ = dialog;
}

/// The purchase dialog's OK: the server charges the missing materials in star stones.
void DoctorCommonUI::refineItem() {
    const int stars = UserData::shareInstance()->getStarNum();
    // Nothing is deducted here; the request is the same as for a direct refine.
    if (stars >= refinePrice_) return sendRefine();
    closeRefineDialog();
    // An already open shortage popup is not opened a second time. With 100 star stones against a
    // price of 150 it names the missing 50.
    if (!lackStars_) {
        lackStars_ =
            LackStarStoneUI::open(*host_, refinePrice_ - stars, [this] { openStarStoneStore(host_->getDoctor()); });
    }
}

void DoctorCommonUI::closeRefineDialog() {
    // A refine that needed no purchase has no dialog, and then this does nothing.
    if (TipDialogUI* dialog = refineDialog_.get()) dialog->removeFromParent();
}

void DoctorCommonUI::sendRefine() {
    const ItemRef item = bag().getItemFromMap(refineSocket_.icon->uuid);
    VQNet::CGRefreshItemData request;
    request.set_itemuuid(refineSocket_.icon->uuid);
    // The material's uuid stays unset when the bag holds none, as happens when the whole amount is
    // bought.
    if (const ItemRef material = bag().getItemWithTemplateID(item->refreshItem)) {
        request.set_materialuuid(material->itemUUID);
    }
    send(request);
}

void DoctorCommonUI::refineItemHandleCallback(const VQNet::GCRefreshItemData& reply) {
    closeRefineDialog();
    const ItemRef item = bag().getItemFromMap(reply.itemuuid());
    // An item that the bag does not know has nothing to show.
    if (item->itemUUID.empty()) return;
    // The properties are drawn again even after a refused refine, so the panel matches the bag's
    // record.
    displayItemAttribute(*item);
    // Only a refine that happened costs atoms.
    if (!reply.issuccess()) return;
    updataYuanZiNum(-item->refreshAtom);
    setRefineArmature(true);
    refineSocket_.icon->uuid = item->itemUUID;
}

// Shows or hides the refine effect on the socket. The first call creates it and later ones replay
// it, so refining repeatedly does not pile up effects. If the factory gives none, the call does
// nothing.
void DoctorCommonUI::setRefineArmature(bool show) {
    auto* effect = refineSocket_.button->getChildByTag<engine::Armature>(kEffectTag);
    if (effect) {
        effect->play("xilian_1");
    } else if ((effect = EffectFactory::shareInstance()->getXiLianArmature())) {
        refineSocket_.button->addChild(effect, 5, kEffectTag);
    }
    if (effect) effect->setVisible(show);
}
