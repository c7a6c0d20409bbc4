#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/BuildingRecords.h"
#include "data/record/Kinds.h"
#include "tile/TileNode.h"
#include "tile/building/BuildingArrow.h"

class Grid;
class HPUI;
class MechanicalWorker;
class Player;
class TimerUI;
namespace engine {
class ImageView;
class Label;
class Sprite;
}  // namespace engine
namespace VQNet {
class GCChangeBuildingEnergyStateData;
}

enum class BuildingState : int {
    NotPlaced = 1000,
    Created = 2000,
    Normal = 3000,
    Upgrading = 4000,
    UpgradeCancelled = 5000,
    Destroyed = 6000,
    PowerOn = 7000,
    PowerOff = 8000,
    Attacked = 9000,
    Ruin = 10000,
    Working = 11000,
    Fall = 12000,
    Attack = 13000,
};

enum class BuildingCategory : int { None = 0, Resource = 1, Production = 2, Facility = 4 };

/// What the arrow over a building of the home base says about its next upgrade.
enum class UpgradeHint : int { None = 0, Lacking = 1, Ready = 2 };

/// The indices that a building's `setAnimation` takes: the states of the animation table.
namespace BuildingAnimation {
enum : int { Idle = 0, Move = 1, Attack = 2, Death = 3, Work = 4, Create = 5, Debris = 8, Fall = 9 };
}

/// The base of every building, deposit and obstacle. Its position is the top corner of its footprint.
///
/// A building is made by the factory, takes its record through `updateCommonBuildingInfo`, joins the map world and is
/// then set up by `initProperty`. The map world hands it its touches.
class Building : public TileNode {
public:
    enum class TouchState { None = 0, Began = 1, Moved = 2, Ended = 3, Cancelled = 4 };
    enum class MoveState { None = 0 };

    static constexpr int kBaseArmatureZ = 0;
    static constexpr int kArmatureZ = 6;

    Building();
    ~Building() override;
    bool init() override;
    virtual bool initProperty();
    void setMapRender(GridMapRender* render);

    void onEnter() override;
    void onExit() override;
    using TileNode::update;
    void update(float dt) override;

    // The record. Every refresh also sets the footprint, the level and the hit points.
    /// In the home base this updates the store of own buildings too.
    void updateCommonBuildingInfo(const VQNet::CommonBuildingDetailInfoData& message);
    void updateCommonBuildingInfo(const CommonBuildingDetailInfo& record);
    void updateCommonBuildingInfo(const CommonBuildingInfo& offer);
    /// Takes what a panel's record says of the building, and keeps its troops, bonuses and running figures.
    void setCommonBuildingDetailInfo(const CommonBuildingDetailInfo& record);
    CommonBuildingDetailInfo& getCommonBuildingDetailInfo() { return record_; }
    const CommonBuildingDetailInfo& getCommonBuildingDetailInfo() const { return record_; }
    /// The kind that the record's type id names.
    BuildingEum getRecordedKind() const { return KindMaps::getBuildingEumFromId(record_.buildingId); }
    /// The shop's offer that the building was bought from.
    const CommonBuildingInfo& getCommonBuildingInfo() const { return offer_; }
    void setCommonBuildingInfo(const CommonBuildingInfo& offer) { offer_ = offer; }
    void updateleftLevelUpTime(int64_t speedUpTime, int64_t levelUpTime);
    void updateEnergyState(int state);
    int getAttackState() const { return record_.attackState; }
    virtual void setAttackState(int state) { record_.attackState = state; }

    // The state machine.
    BuildingState getState() const { return state_; }
    BuildingState getPreviousState() const { return previousState_; }
    /// Runs the state's entry action, also when the building is in that state already.
    void setState(BuildingState state);

    // Geometry, in the map world's space.
    using TileNode::setPosition;
    void setPosition(engine::Vec2 position) override;
    void buildingMoveTo(engine::Vec2 position) { setPosition(position); }
    void setSize(engine::Size size) override;
    /// The box around the footprint's diamond.
    engine::Rect getBounds() const;
    engine::Vec2 getTilePoint() const;
    engine::Size getPlaceHolderSize() const;
    /// The point of the footprint's edge that faces `from`.
    engine::Vec2 getMovePoint(engine::Vec2 from) const;
    engine::Vec2 getCenterPoint() const override;
    engine::Rect getTouchRect() const override;
    engine::Vec2 getAttackedCheckPoint() const override;
    engine::Vec2 getAttackedPoint() const override;
    engine::Rect getCollisionRect() const override;
    float getSortValue() const override;

    // The look.
    void addArmature(engine::Armature* armature, int z) override;
    void addArmature(std::string_view name, int z);
    /// Takes a `BuildingAnimation`.
    void setAnimation(int index) override;
    void addSprite(const std::string& file, int z);
    void removeSprite();
    engine::Sprite* getSprite() const { return sprite_; }
    /// Moves the art to the middle of the footprint, plus the building point offset.
    void resetBuildingPosition();
    /// The floor lies in the map world, beneath all buildings.
    void addFloor();
    void resetFloorPosition();
    void removeFloor() override;
    /// Shows or hides the name and the level.
    void viewSelfInfo(bool show);
    /// Whether the name and the level show while the menu is open.
    virtual bool showsSelfInfo() const { return true; }
    void refreshViewSelfInfo() { viewSelfInfo(infoShown_); }
    bool isSelfInfoShown() const { return infoShown_; }
    /// The plate behind the name and level; null until they are first shown.
    const engine::ImageView* getInfoPlate() const { return infoPlate_; }
    /// Keeps those labels readable at the map's zoom.
    void scaleSelfInfo();
    /// Moves the name and level sideways, as far as needed, to keep them inside the window.
    void keepSelfInfoInView();
    void Focus(bool flag) override;
    void playFocus() override;

    // Loading in the background.
    /// Marks the building as waiting for the files of that art.
    void awaitArmature(BuildingEum kind, int artIndex);
    void syncArmatureCallback() { setPendingLoads(getPendingLoads() - 1); }
    void asyncJsonCompleted(const std::string& description) override;
    int getArtIndex() const { return artIndex_; }
    void setArtIndex(int index) { artIndex_ = index; }

    // Upgrading.
    /// Shows the scaffolding and a timer that counts `display` of `total` seconds down within `real` seconds.
    virtual void startTimerUpgrade(int64_t total, int64_t display, int64_t real);
    /// With `rebuild` the building takes the art of its level.
    virtual void endTimerUpgrade(bool rebuild);
    void stopTimerUpgrade();
    void finishCallBack() { endTimerUpgrade(true); }
    int64_t getLeftTime() const;
    /// How long the running work still takes, as against the seconds on its bar; 0 when none runs.
    int64_t getRealLeftTime() const;
    /// With 0 the timer ends at its next update.
    void setFinishTime(int64_t time);
    /// The size class of the scaffolding.
    virtual int getBuilderLevle(engine::Size size) const;
    /// Here -1 at the top level, 0 when affordable and 1 when not. **The kinds answer 1 when affordable**, else 0.
    virtual int canUpgrade();
    virtual bool isMaxLevel() const { return false; }
    virtual bool isResourceEnoughUpgrade() const { return false; }
    virtual int getAllCostCrystal() const { return 0; }
    virtual int getAllCostGas() const { return 0; }
    virtual int getAllCostEnergy() const { return 0; }
    virtual UpgradeHint canAddUpgradeEffect() const;
    void addCanUpgradeArmature(UpgradeHint hint);
    virtual void resetProperty(int /*level*/) {}

    // Power.
    bool isPowered() const { return powered_; }
    /// Asks the server to switch the building. Nothing changes until the reply, which the building applies itself.
    void requestPower(bool on);
    /// With `send` this is `requestPower(true)`.
    void powerOn(bool send);
    /// Does nothing to a building that uses no energy.
    void powerOff();
    void close() { powered_ = false; }
    void addEnergyIcon();
    void removeEnergyIcon();

    // Damage and death.
    void hurt(const std::string& attackerUID, uint32_t value) override;
    void skillHurt(const std::string& attackerUID, uint32_t value) override;
    void die() override;
    void dieNotify() override;
    void fireEffect(bool on);
    bool isBurning() const { return fire_ != nullptr; }
    void setHpUnvisble();
    void setHitEffect(const std::string& name) override;
    engine::Armature* getHitEffectArmature() const override { return hitEffect_; }
    void setHitEffectVisible(bool visible) override;

    // Touch and selection.
    bool isTouchEnabled() const { return isListeningForTouches(); }
    void setTouchEnabled(bool enabled);
    virtual bool isTouchInside(const engine::Touch& touch) const;
    bool handleTouchBegan(const engine::Touch& touch) override;
    void handleTouchMoved(const engine::Touch& touch) override;
    void handleTouchEnded(const engine::Touch& touch) override;
    void handleTouchCancelled(const engine::Touch& touch) override;
    virtual void selectedHandler() {}
    virtual void movedHandler() {}
    virtual void unselectedHandler() {}
    void clearSelectedState();
    void flicker();
    /// With `bounceDone` the next flicker starts without its bounce.
    void stopFlicker(bool bounceDone);
    virtual void openBuildingUI();
    virtual void closeBuildingUI(bool bounceDone);
    void playBuildingOpenEffect() const;

    // Placing and moving.
    /// Returns to the last legal place, if one is saved; `notify` reports the place to the server.
    void resumeLegalPosition(bool notify, bool legal);
    void positionChangeNotifyServer();
    /// Runs after a drag.
    virtual void moveFinish();
    virtual void positionChangeNotify() {}
    void setPlaceHintPanel(const std::string& hitPicture, const std::string& placePicture);
    void setPlaceHintPanelPosition(engine::Vec2 position);
    void setHitPanelVisible(bool visible);
    void setPlacePanelVisible(bool visible);
    void setHintPanelVisible(bool hit, bool place);
    void showPlacePanel() { setHintPanelVisible(false, true); }
    void showHitPanel() { setHintPanelVisible(true, false); }
    void initArrowHint();
    void setArrowHintVisible(bool visible);
    /// Adds the confirm and cancel buttons of a building that is being bought.
    virtual void addCreateUI();
    void setCreateCallBack(std::function<void()> confirm, std::function<void()> cancel);
    void removeCreateUI();

    // Workers.
    virtual void addWorker(Player* worker);
    void addMechanicalWorker(MechanicalWorker* worker);
    void removeWorker(MechanicalWorker* worker);
    /// The builders that are still on the map.
    std::vector<MechanicalWorker*> getMechanicalWorker() const;

    const std::string& getNamestringID() const { return nameTextId_; }
    void setNamestringID(std::string id) { nameTextId_ = std::move(id); }
    const std::string& getDescstringID() const { return descriptionTextId_; }
    void setDescstringID(std::string id) { descriptionTextId_ = std::move(id); }
    BuildingCategory getCategory() const { return category_; }
    /// The server's type id of a building, or the id of a deposit or an obstacle.
    int getTypeId() const { return typeId_; }
    void setTypeId(int id) { typeId_ = id; }
    /// Only gas collectors are given one; see the record's `buildingId`.
    int getBuildingId() const { return buildingId_; }
    void setBuildingId(int id) { buildingId_ = id; }
    /// The maximum that the menus show. The one that decides on fire is `getMaxHp`.
    int getMaxHP() const { return shownMaxHp_; }
    void setMaxHP(int hp) { shownMaxHp_ = hp; }
    int getUpgradeCostCrystal() const { return upgradeCostCrystal_; }
    void setUpgradeCostCrystal(int cost) { upgradeCostCrystal_ = cost; }
    int getUpgradeCostGas() const { return upgradeCostGas_; }
    void setUpgradeCostGas(int cost) { upgradeCostGas_ = cost; }
    int getCostEnergy() const { return costEnergy_; }
    void setCostEnergy(int cost) { costEnergy_ = cost; }
    int64_t getUpgradeTime() const { return upgradeTime_; }
    void setUpgradeTime(int64_t seconds) { upgradeTime_ = seconds; }
    int64_t getUpgradeLeftTime() const { return upgradeLeftTime_; }
    void setUpgradeLeftTime(int64_t seconds) { upgradeLeftTime_ = seconds; }
    float getTickTime() const { return tickTime_; }
    void setTickTime(float seconds) { tickTime_ = seconds; }
    float getReturnResourceRate() const { return returnResourceRate_; }
    void setReturnResourceRate(float rate) { returnResourceRate_ = rate; }
    float getRetunUpgradeResourceRate() const { return returnUpgradeResourceRate_; }
    void setRetunUpgradeResourceRate(float rate) { returnUpgradeResourceRate_ = rate; }
    int getPreviousSubState() const { return previousSubState_; }
    void setPreviousSubState(int state) { previousSubState_ = state; }
    int getCurSubState() const { return subState_; }
    void setCurSubState(int state) { subState_ = state; }
    int getMoveSpeed() const { return moveSpeed_; }
    void setMoveSpeed(int speed) { moveSpeed_ = speed; }
    float getBuildingScale() const { return buildingScale_; }
    void setBuildingScale(float scale) { buildingScale_ = scale; }
    engine::Vec2 getBuildingPointOffset() const { return pointOffset_; }
    void setBuildingPointOffset(engine::Vec2 offset) { pointOffset_ = offset; }

    bool getIsSelected() const { return selected_; }
    void setIsSelected(bool selected) { selected_ = selected; }
    bool getIsMoving() const { return moving_; }
    void setIsMoving(bool moving) { moving_ = moving; }
    bool getIsCanMove() const { return canMove_; }
    void setIsCanMove(bool can) { canMove_ = can; }
    bool getIsCanSelected() const { return canSelect_; }
    void setIsCanSelected(bool can) { canSelect_ = can; }
    /// Whether it may be selected where no building may stand.
    bool getIsCanSelectedNoMove() const { return canSelectAnywhere_; }
    void setIsCanSelectedNoMove(bool can) { canSelectAnywhere_ = can; }
    /// The last legal position before a drag; (0, 0) for none.
    engine::Vec2 getPrePosition() const { return previousPosition_; }
    void setPrePosition(engine::Vec2 position) { previousPosition_ = position; }
    TouchState getTouchState() const { return touchState_; }
    void setTouchState(TouchState state) { touchState_ = state; }
    MoveState getMoveState() const { return moveState_; }
    void setMoveState(MoveState state) { moveState_ = state; }
    bool getIsResumeLegalPosition() const { return resumedLegalPosition_; }
    void setIsResumeLegalPosition(bool resumed) { resumedLegalPosition_ = resumed; }
    bool getBuildingUIOpen() const { return menuOpen_; }
    void setBuildingUIOpen(bool open) { menuOpen_ = open; }

protected:
    static constexpr engine::Color kUnpoweredTint{150, 150, 150};
    /// Of the name label, and at first of the timer, above the top corner.
    static constexpr float kLabelHeight = 40;

    // The entry actions of the states.
    virtual void createBuilding() {}
    virtual void excuteNormal() { setAnimation(BuildingAnimation::Idle); }
    virtual void updateLevel();
    virtual void cancelUpgrade() { setAnimation(BuildingAnimation::Idle); }
    virtual void destroy();
    virtual void attacked() { setAnimation(BuildingAnimation::Attack); }
    virtual void debris();
    virtual void work() { setAnimation(BuildingAnimation::Work); }
    virtual void fall() {}

    void onMovementEvent(engine::MovementEvent event);
    /// The movement of a `BuildingAnimation` in the animation table; empty when it has none.
    std::string animationName(int index, int subState = 0, int direction = 0) const;
    /// Plays a movement on the main armature. An empty name, or a missing armature, plays nothing.
    void playMovement(const std::string& name);
    /// Makes a movement the action, and plays it now or when the armature has arrived.
    void showAction(const std::string& name);
    /// Shows the picture at `path`, which is made of a `name` from the server. One that is missing, or whose name
    /// would lead out of its folder, leaves the building without a sprite.
    void showServerPicture(const std::string& name, const std::string& path);

    void addHintPanels();
    /// Adds the hint panels and puts the art `offset` pixels from the middle of the footprint.
    void setUpPlacement(engine::Vec2 offset);
    /// The same, with arrows, for what can never be moved.
    void setUpFixture(engine::Vec2 offset);
    /// Pixels for fractions of the placeholder size.
    engine::Vec2 placeholderFraction(engine::Vec2 fraction) const;
    /// The middle of the footprint in the building's own space.
    engine::Vec2 footprintMiddle() const { return {0, -bounds_.height / 2}; }
    /// Where workers enter: the middle of the lower left edge.
    engine::Vec2 getEnterPoint() const;
    /// Where the confirm and cancel buttons stand, from the middle of the footprint.
    virtual engine::Vec2 getCreateMenuOffset() const { return {bounds_.width / 4, bounds_.height}; }

    /// `openBuildingUI` and `closeBuildingUI` with the menu of a kind, which replaces the buttons of the HUD.
    void openMenu(BuildingEum kind);
    void closeMenu(BuildingEum kind, bool bounceDone);
    void setHudActive(bool active);

    /// Shows the timer again when the record says that an upgrade is running.
    void resumeRunningUpgrade();
    void showTimer(int64_t total, int64_t display, int64_t real);
    void placeTimer(float y);
    void addScaffolding(float y);
    void removeScaffolding();
    void rebuildArmature();
    /// `Lacking` without the resources or an idle builder, else `Ready`.
    UpgradeHint affordabilityHint() const;
    void sendBuildersToWork();

    CommonBuildingDetailInfo record_;
    BuildingCategory category_ = BuildingCategory::None;
    /// The size of `getBounds`.
    engine::Size bounds_;
    engine::Vec2 hintPanelPosition_;
    engine::Sprite* sprite_ = nullptr;
    TimerUI* timer_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Weak<engine::Node> createPanel_;
    std::vector<engine::Weak<Player>> workers_;

private:
    void takeRecord(int hpBonus);
    void setBounds(engine::Size size);
    void powerOnFinish(const VQNet::GCChangeBuildingEnergyStateData& reply);
    void listenToMovements();
    void showPowered(bool powered);
    void createHpBar();
    void resetHpBar();
    void showHpAfterHit();
    void shakeMap();
    void createUpgradeArrow();
    void createInfoLabels();
    void placeSelfInfo(engine::Vec2 offset);
    void fitInfoPlate();
    float clearOfIdleBadge(engine::Rect box) const;
    void flickerTick();

    bool acceptsTouches() const { return !getIsDie() && canSelect_; }
    engine::Vec2 locationInParent(const engine::Touch& touch) const;
    void showPlacement(bool legal);
    void select();
    void pickUp();
    void putDown();
    void confirmSelection();
    void unselect();

    CommonBuildingInfo offer_;
    std::string nameTextId_;
    std::string descriptionTextId_;
    int typeId_ = 0;
    int buildingId_ = 0;
    int shownMaxHp_ = 0;
    int upgradeCostCrystal_ = 0;
    int upgradeCostGas_ = 0;
    int costEnergy_ = 0;
    int64_t upgradeTime_ = -1;
    int64_t upgradeLeftTime_ = -1;
    float tickTime_ = 0.1f;
    float returnResourceRate_ = 0.8f;
    float returnUpgradeResourceRate_ = 0.5f;
    int moveSpeed_ = 0;
    float buildingScale_ = 1;

    BuildingState state_ = BuildingState::NotPlaced;
    BuildingState previousState_ = BuildingState::NotPlaced;
    int previousSubState_ = -1;
    int subState_ = -1;
    bool powered_ = true;
    /// The directions of the switch requests that await their reply, oldest first.
    std::deque<bool> powerRequests_;
    BuildingEum asyncKind_ = BuildingEum::BASCE_CENTER;
    int artIndex_ = 1;
    /// The movement that was last really played; it lags behind the action name while the armature loads.
    std::string playedAnimation_;

    HPUI* hpBar_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    /// The dark plate behind the name and level, which carries them over the building's art.
    engine::ImageView* infoPlate_ = nullptr;
    engine::Weak<engine::Armature> builderUp_;
    engine::Weak<engine::Armature> builderDown_;
    engine::Weak<engine::Armature> upgradeArrow_;
    engine::Weak<engine::Armature> hitEffect_;
    engine::Weak<engine::Node> fire_;
    engine::Weak<engine::Node> energyIcon_;
    engine::Weak<engine::Node> floor_;
    engine::Ref<Grid> hitPanel_;
    engine::Ref<Grid> placePanel_;
    std::optional<BuildingArrow> arrows_;
    std::vector<engine::Weak<MechanicalWorker>> mechanicalWorkers_;

    engine::Vec2 pointOffset_;
    engine::Vec2 previousPosition_;
    engine::Vec2 touchOffset_;
    TouchState touchState_ = TouchState::None;
    MoveState moveState_ = MoveState::None;
    int flickerBrightness_ = 255;
    int flickerStep_ = -1;
    bool bounceDone_ = false;
    bool selected_ = false;
    bool moving_ = false;
    bool canMove_ = true;
    bool canSelect_ = true;
    bool canSelectAnywhere_ = false;
    bool resumedLegalPosition_ = false;
    bool menuOpen_ = false;
    bool infoShown_ = false;
};
