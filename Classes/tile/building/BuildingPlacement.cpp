// Where a building stands, and the hints that it shows on the ground.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "core/Grid.h"
#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "tile/building/Building.h"
#include "ui/shop/CreateBuildingUI.h"
#include "util/GameMath.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr int kFloorZ = 2;
constexpr int kHintPanelZ = 3;
constexpr int kArrowZ = -1;

/// The point of the footprint that faces each eighth of the compass, clockwise from up, in fractions of its size.
constexpr std::array<Vec2, 8> kFacingPoints{
    {{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}, {0, 0}}};

}  // namespace

// The floor is a child of the map, not of the building, so it does not follow by itself and has to
// be moved here.
void Building::setPosition(Vec2 position) {
    TileNode::setPosition(position);
    resetFloorPosition();
}

// Takes tiles: a width of 3 gives an attack radius of 1.5. The pixel bounds are worked out again
// from the same size.
void Building::setSize(Size size) {
    setAttackRadius(size.width * 0.5f);
    TileNode::setSize(size);
    setBounds(size);
}

// The width is the horizontal distance between the two side corners of the footprint, and the
// height the vertical distance between its first and last corners. Without a grid map the bounds
// keep their former value.
void Building::setBounds(Size size) {
    if (!gridMap_) return;
    bounds_ = {std::abs(gridMap_->tilesToPixel({0, size.height}, {size.width, 0}).x),
               std::abs(gridMap_->tilesToPixel({0, 0}, {size.width, size.height}).y)};
}

// The position is the middle of the top edge: at (100, 200) with bounds of 80 by 60, the rectangle
// starts at (60, 140).
Rect Building::getBounds() const {
    return {getPosition() - Vec2(bounds_.width / 2, bounds_.height), bounds_};
}

Vec2 Building::getTilePoint() const {
    return gridMap_->pixelToTile(getPosition());
}

// The size in tiles times the size of one tile: 3 by 3 tiles of 64 by 32 give 192 by 96.
Size Building::getPlaceHolderSize() const {
    const Size tile = gridMap_->getTileSize();
    return {tile.width * getSize().width, tile.height * getSize().height};
}

Vec2 Building::placeholderFraction(Vec2 fraction) const {
    const Size placeholder = getPlaceHolderSize();
    return {placeholder.width * fraction.x, placeholder.height * fraction.y};
}

// Rounds the direction towards `from` to the nearest eighth of a turn. An angle of 100 gives 2.2,
// so entry 2, which on a 4 by 4 building is tile offset (4, 2). An angle of 350 rounds to 8, and
// the remainder wraps it back to entry 0.
Vec2 Building::getMovePoint(Vec2 from) const {
    const double eighth = GameMath::PointPointToAngle(getPosition(), from) / 45.0;
    const Vec2 fraction = kFacingPoints[static_cast<size_t>(std::lround(eighth)) % kFacingPoints.size()];
    return gridMap_->tileToPixel(getPosition(), {getSize().width * fraction.x, getSize().height * fraction.y}, false);
}

// The middle of the footprint's far edge in tile height: offset (1.5, 3) for a 3 by 3 building.
Vec2 Building::getEnterPoint() const {
    return gridMap_->tileToPixel(getPosition(), {getSize().width / 2, getSize().height}, false);
}

Vec2 Building::getCenterPoint() const {
    return getPosition() + footprintMiddle();
}

// Narrower than the bounds: half their width, and from a quarter of their height below the centre
// to half above it. For bounds of 80 by 60 around (100, 170) it starts at (80, 155) and measures
// 40 by 45.
Rect Building::getTouchRect() const {
    const Vec2 corner = getCenterPoint() - Vec2(bounds_.width / 4, bounds_.height / 4);
    return {corner, Size(bounds_.width / 2, bounds_.height * 3 / 4)};
}

// In tiles, whereas getAttackedPoint() gives a point in map coordinates.
Vec2 Building::getAttackedCheckPoint() const {
    return gridMap_->pixelToTile(getCenterPoint());
}

Vec2 Building::getAttackedPoint() const {
    return getBoneInMap("AttackPoint");
}

Rect Building::getCollisionRect() const {
    return {getPosition(), getPlaceHolderSize()};
}

// An armature's own vertical offset counts towards the order; a plain sprite's does not.
float Building::getSortValue() const {
    return getPositionY() + sortPoint_.y + (armature_ ? armature_->getPositionY() : 0);
}

// resetBuildingPosition() comes last because it adds up the panel position, which addHintPanels()
// sets to zero, and the offset.
void Building::setUpPlacement(Vec2 offset) {
    addHintPanels();
    setBuildingPointOffset(offset);
    resetBuildingPosition();
}

void Building::setUpFixture(Vec2 offset) {
    setUpPlacement(offset);
    initArrowHint();
    setIsCanMove(false);
}

// Moves the art inside the building, not the building itself. The base armature gets the same
// place so that the two stay aligned.
void Building::resetBuildingPosition() {
    const Vec2 place = footprintMiddle() + hintPanelPosition_ + pointOffset_;
    if (armature_) {
        armature_->setPosition(place);
    } else if (sprite_) {
        sprite_->setPosition(place);
    }
    if (baseArmature_) baseArmature_->setPosition(place);
}

// The picture is chosen by footprint and floor level: 3 by 3 tiles with levelFloor 2 load
// Floor_3x3_2.png. If loading fails floor_ stays null, so a later call tries again.
void Building::addFloor() {
    if (floor_) return;
    const std::string path = fmt::format("wbk/map/floor/Floor_{}x{}_{}.png", static_cast<int>(getSize().width),
                                         static_cast<int>(getSize().height), record_.levelFloor);
    engine::log("filePath:%s\n", path);
    floor_ = engine::Sprite::create(path);
    if (!floor_) return engine::log("Create floor fail!");
    mapRender_->addChild(floor_, kFloorZ);
    resetFloorPosition();
}

void Building::resetFloorPosition() {
    if (floor_) floor_->setPosition(getPosition() + footprintMiddle());
}

void Building::removeFloor() {
    if (floor_) floor_->removeFromParent();
}

void Building::addHintPanels() {
    setPlaceHintPanel("wbk/map/buildingMap/hitTile.png", "wbk/map/buildingMap/canPlaceTile.png");
    setPlaceHintPanelPosition({});
}

// Each panel is made once, with the size the building has at that moment; later calls with other
// pictures keep the existing panels.
void Building::setPlaceHintPanel(const std::string& hitPicture, const std::string& placePicture) {
    const auto addHiddenPanel = [this](const std::string& picture) {
        Grid* panel = Grid::create(gridMap_, picture, getSize());
        panel->addGrid(this, kHintPanelZ);
        panel->setVisible(false);
        return panel;
    };
    if (!hitPanel_) hitPanel_ = addHiddenPanel(hitPicture);
    if (!placePanel_) placePanel_ = addHiddenPanel(placePicture);
}

// The position is kept even when there are no panels, since resetBuildingPosition() uses it too.
// The art moves only when that is called.
void Building::setPlaceHintPanelPosition(Vec2 position) {
    hintPanelPosition_ = position;
    if (hitPanel_) hitPanel_->setPosition(position);
    if (placePanel_) placePanel_->setPosition(position);
}

void Building::setHitPanelVisible(bool visible) {
    if (hitPanel_) hitPanel_->setVisible(visible);
}

void Building::setPlacePanelVisible(bool visible) {
    if (placePanel_) placePanel_->setVisible(visible);
}

void Building::setHintPanelVisible(bool hit, bool place) {
    setHitPanelVisible(hit);
    setPlacePanelVisible(place);
}

void Building::initArrowHint() {
    if (!arrows_) {
        arrows_.emplace().addArrow({"wbk/map/buildingMap/Arrow_1.png", "wbk/map/buildingMap/Arrow_2.png",
                                    "wbk/map/buildingMap/Arrow_3.png", "wbk/map/buildingMap/Arrow_4.png"},
                                   *this, kArrowZ);
        arrows_->setVisiable(false);
    }
    // Runs on every call, so calling again after a change of size lays the arrows out anew. The
    // point is zero because the arrows are children of the building.
    arrows_->setArrowPosition(*gridMap_, {}, getSize());
}

void Building::setArrowHintVisible(bool visible) {
    if (arrows_) arrows_->setVisiable(visible);
}

void Building::addCreateUI() {
    // Over the building's own art, which would otherwise cover the buttons.
    constexpr int kCreatePanelZ = 50;
    if (createPanel_) return;
    CreateBuildingUI* panel = CreateBuildingUI::create();
    panel->setPosition(footprintMiddle());
    panel->setMenuOffset(getCreateMenuOffset());
    addChild(panel, kCreatePanelZ);
    createPanel_ = panel;
}

// addCreateUI() has to come first: without a panel neither callback is stored.
void Building::setCreateCallBack(std::function<void()> confirm, std::function<void()> cancel) {
    auto* panel = dynamic_cast<CreateBuildingUI*>(createPanel_.get());
    if (!engine::softAssert(panel, "m_pCreateUI must isn't null!")) return;
    panel->setConfirmCallback(std::move(confirm));
    panel->setCancelCallback(std::move(cancel));
    panel->bindMenuEvent();
}

void Building::removeCreateUI() {
    removeChild(createPanel_);
}
