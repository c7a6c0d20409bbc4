// Camera moves, and the tutorial's pointers that ride along with them.

#include <algorithm>

#include "core/GridMapRender.h"
#include "core/camera/MapZoomController.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "tile/building/Building.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kMaxScale = 1.5f;
/// How many tiles beyond the base centre the tutorial's bunker goes.
constexpr Vec2 kTutorialBunkerGap{5, 5};
constexpr Vec2 kLandingArrowOffset{-10, 60};
/// As shares of the target's bounds.
constexpr Vec2 kSkillArrowOffset{-0.1f, 0.3f};

}  // namespace

void GridMapRender::addMapControler() {
    // The size is set before the controller is created for this node, and touch is enabled last,
    // once the scale limit is in place.
    setContentSize(map_->getBgSize());
    camera_ = MapZoomController::create(this);
    camera_->setMaxScale(kMaxScale);
    addChild(camera_);
    camera_->enableTouch();
}

// Use this for a scale that is to stay: it keeps scaledBackgroundSize_ in step. A background of
// 2000 by 1000 at a scale of 1.5 is stored as 3000 by 1500.
void GridMapRender::setRenderScale(float scale) {
    setScale(scale);
    scaledBackgroundSize_ = map_->getBgSize() * scale;
}

Vec2 GridMapRender::positionThatCentres(Vec2 point) const {
    // Shifts the map by the distance between the window's centre and where the point shows now.
    // With the map at (0, 0), the centre at (480, 320) and the point at (600, 300), the result is
    // (-120, 20). It is not limited to the map's edges; callers do that.
    return getPosition() + (engine::windowCentre() - convertToWorldSpace(point));
}

Vec2 GridMapRender::clampPosition(Vec2 position) const {
    return camera_ ? camera_->getFixPosition(getScale(), position) : position;
}

// Returns how far the edge limit changed the target, which is zero when the whole move is allowed.
// The previous move is stopped first, as two running moves would both set the position.
Vec2 GridMapRender::autoMoveTargetPosition(Vec2 target, float seconds) {
    const Vec2 clamped = clampPosition(target);
    if (autoMove_) stopAction(autoMove_);
    autoMove_ = runAction(engine::act::moveTo(seconds, clamped));
    return clamped - target;
}

Vec2 GridMapRender::glideTo(Vec2 point, float seconds) {
    const Vec2 target = positionThatCentres(point);
    // Adding the correction to the target gives the place where the map will stop. A target x of
    // -900 limited to -700 returns a correction of 200, and -900 + 200 is -700.
    return target + autoMoveTargetPosition(target, seconds);
}

void GridMapRender::jumpTo(Vec2 point) {
    setPosition(positionThatCentres(point));
    // Centring near an edge could show what lies beyond the background, so the camera corrects the
    // position afterwards.
    if (camera_) camera_->fixPosition();
}

Building* GridMapRender::jumpToLast(BuildingEum kind) {
    Building* building = getBuilding(kind, true);
    if (building) jumpTo(building->getCenterPoint());
    return building;
}

// The point is the building's place in the window at the time of the call, so the map must be in
// position first, as in focusBaseCenter, which jumps before it sets the anchor. A null building
// clears the anchor.
void GridMapRender::setTutorialAnchor(Anchor which, Building* building) {
    const Vec2 point = building ? convertToWorldSpace(building->getCenterPoint()) : Vec2();
    anchors_.at(static_cast<size_t>(which)) = {building, point};
}

void GridMapRender::focusBaseCenter() {
    Building* centre = jumpToLast(BuildingEum::BASCE_CENTER);
    // The jump has already happened by now; the tutorial step decides only whether the anchor is
    // stored.
    if (!centre || !isTutorialAt(TutorialStep::PickBaseCenter)) return;

    setTutorialAnchor(Anchor::BaseCenter, centre);
    const Vec2 point = getTutorialAnchor(Anchor::BaseCenter).point;
    engine::log("m_initBaseCenterPoint:(%f, %f)", point.x, point.y);
}

void GridMapRender::focusBarrack() {
    Building* barracks = jumpToLast(BuildingEum::BARRACKS);
    if (!barracks) return;

    setTutorialAnchor(Anchor::Barracks, barracks);
    const Vec2 point = getTutorialAnchor(Anchor::Barracks).point;
    engine::log("m_initBarrackPoint:(%f, %f)", point.x, point.y);
}

// Returns the point that was centred on, in map coordinates, or a zero vector when there is no
// base centre.
Vec2 GridMapRender::focusEmptyGround(BuildingEum kind) {
    const Building* centre = getBuilding(BuildingEum::BASCE_CENTER, true);
    if (!centre) return {};

    Vec2 point = centre->getPosition();
    if (kind == BuildingEum::BUNKER && isTutorialRunning()) {
        // Worked out in tiles and then turned back into pixels. A base centre at tile (20, 20)
        // with a width of 4 gives (20 + 4 + 5, 20 + 0 + 5), which is tile (29, 25).
        point = tileToPixel(pixelToTile(point) + Vec2(centre->getSize().width, 0) + kTutorialBunkerGap);
    }
    jumpTo(point);
    return point;
}

void GridMapRender::focusLander() {
    Building* lander = getBuilding(BuildingEum::LANDER, true);
    if (!lander) return;

    // The glide has only started when this returns, so the pointer is set from the final position
    // and not from the current one.
    const Vec2 stop = glideTo(lander->getCenterPoint());
    if (!isTutorialAt(TutorialStep::OpenLander)) return;
    setTutorialAnchor(Anchor::Lander, lander);
    guideTo(*lander, {}, stop);
}

Building* GridMapRender::focusBuilding(BuildingEum kind, bool highestLevel) {
    const std::vector<Building*> buildings = getBuildinges(kind);
    // Must come before the choice below, since neither back() nor the result of max_element may be
    // used on an empty list.
    if (buildings.empty()) return nullptr;

    const auto isLower = [](const Building* a, const Building* b) {
        return a->getCommonBuildingDetailInfo().level < b->getCommonBuildingDetailInfo().level;
    };
    Building* building =
        highestLevel ? *std::max_element(buildings.begin(), buildings.end(), isLower) : buildings.back();
    const Vec2 stop = glideTo(building->getCenterPoint());
    if (isTutorialAt(TutorialStep::AimSkill)) {
        const Size bounds = building->getBounds().size;
        // Bounds of 200 by 100 put the arrow 20 to the left of the building's centre and 30 above
        // it.
        guideTo(*building, {kSkillArrowOffset.x * bounds.width, kSkillArrowOffset.y * bounds.height}, stop);
    }
    return building;
}

Vec2 GridMapRender::getLandingGroundCentre() const {
    return tileToPixel(map_->getGroundforceLandRect().centre());
}

Vec2 GridMapRender::getLandingGroundBesideCentre() const {
    // A quarter of the way from the middle to the far end, along the ground's longer side.
    const Rect ground = map_->getGroundforceLandRect();
    // A ground of 12 by 8 tiles gives a shift of 3 tiles along x. A square ground counts as wide.
    const Vec2 along =
        ground.size.width >= ground.size.height ? Vec2(ground.size.width / 4, 0) : Vec2(0, ground.size.height / 4);
    return tileToPixel(ground.centre() + along);
}

Vec2 GridMapRender::getFocusLandingGroundOffset() const {
    return engine::windowCentre() - convertToWorldSpace(getLandingGroundCentre());
}

Vec2 GridMapRender::focusLandingGround(float seconds) {
    return glideTo(getLandingGroundCentre(), seconds);
}

void GridMapRender::showWholeMap() {
    if (!camera_) return;
    // A move still running would pull the map away from the position set below. The scale comes
    // next, because fixPosition has to work with the smallest scale and not the old one.
    if (autoMove_) stopAction(autoMove_);
    setRenderScale(camera_->getMinScale());
    setPosition(Vec2());
    camera_->fixPosition();
}

void GridMapRender::zoomToBuilding(BuildingEum kind, float scale, float seconds) {
    const Building* building = getBuilding(kind, true);
    if (!building) return;
    if (camera_) scale = std::clamp(scale, camera_->getMinScale(), camera_->getMaxScale());

    // Where the world stops is worked out at the scale that it ends with.
    const float startScale = getScale();
    const Vec2 start = getPosition();
    // Both positionThatCentres and clampPosition read the node's current scale, so the final scale
    // is applied for the calculation and then undone. Plain setScale is used because
    // setRenderScale would also change scaledBackgroundSize_ before the zoom has begun.
    setScale(scale);
    const Vec2 target = clampPosition(positionThatCentres(building->getCenterPoint()));
    setScale(startScale);
    setPosition(start);

    if (autoMove_) stopAction(autoMove_);
    // Scale and position change together over the same time. The closing call goes through
    // setRenderScale, so scaledBackgroundSize_ is updated once the zoom is complete.
    autoMove_ = runAction(engine::act::sequence({
        engine::act::parallel({engine::act::scaleTo(seconds, scale), engine::act::moveTo(seconds, target)}),
        engine::act::call([this, scale] { setRenderScale(scale); }),
    }));
}

// Points the tutorial at a building while the map is still on its way; worldPosition is the
// position where the map will stop. Does nothing when no tutorial view exists.
void GridMapRender::guideTo(const Building& building, Vec2 arrowOffset, Vec2 worldPosition) const {
    TutorialView* view = tutorialView();
    if (!view) return;

    // The distance the map has yet to cover. If it is at (0, 0) and stops at (-200, 0), a building
    // now shown at x 700 gets its arrow at x 500, before any arrow offset.
    const Vec2 travel = worldPosition - getPosition();
    const Rect window = getWorldTransform().apply(building.getTouchRect());
    const Vec2 scale = view->getTargetScale();
    // The shield's size is divided by the view's target scale, so 300 in the window becomes 200 at
    // a scale of 1.5. Its centre stays in window coordinates.
    view->setTouchShield(window.centre() + travel, {window.size.width / scale.x, window.size.height / scale.y});
    view->setArrow(true, convertToWorldSpace(building.getCenterPoint()) + travel + arrowOffset);
    view->showArrow(true);
}

// Places are worked out from the map's present transform, so a result holds only until the map
// next moves or scales.
void GridMapRender::followTutorial() {
    switch (currentTutorialStep()) {
        case TutorialStep::LandCommander:
        case TutorialStep::LandTroops:
        case TutorialStep::LandStageCommander:
            if (TutorialView* view = tutorialView()) {
                const Vec2 scale = view->getTargetScale();
                // The arrow's offset grows with the view's target scale: at a scale of 2 it is
                // (-20, 120).
                const Vec2 offset(kLandingArrowOffset.x * scale.x, kLandingArrowOffset.y * scale.y);
                // The troops' dropship stands in the middle, where a tap would only focus it: the mecha is pointed
                // to the ground beside it.
                const Vec2 ground = currentTutorialStep() == TutorialStep::LandStageCommander
                                        ? getLandingGroundBesideCentre()
                                        : getLandingGroundCentre();
                view->setArrow(true, convertToWorldSpace(ground) + offset);
            }
            break;
        case TutorialStep::PickBaseCenter:
            // What hangs on the base centre follows when that is placed anew.
            if (Building* centre = getTutorialAnchor(Anchor::BaseCenter).building)
                centre->setPosition(centre->getPosition());
            break;
        default: break;
    }
}
