/*
 * Shows celebrations on the top effect layer, and gives small feedback to presses, numbers and
 * refused building. A celebration goes through one helper, which loads the armature, hands it and
 * `done` to the layer, centres it and starts its movement; the public functions may then hang
 * pictures, labels or sparks on the armature it returns. The unit and rank celebrations take their
 * content from static members, so the matching setter has to run first. The other effects work on
 * a node that the caller passes.
 */
#include <fmt/format.h>

#include "core/PlayerFactory.h"
#include "data/game/UserData.h"
#include "data/record/CharacterRecords.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/render/Texture.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Particles.h"
#include "main/MainScene.h"
#include "ui/host/TopEffectLayer.h"
#include "ui/widget/ToastWidget.h"
#include "util/DrawUtils.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace act = engine::act;

// Defined here because the header only forward-declares the type, and an inline member would need
// it complete.
CharacterRank GlobalUtils::m_characterRank;
using engine::Armature;
using engine::Label;
using engine::Vec2;

namespace {

constexpr int kFrontDepth = 10;
constexpr int kFlyingNumberDepth = 30;
constexpr int kFlyingNumberTag = 2030;
constexpr engine::Size kDigitCell{21, 21};

/// A celebration's movement in Chinese and in English.
struct Movement {
    const char* chinese;
    const char* english;
};

// In the order of the types 1 to 3, since `type - 1` is the index.
constexpr Movement kUpgradeBanners[] = {
    {"playerbase_01", "playerbase_01_EN"},
    {"playerbase_02", "playerbase_02_EN"},
    {"playerbase_03", "playerbase_03_EN"},
};
constexpr Movement kUnlockAchievement{"ui_unlock_01", "ui_unlock_01_en"};
constexpr Movement kUnlockLadder{"ui_unlock_02", "ui_unlock_02_en"};
constexpr Movement kUnlockWanted{"ui_unlock_03", "ui_unlock_03_en"};
constexpr Movement kUnlockDailyTask{"ui_unlock_04", "ui_unlock_04_en"};
constexpr Movement kMilitaryRank{"ui_militaryrank", "ui_militaryrank_en"};

// The sparks of the upgrade celebration: their sheet, its picture, and the particle system drawn from it.
constexpr const char* kUpgradeSparksSheet = "wbk/particle/shengji1.plist";
constexpr const char* kUpgradeSparksPicture = "wbk/particle/shengji.png";
constexpr const char* kUpgradeSparks = "wbk/particle/shengji.plist";

std::string inLanguage(const Movement& movement) {
    // Language type 0 picks the Chinese movement and any other the English one. It is asked anew
    // at each celebration, so a change shows in the next.
    return UserData::shareInstance()->getLanguageAllType() != 0 ? movement.english : movement.chinese;
}

/// Null without the top effect layer. A blank movement plays nothing.
Armature* celebrate(const char* animation, const std::string& movement, GlobalUtils::Callback done) {
    TopEffectLayer* layer = MainScene::shareInstance()->getTopEffectLayer();
    if (!layer) return nullptr;

    DrawUtils::loadPngEffectArmature("wbk/effect/", animation);
    Armature* effect = Armature::create(animation);
    layer->AddEffect(effect, true, std::move(done));
    // A child's position counts in its parent's coordinates, so the window's centre has to be
    // converted first.
    effect->setPosition(layer->convertToNodeSpace(engine::windowCentre()));
    if (!movement.empty()) effect->play(movement, engine::Loop::Once);
    return effect;
}

void celebrateUnlock(const Movement& movement, GlobalUtils::Callback done) {
    celebrate("UI_Unlock_01", inLanguage(movement), std::move(done));
}

Label* addLabel(engine::Node* parent, const std::string& text, float size, Vec2 position) {
    Label* label = Label::create();
    label->setFontName(FontName::getTextFont());
    label->setFontSize(size);
    label->setText(text);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

// Adds one line of a rank's bonuses. The figure is a child of the caption, so the one action moves
// both; a bonus is a fraction, and 0.15 reads "15%".
void slideBonusIn(Armature* effect, const char* captionId, float bonus, float y) {
    Label* caption = addLabel(effect, text(captionId), 20, {0, y});
    caption->setAnchorPoint({0, 0.5f});
    caption->setColor(engine::colors::green);
    Label* figure = addLabel(caption, fmt::format("{:.0f}%", bonus * 100), 20, {400, 0});
    // Anchored on the right, so that figures of one and of three digits end at the same x.
    figure->setAnchorPoint({1, 0.5f});
    figure->setColor(engine::colors::green);
    caption->runAction(act::moveTo(1, {-100, y}));
}

}  // namespace

void GlobalUtils::AddUpgradeEffect(int type, Callback done) {
    // An unknown type still shows the armature and its sparks, only without a movement, and never
    // reaches the array.
    const bool known = type >= 1 && type <= 3;
    // Asked before the sheet is added, so that nothing is loaded for a celebration that cannot
    // show.
    if (!MainScene::shareInstance()->getTopEffectLayer()) return;
    engine::sheets::add(kUpgradeSparksSheet, kUpgradeSparksPicture);
    Armature* effect = celebrate("UI_Upgrade_01", known ? inLanguage(kUpgradeBanners[type - 1]) : "", std::move(done));
    if (!effect) return;
    if (auto* sparks = engine::Particles::create(kUpgradeSparks)) {
        sparks->setRemoveWhenFinished(true);
        sparks->setPosition(0, -60);
        effect->addChild(sparks, kFrontDepth);
    }
}

void GlobalUtils::AddUnlockAchievementEffect(Callback done) {
    celebrateUnlock(kUnlockAchievement, std::move(done));
}

void GlobalUtils::AddUnlockLadderEffect(Callback done) {
    celebrateUnlock(kUnlockLadder, std::move(done));
}

void GlobalUtils::playUnlockWantedEffect(Callback done) {
    celebrateUnlock(kUnlockWanted, std::move(done));
}

void GlobalUtils::AddUnlockDailyTaskEffect(Callback done) {
    celebrateUnlock(kUnlockDailyTask, std::move(done));
}

// Has to run before `AddUnlockSoldierEffect`. The values stay until the next call, so a second
// celebration shows the same unit.
void GlobalUtils::setSoldierInfo(std::string icon, std::string name) {
    m_soldierIcon = std::move(icon);
    m_soldierName = std::move(name);
}

void GlobalUtils::AddUnlockSoldierEffect(Callback done) {
    Armature* effect = celebrate("UI_UnlockSoldiers_01", "ui_unlock_soldiers_01", std::move(done));
    if (!effect) return;

    auto* picture = engine::ImageView::create(m_soldierIcon);
    // The bottom edge is the anchor, so pictures of any height stand on the same line.
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(0, -40);
    effect->addChild(picture);
    addLabel(effect, text("STR_LABEL_UNLOCK") + m_soldierName, 25, {0, -105})->setZOrder(kFrontDepth);
}

void GlobalUtils::setCharacterRank(const CharacterRank& rank) {
    m_characterRank = rank;
}

void GlobalUtils::AddMilitaryRankImproveEffect(Callback done) {
    Armature* effect = celebrate("UI_MilitaryRank_01", inLanguage(kMilitaryRank), std::move(done));
    if (!effect) return;

    const CharacterRank& rank = m_characterRank;
    effect->addChild(engine::ImageView::create("wbk/ui/common/ui_pic_rank_bg03.png"));
    auto* emblem = engine::ImageView::create(PlayerFactory::getRankBigIconPath(rank.type));
    emblem->setPosition(-170, 25);
    effect->addChild(emblem, kFrontDepth);
    // A child of the emblem, so the name's position counts from there and follows when the emblem
    // is moved.
    addLabel(emblem, text(rank.nameStringId), 25, {0, -70});

    slideBonusIn(effect, "STR_INFO_ADD_ATTACK", rank.addATK, 30);
    slideBonusIn(effect, "STR_INFO_ADD_HP", rank.addHP, -20);
    slideBonusIn(effect, "STR_INFO_ADD_RESOURCES", rank.resourcePlundering, -70);
}

void GlobalUtils::AddButtonScaleAction(engine::Node* node, engine::TouchEvent event) {
    if (!node) return;
    // One press's action replaces the last, or a quick release would lose against the shrinking.
    constexpr int kPressAction = 9001;
    // A move must not stop the action, or a slight drag would freeze the node halfway through its
    // shrinking.
    if (event != engine::TouchEvent::Moved) node->stopActionByTag(kPressAction);

    switch (event) {
        case engine::TouchEvent::Pressed:
            node->runAction(act::scaleTo(0.1f, 0.9f), kPressAction);
            playEffect(Sound::Button);
            break;
        case engine::TouchEvent::Released:
            node->runAction(act::back(engine::Ease::Out, act::scaleTo(0.3f, 1)), kPressAction);
            break;
        // The shrinking has been stopped above, so the scale set here holds.
        case engine::TouchEvent::Cancelled: node->setScale(1); break;
        case engine::TouchEvent::Moved: break;
    }
}

void GlobalUtils::AddFlyingString(engine::Node* parent, std::string_view text, Vec2 position,
                                  std::function<void(engine::Node* label)> handler, std::string_view atlas,
                                  float scale) {
    auto* label = engine::AtlasLabel::create(text, atlas, kDigitCell, '0');
    label->setPosition(position);
    label->setScale(scale);
    parent->addChild(label, kFlyingNumberDepth, kFlyingNumberTag);

    // scaleBy multiplies, so a label of scale 0.5 ends at 1. The fade begins only after the 0.4
    // seconds of flight.
    const auto flight = act::parallel({act::moveBy(0.4f, {-30, 60}), act::scaleBy(0.4f, 2)});
    // With a handler nothing here removes the label, so the handler has to, or it stays on the
    // parent after fading out.
    const auto end = handler ? act::call([handler, label] { handler(label); }) : act::removeSelf();
    label->runAction(act::sequence({flight, act::fadeOut(0.05f), end}));
}

void GlobalUtils::AddTipString(engine::Node* parent, Callback done) {
    ToastWidget* toast = ToastWidget::create();
    toast->initToast(text("STR_HINT_CANNOT_BUILDING"), std::move(done));
    // Centred in the window wherever the parent stands. The parent is used unchecked and must not
    // be null.
    toast->setPosition(parent->convertToNodeSpace(engine::windowCentre()));
    parent->addChild(toast);
}
