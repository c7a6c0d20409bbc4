#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/GridMap.h"
#include "core/ObjectTable.h"
#include "data/record/Kinds.h"
#include "engine/scene/Node.h"
#include "tile/ObjectTypes.h"

class Building;
class BuildingUI;
class CommonEffectNode;
class ControlModel;
class GameUI;
class MapZoomController;
class MountSoldierController;
class Player;
class Soldier;
class TileNode;

namespace engine {
class Sprite;
}

/// Whether an effect is drawn under the ground objects or, as with any other value, over everything.
namespace EffectLayer {
enum : int { Ground = 1, Sky = 2 };
}

/// The map world: the node under which a map and everything on it is drawn. It keeps the objects by side and by UID,
/// sorts them in depth, answers placement and battle queries, routes touches and moves the camera.
///
/// In the home base the player's buildings are the attackers; elsewhere the buildings are the defenders. Those are the
/// "main list". Deposits, remains, workers and landers are neutrals. Points are in this node's space.
class GridMapRender : public engine::Node {
public:
    using NodeList = std::vector<engine::Ref<TileNode>>;
    /// How many soldiers of one side stand on each tile.
    using TileCounts = std::unordered_map<PackedTile, int>;

    static constexpr int kUnlimitedRange = -1;
    /// The play time of an effect that loops until it is removed.
    static constexpr float kEndlessEffect = -1;

    static GridMapRender* create(GridMap* map) { return engine::make<GridMapRender>(map); }
    explicit GridMapRender(GridMap* map);
    ~GridMapRender() override;
    bool init() override;

    using Node::setPosition;
    void setPosition(engine::Vec2 position) override;
    void setScale(float scale) override;
    void sortAllChildren() override;
    void onEnter() override;
    void onExit() override;
    /// Freezes everything on the map; it is still drawn.
    void onExitAllChildren();
    /// Draws a node that hangs over a map object (a building's name, the idle builders' badge) after all the map's
    /// objects, so that nothing standing in front of its object covers it. It stays its object's child and moves,
    /// scales and hides with it.
    void drawOverObjects(engine::Node* node);
    /// The same for a marker that is drawn only while it stands in the clear (`standsInTheClear`), so that it is never
    /// seen cut by a button or a bar of the HUD, by a building's bar, by a window over the map or by the window's edge.
    /// That is settled at every drawing, whatever moved: the map, its zoom or what lies over it. The marker's own
    /// visibility stays its owner's.
    void drawOverObjectsInTheClear(engine::Node* node);
    /// Whether the node, with all it holds, lies wholly inside the window, no modal window is up over the map, and
    /// nothing of the HUD, of the building menus, of the popups or of the effects over the map paints over it.
    bool standsInTheClear(const engine::Node& node) const;
    /// Moves the camera, as far as the map's edges allow, until the node stands clear of the HUD's top bar and of its
    /// column of buttons at the left.
    void keepClearOfHud(const engine::Node& node);

    GridMap* getGridMap() const { return map_; }
    BuildingUI* getBuildingUIDelegate() const { return buildingUI_; }
    void setBuildingUIDelegate(BuildingUI* host);
    GameUI* getGameUIDelegate() const { return gameUI_; }
    void setGameUIDelegate(GameUI* host);
    bool getIsMainCity() const { return isMainCity_; }
    void setIsMainCity(bool own) { isMainCity_ = own; }

    // A tile's pixel is its top corner, and a pixel's tile is rounded.
    engine::Vec2 tileToPixel(engine::Vec2 tile) const { return map_->tileToPixel(tile); }
    engine::Vec2 tileToPixel(float x, float y) const { return tileToPixel({x, y}); }
    float tileXToPixel(float x, float y) const { return tileToPixel(x, y).x; }
    float tileYToPixel(float x, float y) const { return tileToPixel(x, y).y; }
    engine::Vec2 pixelToTile(engine::Vec2 point) const { return map_->pixelToTile(point); }
    engine::Vec2 pixelToTile(float x, float y) const { return pixelToTile({x, y}); }
    int pixelXToTile(float x, float y) const { return map_->pixelXToTile(x, y); }
    int pixelYToTile(float x, float y) const { return map_->pixelYToTile(x, y); }

    // ---- Objects. The motion mode decides an object's depth, so set it before adding. ----

    /// Neutrals and defenders mark the tiles under their present position.
    void addNeutral(TileNode* node);
    void addAttacker(TileNode* node);
    void addDefender(TileNode* node);
    void addAttackerBullet(TileNode* bullet) { addTo(attackerBullets_, bullet); }
    void addDefenderBullet(TileNode* bullet) { addTo(defenderBullets_, bullet); }
    void removeNeutral(TileNode* node) { removeFrom(neutrals_, node); }
    void removeAttackerBullet(TileNode* bullet) { removeFrom(attackerBullets_, bullet); }
    void removeDefenderBullet(TileNode* bullet) { removeFrom(defenderBullets_, bullet); }
    /// Outside the home base the unit counts as lost, and the last one loses the battle.
    void removeAttacker(TileNode* node);
    /// A building stays as a ruin, and a base centre wins the battle.
    void removeDefender(TileNode* node);
    void removeDieTileNode(TileNode* node);
    void removeRemains();
    /// Removes the deposits and their gas collectors.
    void removeResource();

    /// Draws or stops drawing an object without listing it on a side.
    void addChildOnRender(TileNode* node);
    void removeChildOnRender(TileNode* node);
    void addArmature(engine::Armature* armature);
    void removeArmature(engine::Armature* armature);
    /// Sorts the objects in depth. It runs before every drawing.
    void reorderTileNode();

    const NodeList& getNeutrals() const { return neutrals_; }
    const NodeList& getAttackers() const { return attackers_; }
    const NodeList& getDefenders() const { return defenders_; }
    const NodeList& getAttackerBullets() const { return attackerBullets_; }
    const NodeList& getDefenderBullets() const { return defenderBullets_; }
    /// The main list's buildings, then the neutral ones.
    std::vector<Building*> getBuildinges() const;
    std::vector<Building*> getBuildinges(BuildingEum kind) const;
    /// The first, or last, of a kind; a neutral one goes before the main list's.
    Building* getBuilding(BuildingEum kind, bool last = false) const;
    static std::vector<Building*> buildingsOf(const NodeList& list);
    /// The units of one side.
    std::vector<Player*> getSoldier(ObjectCampType camp) const;
    std::vector<Player*> getWorkers() const;

    /// Gives the object its UID. It can be found by it for as long as the world lives, also when dead or removed.
    void bindTileNode(TileNode* node, const std::string& uid);
    TileNode* findGameObject(const std::string& uid) const { return objects_.find(uid); }
    /// The same, but a miss logs every known UID.
    TileNode* getGameObject(const std::string& uid) const;
    TileNode* findGameObjectWithName(const std::string& name) const;
    /// The last bound object whose footprint, or touch rectangle, holds the point.
    TileNode* findNodeWithTilePoint(engine::Vec2 tile) const;
    TileNode* findNodeWithPixelPoint(engine::Vec2 point) const;

    // ---- Footprints and placement. ----

    /// Blocks a footprint for walking, less a rim of `inset` tiles. A barracks blocks only its back corner.
    void markBuildingHit(const TileNode* node, int inset = kWalkableRim) { setBlocked(*node, inset, true); }
    void unmarkBuildingHit(const TileNode* node, int inset = kWalkableRim) { setBlocked(*node, inset, false); }
    void markBuildingLocation(const TileNode* node, int inset = 0) { setOccupied(*node, inset, true); }
    void unmarkBuildingLocation(const TileNode* node, int inset = 0) { setOccupied(*node, inset, false); }
    /// Mark the main list's buildings but one. In the home base nothing else stays blocked.
    void markAllBuildingHit(const TileNode* except = nullptr);
    void markAllBuildingLocation(const TileNode* except = nullptr);
    void unmarkAllBuildingLocation();

    /// Whether the footprint at `point` lies in the building area, and the one at the building's own position is free.
    bool isBuildingCanPlace(const TileNode* building, engine::Vec2 point) const;
    bool checkBuildingCanLocation(const TileNode* node) const;
    bool isPlayerCanPlace(engine::Vec2 point) const;
    bool isCanPutAttackSoldier(engine::Vec2 point) const { return isPlayerCanPlace(point); }
    bool isCanLandingBuildingArea(engine::Vec2 point) const;
    bool isWorkerCanPlace(engine::Vec2 point) const;

    /// The building that the shop is placing and has not bought yet, and the offer it came from.
    struct Placing {
        engine::Weak<Building> building;
        /// -1 after a cancel.
        int storeId = 0;
        int buildingType = 0;
        int shopIndex = 0;
    };
    Placing& getPlacing() { return placing_; }
    Building* getPlacingBuilding() const { return placing_.building; }

    // ---- Battle. Ranges count in range units, and the target's attack radius widens them. ----

    /// The nearest enemy that the searcher's attack type accepts, or null.
    TileNode* searchEnemy(const TileNode* searcher, int range) const;
    /// These yield every such object in reach, nearest first.
    std::vector<TileNode*> searchEnemyArray(const TileNode* searcher, int range) const;
    /// `camp` is the side to search.
    std::vector<TileNode*> searchEnemyArrayWithPoint(ObjectCampType camp, AttackType type, engine::Vec2 point,
                                                     int range) const;
    TileNode* findTileNodeFromArray(const NodeList& list, engine::Vec2 tile, AttackType type, int range) const;
    std::vector<TileNode*> findTileArrayNodeFromArray(const NodeList& list, engine::Vec2 tile, AttackType type,
                                                      int range) const;

    /// A soldier that is attacking keeps its target a little beyond its range.
    bool checkEnemyIsAttackRange(const TileNode* attacker, const TileNode* target) const;
    /// A defence cannot hit inside its minimum range.
    bool checkBuildingIsAttackRange(const Building* defence, const TileNode* target) const;
    /// These two use the square of the soldier's view range.
    bool checkEnemyIsRange(const Soldier* soldier, const TileNode* target) const;
    Soldier* checkViewRangeEnemy(const Soldier* soldier) const;

    /// Turns every attacker that can hit the target on it, the commander aside.
    void fireDefenceTile(const TileNode* target);
    /// Powers the defenders by what is left of their energy stations; an unpowered one has half its attack.
    void refreshDefenseBuildingAttack();
    void destroyAllBuilding();
    /// Ends the battle as lost when no attacker is left, on the map or to be sent.
    void checkBattleLost();

    /// Recounts the soldiers on each tile. It runs five times a second in a battle.
    void handleMapGridNode();
    /// How many soldiers of a side stood on the tile under the point at the last count.
    int getSoldierCountAt(ObjectCampType camp, engine::Vec2 point) const;
    std::vector<engine::Vec2> getNeighbourPointList(const TileNode* node) const;
    /// The first soldier of the unit's side that is not assisting; that may be the unit itself.
    Soldier* getNeighbourFreeBrother(const TileNode* unit) const;

    /// Keeps dropping aircraft at a point until the finger moves or is lifted.
    void startMakeAirforce(engine::Vec2 point);
    void endMakeAirforce() { unschedule(&GridMapRender::makeAirforce); }
    void makeAirforce();

    // ---- Touches, which the camera hands over. `multi` says that more than one finger is down. ----

    bool touchBegan(const engine::Touch& touch, bool multi);
    /// True when the move was consumed and the camera must stay.
    bool touchMoved(const engine::Touch& touch, bool multi);
    void touchEnded(const engine::Touch& touch, bool multi);
    /// False while the last touch is one that began on the selected building.
    bool isBuildingTouchFinish() const;
    void clearLastTouchedBuilding() { lastTouched_.reset(); }
    /// The own and the neutral buildings, in the order in which they are offered a touch.
    std::vector<Building*> getTouchableBuildings() const;
    /// False while another building is being placed or is selected.
    bool hasTouchPriority(const Building* building) const;
    /// The first building under the touch: `any` one, or one with touch priority.
    Building* getTouchBuilding(const engine::Touch& touch, bool any) const;
    /// Settles the selection after a tap.
    void moveFinish();
    /// Opens the removal menu of a ruin that a tap landed on; nothing for any other building.
    void openRemainsMenu(Building& tapped);

    ControlModel* getControlModel() const { return controlModel_; }
    void setControlModel(ControlModel* mode);
    /// Whether the current touch has left the place where it began.
    bool getTouchMoved() const { return touchMoved_; }
    void setTouchMoved(bool moved) { touchMoved_ = moved; }
    bool getisMakeAirforceTouchMoved() const { return airforceTouchMoved_; }
    void setisMakeAirforceTouchMoved(bool moved) { airforceTouchMoved_ = moved; }
    bool getMapMoved() const { return mapMoved_; }
    void setMapMoved(bool moved) { mapMoved_ = moved; }

    // ---- Selection. ----

    Building* getCurSelectedBuilding() const { return selected_; }
    void setCurSelectedBuilding(Building* building);
    /// The building that was dragged to a place where it may not stand.
    Building* getCurSelectedHitBuilding() const { return misplaced_; }
    void setCurSelectedHitBuilding(Building* building);
    bool getIsHaveBuildingSelected() const { return haveBuildingSelected_; }
    void setIsHaveBuildingSelected(bool have) { haveBuildingSelected_ = have; }

    void unselectedAllBuilding();
    /// Unselects the other own buildings and landers, and with `resume` sends them back to their legal places.
    void notifySelectedBuilding(const Building* building, bool resume);
    void resumeAllBuildingLegalPosition(const Building* except = nullptr);
    /// Sends a misplaced building back. False when there is none.
    bool resumeSelectedHitBuilding();

    // ---- The camera. A focus that finds no building leaves it where it is. ----

    static constexpr float kGlideSeconds = 0.8f;

    /// Sizes the world to the loaded map's background and adds the camera.
    void addMapControler();
    MapZoomController* getMapControler() const { return camera_; }
    void setRenderScale(float scale);
    engine::Size getScaledBgSize() const { return scaledBackgroundSize_; }
    /// Glides the world as near to that position as its edges allow, and yields how far they pushed it back.
    engine::Vec2 autoMoveTargetPosition(engine::Vec2 target, float seconds = kGlideSeconds);
    const engine::ActionPtr& getAutoMmoveTo() const { return autoMove_; }
    void setAutoMmoveTo(engine::ActionPtr move) { autoMove_ = std::move(move); }

    // These jump.
    void focusBaseCenter();
    void focusBarrack();
    void focusResearchCenter() { jumpToLast(BuildingEum::RESEARCH_CENTER); }
    void focusStarryGate() { jumpToLast(BuildingEum::STARRYGATE); }
    /// Centres and yields the point at which the shop first shows a new building.
    engine::Vec2 focusEmptyGround(BuildingEum kind);

    // These glide.
    void focusLander();
    /// Yields the kind's last building, or the first of its highest level; null when there is none.
    Building* focusBuilding(BuildingEum kind, bool highestLevel);
    /// Yields the position at which the world will stop.
    engine::Vec2 focusLandingGround(float seconds = kGlideSeconds);
    /// The whole map at the camera's smallest zoom, from its corner.
    void showWholeMap();
    /// Zooms to `scale`, held to the camera's range, in `seconds` while gliding to centre the kind's last building.
    void zoomToBuilding(BuildingEum kind, float scale, float seconds);
    engine::Vec2 getFocusLandingGroundOffset() const;
    /// A spot of the landing ground clear of the middle, where the first dropship lands in the tutorial.
    engine::Vec2 getLandingGroundBesideCentre() const;
    engine::Vec2 getLandingGroundCentre() const;

    /// A building that the tutorial points at, and where in the window it was when it was noted.
    struct TutorialAnchor {
        engine::Weak<Building> building;
        engine::Vec2 point;
    };
    enum class Anchor { BaseCenter, Barracks, Lander, Bunker, Count };
    const TutorialAnchor& getTutorialAnchor(Anchor which) const { return anchors_.at(static_cast<size_t>(which)); }
    void setTutorialAnchor(Anchor which, Building* building);

    // ---- Markers and effects. ----

    /// Shows the tap marker, in its friendly or hostile form.
    void focusPoint(engine::Vec2 point, bool own);
    void showLandRectEffect();
    void fallingStarEffect(bool on);
    /// Loops the effect of that name for `playTime` seconds, or until `removeSkillExecute`.
    CommonEffectNode* createEffectAndAddOnRender(float playTime, const std::string& name, int layer,
                                                 engine::Vec2 position, TileNode* follow = nullptr);
    /// Plays an armature once when `playTime` is next to nothing, and otherwise loops it for that long.
    void AddEffectAndAddOnRender(engine::Armature* armature, float playTime, int layer, engine::Vec2 position,
                                 float scale = 1, TileNode* follow = nullptr);
    void addEffectChildOnRender(engine::Node* effect, int layer);
    void removeSkillExecute();

    // ---- Tools for laying out and trying maps. ----

    // Tests against the collision outlines of an armature's bones.
    /// The polygon is convex, and in the space of the armature's parent.
    static bool hitArmature(engine::Armature* armature, const std::vector<engine::Vec2>& polygon);
    static bool hitArmature(engine::Armature* armature, const engine::Sprite* sprite);
    static bool hitArmature(engine::Armature* armature, engine::Vec2 worldPoint);
    /// The box around the four-cornered outlines: in the armature's own space, and in its parent's.
    static engine::Rect getArmatureCollideRect(engine::Armature* armature);
    static engine::Rect getBuildingCollideRect(engine::Armature* armature);

    static int createTilePointKey(engine::Vec2 tile);
    int createPixelPointKey(engine::Vec2 point) const { return createTilePointKey(pixelToTile(point)); }
    int createTileNodeKey(const TileNode* node) const;
    std::map<int, TileNode*> createTileNodeMap(const NodeList& list) const;
    static TileNode* findNodeFromMap(const std::map<int, TileNode*>& nodes, int key);
    /// Whether `a` is drawn in front of `b`.
    static bool big_second(const TileNode* a, const TileNode* b);
    static float maxF(float a, float b) { return a > b ? a : b; }
    int getTouchedBuildingNum() const;

    void caculateBuildingPlaceTiles(const Building* building);
    bool isOnBuildingPlaceTiles(const Building* building) const;
    engine::Vec2 getCreateBuildingPoint(engine::Size size) const;

    // A sprite may be kept for each building: its base, and the circles of its two ranges.
    void addBuildingBase(const Building* building, engine::Sprite* sprite) { bases_.add(building, sprite); }
    void addBuildingDefenseMinRange(const Building* building, engine::Sprite* sprite) {
        minRanges_.add(building, sprite);
    }
    void addBuildingDefenseMaxRange(const Building* building, engine::Sprite* sprite) {
        maxRanges_.add(building, sprite);
    }
    engine::Sprite* findBuildingBase(const Building* building) const { return bases_.find(building); }
    engine::Sprite* findBuildingDefenseMinRange(const Building* building) const { return minRanges_.find(building); }
    engine::Sprite* findBuildingDefenseMaxRange(const Building* building) const { return maxRanges_.find(building); }
    bool removeBuildingBase(const Building* building) { return bases_.remove(building); }
    bool removeBuildingDefenseMinRange(const Building* building) { return minRanges_.remove(building); }
    bool removeBuildingDefenseMaxRange(const Building* building) { return maxRanges_.remove(building); }

    /// Puts up the objects that the map's initial point lists name.
    void initTileElementOnMap();
    void initBuildingOnMap(Building* building, engine::Vec2 tile);
    void initPlayerOnMap(Player* unit, engine::Vec2 tile);
    /// Makes one building of each of the first twenty types, without adding them.
    std::vector<Building*> createTestBuilding();
    /// Adds a random defender at a random point of the window.
    void searchEnemy();
    /// Deploys one troop of the default deployment table straight under a touch.
    void toPutAttackSoldier(const engine::Touch& touch);
    void putAttackSoldier(Player* soldier, engine::Vec2 point);
    void putBuilding(Building* building, engine::Vec2 point);
    void setPutAttackSoldierCallBack(std::function<void()> callback) { putSoldierCallback_ = std::move(callback); }
    /// Walks soldiers of the home base into the landers they are loaded into.
    MountSoldierController* getMountSoldierController() const { return mounting_.get(); }

protected:
    void drawWithChildren(engine::Canvas& canvas) override;

private:
    static constexpr int kWalkableRim = 1;

    /// The objects of one motion mode, back to front.
    struct DepthEntry {
        engine::Ref<TileNode> node;
        float sortValue = 0;
    };
    using DepthList = std::vector<DepthEntry>;

    class BuildingSprites {
    public:
        void add(const Building* building, engine::Sprite* sprite);
        engine::Sprite* find(const Building* building) const;
        bool remove(const Building* building) { return sprites_.erase(building) > 0; }

    private:
        std::map<const Building*, engine::Weak<engine::Sprite>> sprites_;
    };

    const NodeList& mainList() const;
    /// Empty for the neutral camp.
    const NodeList& fightersOf(ObjectCampType camp) const;
    static std::vector<Building*> buildingsOf(const NodeList& list, BuildingEum kind);
    static std::vector<Soldier*> soldiersOf(const NodeList& list);
    void addTo(NodeList& list, TileNode* node);
    void removeFrom(NodeList& list, TileNode* node);
    void removeBuilding(Building* building);
    DepthList* depthListOf(ObjectMotionMode mode);
    static void sortObject(DepthList& list);
    void checkIsCanUpgrade();

    std::vector<engine::Vec2> footprintAt(const TileNode& node, engine::Vec2 point, int inset = 0) const;
    void setBlocked(const TileNode& node, int inset, bool blocked);
    void setOccupied(const TileNode& node, int inset, bool occupied);

    void winBattle();
    void decideBattle(bool won);
    void endBattle();
    void endTutorialRaid();
    void removeDefendingSoldiers();

    bool isSelectedBuildingHeld() const;
    std::vector<Building*> ownBuildingsAndLanders() const;

    engine::Vec2 positionThatCentres(engine::Vec2 point) const;
    engine::Vec2 clampPosition(engine::Vec2 position) const;
    void jumpTo(engine::Vec2 point);
    Building* jumpToLast(BuildingEum kind);
    /// Yields the position at which the world will stop.
    engine::Vec2 glideTo(engine::Vec2 point, float seconds = kGlideSeconds);
    /// Points the tutorial at where the building will be once the world has reached `worldPosition`.
    void guideTo(const Building& building, engine::Vec2 arrowOffset, engine::Vec2 worldPosition) const;
    void followTutorial();

    engine::Armature* addMarker(std::string_view name, engine::Vec2 position, int depth);
    CommonEffectNode* addLoopingEffect(engine::Armature* armature, float playTime, int layer, engine::Vec2 position,
                                       TileNode* follow);

    engine::Ref<GridMap> map_;
    engine::Weak<BuildingUI> buildingUI_;
    engine::Weak<GameUI> gameUI_;
    bool isMainCity_ = true;

    NodeList neutrals_;
    NodeList attackers_;
    NodeList defenders_;
    NodeList attackerBullets_;
    NodeList defenderBullets_;
    ObjectTable objects_;
    DepthList groundDepths_;
    DepthList airDepths_;
    DepthList groundBulletDepths_;
    DepthList airBulletDepths_;

    TileCounts attackerTileCounts_;
    TileCounts defenderTileCounts_;
    engine::Vec2 airDropPoint_;
    /// Set by the first win or loss, which nothing overturns.
    bool battleDecided_ = false;

    engine::Ref<ControlModel> controlModel_;
    Placing placing_;
    engine::Weak<Building> selected_;
    engine::Weak<Building> misplaced_;
    engine::Weak<Building> touchedAtBegin_;
    engine::Weak<Building> lastTouched_;
    bool haveBuildingSelected_ = false;
    bool touchMoved_ = false;
    bool airforceTouchMoved_ = false;
    bool mapMoved_ = false;
    /// Whether the current touch last moved with a second finger down.
    bool multiTouch_ = false;

    MapZoomController* camera_ = nullptr;
    engine::Size scaledBackgroundSize_;
    engine::ActionPtr autoMove_;
    std::array<TutorialAnchor, static_cast<size_t>(Anchor::Count)> anchors_;

    engine::Armature* tapMarker_ = nullptr;
    engine::Armature* landingMarker_ = nullptr;
    engine::Armature* fallingStars_ = nullptr;
    std::vector<engine::Weak<CommonEffectNode>> skillEffects_;

    std::vector<engine::Vec2> placeTiles_;
    BuildingSprites bases_;
    BuildingSprites minRanges_;
    BuildingSprites maxRanges_;
    std::function<void()> putSoldierCallback_;
    int lastUnitNumber_ = 10000;
    std::unique_ptr<MountSoldierController> mounting_;
    struct OverObject {
        engine::Weak<engine::Node> node;
        bool onlyInTheClear = false;
    };
    std::vector<OverObject> overObjects_;
};
