/*
 * Builds the popup for the first purchase reward. init only makes it modal; initData loads the
 * layout, so it has to run before the cells are added or the buttons are bound, since all of these
 * look widgets up in layout_. addRewardItem makes a cell for each item of the reward held by
 * GameData and then has centreCells fit the list to the row. A tapped cell carries only its index,
 * with which the reward is read again to open a card.
 */
#include "ui/reward/FirstRechargeUI.h"

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "ui/item/ItemPopup.h"
#include "ui/reward/RewardCards.h"
#include "ui/reward/RewardLook.h"
#include "util/FontName.h"

namespace {

constexpr float kCellGap = 15;
// Indexed by quality minus 1, so the order must follow qualities 1 to 5.
constexpr const char* kCellFrames[] = {"ui_table_04", "ui_pic_wupin_green", "ui_pic_wupin_blue", "ui_pic_wupin_purple",
                                       "ui_pic_wupin_yellow"};

// Qualities 1 and 3 share the blue effect. Any quality outside 1 to 5 gives null, which the caller
// takes as no effect.
engine::Armature* particlesOf(int quality) {
    EffectFactory* effects = EffectFactory::shareInstance();
    switch (quality) {
        case 1:
        case 3: return effects->getParticleBlueArmature();
        case 2: return effects->getParticleGreenArmature();
        case 4: return effects->getParticlePurpleArmature();
        case 5: return effects->getParticleYellowArmature();
        default: return nullptr;
    }
}

std::string iconOf(const ItemInfomation& item) {
    if (item.itemType == ItemKind::Material) return {};
    return ItemData::getItemIconPath(item.icon, item.itemType);
}

}  // namespace

bool FirstRechargeUI::init() {
    makeModal();
    return true;
}

void FirstRechargeUI::initData() {
    // The layout lies on a clear layer: the base stays as bright as it was behind the popup.
    layout_ = loadFitted("wbk/ui/ui_firstRechargeUI.json");
    const bool english = RewardLook::english();
    const ImageHandle headline = layout_.image("ImageView_26");
    // The two headlines have different file names, so the folder switch alone cannot choose
    // between them, as it does for the picture below.
    headline->loadTexture(english ? RewardLook::common("ui_pic_w_01_1", true) : RewardLook::common("ui_pic_w_09"));
    if (engine::Armature* commander = EffectFactory::shareInstance()->getCreditCommanderArmature()) {
        commander->setPosition({273, 82});
        headline->addChild(commander);
    }
    layout_.image("ImageView_27")->loadTexture(RewardLook::common("ui_pic_w_10", english));
    if (engine::Armature* glow = EffectFactory::shareInstance()->getCreditButtonArmature()) {
        const ButtonHandle action = layout_.button("Button_28");
        action->addChild(glow);
    }
}

void FirstRechargeUI::addRewardItem() {
    const ScrollHandle cells = layout_.scroll("ScrollView_30");
    const ItemData* reward = GameData::shareInstance()->getRewardItem();
    if (!reward) return;
    // A widget's children count from its centre.
    int i = 0;
    for (const auto& held : reward->getItemDeque()) {
        const ItemInfomation& item = *held;
        engine::ImageView* cell = engine::ImageView::create(RewardLook::common("ui_pic_w_15"));
        const engine::Size size = cell->getContentSize();
        // The position is the cell's centre, hence the added half width. With cells 100 wide and
        // the gap of 15, the centres stand at x = 50, 165 and 280.
        cell->setPosition({static_cast<float>(i) * (size.width + kCellGap) + size.width / 2, size.height / 2});
        cells->getInnerContainer()->addChild(cell);

        if (item.quality >= 1 && item.quality <= 5) {
            engine::ImageView* frame = engine::ImageView::create(RewardLook::common(kCellFrames[item.quality - 1]));
            frame->setScale(0.92f);

            cell->addChild(frame);
            if (engine::Armature* sparkle = particlesOf(item.quality)) {
                sparkle->setPosition({0, -sparkle->getContentSize().height / 3});
                frame->addChild(sparkle);
            }
        }
        engine::Label* name =
            engine::Label::create(item.name.empty() ? text(item.nameStringId) : item.name, FontName::getTextFont(), 20);
        // Anchored at its bottom edge, so a taller text grows upwards from y = 54 and not into the
        // icon.
        name->setAnchorPoint({0.5f, 0});
        name->setPosition({0, 54});
        cell->addChild(name, 3);

        engine::ImageView* icon = engine::ImageView::create(iconOf(item));
        icon->setScale(0.8f);
        icon->setPosition({0, item.itemType == ItemKind::Equipment ? -10.0f : 0.0f});
        icon->setName(fmt::format("RewardIcon{}", i));
        icon->setTag(i);
        // The index is captured by value, as i goes on counting after this cell.
        ImageHandle(icon).onTap(Sound::Selected, [this, i] { viewInformationCallback(i); });
        // The icon lies over the frame, and the name and count at depth 3 lie over the icon.
        cell->addChild(icon, 2);

        engine::Label* count = engine::Label::create(fmt::format("{}", item.num), FontName::getNumberFont(), 22);
        // Anchored at its lower right corner, so longer numbers grow to the left and keep their
        // right edge at x = 55.
        count->setAnchorPoint({1, 0});
        count->setOutline({0, 0, 0}, 1);
        count->setPosition({55, -75});
        cell->addChild(count, 3);
        ++i;
    }
    centreCells(i);
}

/// The list scrolls when the cells are wider than it, and otherwise shrinks to them and stands centred where it was.
void FirstRechargeUI::centreCells(int cells) {
    const ScrollHandle list = layout_.scroll("ScrollView_30");
    const engine::Size view = list->getContentSize();
    // A cell picture is created here only to measure it; it is not added to the screen.
    const float cellWidth = engine::ImageView::create(RewardLook::common("ui_pic_w_15"))->getContentSize().width;
    // The last cell has no gap after it: three cells of 100 take 3 * 115 - 15 = 330. No cells give
    // 0 rather than a negative width.
    const float width = cells > 0 ? static_cast<float>(cells) * (cellWidth + kCellGap) - kCellGap : 0;
    if (width >= view.width) {
        list->setInnerSize({width, list->getInnerSize().height});
        return;
    }
    // A scroll view stands on its lower left corner.
    list->setPositionX(list->getPositionX() + (view.width - width) / 2);
    list->setContentSize({width, view.height});
}

void FirstRechargeUI::viewInformationCallback(int cell) {
    const ItemData* reward = GameData::shareInstance()->getRewardItem();
    // The reward is fetched anew at each tap, so it may be gone or shorter than when the cells
    // were made.
    if (!reward || cell < 0 || cell >= static_cast<int>(reward->getItemDeque().size())) return;
    // A material has no card; a prop card's buttons carry the cell.
    openRewardCard(*this, *reward->getItemDeque()[static_cast<size_t>(cell)], cards_,
                   {.materials = false, .mechaQualityHidden = false, .buttonTag = cell});
}

void FirstRechargeUI::setCloseButton(std::function<void()> close) {
    // Both buttons get their own copy of the callback, so it must not be moved into the first.
    for (const char* name : {"deleButton", "Button_24"}) layout_.button(name).onTap(Sound::Close, close);
}

void FirstRechargeUI::setDischargeButton(std::function<void()> action) {
    layout_.button("Button_28").onTap(Sound::Selected, std::move(action));
    // The purchase state is read once, here; the picture follows a later purchase only if this is
    // called again.
    const bool bought = UserData::shareInstance()->getIsRecharge();
    layout_.image("ImageView_31")
        ->loadTexture(RewardLook::common(bought ? "ui_pic_w_19" : "ui_pic_w_18", RewardLook::english()));
}
