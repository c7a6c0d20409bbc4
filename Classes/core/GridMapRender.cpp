/*
 * Holds the units and buildings of the map world, stacks and draws them, and finds them by camp,
 * kind, uid or position. Adding a node sets its camp, makes it a child at the depth of its motion
 * mode, enters it in a depth list if that mode has one, and records it in a camp list; removal
 * goes through the same lists. Before the children are sorted, the depth lists are sorted and
 * turned into z orders. Nodes registered to be drawn over the objects are held back from the
 * normal pass and painted after it. The uid registry is separate and is filled by bindTileNode.
 */
#include "core/GridMapRender.h"

#include <algorithm>

#include "controller/battle/MountSoldierController.h"
#include "controller/model/ControlModel.h"
#include "core/MapDepth.h"
#include "core/ResourceSites.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tile/building/ResourceStorage.h"
#include "tile/unit/Soldier.h"
#include "tutorial/TutorialStep.h"
#include "ui/BaseUI.h"
#include "ui/building/BuildingUI.h"
#include "ui/guide/PushLayer.h"
#include "ui/host/GameUI.h"
#include "ui/host/TopEffectLayer.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kUpgradeCheckSeconds = 1;
constexpr float kTileCountSeconds = 0.2f;

// Each air kind starts its own band, and a higher type value lies deeper: type 2 starts two
// AirPerKind steps below Air.
int airDepthOf(const TileNode& node) {
    return MapDepth::Air - MapDepth::AirPerKind * node.getTypeEnum();
}

/// Nothing for a motion mode that is not drawn.
std::optional<int> firstDepthOf(const TileNode& node) {
    switch (node.getMotionMode()) {
        case MOTION_MODE_REMAINS: return MapDepth::Remains;
        case MOTION_MODE_DEPOSIT: return MapDepth::Deposit;
        case MOTION_MODE_GROUND: return MapDepth::Ground;
        case MOTION_MODE_AIR: return airDepthOf(node);
        case MOTION_MODE_GROUND_BULLET: return MapDepth::GroundBullet;
        case MOTION_MODE_AIR_BULLET: return MapDepth::AirBullet;
    }
    return std::nullopt;
}

const char* classNameOf(const TileNode& node) {
    constexpr std::array kNames = {"None", "Building", "Aircraft", "Worker", "Soldier", "Commander", "Bullet"};
    // The names are looked up by the numeric class type, so their order must follow that enum. A
    // value beyond the table, or a negative one, which turns into a huge index, reads as "None".
    const auto index = static_cast<size_t>(node.getClassType());
    return kNames[index < kNames.size() ? index : 0];
}

bool isRemains(const Building& building) {
    const int id = building.getTypeId();
    return (id >= 501001 && id <= 501015) || (id >= 502001 && id <= 502018) || (id >= 503001 && id <= 503015);
}

bool isGasCollector(const Building& building) {
    // Either the class or the type id is enough, so a building made as another class still counts
    // by its id.
    return dynamic_cast<const GasCollection*>(&building) ||
           KindMaps::getBuildingEumFromId(building.getTypeId()) == BuildingEum::GAS_COLLECTION;
}

template <class T>
std::vector<T*> allOfClass(const GridMapRender::NodeList& list) {
    // The result is a vector of its own, in list order, so a caller may add or remove nodes while
    // walking through it.
    std::vector<T*> found;
    for (TileNode* node : list) {
        if (auto* object = dynamic_cast<T*>(node)) found.push_back(object);
    }
    return found;
}

std::vector<Building*> joined(std::vector<Building*> first, const std::vector<Building*>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

GridMapRender::GridMapRender(GridMap* map) : map_(map) {}
GridMapRender::~GridMapRender() = default;

bool GridMapRender::init() {
    mounting_ = std::make_unique<MountSoldierController>();
    mounting_->init();
    mounting_->setMapRender(this);
    // The timer runs wherever the map is shown; checkIsCanUpgrade itself returns at once outside
    // the home base.
    schedule(&GridMapRender::checkIsCanUpgrade, kUpgradeCheckSeconds);
    return map_ != nullptr;
}

const GridMapRender::NodeList& GridMapRender::mainList() const {
    // At home the player's own buildings are among the attackers, so the general queries such as
    // getBuildinges and getBuilding read that list there and the defenders everywhere else.
    return inHomeBase() ? attackers_ : defenders_;
}

void GridMapRender::setBuildingUIDelegate(BuildingUI* host) {
    buildingUI_ = host;
}

void GridMapRender::setGameUIDelegate(GameUI* host) {
    gameUI_ = host;
}

void GridMapRender::setPosition(Vec2 position) {
    // The node moves first, so that the calls below already meet the new position.
    Node::setPosition(position);
    if (gameUI_) gameUI_->resetViewObjectUI();
    if (selected_ && inHomeBase()) selected_->keepSelfInfoInView();
    followTutorial();
}

void GridMapRender::setScale(float scale) {
    Node::setScale(scale);
    if (!inHomeBase()) return;
    for (Building* building : getBuildinges()) building->scaleSelfInfo();
}

void GridMapRender::sortAllChildren() {
    // The z orders must be fresh before the children are sorted by them; the other way round, the
    // objects would be drawn in their former order.
    reorderTileNode();
    Node::sortAllChildren();
}

void GridMapRender::drawOverObjects(engine::Node* node) {
    // Registering does not make the node a child. It is painted only while it is a descendant of
    // this node, and the entry does not keep it alive.
    if (node) overObjects_.push_back({node, false});
}

void GridMapRender::drawOverObjectsInTheClear(engine::Node* node) {
    if (node) overObjects_.push_back({node, true});
}

void GridMapRender::drawWithChildren(engine::Canvas& canvas) {
    std::erase_if(overObjects_, [](const OverObject& over) { return over.node.expired(); });
    // Each is drawn in place of nothing in the objects' pass, then over them in the objects' own order.
    struct Over {
        size_t place;
        engine::Node* node;
        bool onlyInTheClear;
    };
    std::vector<Over> over;
    for (const OverObject& object : overObjects_) {
        engine::Node* node = object.node.get();
        // A node that is hidden already is left alone, so it is not shown by mistake after the
        // pass. A second entry for the same node also drops out here, because the first one has
        // just hidden it.
        if (!node || !node->isVisible()) continue;
        node->setVisible(false);
        over.push_back({0, node, object.onlyInTheClear});
    }
    Node::drawWithChildren(canvas);
    // Visibility comes back before the second pass, as the bounds and the visits below are worked
    // out on nodes in their ordinary state.
    for (const Over& object : over) object.node->setVisible(true);
    if (over.empty()) return;

    std::unordered_map<const engine::Node*, size_t> order;
    // The size before each insertion serves as the index, so the children are numbered 0, 1, 2 in
    // their present order.
    for (const auto& child : getOwnChildren()) order.emplace(child.get(), order.size());
    const engine::Canvas::State mine = canvas.state();
    for (Over& object : over) {
        // The number of children is no valid index and marks a node that does not descend from
        // this one. With 5 children, real places run from 0 to 4, and a node still at 5 is skipped
        // below.
        object.place = order.size();
        // Climbs from the node towards the root; the ancestor that is a direct child of this node
        // decides the place.
        for (const engine::Node* step = object.node; step; step = step->getParent()) {
            if (step->getParent() == this) object.place = order.at(step);
        }
    }
    // A stable sort keeps nodes under the same child in the order in which they were registered.
    std::ranges::stable_sort(over, {}, &Over::place);
    for (const auto& [place, node, onlyInTheClear] : over) {
        if (place == order.size()) continue;
        // The way from this node down to the node's parent, as the objects' pass would have gone it.
        engine::Canvas::State state = mine;
        std::vector<const engine::Node*> way;
        // The climb must meet this node, which the check on the place has ensured; otherwise it
        // would run past the root onto a null parent.
        for (const engine::Node* step = node->getParent(); step != this; step = step->getParent()) way.push_back(step);
        bool shown = true;
        // The way was gathered from the bottom up, but transforms have to be applied from the
        // outermost parent inwards, hence the reverse walk.
        for (auto step = way.rbegin(); step != way.rend(); ++step) {
            // One hidden parent is enough to hide the node, as it would in the normal pass.
            shown = shown && (*step)->isVisible();
            // Opacities multiply on a scale of 255, so two parents at 128 leave about 64, and one
            // grey parent makes all below it grey.
            state = {state.transform * (*step)->getTransform(), state.opacity * (*step)->getOpacity() / 255,
                     state.grey || (*step)->isGrey()};
        }
        if (!shown || (onlyInTheClear && !standsInTheClear(*node))) continue;
        // Set anew for each node, since each one hangs under parents of its own.
        canvas.state() = state;
        node->visit(canvas);
    }
    // The caller gets the canvas back in the state in which it handed it over.
    canvas.state() = mine;
}

namespace {

/// Whether two rectangles share some area; touching edges do not count.
bool overlap(const Rect& one, const Rect& other) {
    return std::min(one.maxX(), other.maxX()) > std::max(one.minX(), other.minX()) &&
           std::min(one.maxY(), other.maxY()) > std::max(one.minY(), other.minY());
}

/// The window's rectangle of the node and of all it holds that is shown.
Rect shownBounds(const engine::Node& node) {
    // The node's own visible flag is not consulted; a hidden child is left out together with
    // everything below it.
    Rect bounds = node.getWorldBounds();
    for (const auto& child : node.getOwnChildren()) {
        if (child->isVisible()) bounds = bounds.united(shownBounds(*child));
    }
    return bounds;
}

/// Whether the node paints anything of its own, beside what its children paint.
bool paints(const engine::Node& node) {
    using namespace engine;
    // The first type that fits gives the answer, so a label without text counts as painting
    // nothing and is not tried against the later types.
    if (const auto* label = dynamic_cast<const Label*>(&node)) return !label->getText().empty();
    if (const auto* atlas = dynamic_cast<const AtlasLabel*>(&node)) return !atlas->getText().empty();
    if (const auto* image = dynamic_cast<const ImageView*>(&node)) return !image->getFile().empty();
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        return !button->getNormalFile().empty() || !button->getTitleText().empty();
    }
    if (const auto* panel = dynamic_cast<const Panel*>(&node)) return panel->hasBackdrop();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return static_cast<bool>(sprite->getFrame());
    if (const auto* fill = dynamic_cast<const ColorLayer*>(&node)) return fill->getFill().a > 0;
    // These kinds count as painting whatever they currently show.
    return dynamic_cast<const LoadingBar*>(&node) || dynamic_cast<const Slider*>(&node) ||
           dynamic_cast<const NineSlice*>(&node) || dynamic_cast<const Armature*>(&node);
}

/// Whether the node, or any of its descendants that is drawn, paints over some of `area`, a rectangle of the window.
bool paintsOver(const engine::Node& node, Rect area, int opacity) {
    if (!node.isVisible()) return false;
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    // A disabled widget is passed over with its whole subtree.
    if (widget && !widget->isEnabled()) return false;
    // Whole-number division lets very faint nodes vanish: opacity 2 under a parent at 100 gives
    // 200 / 255, which is 0, and the subtree is then skipped.
    opacity = opacity * node.getOpacity() / 255;
    if (opacity == 0) return false;
    const Rect bounds = node.getWorldBounds();
    if (paints(node) && overlap(bounds, area)) return true;
    // Children of a clipping panel can only paint inside it, so the area shrinks to the shared
    // part, and without one no child needs a look. For other nodes the children are tried even if
    // the parent's bounds miss the area, because they may stick out of it.
    if (const auto* panel = dynamic_cast<const engine::Panel*>(&node); panel && panel->isClipping()) {
        if (!overlap(bounds, area)) return false;
        area = area.intersected(bounds);
    }
    return std::ranges::any_of(node.getOwnChildren(), [&](const engine::Ref<engine::Node>& child) {
        return paintsOver(*child, area, opacity);
    });
}

}  // namespace

bool GridMapRender::standsInTheClear(const engine::Node& node) const {
    const Rect bounds = shownBounds(node);
    const Rect window({}, engine::windowSize());
    // The whole node has to be inside the window; touching its edge is allowed.
    if (bounds.minX() < window.minX() || bounds.minY() < window.minY() || bounds.maxX() > window.maxX() ||
        bounds.maxY() > window.maxY()) {
        return false;
    }
    if (BaseUI::isModalScreenUpInFrontOf(this)) return false;
    // What is drawn over the map. The tutorial's guides, which point at markers, are left out, and so is what only
    // passes over it: the tips, the wait indicator, the transition.
    const MainScene* scene = MainScene::shareInstance();
    const std::array<const engine::Node*, 4> over{scene->getGameUI(), scene->getBuildingUI(), scene->getPushLayer(),
                                                  scene->getTopEffectLayer()};
    return std::ranges::none_of(over,
                                [&](const engine::Node* layer) { return layer && paintsOver(*layer, bounds, 255); });
}

// Moves the whole map rather than the node, until the node's rectangle in the window no longer
// lies under the top bar or the button column.
void GridMapRender::keepClearOfHud(const engine::Node& node) {
    // The HUD's top bar, and the column of buttons under its player panel at the left, in points of a 640 high window;
    // the HUD grows with the window's height.
    constexpr float kTopBar = 100;
    constexpr float kColumnWidth = 112;
    constexpr float kColumnFoot = 312;
    constexpr float kGap = 6;
    if (!node.isVisible() || !inHomeBase()) return;
    const engine::Size window = engine::windowSize();
    // At a window height of 960 the factor is 1.5, which makes the top bar 150 high.
    const float hud = window.height / 640;
    const Rect bounds = node.getWorldBounds();
    const Rect topBar(0, window.height - kTopBar * hud, window.width, kTopBar * hud);
    const Rect column(0, window.height - kColumnFoot * hud, kColumnWidth * hud, kColumnFoot * hud);
    Vec2 shift;
    // Down is negative: with a 640 high window the bar ends at 540, so a node reaching up to 560
    // gives 540 - 6 - 560 = -26.
    if (bounds.intersects(topBar)) shift.y = topBar.minY() - kGap - bounds.maxY();
    if (bounds.intersects(column)) {
        const float right = column.maxX() + kGap - bounds.minX();
        const float down = column.minY() - kGap - bounds.maxY();
        // Takes the shorter way out of the column. In a 640 high window, a node with its left edge
        // at 100 and its top at 400 needs 112 + 6 - 100 = 18 to the right or 328 - 6 - 400 = -78
        // downwards, so it goes right by 18.
        if (right < -down) {
            shift.x = right;
        } else {
            // Both values point down or are zero, so the smaller one is the longer move and clears
            // the top bar as well.
            shift.y = std::min(shift.y, down);
        }
    }
    // Clamping may allow only part of the shift. Without a shift nothing is set, which spares the
    // followers in setPosition a pointless update.
    if (shift != Vec2()) setPosition(clampPosition(getPosition() + shift));
}

void GridMapRender::onEnter() {
    // Only battles need this timer; onExit stops it without asking which scene this was.
    if (inBattle()) schedule(&GridMapRender::handleMapGridNode, kTileCountSeconds);
    Node::onEnter();
    completeTutorialStep(TutorialStep::ReturnHome);
}

void GridMapRender::onExit() {
    unschedule(&GridMapRender::handleMapGridNode);
    onExitAllChildren();
    Node::onExit();
}

void GridMapRender::onExitAllChildren() {
    engine::log("onExitAllChildren");
    // Walks over a copy, since a child may change the list of children while it leaves.
    for (engine::Node* child : std::vector(getChildren())) child->onExit();
}

void GridMapRender::checkIsCanUpgrade() {
    if (!inHomeBase()) return;
    for (Building* building : buildingsOf(attackers_)) building->addCanUpgradeArmature(building->canAddUpgradeEffect());
}

void GridMapRender::addNeutral(TileNode* node) {
    node->setCampType(OBJECT_CAMP_NONE);
    addTo(neutrals_, node);
    markBuildingHit(node);
    markBuildingLocation(node);
}

void GridMapRender::addAttacker(TileNode* node) {
    // Unlike neutral and defending nodes, an attacker marks no cells as blocked or occupied here.
    node->setCampType(OBJECT_CAMP_ATTACKER);
    addTo(attackers_, node);
}

void GridMapRender::addDefender(TileNode* node) {
    markBuildingHit(node);
    markBuildingLocation(node);
    node->setCampType(OBJECT_CAMP_DEFENDER);
    addTo(defenders_, node);
}

void GridMapRender::addTo(NodeList& list, TileNode* node) {
    addChildOnRender(node);
    list.emplace_back(node);
}

void GridMapRender::removeFrom(NodeList& list, TileNode* node) {
    if (!node) return;
    removeChildOnRender(node);
    std::erase(list, node);
}

void GridMapRender::removeBuilding(Building* building) {
    building->removeFloor();
    // All three lists are tried whatever the building's camp; a list without it keeps its entries.
    for (NodeList* list : {&neutrals_, &attackers_, &defenders_}) removeFrom(*list, building);
}

void GridMapRender::removeRemains() {
    // getBuildinges hands out its own vector, so the camp lists can shrink during the loop. It
    // covers the neutral list and the main list of the current scene.
    for (Building* building : getBuildinges()) {
        if (isRemains(*building)) removeBuilding(building);
    }
}

void GridMapRender::removeResource() {
    for (const CollectType resource : {CollectType::Crystal, CollectType::Gas}) {
        for (Building* deposit : findDeposits(*this, resource)) removeBuilding(deposit);
    }
    // The list is fetched anew, so the deposits removed above are no longer in it.
    for (Building* building : getBuildinges()) {
        if (isGasCollector(*building)) removeBuilding(building);
    }
}

void GridMapRender::addChildOnRender(TileNode* node) {
    const std::optional<int> depth = firstDepthOf(*node);
    // A node whose motion mode is not drawn gets no parent, yet addTo still enters it in the camp
    // list.
    if (!depth) return;
    addChild(node, *depth);
    // Remains and deposits have no depth list: they keep the z order given here and are not
    // restacked.
    if (DepthList* list = depthListOf(node->getMotionMode())) list->push_back({node});
}

void GridMapRender::removeChildOnRender(TileNode* node) {
    // The present motion mode selects the list, so it must still lead to the list the node was
    // added to; otherwise its entry would stay behind.
    if (DepthList* list = depthListOf(node->getMotionMode())) {
        std::erase_if(*list, [node](const DepthEntry& entry) { return entry.node == node; });
    }
    removeChild(node);
}

void GridMapRender::addArmature(engine::Armature* armature) {
    addChild(armature, 0);
}

void GridMapRender::removeArmature(engine::Armature* armature) {
    removeChild(armature);
}

GridMapRender::DepthList* GridMapRender::depthListOf(ObjectMotionMode mode) {
    switch (mode) {
        case MOTION_MODE_GROUND: return &groundDepths_;
        case MOTION_MODE_AIR: return &airDepths_;
        case MOTION_MODE_GROUND_BULLET: return &groundBulletDepths_;
        case MOTION_MODE_AIR_BULLET: return &airBulletDepths_;
        default: return nullptr;
    }
}

void GridMapRender::sortObject(DepthList& list) {
    // Each value is read once before sorting, so all comparisons of one pass use the same numbers.
    for (DepthEntry& entry : list) entry.sortValue = entry.node->getSortValue();

    // The order hardly changes from frame to frame, which makes an insertion sort linear.
    for (size_t next = 1; next < list.size(); ++next) {
        // Sorts from the highest value to the lowest, so 5, 9, 7 becomes 9, 7, 5, and the highest
        // ends up furthest back. Equal values are not swapped, which keeps overlapping nodes from
        // changing places between frames.
        for (size_t i = next; i > 0 && list[i].sortValue > list[i - 1].sortValue; --i) std::swap(list[i], list[i - 1]);
    }
}

void GridMapRender::reorderTileNode() {
    const auto restack = [](DepthList& list, auto depthOf) {
        sortObject(list);
        int index = 0;
        for (const DepthEntry& entry : list) entry.node->setZOrder(depthOf(*entry.node, index++));
    };

    // Dead nodes all drop to the base of the ground band, below every living one. They still use
    // up an index: for living, dead, living the offsets are 1, 0 and 3.
    restack(groundDepths_,
            [](const TileNode& node, int index) { return MapDepth::Ground + (node.getIsDie() ? 0 : 1 + index); });
    // Must come after the ground restack, which would overwrite it. With 10 ground nodes the
    // frontmost living one can have offset 10, and the selected building and the one being placed
    // are raised to that same level.
    for (Building* lifted : {selected_.get(), placing_.building.get()}) {
        if (lifted) lifted->setZOrder(MapDepth::Ground + static_cast<int>(groundDepths_.size()));
    }
    // The index runs through all air nodes together, not separately for each kind.
    restack(airDepths_, [](const TileNode& node, int index) { return airDepthOf(node) + index; });
    restack(groundBulletDepths_, [](const TileNode&, int index) { return MapDepth::GroundBullet + index; });
    restack(airBulletDepths_, [](const TileNode&, int index) { return MapDepth::AirBullet + index; });
}

const GridMapRender::NodeList& GridMapRender::fightersOf(ObjectCampType camp) const {
    // Gives the function something to refer to for a camp without fighters, so callers get an
    // empty list rather than a null.
    static const NodeList nobody;
    if (camp == OBJECT_CAMP_ATTACKER) return attackers_;
    return camp == OBJECT_CAMP_DEFENDER ? defenders_ : nobody;
}

std::vector<Building*> GridMapRender::buildingsOf(const NodeList& list) {
    return allOfClass<Building>(list);
}

std::vector<Building*> GridMapRender::buildingsOf(const NodeList& list, BuildingEum kind) {
    const auto typeId = static_cast<int>(KindMaps::getBuildingTypeFromEum(kind));
    std::vector<Building*> buildings = buildingsOf(list);
    std::erase_if(buildings, [typeId](const Building* building) {
        // Compares the type id from the building's detail record, not its class.
        return building->getCommonBuildingDetailInfo().buildingId != typeId;
    });
    return buildings;
}

std::vector<Soldier*> GridMapRender::soldiersOf(const NodeList& list) {
    return allOfClass<Soldier>(list);
}

std::vector<Building*> GridMapRender::getBuildinges() const {
    return joined(buildingsOf(mainList()), buildingsOf(neutrals_));
}

std::vector<Building*> GridMapRender::getBuildinges(BuildingEum kind) const {
    return joined(buildingsOf(mainList(), kind), buildingsOf(neutrals_, kind));
}

std::vector<Building*> GridMapRender::getTouchableBuildings() const {
    // Reads the attackers in every scene, unlike getBuildinges, which turns to the defenders
    // outside the home base.
    return joined(buildingsOf(attackers_), buildingsOf(neutrals_));
}

std::vector<Building*> GridMapRender::ownBuildingsAndLanders() const {
    return joined(buildingsOf(attackers_), buildingsOf(neutrals_, BuildingEum::LANDER));
}

Building* GridMapRender::getBuilding(BuildingEum kind, bool last) const {
    // A match among the neutrals ends the search, so the main list counts only if they have none.
    // Nodes are appended as they are added, which makes `last` the newest of that list.
    for (const NodeList* list : {&neutrals_, &mainList()}) {
        const std::vector<Building*> found = buildingsOf(*list, kind);
        if (!found.empty()) return last ? found.back() : found.front();
    }
    return nullptr;
}

std::vector<Player*> GridMapRender::getSoldier(ObjectCampType camp) const {
    return allOfClass<Player>(fightersOf(camp));
}

std::vector<Player*> GridMapRender::getWorkers() const {
    std::vector<Player*> units = allOfClass<Player>(neutrals_);
    // The cast lets through every Player, so the class type has to pick out the workers.
    std::erase_if(units, [](const Player* unit) { return unit->getClassType() != OBJECT_CLASS_WORKER; });
    return units;
}

void GridMapRender::bindTileNode(TileNode* node, const std::string& uid) {
    // Logged before the new uid is set, so the line shows the one the node had until now.
    engine::log("Add TileNode type:%s uid:%s name:%s", classNameOf(*node), node->getObjectUID(), node->getObjectName());
    node->setObjectUID(uid);
    objects_.bind(uid, node);
}

TileNode* GridMapRender::getGameObject(const std::string& uid) const {
    if (TileNode* node = objects_.find(uid)) return node;

    // On a miss all known uids are logged, and the caller has to cope with null.
    engine::log("Object type:%s uid:%s", "TileNode", uid);
    for (const auto& entry : objects_) engine::log("Object key:%s", entry.uid);
    return nullptr;
}

TileNode* GridMapRender::findGameObjectWithName(const std::string& name) const {
    // Names need not be unique; the first match in registry order is returned.
    for (const auto& [uid, node] : objects_) {
        if (node->getObjectName() == name) return node;
    }
    return nullptr;
}

TileNode* GridMapRender::findNodeWithTilePoint(Vec2 tile) const {
    TileNode* found = nullptr;
    for (const auto& [uid, node] : objects_) {
        // A building covers its size in tiles starting from the tile under its position; any other
        // node covers just one tile.
        const Rect footprint(pixelToTile(node->getPosition()),
                             node->isBuilding() ? node->getSize() : engine::Size(1, 1));
        // The search goes on after a match, so where footprints overlap the last one in the
        // registry wins.
        if (footprint.contains(tile)) found = node;
    }
    return found;
}

TileNode* GridMapRender::findNodeWithPixelPoint(Vec2 point) const {
    TileNode* found = nullptr;
    // Works in pixels with each node's touch rectangle, and here too the last match wins.
    for (const auto& [uid, node] : objects_) {
        // A unit that has left the map must not go on taking the taps on the spot where it fell.
        if (!node->isRetired() && node->getTouchRect().contains(point)) found = node;
    }
    return found;
}
