#pragma once

#include <string>

#include "bus/EventManager.h"
#include "engine/ui/Widget.h"
#include "main/SceneState.h"

class Building;
class BuildingUI;
class CommonHintUI;
class FightGameLayer;
class GameLayer;
class GameMainUI;
class GameUI;
class GlobalReplies;
class GridMapRender;
class GuideBlackLayer;
class LoadingLogin;
class LoadingWidget;
class MainGameLayer;
class PVELayer;
class PushLayer;
class ToastWidget;
class TopEffectLayer;
class TutorialView;
enum class BuildingEum : int32_t;
enum class HintState;

/// The one scene of the run. It owns every top-level layer, switches between the login screen, the home base, battles
/// and stages, and offers the tip line, the wait indicator and the transition to every screen.
class MainScene : public engine::Scene {
public:
    static MainScene* shareInstance();
    static void releaseInstance();
    static MainScene* create() { return engine::make<MainScene>(); }
    MainScene();
    ~MainScene() override;
    bool init() override;

    // What is on screen. Each is null while it is absent.
    GameUI* getGameUI() const { return gameUI_; }
    GameMainUI* getGameMainUI() const;
    BuildingUI* getBuildingUI() const { return buildingUI_; }
    PushLayer* getPushLayer() const { return pushLayer_; }
    TopEffectLayer* getTopEffectLayer() const { return topEffectLayer_; }
    MainGameLayer* getMainGameLayer() const { return baseLayer_; }
    /// The game layer of the home base, attack or stage, by the main state.
    GameLayer* getGameLayer() const;
    /// The map world of that game layer.
    GridMapRender* getMapRender() const;
    /// The map world of the home base alone.
    GridMapRender* getBaseMapRender() const;
    LoadingWidget* getLoadingWidget() const { return transition_; }

    // Main states.
    void startGame();
    bool getIsEnterGame() const { return enteredGame_; }
    void setIsEnterGame(bool entered) { enteredGame_ = entered; }
    /// Tears the current city down, frees its art, ends all audio and builds the new one, also when they are the same.
    /// A stage is built by the caller, with `initPVECity`.
    void setMainState(MainState state);
    MainState getMainState() const { return mainState_; }
    MainState getPreMainState() const { return previousMainState_; }
    void FightCityToMainCity() { setMainState(MainState::HomeBase); }
    void mainCityToFightCity() { setMainState(MainState::Attack); }
    void initPVECity(const std::string& map, const std::string& background, int size, bool withoutHud,
                     bool startFighting);
    void initPVEUIScene();

    // Sub-states. A main-state switch leaves them alone.
    /// Runs the sub-state's entry action, also when it is the current one.
    void setSubState(SubState state);
    SubState getSubState() const { return subState_; }
    SubState getPreSubState() const { return previousSubState_; }

    // Layers. Adding one that exists and releasing one that does not are harmless.
    void addGameUI();
    void addBuildingUI();
    void addPushLayer();
    void addTopEffectLayer();
    void addTopTipLayer();
    void addGameLayer();
    void addFightGameLayer();
    void addPVEGameLayer(const std::string& map, const std::string& background, int size);
    void releaseGameUI();
    void releaseBuildingUI();
    void releasePushLayer();
    void releaseTopEffectLayer();
    void releaseTopTipLayer();
    void releaseGameLayer();
    void releaseFightGameLayer();
    void releasePVELayer();

    // Services for every screen.
    /// Shows a finished text for a moment. A tip raised while another shows is dropped.
    void AddTipString(const std::string& text);
    /// Shows and hides the wait indicator.
    void startLoginLoading();
    void stopLoginLoading();
    /// Closes the transition over the screen; `stopLoading` opens it again.
    void startLoading(TransitionKind kind);
    void startPveLoading1(int mapId);
    void stopLoading();
    /// Touch listeners of the buttons that lead to the application store.
    void openAppPageOnAppStore(engine::Widget* sender, engine::TouchEvent event);
    void openAppRatePageOnAppStore(engine::Widget* sender, engine::TouchEvent event);

    // Videos.
    void playLogoVideo();
    void playGameVideo();
    void playGameCover();
    void showGameSplash();

    // The tutorial.
    /// Puts up a fresh overlay and starts or resumes the tutorial.
    void openTutorial();
    /// Fades to black and tells the story, whose lines are separated by "#".
    void addGuideBlackLayer(const std::string& text);
    void guideBlackLayerFadeOut();
    void removeGuideBlackLaye();

    // The guide hand of daily tasks and achievements. It is on one target at a time, for ten seconds.
    void dailyTaskGuideCallback(int taskType);
    void showDailyTaskGuide(Building* building);
    void showDailyTaskGuide(engine::Widget* widget);
    void removeDailyTaskGuide(engine::Node* target);

    // The connection.
    void Event(VarnokEventType type, int value);
    /// The button of the connection-lost hint: starts over at the login screen or by logging in again.
    void connectMenuCallback();
    void connectServerBtnClk(engine::Widget* sender, engine::TouchEvent event);
    /// The button of the connection-error and maintenance hints.
    void connectErrorMenuClk();
    void removeCommonHintUI();
    void userLogout();
    /// Forgets the logged-in player, all but the stored account.
    void clearAllData(bool fullReset);

private:
    /// The z-orders of the scene's children.
    enum Depth {
        kSplashDepth = 0,
        kGameLayerDepth = 1,
        kGameUIDepth = 2,
        kBuildingUIDepth = 3,
        kPushLayerDepth = 4,
        kTopEffectDepth = 5,
        kTutorialDepth = 6,
        kTransitionDepth = 10,
        kWaitIndicatorDepth = 11,
        kTopTipDepth = 12,
    };

    /// False when the layer was there already.
    template <class T>
    bool addOnce(engine::Weak<T>& layer, Depth depth) {
        if (layer) return false;
        layer = T::create();
        addChild(layer, depth);
        return layer != nullptr;
    }
    void connectGameLayer(GameLayer& layer, bool isHomeCity);
    void addGameSplash();
    void removeGameSplash();

    void leaveCity();
    void buildCity();
    void initLogin();
    void initMainCity(bool stageChapter);
    void initFightCity();
    void initVisitCity();
    void addBaseHud();
    void addBattleHud(bool startFighting);
    void resumeLadderSearch();

    void leaveSubState();
    /// False when the sub-state is not to be recorded.
    bool enterSubState(SubState state);
    void enemyAttackBegin();
    void enemyAttackEnd();
    void toNextTutorial();
    void finishTutorialCallback() {}
    void dailyTaskGuideBuilding(BuildingEum kind);
    /// Has the target's hand wave anew, and hides any other. Yields the hand when it had to be made, for placing.
    engine::Node* raiseGuideHand(engine::Node& target);

    void stopAllLoading();
    void showConnectionHint(HintState state, Depth depth, void (MainScene::*onButton)());
    void dropSession();

    engine::Weak<GameUI> gameUI_;
    engine::Weak<BuildingUI> buildingUI_;
    engine::Weak<PushLayer> pushLayer_;
    engine::Weak<MainGameLayer> baseLayer_;
    engine::Weak<FightGameLayer> battleLayer_;
    engine::Weak<PVELayer> stageLayer_;
    engine::Weak<TopEffectLayer> topEffectLayer_;
    engine::Weak<TopEffectLayer> topTipLayer_;
    engine::Weak<ToastWidget> tip_;
    engine::Weak<engine::Node> splash_;
    engine::Weak<TutorialView> tutorialView_;
    engine::Weak<GuideBlackLayer> storyOverlay_;
    engine::Weak<CommonHintUI> connectionHint_;
    engine::Weak<engine::Node> guideHandTarget_;
    LoadingWidget* transition_ = nullptr;
    LoadingLogin* waitIndicator_ = nullptr;
    engine::Ref<GlobalReplies> replies_;

    MainState mainState_ = MainState::Video;
    MainState previousMainState_ = MainState::Video;
    SubState subState_ = SubState::None;
    SubState previousSubState_ = SubState::None;
    bool enteredGame_ = false;
};

/// Shows the text of a text id on the tip line.
void showTip(const std::string& textId);

inline bool inHomeBase() {
    return MainScene::shareInstance()->getMainState() == MainState::HomeBase;
}

/// Whether a raid or a stage is on screen.
inline bool inBattle() {
    const MainState state = MainScene::shareInstance()->getMainState();
    return state == MainState::Attack || state == MainState::Stage;
}
