// What a selected building shows: its name and level, its menu and the focus marker.

#include <algorithm>

#include "core/GridMapRender.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/scene/Director.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/Building.h"
#include "ui/building/BuildingUI.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"
#include "util/WorldLabelScale.h"

using engine::Label;

namespace {

constexpr int kLabelZ = 20;
constexpr int kPlateZ = kLabelZ - 1;
/// The plate's margin round the letters of the name and level, at the labels' own size: as little as keeps their
/// outlines on it, so that the building shows round it.
constexpr float kPlateMarginX = 5;
constexpr float kPlateMarginY = 3;

std::optional<Sound> openingSoundOf(BuildingEum kind) {
    using enum BuildingEum;
    switch (kind) {
        case BASCE_CENTER:
        case SPACE_STATION:
        case GAS_COLLECTION:
        case PROTECTIVE_WAREHOUSE:
        case LANDER:
        case DOCTOR:
        case REMAINS: return Sound::OpenBuilding;
        case ENERGY_STATION: return Sound::OpenEnergyStation;
        case CRYSTAL_STORAGE: return Sound::OpenCrystalWarehouse;
        case GAS_STORAGE: return Sound::OpenGasStorage;
        case CANNON: return Sound::OpenCannon;
        case BUNKER: return Sound::OpenBunker;
        case BARRACKS: return Sound::OpenMachineryFactory;
        case AIR_DEFENSE_MISSILE: return Sound::OpenAirDefense;
        case DESTRUCTION_HUGE_CANNON: return Sound::OpenDestructionCannon;
        case ELECTRO_MAGNETIC_GUN: return Sound::OpenElectromagneticGun;
        case SPACE_CRAFT_CENTER: return Sound::OpenSpacecraftCenter;
        case PATROL_AIRCRAFT: return Sound::OpenPatrolAircraft;
        case RESEARCH_CENTER: return Sound::OpenResearchCenter;
        case INTERFACE_LOCATION: return Sound::OpenInterfaceLocation;
        case STARRYGATE: return Sound::OpenStarryGate;
        case RADAR: return Sound::OpenRadar;
        default: return std::nullopt;
    }
}

/// How far a selected building's name and level stay from the window's sides, in the HUD's 640-high design: clear of
/// the HUD's columns of buttons down both sides.
constexpr float kInfoMargin = 112;
constexpr float kHudDesignHeight = 640;

float labelScaleAt(float mapScale) {
    if (mapScale > 1.3f) return 1.69f / mapScale;
    if (mapScale < 0.8f) return 0.64f / mapScale;
    return 1;
}

/// The band of a one-line label's box that its letters fill, from their lowest to their highest pixel, in the box's
/// own units from its foot: the box also holds the face's room for taller letters above and for descenders below.
std::pair<float, float> inkRows(const Label& label) {
    const engine::TextStyle& style = label.getStyle();
    engine::Font& font = engine::Font::named(style.font);
    const int pixels = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    const float scale = style.fontSize / static_cast<float>(pixels);
    const float height = label.getContentSize().height;
    const float baseLine = height - font.getAscent() * style.fontSize;
    float low = height;
    float high = 0;
    for (const char32_t character : engine::decodeUtf8(label.getText())) {
        if (character <= U' ') continue;
        const engine::Font::Glyph& glyph = font.getGlyph(character, pixels, style.outlineWidth / scale);
        if (!glyph.texture) continue;
        low = std::min(low, baseLine + glyph.offset.y * scale);
        high = std::max(high, baseLine + (glyph.offset.y + glyph.texture->getSize().height) * scale);
    }
    if (low >= high) return {0, height};
    return {std::max(low, 0.0f), std::min(high, height)};
}

/// Where the letters of a label stand in its parent: its box, cut to the band that they fill.
engine::Rect inkBounds(const Label& label) {
    const engine::Rect box = label.getBoundingBox();
    const float height = label.getContentSize().height;
    if (height <= 0) return box;
    const auto [low, high] = inkRows(label);
    const float perUnit = box.size.height / height;
    return {{box.minX(), box.minY() + low * perUnit}, {box.size.width, (high - low) * perUnit}};
}

}  // namespace

void Building::createInfoLabels() {
    infoPlate_ = engine::ImageView::create("wbk/ui/common/ui_pic_building_info.png");
    infoPlate_->setSliced();
    addChild(infoPlate_, kPlateZ);

    nameLabel_ = Label::create(TextReader::shareInstance()->getText(record_.namestringID), FontName::getTextFont(), 30);
    nameLabel_->setOutline(engine::colors::black, 1);
    nameLabel_->setPosition(0, kLabelHeight);
    addChild(nameLabel_, kLabelZ);

    levelLabel_ = Label::create("", FontName::getEnglishFont(), 25);
    levelLabel_->setOutline(engine::colors::black, 1);
    levelLabel_->setColor(engine::colors::yellow);
    levelLabel_->setAnchorPoint({0.5f, 1});
    levelLabel_->setPosition(0, kLabelHeight - nameLabel_->getContentSize().height / 2);
    addChild(levelLabel_, kLabelZ);
    // The name and level stand over whatever is drawn in front of the building.
    if (mapRender_) {
        mapRender_->drawOverObjects(infoPlate_);
        mapRender_->drawOverObjects(nameLabel_);
        mapRender_->drawOverObjects(levelLabel_);
    }
}

void Building::viewSelfInfo(bool show) {
    infoShown_ = show;
    if (!nameLabel_) {
        createInfoLabels();
        scaleSelfInfo();
    }
    levelLabel_->setText(engine::formatted("Level %d", std::max(record_.level, 1)));
    nameLabel_->setVisible(show);
    levelLabel_->setVisible(show);
    if (show) keepSelfInfoInView();
    fitInfoPlate();
}

void Building::scaleSelfInfo() {
    if (!nameLabel_) return;
    // Beside a HUD that has grown with the window the labels grow as much, and the level keeps below the name.
    const float scale = labelScaleAt(mapRender_->getScale()) * worldLabelScale();
    nameLabel_->setScale(scale);
    levelLabel_->setScale(scale);
    if (infoShown_) {
        keepSelfInfoInView();
    } else {
        placeSelfInfo({});
    }
}

void Building::keepSelfInfoInView() {
    if (!nameLabel_) return;
    placeSelfInfo({});
    const float window = engine::windowSize().width;
    const float margin = kInfoMargin * engine::windowSize().height / kHudDesignHeight;
    engine::Rect box = nameLabel_->getWorldBounds().united(levelLabel_->getWorldBounds());
    float shift = 0;
    if (box.minX() < margin) shift = margin - box.minX();
    if (box.maxX() > window - margin) shift = window - margin - box.maxX();
    box.origin.x += shift;
    const float perPixel = convertToWorldSpace({1, 0}).x - convertToWorldSpace({0, 0}).x;
    if (perPixel <= 0) return;
    const float lift = clearOfIdleBadge(box);
    if (shift != 0 || lift != 0) placeSelfInfo(engine::Vec2(shift, lift) / perPixel);
}

/// How far the name and level, standing at `box` in the window, move up (or down) to stand clear of the idle builders'
/// badge over the Command Spire nearby.
float Building::clearOfIdleBadge(engine::Rect box) const {
    constexpr float kGap = 4;
    if (isKind(BuildingEum::BASCE_CENTER)) return 0;
    const auto* centre = dynamic_cast<const BaseCenter*>(mapRender_->getBuilding(BuildingEum::BASCE_CENTER));
    const engine::ImageView* badge = centre ? centre->getIdleWorkerBadge() : nullptr;
    if (!badge || !badge->isShown()) return 0;
    const engine::Rect clear = badge->getWorldBounds();
    if (!clear.intersects(box)) return 0;
    const float up = clear.maxY() + kGap - box.minY();
    const float down = box.maxY() - (clear.minY() - kGap);
    return up <= down ? up : -down;
}

/// The name and level over their place, moved by `offset`; the timer of a running upgrade stays over the name.
void Building::placeSelfInfo(engine::Vec2 offset) {
    const float scale = worldLabelScale();
    const float nameHeight = nameLabel_->getContentSize().height * scale;
    nameLabel_->setPosition(offset.x, kLabelHeight + offset.y);
    levelLabel_->setPosition(offset.x, kLabelHeight - nameHeight / 2 + offset.y);
    if (menuOpen_ && inHomeBase()) placeTimer(nameHeight + kLabelHeight + offset.y);
    fitInfoPlate();
}

/// Sizes the plate round the letters of the name and level as they stand, with a narrow margin, and shows it with them.
void Building::fitInfoPlate() {
    const float scale = nameLabel_->getScale();
    const engine::Rect texts = inkBounds(*nameLabel_).united(inkBounds(*levelLabel_));
    infoPlate_->setScale(scale);
    infoPlate_->setContentSize(
        {texts.size.width / scale + 2 * kPlateMarginX, texts.size.height / scale + 2 * kPlateMarginY});
    infoPlate_->setPosition(texts.centre());
    infoPlate_->setVisible(nameLabel_->isVisible());
}

void Building::Focus(bool flag) {
    TileNode::Focus(flag);
    if (focusArmature_) focusArmature_->setPosition(footprintMiddle());
}

void Building::playFocus() {
    showFocus(getCampType() == OBJECT_CAMP_DEFENDER ? "pve_click_enemy_01" : "ui_halo_build_01");
}

void Building::playBuildingOpenEffect() const {
    if (isKind(BuildingEum::CRYSTAL_ORE)) engine::log("BEUM_CRYSTAL_ORE open is null!!!");
    if (isKind(BuildingEum::GASSY)) engine::log("BEUM_GASSY open is null!!!");
    if (const auto sound = openingSoundOf(static_cast<BuildingEum>(getTypeEnum()))) GlobalUtils::playEffect(*sound);
}

void Building::openBuildingUI() {
    menuOpen_ = true;
    flicker();
    if (inHomeBase()) {
        if (!showsSelfInfo()) return;
        viewSelfInfo(true);
        placeTimer(nameLabel_->getPositionY() + nameLabel_->getContentSize().height * worldLabelScale());
    } else if (GameUI* screens = mapRender_->getGameUIDelegate()) {
        screens->viewObjectUI(this);
    }
}

void Building::closeBuildingUI(bool bounceDone) {
    if (!menuOpen_ || !mapRender_->getBuildingUIDelegate()) return;
    menuOpen_ = false;
    stopFlicker(bounceDone);
    if (inHomeBase()) {
        if (!showsSelfInfo()) return;
        viewSelfInfo(false);
        placeTimer(bounds_.height * 0.25f);
    } else if (GameUI* screens = mapRender_->getGameUIDelegate()) {
        screens->setObjectUIVisible(false);
    }
}

void Building::openMenu(BuildingEum kind) {
    // The HUD gives way first: a menu may close again at once (the tutorial presses its button), and that gives the
    // HUD back.
    Building::openBuildingUI();
    setHudActive(false);
    if (BuildingUI* host = mapRender_->getBuildingUIDelegate()) host->openBuildinUI(this, kind);
}

void Building::closeMenu(BuildingEum kind, bool bounceDone) {
    if (BuildingUI* host = mapRender_->getBuildingUIDelegate(); host && menuOpen_) {
        host->closeBuildingUI(kind, true);
        setHudActive(true);
    }
    Building::closeBuildingUI(bounceDone);
}

void Building::setHudActive(bool active) {
    GameUI* screens = mapRender_->getGameUIDelegate();
    if (!screens) return;
    screens->setMainLayerButtonVisiable(active);
    // The HUD's buttons that stay in sight beside the menu keep their touches: Build with a building selected opens
    // the shop, where a HUD without touches let the tap through to the map, which only took the selection away.
    if (active) screens->setMainButtonTouchable(true);
}
