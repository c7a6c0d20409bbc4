#include "ui/reward/RewardCards.h"

#include "data/record/ItemInfomation.h"
#include "ui/BaseUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/item/ItemOfMechaUI.h"

namespace {

constexpr int kMecha = 5;
constexpr int kCardDepth = 30;

template <class Card>
Card* prepared(BaseUI& screen, engine::Weak<ItemPopup>& open) {
    Card* card = Card::create();
    card->setIsActivity(true);
    card->initData();
    card->setScreenScaleX(screen.getTargetScale().x);
    card->setScreenScaleY(screen.getTargetScale().y);
    card->setRemoveCallback([&open] {
        if (open) open->removeFromParent();
    });
    return card;
}

}  // namespace

void openRewardCard(BaseUI& screen, const ItemInfomation& item, engine::Weak<ItemPopup>& open) {
    if (open) return;
    ItemPopup* shown = nullptr;
    if (item.itemType == ItemKind::Equipment && item.itemDetailType == kMecha) {
        ItemOfMechaUI* card = prepared<ItemOfMechaUI>(screen, open);
        card->fillFrom(item);
        card->setQualityUnvisible();
        card->setButtonUnvisible();
        shown = card;
    } else if (item.itemType == ItemKind::Equipment || item.itemType == ItemKind::Spar) {
        ItemOfEquipUI* card = prepared<ItemOfEquipUI>(screen, open);
        card->fillFrom(item);
        if (item.itemType == ItemKind::Spar) {
            card->setSparPanel({});
        } else {
            card->setEquipPanel(item.itemDetailType, item.stoneUUID);
        }
        card->setButtonUnVisible();
        shown = card;
    } else if (item.itemType == ItemKind::Prop || item.itemType == ItemKind::Material) {
        ItemOfEquipUI* card = prepared<ItemOfEquipUI>(screen, open);
        card->setImagePath(ItemLook::iconPath(item));
        card->setImage(item.quality);
        card->setDescribe(item.describe);
        card->setTitle(item.name);
        card->setText(item.itemType, item.itemDetailType);
        card->setMaterialPanel({});
        card->setButtonUnVisible();
        shown = card;
    }
    if (!shown) return;
    screen.addChild(shown, kCardDepth);
    open = shown;
}
