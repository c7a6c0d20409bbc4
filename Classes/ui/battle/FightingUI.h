#pragma once

#include <array>
#include <string>
#include <vector>

#include "controller/battle/FightController.h"
#include "data/record/BuildingRecords.h"
#include "data/record/TroopRecords.h"
#include "ui/BaseUI.h"

class CountDownTimer;
class Commander;
class GameUI;
class LanderTroopItem;
class TileNode;

namespace engine {
class Armature;
}

namespace VQNet {
class GCFinishAttackRadarSearchHumanData;
}

/// The battle HUD: the look at the target with Return and Attack, the deployment countdown, the fighting timer, the
/// troop bar, the commander panel, the fire-focus order and the retreat. It reports the start (5207) and the end (5209)
/// of the battle, and the screen host shows the result when the server has answered.
class FightingUI : public BaseUI {
public:
    /// Skill slots: 0 none or passive, 1 locked, 2 waiting for energy, 3 ready, 4 aiming, 5 just cast.
    enum SkillState : int { SkillNone = 0, SkillLocked, SkillWaiting, SkillReady, SkillAiming, SkillCast };
    /// The fire-focus order: 0 cooling down, 1 ready, 2 aiming.
    enum FireState : int { FireCooling = 0, FireReady = 1, FireAiming = 2 };

    static constexpr int kFightSeconds = 180;
    static constexpr int kDeploymentSeconds = 60;
    static constexpr int kFireCooldownSeconds = 30;
    static constexpr float kCommanderPanelSlide = 320;

    using FigthState = FightState;

    static FightingUI* create() { return engine::make<FightingUI>(); }
    FightingUI();
    ~FightingUI() override;
    bool init() override;
    void onExit() override;

    void setGameUIDelegate(GameUI* host);
    void messageHandle(std::string_view command) override;

    FightState getCurFigthState() const { return state_; }
    int getCurSelectedTroopID() const { return curSelectedTroopID_; }
    void setCurSelectedTroopID(int tag) { curSelectedTroopID_ = tag; }
    int getplayerMaxLevel() const { return playerMaxLevel_; }
    void setplayerMaxLevel(int level) { playerMaxLevel_ = level; }
    int getHeadLevel() const { return headLevel_; }
    void setHeadLevel(int level) { headLevel_ = level; }
    int getHeadMaxLevel() const { return headMaxLevel_; }
    void setHeadMaxLevel(int level) { headMaxLevel_ = level; }
    void setCurFigthState(FightState state) { state_ = state; }
    const std::string& getPlayerName() const { return playerName_; }
    int getPlayerLevel() const { return playerLevel_; }

    // The buttons, also for the host that starts a battle at once.
    void attackCallback();
    void returnCallback();
    void retreatCallback();

    /// Reports the end, or during deployment leaves like Return. A second call does nothing.
    void endFight();
    void stopFightingTime();
    void setAttackResultMessage();
    void setFightingPanel();
    void setFireState(int state);
    void setRetreatButtonTouch(bool enabled);
    void viewObjectUI(TileNode* node);
    void setObjectUIVisible(bool visible);

    // The troop bar, for the battle controller.
    void focus(FocusType type);
    void setCommanderSelect();
    /// The troop bar's button of the first dropship, or null before the bar is laid out.
    engine::Widget* getFirstLanderButton() const;
    /// The commander's button on the troop bar, and its portrait on the commander panel; null before they exist.
    engine::Widget* getCommanderHeadButton() const { return commanderHead_.get(); }
    engine::Widget* getCommanderPortrait() const;
    void disableToopIcon(const FightItem* item);
    void switchNextTroopItem();
    void setTroopsNum(int tag, int number);
    /// The commander died: its head greys and, when it was selected, its items are disabled.
    void disableMechaIcon();
    engine::Widget* getTroopWidgetWithItem(const FightItem* item) const;
    /// One unit of the touched air row fewer.
    void subTroopsNum();

    /// The landed commander, which the commander panel follows.
    void setCommander(Commander* commander);
    Commander* getCommander() const;
    void SetSkillState(int slot, int state);
    int getSkillState(int slot) const { return skillStates_.at(static_cast<size_t>(slot)); }

    const std::vector<CommonBuildingDetailInfo>& getOwnLanderData() const { return ownLanders_; }
    const std::vector<localTroopData>& getOwnAircraftData() const { return ownAircraft_; }

private:
    void initData();
    /// The opening battle: the camera shows the base and the landing ground, and four landers come down.
    void startCameraSweep();
    void sendGuideLanders();
    /// The opening battle ends in its story, ten seconds after the first skill.
    void guideEndFight();
    void guideBlackFight();
    void setButton();
    void setText();
    /// The defender's level as a share of the highest, filling the gauge beside the portrait from the bottom.
    void setLoadingBar();
    void setGainResources();
    void setOwnResources();
    void setPrepareStartPanel();
    void prepareTimeFinishCallback();
    void fightTimeFinishCallBack();
    void FireClickCallback();
    void checkFireState(float dt);
    void attackFinished(const VQNet::GCFinishAttackRadarSearchHumanData& reply);
    void leaveBattle();
    CountDownTimer* startCountdown(CountDownTimer* timer, const char* labelName, int seconds,
                                   std::function<void()> finished);
    void onBusEvent(int type, int value);

    // The troop bar and the commander panel.
    void setTroops();
    void setOwnLanderData();
    void setOwnAircrftData();
    void addCommanderHead();
    void addLanderButton(const CommonBuildingDetailInfo& lander, int index);
    void addAircraftRow(const localTroopData& troop, int index, int landers);
    /// The commander head's picture: the equipped mecha's, or the no-mecha one.
    std::string mechaHeadIcon(bool enabled) const;
    void updateMechaHeadIcon(bool enabled);
    void setCommanderControlUi();
    void addSkillButton(int slot, int skillId);
    void commanderHpAndMpHandle(float dt);
    void skillUiHandle(float dt);
    /// The release of any of the three skill buttons.
    void Skill1ClickCallback(int slot);
    /// Bus event 8: every slot takes the state in the low half of the value.
    void SkillSetEvent(int value);
    void touchMechaCallback();
    void touchLanderCallback(int tag);
    void touchTroopCallback(int tag);
    void CommanderClickCallback();
    void scrollviewCallback();
    void setFocusEffect(bool show, engine::Vec2 point = {});
    void markWidget(engine::Widget* widget);
    void selectAndMark(FightItem* item, engine::Widget* widget);
    void cancelSkillAim();
    void closeLanderRow();

    FightController& controller() const { return *FightController::shareInstance(); }

    std::string playerName_;
    int playerLevel_ = 0;
    int playerMaxLevel_ = 0;
    int headLevel_ = 5;
    int headMaxLevel_ = 20;
    int curSelectedTroopID_ = -1;
    FightState state_ = FightState::View;

    Layout layout_;
    Layout commanderPanel_;
    engine::Weak<GameUI> host_;
    engine::Weak<CountDownTimer> fightTimer_;
    engine::Weak<CountDownTimer> deploymentTimer_;
    std::vector<CommonBuildingDetailInfo> ownLanders_;
    std::vector<localTroopData> ownAircraft_;
    engine::Weak<engine::Armature> selectionMarker_;
    engine::Weak<LanderTroopItem> landerRow_;
    float lastScrollX_ = 0;
    engine::Weak<engine::Button> commanderHead_;
    engine::Weak<Commander> commander_;
    std::array<int, 3> skillStates_{};
    int64_t fireCooldownStart_ = 0;
    int fireState_ = FireReady;
    bool reported_ = false;
};
