/*
 * Picks the card for an item, fills it, adds it to the screen and notes it in the caller's slots.
 * The slots serve both to refuse a second card of the same sort and to let either card's closing
 * remove the other.
 */
#include "ui/reward/RewardCards.h"

#include "data/record/ItemInfomation.h"
#include "ui/BaseUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/item/ItemOfMechaUI.h"

namespace {

// The detail type that, for equipment only, leads to the mecha card.
constexpr int kMecha = 5;
constexpr int kCardDepth = 30;

template <class Card>
Card* prepared(BaseUI& screen, RewardCardSlots& open) {
    Card* card = Card::create();
    card->setIsActivity(true);
    card->initData();
    card->setScreenScaleX(screen.getTargetScale().x);
    card->setScreenScaleY(screen.getTargetScale().y);
    // The callback holds the slots by reference, so they must outlive the card. A slot that is
    // empty or whose card is gone tests false and is just cleared.
    card->setRemoveCallback([&open] {
        for (engine::Weak<ItemPopup>* slot : {&open.equipment, &open.mecha}) {
            if (*slot) (*slot)->removeFromParent();
            *slot = nullptr;
        }
    });
    return card;
}

}  // namespace

void openRewardCard(BaseUI& screen, const ItemInfomation& item, RewardCardSlots& open, RewardCardLook look) {
    if (item.itemType == ItemKind::Equipment && item.itemDetailType == kMecha) {
        // Only the mecha slot is tested, so a mecha card can still open beside an equipment card.
        if (open.mecha) return;
        ItemOfMechaUI* card = prepared<ItemOfMechaUI>(screen, open);
        card->fillFrom(item);
        if (look.mechaQualityHidden) card->setQualityUnvisible();
        card->setButtonUnvisible();
        screen.addChild(card, kCardDepth);
        open.mecha = card;
        return;
    }
    const bool material = item.itemType == ItemKind::Material;
    const bool known = item.itemType == ItemKind::Equipment || item.itemType == ItemKind::Spar ||
                       item.itemType == ItemKind::Prop || (material && look.materials);
    // An item of any other type, or a material on a screen that shows none, opens nothing.
    if (!known || open.equipment) return;
    ItemOfEquipUI* card = prepared<ItemOfEquipUI>(screen, open);
    if (item.itemType == ItemKind::Equipment || item.itemType == ItemKind::Spar) {
        card->fillFrom(item);
        if (item.itemType == ItemKind::Spar) {
            card->setSparPanel({});
        } else {
            card->setEquipPanel(item.itemDetailType, item.stoneUUID);
        }
    } else {
        // Props and materials are filled field by field, without the fillFrom used for equipment
        // and spars.
        card->setImagePath(ItemLook::iconPath(item));
        card->setImage(item.quality);
        card->setDescribe(item.describe);
        card->setTitle(item.name);
        card->setText(item.itemType, item.itemDetailType);
        if (look.buttonTag >= 0) card->setButtonTag(look.buttonTag);
        card->setMaterialPanel({});
    }
    card->setButtonUnVisible();
    screen.addChild(card, kCardDepth);
    open.equipment = card;
}
