// Markers, and the effects of skills and bullets.

#include <limits>

#include "core/EffectFactory.h"
#include "core/GridMapRender.h"
#include "core/MapDepth.h"
#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tile/common/CommonEffectNode.h"

using engine::Armature;
using engine::Vec2;

namespace {

// Any size without a case of its own shares the last movement.
const char* landingRangeMovement(StageMapSize size) {
    switch (size) {
        case StageMapSize::Map20x20: return "ui_land_range_01";
        case StageMapSize::Map30x30: return "ui_land_range_02";
        case StageMapSize::Map40x40: return "ui_land_range_03";
        default: return "ui_land_range_04";
    }
}

/// The name may come from the server. An unsafe one gives a blank armature, like any unknown name.
Armature* loadNamedEffect(const std::string& name) {
    if (engine::files::isPlainName(name)) engine::armatures::add("wbk/effect/" + name + ".ExportJson");
    return Armature::create(name);
}

}  // namespace

Armature* GridMapRender::addMarker(std::string_view name, Vec2 position, int depth) {
    Armature* marker = EffectFactory::load(name);
    marker->setPosition(position);
    addChild(marker, depth);
    return marker;
}

void GridMapRender::focusPoint(Vec2 point, bool own) {
    // The marker is made on the first tap and reused afterwards, so the position has to be set
    // again below for later taps.
    if (!tapMarker_) tapMarker_ = addMarker("UI_Battle_01", point, MapDepth::Marker);
    tapMarker_->setPosition(point);
    tapMarker_->play(own ? "ui_click_me_01" : "ui_click_enemy_01");
}

void GridMapRender::showLandRectEffect() {
    // Placed once, when first shown. Later calls keep that place and only choose the movement anew
    // from the current stage's map size.
    if (!landingMarker_) landingMarker_ = addMarker("UI_Panel_03", getLandingGroundCentre(), MapDepth::GroundEffect);
    landingMarker_->play(landingRangeMovement(GameData::shareInstance()->getStageData()->getCurStageMapSize()));
}

void GridMapRender::fallingStarEffect(bool on) {
    constexpr std::string_view kStars = "UI_Scene_Starry_01";
    EffectFactory::registerFiles(kStars);
    // Built even when the first call switches the effect off; it is then hidden and stopped
    // straight away.
    if (!fallingStars_) fallingStars_ = addMarker(kStars, map_->getBgSize().centre(), MapDepth::Marker);

    fallingStars_->setVisible(on);
    if (on) {
        fallingStars_->playByIndex(0);
    } else {
        fallingStars_->stop();
    }
}

CommonEffectNode* GridMapRender::createEffectAndAddOnRender(float playTime, const std::string& name, int layer,
                                                            Vec2 position, TileNode* follow) {
    CommonEffectNode* effect = addLoopingEffect(loadNamedEffect(name), playTime, layer, position, follow);
    // Entries whose effect no longer exists are dropped before the new one is added, so the list
    // doesn't keep growing through a long battle.
    std::erase_if(skillEffects_, [](const auto& earlier) { return !earlier; });
    skillEffects_.emplace_back(effect);
    return effect;
}

// The play time chooses between two lifetimes. A time such as 2.5, or exactly kEndlessEffect,
// loops inside a CommonEffectNode; a time of 0 plays the armature once. Effects added here don't
// enter skillEffects_, so removeSkillExecute leaves them alone.
void GridMapRender::AddEffectAndAddOnRender(Armature* armature, float playTime, int layer, Vec2 position, float scale,
                                            TileNode* follow) {
    if (!armature) return;
    if (playTime > std::numeric_limits<float>::epsilon() || playTime == kEndlessEffect) {
        // The scale goes on the wrapping node and reaches the armature as its child.
        return addLoopingEffect(armature, playTime, layer, position, follow)->setScale(scale);
    }

    armature->playByIndex(0, engine::Loop::Once);
    // No CommonEffectNode keeps time for a one-shot effect, so the armature takes itself off the
    // map when its movement completes.
    armature->setMovementListener([armature](engine::MovementEvent event, const std::string&) {
        if (event == engine::MovementEvent::Complete) armature->removeFromParent();
    });
    armature->setPosition(position);
    armature->setScale(scale);
    addEffectChildOnRender(armature, layer);
}

// Expects a real armature: AddEffectAndAddOnRender filters out null first, and
// createEffectAndAddOnRender passes on what loadNamedEffect creates.
CommonEffectNode* GridMapRender::addLoopingEffect(Armature* armature, float playTime, int layer, Vec2 position,
                                                  TileNode* follow) {
    armature->playByIndex(0, engine::Loop::Forever);
    // The armature sits at the origin of its wrapper, so that the wrapper's position alone places
    // the effect, also while it follows a tile.
    armature->setPosition({0, 0});

    CommonEffectNode* effect = CommonEffectNode::Create();
    effect->addChild(armature);
    effect->setPosition(position);
    effect->setFollowSprite(follow);
    effect->setPlayTime(playTime);
    addEffectChildOnRender(effect, layer);
    return effect;
}

void GridMapRender::addEffectChildOnRender(engine::Node* effect, int layer) {
    // Any layer other than Ground ends up at the sky depth.
    addChild(effect, layer == EffectLayer::Ground ? MapDepth::GroundEffect : MapDepth::SkyEffect);
}

void GridMapRender::removeSkillExecute() {
    // The member is emptied before the loop, so whatever timeEnd sets off can't change the list
    // being walked.
    for (const auto& effect : std::exchange(skillEffects_, {})) {
        if (effect) effect->timeEnd();
    }
}
