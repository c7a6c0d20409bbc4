/*
 * Holds the one scene that the game runs in, and adds, finds and removes its layers. The interface
 * and game layers come through addOnce and go through the release methods, so their getters can
 * return null. The transition and the wait indicator are made in init and used afterwards without
 * a test. mainState_ picks which of the three game layers counts as the current one. From
 * playLogoVideo on, the end of each video starts the next step, until showGameSplash schedules
 * startGame.
 */
#include "main/MainScene.h"

#include <algorithm>
#include <cstdio>

#include "core/GridMapRender.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "main/GlobalReplies.h"
#include "platform/DeviceInfo.h"
#include "platform/VideoPlayer.h"
#include "ui/building/BuildingUI.h"
#include "ui/guide/PushLayer.h"
#include "ui/host/GameUI.h"
#include "ui/host/TopEffectLayer.h"
#include "ui/widget/LoadingWidget.h"
#include "ui/widget/ToastWidget.h"
#include "world/FightGameLayer.h"
#include "world/MainGameLayer.h"
#include "world/PVELayer.h"

using engine::TouchEvent;

namespace {

constexpr int kRateIconArmatureTag = 0;

// The static is made on first use and owns the scene. After releaseInstance empties it, the next
// shareInstance builds a new scene.
engine::Ref<MainScene>& instance() {
    static engine::Ref<MainScene> scene;
    return scene;
}

/// What the name of a picture or video that bears text ends in.
std::string languageSuffix() {
    switch (UserData::shareInstance()->getLanguageAllType()) {
        case kEnglish: return "_en";
        case kChinese: return "_zhcn";
        default: return "";
    }
}

}  // namespace

// The reference is filled only when create returns. Code run by the constructor or init must
// therefore not call shareInstance or showTip, which would find it empty and start a second scene.
MainScene* MainScene::shareInstance() {
    if (!instance()) instance() = create();
    return instance();
}

void MainScene::releaseInstance() {
    instance().reset();
}

MainScene::MainScene() {
    UserData::shareInstance()->readSettingInfo();
    using enum VarnokEventType;
    for (VarnokEventType type :
         {ConnectionLost, ConnectionFailed, OpenStageScreen, ScreenDestroyed, EnterHomeBase, ServerMaintenance}) {
        onEvent(type, this, &MainScene::Event);
    }
    // The handlers are made in the constructor, before init adds any layer, which lets them
    // register ahead of those of the screens. They get a scene that is still being built, so
    // GlobalReplies::init may only register and must not use it.
    replies_ = engine::make<GlobalReplies>(*this);
}

MainScene::~MainScene() {
    engine::audio::end();
    std::puts("Release MainScene!");
}

bool MainScene::init() {
    // startLoading, stopLoading and their like use both widgets without a null test, so init must
    // have run before any of them is called.
    transition_ = LoadingWidget::create();
    addChild(transition_, kTransitionDepth);
    waitIndicator_ = LoadingLogin::create();
    addChild(waitIndicator_, kWaitIndicatorDepth);
    addPushLayer();
    addTopTipLayer();
    engine::log("ucinit begin");
    return true;
}

GameMainUI* MainScene::getGameMainUI() const {
    return gameUI_ ? gameUI_->getGameMainUI() : nullptr;
}

// The answer follows the state, not what is loaded: during Transit it is null even if a layer is
// still there. Code that wants the base whatever the state uses getBaseMapRender.
GameLayer* MainScene::getGameLayer() const {
    switch (mainState_) {
        case MainState::HomeBase: return baseLayer_;
        case MainState::Attack: return battleLayer_;
        case MainState::Stage: return stageLayer_;
        default: return nullptr;
    }
}

GridMapRender* MainScene::getMapRender() const {
    const GameLayer* layer = getGameLayer();
    return layer ? layer->getMapRender() : nullptr;
}

GridMapRender* MainScene::getBaseMapRender() const {
    return baseLayer_ ? baseLayer_->getMapRender() : nullptr;
}

void MainScene::addGameUI() {
    addOnce(gameUI_, kGameUIDepth);
}

void MainScene::addBuildingUI() {
    addOnce(buildingUI_, kBuildingUIDepth);
}

void MainScene::addPushLayer() {
    addOnce(pushLayer_, kPushLayerDepth);
}

void MainScene::addTopEffectLayer() {
    addOnce(topEffectLayer_, kTopEffectDepth);
}

void MainScene::addTopTipLayer() {
    addOnce(topTipLayer_, kTopTipDepth);
}

void MainScene::addGameLayer() {
    if (addOnce(baseLayer_, kGameLayerDepth)) connectGameLayer(*baseLayer_, true);
}

void MainScene::addFightGameLayer() {
    if (addOnce(battleLayer_, kGameLayerDepth)) connectGameLayer(*battleLayer_, false);
}

// When addOnce reports that nothing was added, the method ends at once, so a stage already open is
// neither loaded again nor given another map.
void MainScene::addPVEGameLayer(const std::string& map, const std::string& background, int size) {
    if (!addOnce(stageLayer_, kGameLayerDepth)) return;
    stageLayer_->loadinPVE(map, background, size);
    connectGameLayer(*stageLayer_, false);
}

// The layer gets the interface pointers as they stand now, and addGameUI and addBuildingUI don't
// pass on later ones. Both must therefore be called before the game layer is added.
void MainScene::connectGameLayer(GameLayer& layer, bool isHomeCity) {
    layer.setBuildingUIDelegate(buildingUI_);
    layer.setGameUIDelegate(gameUI_);
    layer.getMapRender()->setIsMainCity(isHomeCity);
}

void MainScene::releaseGameUI() {
    removeChild(gameUI_);
}

void MainScene::releaseBuildingUI() {
    removeChild(buildingUI_);
}

void MainScene::releasePushLayer() {
    removeChild(pushLayer_);
}

void MainScene::releaseTopEffectLayer() {
    removeChild(topEffectLayer_);
}

void MainScene::releaseTopTipLayer() {
    removeChild(topTipLayer_);
}

void MainScene::releaseGameLayer() {
    removeChild(baseLayer_);
}

void MainScene::releaseFightGameLayer() {
    removeChild(battleLayer_);
}

void MainScene::releasePVELayer() {
    removeChild(stageLayer_);
}

// Takes text ready to show, while showTip takes a text id and looks it up. The tip layer is added
// again first, as it may have been released. One tip shows at a time: a text that comes while tip_
// is still set is dropped, not queued.
void MainScene::AddTipString(const std::string& text) {
    addTopTipLayer();
    if (tip_) return;

    tip_ = ToastWidget::create();
    tip_->initToast(text);
    tip_->setPosition(engine::windowCentre());
    topTipLayer_->addChild(tip_);
}

void showTip(const std::string& textId) {
    MainScene::shareInstance()->AddTipString(text(textId));
}

void MainScene::startLoginLoading() {
    waitIndicator_->startLoading();
}

void MainScene::stopLoginLoading() {
    waitIndicator_->stopLoading();
}

void MainScene::startLoading(TransitionKind kind) {
    transition_->startSyncLoadingStageOne(kind);
}

void MainScene::startPveLoading1(int mapId) {
    transition_->startSyncLoadingStageOne(TransitionKind::StageDetail);
    transition_->setEventValue(mapId);
}

void MainScene::stopLoading() {
    transition_->startSyncLoadingStageThree();
}

// Stops the transition outright, where stopLoading sends it into its third stage, and ends the
// login wait as well.
void MainScene::stopAllLoading() {
    transition_->stopLoading();
    stopLoginLoading();
}

void MainScene::openAppPageOnAppStore(engine::Widget* /*sender*/, TouchEvent event) {
    if (event == TouchEvent::Released) DeviceInfo::openURL(UserData::shareInstance()->getFullAppURL());
}

// The icon is optional: a null sender, or a child with this tag that is not an Armature, just
// leaves out the animation. The page opens on release in any case.
void MainScene::openAppRatePageOnAppStore(engine::Widget* sender, TouchEvent event) {
    auto* icon = sender ? dynamic_cast<engine::Armature*>(sender->getNodeByTag(kRateIconArmatureTag)) : nullptr;
    if (icon && event == TouchEvent::Pressed) icon->play("pingjia_04");
    if (event != TouchEvent::Released) return;

    if (icon) icon->play("pingjia_03");
    DeviceInfo::openURL(UserData::shareInstance()->getAppRateURL());
}

void MainScene::addGameSplash() {
    engine::Sprite* splash = engine::Sprite::create("splash/splash_1136x640" + languageSuffix() + ".png");
    if (!splash) return;

    const float x = engine::windowSize().width / splash->getContentSize().width;
    const float y = engine::windowSize().height / splash->getContentSize().height;
    engine::log("xScale:%f yScale:%f", x, y);
    // If the picture is wider than the window and no lower, the smaller factor shows it whole;
    // otherwise the larger one fills the window and may cut the edges. For a picture of 1136 by
    // 640, a window of 960 by 640 gives 0.845 and 1, so 0.845 is used. A window of 1024 by 768
    // gives 0.901 and 1.2, so 1.2 is used and the picture becomes 1363 wide.
    splash->setScale(x < 1 && y <= 1 ? std::min(x, y) : std::max(x, y));
    splash->setPosition(engine::windowCentre());
    addChild(splash, kSplashDepth);
    splash_ = splash;
}

void MainScene::removeGameSplash() {
    removeChild(splash_);
}

// The callbacks of this chain capture the scene by plain pointer, so it must live until the last
// video has ended.
void MainScene::playLogoVideo() {
    VideoPlayer::shareInstance()->playVideo("video/logo" + languageSuffix() + ".mp4", [this] { playGameVideo(); });
}

void MainScene::playGameVideo() {
    VideoPlayer::shareInstance()->playVideo("video/starWar.mp4", [this] { playGameCover(); });
}

void MainScene::playGameCover() {
    // The setting skips only the cover; the logo and starWar videos play regardless.
    if (UserData::shareInstance()->getSkipVideo()) return showGameSplash();
    VideoPlayer::shareInstance()->playVideo("video/cover" + languageSuffix() + ".mp4", [this] { showGameSplash(); });
}

void MainScene::showGameSplash() {
    setMainState(MainState::Transit);
    // With a delay of 0, startGame is left to the scheduler instead of running inside the video's
    // callback.
    scheduleOnce(&MainScene::startGame, 0);
}
