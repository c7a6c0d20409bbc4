/*
 * Builds armatures from art files found by name: the files in the effects folder are registered,
 * an armature of the same name is created, and a movement is started by name, by index or by item
 * quality. The one instance holds no data, so what calls have in common is the art that earlier
 * ones registered.
 */
#include "core/EffectFactory.h"

#include <array>
#include <vector>

#include "engine/scene/Actions.h"

#include "util/Chance.h"
#include "util/DrawUtils.h"

using engine::Armature;

namespace {

/// The movements of a star-gate item, from green (quality 2) to yellow (5).
using QualityMovements = std::array<std::string_view, 4>;
constexpr int kGreenQuality = 2;

Armature* playByQuality(int quality, const QualityMovements& movements) {
    EffectFactory::registerFiles("UI_Stargate_01");
    Armature* armature = Armature::create("UI_Stargate_01");
    if (quality < kGreenQuality) return armature;

    // Qualities 2 to 5 become 0 to 3. Quality 6 gives 4, fails the bound check and returns the
    // armature unplayed, as an empty entry does.
    const auto index = static_cast<size_t>(quality - kGreenQuality);
    if (index < movements.size() && !movements[index].empty()) armature->play(movements[index]);
    return armature;
}

}  // namespace

EffectFactory* EffectFactory::shareInstance() {
    static EffectFactory instance;
    return &instance;
}

void EffectFactory::registerFiles(std::string_view name) {
    DrawUtils::loadPngEffectArmature("wbk/effect/", name);
}

Armature* EffectFactory::load(std::string_view name) {
    registerFiles(name);
    return Armature::create(name);
}

Armature* EffectFactory::underContent(Armature* backdrop) {
    if (!backdrop) return nullptr;
    // Actions wait for the scene, so the panel has its widgets by the time this runs. Raising each sibling keeps
    // their own order among themselves.
    backdrop->runAction(engine::act::call([backdrop] {
        engine::Node* panel = backdrop->getParent();
        if (!panel) return;
        // This is a copy, so that reordering the panel's children cannot disturb the loop.
        const std::vector<engine::Ref<engine::Node>> siblings = panel->getChildren();
        for (const engine::Ref<engine::Node>& sibling : siblings) {
            if (sibling.get() != backdrop && sibling->getZOrder() == backdrop->getZOrder()) {
                // The depth keeps its value; setting it again is what puts the sibling above the
                // backdrop among nodes of equal depth.
                sibling->setZOrder(sibling->getZOrder());
            }
        }
    }));
    return backdrop;
}

Armature* EffectFactory::play(std::string_view name, std::string_view movement, Loop loop) {
    Armature* armature = load(name);
    armature->play(movement, loop);
    return armature;
}

Armature* EffectFactory::playByIndex(std::string_view name, int index) {
    Armature* armature = load(name);
    armature->playByIndex(index);
    return armature;
}

Armature* EffectFactory::playRegistered(std::string_view name, std::string_view movement) {
    Armature* armature = Armature::create(name);
    armature->play(movement);
    return armature;
}

Armature* EffectFactory::getShopStarArmature() const {
    // Rounding gives the first a sixth of the draws and the last two a half together.
    constexpr std::array kTwinkles = {"ui_shop_star_01", "ui_shop_star_02", "ui_shop_star_03", "ui_shop_star_03"};
    // For fractions from 0 to 1 the index stays within 0 to 3: 0.1 gives 0.8 and index 0, 0.5
    // gives 2.0 and index 2, 0.9 gives 3.2 and index 3.
    return play("UI_Panel_01", kTwinkles[static_cast<size_t>(3 * randomFraction() + 0.5)]);
}

Armature* EffectFactory::getStarryItemBgArmature(int quality) const {
    return playByQuality(quality, {"lvse2", "lanse2", "zise2", "huangse2"});
}

Armature* EffectFactory::getStarryItemUpArmature(int quality) const {
    return playByQuality(quality, {"lvse1", "lanse1", "zise1", "huangse1"});
}

Armature* EffectFactory::getStarryItemParticle(int quality) const {
    return playByQuality(quality, {"", "", "zise3", "huangse3"});
}
