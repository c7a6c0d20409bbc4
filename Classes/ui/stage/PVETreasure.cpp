/*
 * Shows the prize of a treasure box on top of an opening chest and takes both away after a fixed
 * time. showTreasure reads the box from GameData, hangs the picture on the chest and the count on
 * the picture, so the three move and disappear together. The closing timer starts before the prize
 * is looked up, which lets the later steps give up early without leaving the layer behind.
 */
#include "ui/stage/PVETreasure.h"

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "ui/stage/PVESceneUI.h"
#include "util/FontName.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr int kTouchPriority = -512;
constexpr int kItemPrize = 3;
constexpr float kPrizeDrop = 15;
constexpr float kPrizeRise = 85;

/// The picture of a prize, and its scale; empty for a prize that has none.
std::pair<std::string, float> prizePicture(const TreasureBox& box) {
    switch (box.type) {
        case 0: return {"wbk/ui/pveSceneUI/Img/Level.png", 1};
        case 1: return {"wbk/ui/common/ui_icon_star_01.png", 1};
        case 2: return {"wbk/ui/common/ui_icon_tai.png", 1};
        default: break;
    }
    // The item types start at 1 and the folders at 0, so type 3 reads kFolders[2], "material". The
    // range check below has to come before that lookup.
    constexpr std::string_view kFolders[] = {"equip", "prop", "material", "spar"};
    if (box.itemId == 0 || box.itemType < 1 || box.itemType > 4 || !engine::files::isPlainName(box.icon)) return {};
    const float scale = box.itemType == 1 ? 0.5f : 0.8f;
    return {fmt::format("wbk/ui/icon/item/{}/{}.png", kFolders[box.itemType - 1], box.icon), scale};
}

}  // namespace

bool PVETreasure::init() {
    listenForTouches(kTouchPriority, engine::Swallow::Yes);
    return true;
}

void PVETreasure::setScreenAdapte() {
    fitToWindow();
    dimBackground();
}

void PVETreasure::showTreasure() {
    engine::Armature* chest = EffectFactory::load("UI_TreasureChests_01");
    if (chest) {
        chest->setPosition(getContentSize().centre());
        chest->play("idle_01", engine::Loop::Once);
        addChild(chest);
    }
    // The chest goes after its time whatever the prize shows, so that it never keeps the screen.
    runAction(act::sequence({act::delay(kSeconds), act::call([this] { removeTreasure(); })}));

    const TreasureBox box = GameData::shareInstance()->getTreasureBox();
    const auto [file, scale] = prizePicture(box);
    engine::Sprite* picture = file.empty() ? nullptr : engine::Sprite::create(file);
    // The picture becomes a child of the chest, so without a chest there is nothing to hang it on.
    // The timer above still closes the layer.
    if (!picture || !chest) return;

    picture->setScale(scale);
    picture->setPosition({0, -kPrizeDrop});
    chest->addChild(picture);
    engine::Label* count = engine::Label::create(std::to_string(box.num), FontName::getNumberFont(), 20);
    count->setName("PrizeCount");
    count->setPosition({20, -count->getContentSize().height / 2});
    // This kind of prize gets a count of double size, moved right by half the picture's width and
    // up by 10.
    if (box.type == kItemPrize) {
        count->setScale(2);
        count->setPosition(count->getPosition() + Vec2(picture->getContentSize().width / 2, 10));
    }
    picture->addChild(count);
    // The picture waits 1.5 seconds, then climbs 85 in 0.3 seconds, from 15 below the chest's
    // origin to 70 above it. It arrives at 1.8 seconds, which leaves 1.5 of the 3.3 to read the
    // prize.
    picture->runAction(
        act::sequence({act::delay(1.5f), act::back(engine::Ease::Out, act::moveBy(0.3f, {0, kPrizeRise}))}));
}

void PVETreasure::removeTreasure() {
    // With a star map set, the removal goes through it, since it keeps its own reference to the
    // chest.
    if (stageMap_) return stageMap_->removeTreasure();
    removeFromParent();
}
