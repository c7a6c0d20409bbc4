/*
 * Runs the stage map: a zoomable world with markers, a popup for a tapped stage, and the way from
 * there into a battle. init builds the world and asks the server for the stage list; the reply
 * goes into GameData, and the fog and the markers are set from it. A tap makes a stage the current
 * one, and the sweep and rival replies act on that one. Attack and view start a loading
 * transition; the StageDetailRequested event then fetches the detail, and its reply opens a chest
 * or leaves the map.
 */
#include "ui/stage/PVESceneUI.h"

#include <algorithm>

#include "core/EffectFactory.h"
#include "data/Json.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "data/table/MapDataParse.h"
#include "data/table/TextReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Actions.h"
#include "engine/ui/LayoutReader.h"
#include "main/MainScene.h"
#include "net/data/Player.pb.h"
#include "net/data/Stage.pb.h"
#include "net/messages/MessageManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialView.h"
#include "ui/guide/GuideBlackLayer.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/stage/PVEClearUI.h"
#include "ui/stage/PVETipUI.h"
#include "ui/stage/PVETreasure.h"
#include "ui/stage/PVEUI.h"
#include "ui/widget/CountDownTimer.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"
#include "util/WorldLabelScale.h"

using engine::Vec2;
namespace act = engine::act;

namespace {

using StageKind = EPVE_MAP_STAGE_TYPE;

constexpr std::string_view kScene = "wbk/ui/pveSceneUI/BigMap_1.json";
constexpr Vec2 kBackgroundEffectAt{187, 917};
constexpr int kBackgroundEffectZ = 5;
// A marker is a child of the same node as its anchor, so its tag must differ: the stage with map
// id 12 has its anchor at 12 and its marker at 100012.
constexpr int kMarkerTagBase = 100000;
constexpr Vec2 kMarkerOffset{-22.5f, -7.5f};
constexpr int kCountdownTag = 11;
constexpr int kFogPieces = 10;
// The fog node holds both the pieces and the anchors of their labels: piece 3 has tag 3, and the
// label for radar level 3 has tag 1003.
constexpr int kFogLabelTagBase = 1000;
constexpr int kTutorialStageId = 5100001;
constexpr int kOwnBaseTag = 1;
/// A touch that ends further away than this is a drag of the map.
constexpr float kTapSlack = 10;
constexpr int kTipZ = 12;
constexpr int kSweepResultZ = 13;
constexpr int64_t kRivalChangeSeconds = 86400;
constexpr engine::Color kTimerColor{0, 228, 255};
constexpr float kGuideSlideDelay = 1.0f;
constexpr float kGuideSlideSeconds = 2.0f;

StageData& stages() {
    return *GameData::shareInstance()->getStageData();
}

// Each axis is held against the slack by itself, so 9 across and 9 up is still a tap, while 11
// along one axis is not. Only the two ends count: a drag that comes back to its start passes as a
// tap.
bool isTap(const engine::Widget& button) {
    const Vec2 moved = button.getTouchEndPos() - button.getTouchStartPos();
    return std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack;
}

// Null whenever no tutorial runs, so callers test the result before each use.
TutorialView* guide() {
    return isTutorialRunning() ? tutorialView() : nullptr;
}

/// "%s %d" of the tickets held.
std::string ticketText(int tickets) {
    return fmt::format("{} {}", text("STR_PVE_CLEAR_UP_TICKET_NUM"), tickets);
}

/// The zoom that the limits are set about: the window's ratio to 1024 x 768, never below 1.
float baseScale() {
    const engine::Size window = engine::windowSize();
    // The smaller ratio decides: a window of 2048 x 1152 gives min(2, 1.5) = 1.5, and one of 800 x
    // 600 stays at 1.
    return std::max(1.0f, std::min(window.width / 1024, window.height / 768));
}

/// The map opens at the base zoom, or covering a window that is wider or higher than the map.
float firstScale() {
    const engine::Size window = engine::windowSize();
    constexpr engine::Size kMap = PVESceneUI::kMapSize;
    const bool smaller = kMap.width < window.width || kMap.height < window.height;
    // The larger ratio makes the map cover both axes. For a map of 2000 x 1500, a window of 2400 x
    // 1500 would give max(1.2, 1) = 1.2; the smaller ratio would leave a bare edge at the side.
    return smaller ? std::max(window.width / kMap.width, window.height / kMap.height) : baseScale();
}

/// The names and notes that stand on the map keep their size beside the HUD, which grows faster with the window than
/// the map's first zoom.
float mapTextScale() {
    return worldLabelScaleOver(firstScale());
}

}  // namespace

// The tutorial's touch window lies over a marker on the map, so when the map moves, the delegate
// has to place that window again.
void ScaleNode::setPosition(Vec2 position) {
    engine::Node::setPosition(position);
    if (delegate_) delegate_->setTutorialPosition();
}

PVESceneUI::PVESceneUI() = default;

PVESceneUI::~PVESceneUI() {
    engine::audio::stopAllEffects();
    postEvent(VarnokEventType::ScreenDestroyed, DestroyedKind::GameLayer);
}

bool PVESceneUI::init() {
    onEvent(VarnokEventType::StageDetailRequested, this, &PVESceneUI::Event);
    onEvent(VarnokEventType::TutorialTouch, this, &PVESceneUI::GuideEvent);
    onEvent(VarnokEventType::TutorialMapTouch, this, &PVESceneUI::GuideEvent);

    world_ = engine::readScene(kScene);
    // With a scene that can't be read the screen still runs on an empty node: anchors() then
    // returns null, and the fog and marker steps return early.
    if (!world_) world_ = engine::Node::create();
    world_->setContentSize(kMapSize);
    scaleNode_ = ScaleNode::create();
    addChild(scaleNode_);
    scaleNode_->addChild(world_);
    scaleNode_->setContentSize(kMapSize);

    zoom_ = CZoom::create(scaleNode_);
    zoom_->enableTouchWithPriority(-1, false, false);
    addChild(zoom_);
    // Needs zoom_, whose limits it sets, and scaleNode_, which it scales and moves.
    placeMap();
    // Set after placeMap, so the first placement of the map does not call back into this screen.
    scaleNode_->setParentDelegete(this);
    zoom_->setZoomObject(this);

    onReply(MessageId::StageDetailInfoReply, this, &PVESceneUI::checkDetailHandleCallback);
    onReply(MessageId::RefreshPlayerStageReply, this, &PVESceneUI::refreshPlayerStageHandle);
    onReply(MessageId::FinishRaidsReply, this, &PVESceneUI::finishRaidsHandleCallback);
    onReply(MessageId::BuyRaidsReply, this, &PVESceneUI::buyRaidsHandleCallback);

    if (engine::Node* map = world_->getChildByName("map")) {
        if (engine::Armature* effect = EffectFactory::shareInstance()->getPVEBackgroundArmature()) {
            effect->setPosition(kBackgroundEffectAt);
            map->addChild(effect, kBackgroundEffectZ);
        }
    }
    LoadPVEScene();
    return true;
}

void PVESceneUI::placeMap() {
    const engine::Size window = engine::windowSize();
    const float base = baseScale();
    // With a base of 1.5 the zoom runs from 1 to 3.
    zoom_->setMinScale(base / 1.5f);
    zoom_->setMaxScale(base * 2);
    const float scale = firstScale();
    scaleNode_->setScale(scale);
    // Centres the scaled map on both axes. A window 1000 wide and a map 2000 wide at scale 1.5
    // give 500 - 1500 = -1000: the map begins 1000 to the left of the window.
    Vec2 position{window.width / 2 - kMapSize.width * scale / 2, window.height / 2 - kMapSize.height * scale / 2};
    // The opening battle begins at the map's left edge; GuideEvent later slides the map to the
    // centred x.
    if (isTutorialInGroup(TutorialGroup::OpeningBattle)) position.x = 0;
    scaleNode_->setPosition(position);
}

void PVESceneUI::onEnter() {
    engine::Layer::onEnter();
    // GuideEvent moves the map for the tutorial, so the player's own dragging and zooming is off
    // on entry.
    if (isTutorialRunning()) zoom_->disableTouch();
}

void PVESceneUI::LoadPVEScene() {
    mapTable_ = std::make_unique<MapDataParse>();
    // Registered before the request goes out, so that the reply finds its handler.
    onReply(MessageId::OpenStageMapReply, this, &PVESceneUI::stageDataHandleCallback);
    send(VQNet::CGOpenStageMapData());
    // Hides the anchors at once, so that the map stands bare until the reply places the markers.
    InitStage();
    engine::audio::stopAllEffects();
    GlobalUtils::playMusic(Sound::MusicMap, true);
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) hud->setPVEUIBackButton(true);
}

engine::Node* PVESceneUI::anchors() const {
    return world_->getChildByName("base");
}

// Works for stages alone: placeStage gives their markers this tag, while the own base's marker
// gets none and is kept in ownBase_. Null means that the scene has no base node or that the stage
// has no marker yet.
PVEUI* PVESceneUI::markerOf(int mapId) const {
    engine::Node* base = anchors();
    return base ? base->getChildByTag<PVEUI>(mapId + kMarkerTagBase) : nullptr;
}

void PVESceneUI::InitStage() {
    engine::Node* base = anchors();
    if (!base) return;
    const int count = static_cast<int>(base->getChildren().size());
    // Anchors mark places and are not meant to be seen; the markers take over their positions.
    // Tags are tried from 1 up to the number of children, and a tag that no child bears is passed
    // over.
    for (int tag = 1; tag <= count; ++tag) {
        if (engine::Node* anchor = base->getChildByTag(tag)) anchor->setVisible(false);
    }
}

void PVESceneUI::stageDataHandleCallback(const VQNet::GCOpenStageMapData& reply) {
    // Has to come first: the fog and the markers below are built from the list that this stores.
    GameData::shareInstance()->setStageData(reply);
    setRaidsLevel(reply.raidslevel());
    setRaidsNum(reply.raidsnum());
    setRaidsPrice(reply.raidsprice());
    // Collects the open areas that FogShow reads, so the two calls can't change places.
    InitFog();
    FogShow();
    if (isTutorialInGroup(TutorialGroup::OpeningBattle)) {
        // The story scene muted the effects; they sound again as the player had them before it.
        GuideBlackLayer::restoreEffectSwitch();
    } else {
        // Left out in the opening battle, where the own base is the one marker on the map.
        ShowStage();
    }
    showBaseStage();
    MainScene::shareInstance()->stopLoginLoading();
}

void PVESceneUI::InitFog() {
    // Starts from nothing with each list, so numbers from an earlier list don't linger.
    fogNumbers_.clear();
    for (const StageInfoMessage& stage : stages().getItemVector()) {
        // Numbers outside 1 to 10 are dropped, so the highest one left fits the tags of the
        // pieces. Duplicates do no harm, since FogShow uses only the maximum.
        if (stage.fogNumber >= 1 && stage.fogNumber <= kFogPieces) fogNumbers_.push_back(stage.fogNumber);
    }
}

void PVESceneUI::FogShow() {
    engine::Node* fog = world_->getChildByName("WarFog");
    if (!fog) return;
    fog->setVisible(!isTutorialInGroup(TutorialGroup::OpeningBattle));

    const auto label = [fog](int radarLevel, float size) {
        engine::Node* anchor = fog->getChildByTag(radarLevel + kFogLabelTagBase);
        if (!anchor) return;
        anchor->setVisible(true);
        anchor->setScale(mapTextScale());
        const std::string line =
            fmt::format("{}{}{}", text("STR_NEED_RADAR_LEVEL"), radarLevel, text("STR_HINT_BUTTON_LEVEL"));
        engine::Label* caption = engine::Label::create(line, FontName::getTextFont(), size);
        caption->setName("FogLabel");
        // It may stand half on the fog and half on open ground, so it has a plate of its own.
        caption->setOutline(engine::colors::black, 1);
        PVEUI::placeNamePlate(*caption);
        // Clears the caption of an earlier list; without this a repeated call would stack a second
        // one on it.
        anchor->removeAllChildren();
        anchor->addChild(caption);
    };

    // The list comes again as the radar grows: the area that it now opens keeps no label.
    for (int level = 1; level <= kFogPieces; ++level) {
        if (engine::Node* anchor = fog->getChildByTag(level + kFogLabelTagBase)) anchor->setVisible(false);
    }
    const int count = static_cast<int>(fog->getChildren().size());
    // With no area open the pieces are all shown, and the label for radar level 1 stands on the
    // first.
    if (fogNumbers_.empty()) {
        for (int tag = 1; tag <= count; ++tag) {
            engine::Node* piece = fog->getChildByTag(tag);
            // The label anchors count as children too, but their tags start at 1001, so the first
            // tag without a piece ends the loop.
            if (!piece) break;
            piece->setVisible(true);
            if (tag == 1) label(1, 18);
        }
        return;
    }
    // Areas open in order, so the highest number decides: with 2, 4 and 3 in the list, pieces 1 to
    // 4 are hidden, the later ones are shown, and the label asks for radar level 5.
    const int open = *std::ranges::max_element(fogNumbers_);
    for (int tag = 1; tag < count; ++tag) {
        engine::Node* piece = fog->getChildByTag(tag);
        if (!piece) break;
        piece->setVisible(tag > open);
    }
    // At 10 the last area is open, and there is no next level to ask for.
    if (open < kFogPieces) label(open + 1, 22);
}

void PVESceneUI::ShowStage() {
    // The tables serve beyond this method: checkDetailHandleCallback takes the size of a stage's
    // map from mapTable_.
    mapTable_->LoadPVEMapFile();
    mapTable_->LoadPVEStageFile();
    engine::Node* base = anchors();
    if (!base) return;

    // The effect plays where the last tapped stage stood. pickStage left that position in
    // UserData, because this screen doesn't outlive the entry into a stage. Clearing the flag
    // afterwards keeps the next list from playing it again.
    if (host_ && host_->getIsSuccess()) {
        if (engine::Armature* effect = EffectFactory::shareInstance()->getStarryDestoryArmature()) {
            effect->setPosition(UserData::shareInstance()->getDisappearPosition());
            base->addChild(effect);
        }
        host_->setIsSuccess(false);
    }
    // At this step the one stage that the tutorial needs gets a marker, and the others are not
    // placed at all.
    const bool onlyTutorialStage = isTutorialAt(TutorialStep::PickStage);
    for (const StageInfoMessage& stage : stages().getItemVector()) {
        if (onlyTutorialStage && stage.id != kTutorialStageId) continue;
        placeStage(stage);
    }
}

// Shared by the stages and the own base. The anchor comes from under anchors(), so that node is
// there to take the marker. The caller still has to set up the button, the texts and the pictures.
PVEUI* PVESceneUI::addMarker(engine::Node& anchor) {
    PVEUI* marker = PVEUI::create();
    if (!marker) return nullptr;
    marker->setPosition(anchor.getPosition() + kMarkerOffset);
    marker->getWidgetByName("NameInfoLbl")->setScale(mapTextScale());
    anchors()->addChild(marker);
    return marker;
}

void PVESceneUI::placeStage(const StageInfoMessage& stage) {
    const auto kind = static_cast<StageKind>(stage.stageType);
    engine::Node* anchor = anchors()->getChildByTag(stage.mapId);
    // No marker for a stage of kind None, for a map id without an anchor in the scene, or for a
    // stage that has one already. The last test lets the list come repeatedly without doubling the
    // markers.
    if (kind == StageKind::None || !anchor || markerOf(stage.mapId)) return;
    anchor->setVisible(false);
    PVEUI* marker = addMarker(*anchor);
    if (!marker) return;

    const ButtonHandle button = marker->getStageButton();
    // The button bears the bare map id, which pickStage reads from the touched widget; the marker
    // itself gets the id plus kMarkerTagBase below.
    button->setTag(stage.mapId);
    button.onTouch([this](engine::Widget* sender, engine::TouchEvent event) {
        if (event == engine::TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Selected);
        // A release after a drag of the map arrives here as well; StageBtnClk sorts it out with
        // isTap.
        if (event == engine::TouchEvent::Released) StageBtnClk(sender);
    });
    // The name from the stage data becomes part of a file name, so only a plain one is used. A
    // rival's base and a treasure replace the picture further down.
    if (engine::files::isPlainName(stage.levelIcon)) marker->SetStageIcon(stage.levelIcon + ".png");
    marker->SetLevelInfoLbl(stage.level);
    marker->setTag(stage.mapId + kMarkerTagBase);
    stageTypes_[stage.mapId] = stage.stageType;

    switch (kind) {
        case StageKind::Hidden:
            // The marker is made all the same, so that markerOf finds it, but it is neither seen
            // nor touched.
            marker->setVisible(false);
            button.setActive(false);
            break;
        case StageKind::Material:
            marker->SetNameInfoLbl(text(stage.name));
            marker->SetLineIcon("ui_pic_light_red.png");
            marker->SetStageBgIcon("ui_icon_pve_purple.png");
            // Kept so that setTutorialPosition can point at it again when the map moves.
            tutorialStage_ = marker;
            if (isTutorialAt(TutorialStep::PickStage)) pointTutorialAt(*marker);
            break;
        case StageKind::Titanium:
            marker->SetNameInfoLbl(text(stage.name));
            marker->SetLineIcon("ui_pic_light_red.png");
            marker->SetHeadImg("ui_icon_pve_head01.png");
            marker->SetStageBgIcon("ui_pic_mark_red.png");
            break;
        case StageKind::RivalBase: {
            // Shown as it stands, not looked up as a text key like the name of a material stage.
            marker->SetNameInfoLbl(stage.name);
            marker->getWidgetByName("HeadImg")->setVisible(true);
            marker->SetLineIcon("ui_pic_light_blue.png");
            marker->SetStageBgIcon("ui_pic_mark_blue.png");
            marker->SetHeadImg("ui_icon_pve_head04.png");
            marker->SetStageIcon("BigMap_MyBase_01.png");
            CountDownTimer* countdown = CountDownTimer::create();
            countdown->initWithString("", "Arial", 20);
            countdown->setTime(stage.leftTime);
            countdown->startTime();
            countdown->setAnchorPoint({0, 0.5f});
            // It stays out of sight and only keeps the time: openStageTip finds it by its tag and
            // reads what is left.
            countdown->setVisible(false);
            button->addChild(countdown, 0, kCountdownTag);
            break;
        }
        case StageKind::Equipment:
            marker->SetNameInfoLbl(text(stage.name));
            marker->SetHeadImg("ui_icon_pve_head03.png");
            marker->SetLineIcon("ui_pic_light_yellow.png");
            marker->SetStageBgIcon("ui_pic_mark_yellow.png");
            break;
        case StageKind::Treasure:
            for (const char* part : {"NameInfoLbl", "LevelInfoLbl", "HeadImg", "StageBgImg"}) {
                marker->getWidgetByName(part)->setVisible(false);
            }
            marker->SetLineIcon("ui_pic_light_blue.png");
            marker->getWidgetByName("BaseImg")->setScale(0.8f);
            marker->SetStageIcon("BigMap_Treasure_1.png");
            if (engine::Armature* glow = EffectFactory::shareInstance()->getPVETreasureArmature()) {
                marker->getWidgetByName("BaseImg")->addChild(glow);
            }
            break;
        default: break;
    }
}

void PVESceneUI::pointTutorialAt(PVEUI& marker) {
    TutorialView* view = guide();
    if (!view) return;
    // The window lies over the marker's button, the one part that a stage and the own base both show.
    const Layout button = marker.getWidgetByName(&marker == ownBase_ ? "OwnBaseBtn" : "StageBtn");
    // The bounds are measured in the world, while the view scales the size that it is given, so
    // that scale is divided out: a button 120 wide under a target scale of 1.5 is passed as 80.
    const engine::Rect bounds = button->getWorldBounds();
    const Vec2 scale = view->getTargetScale();
    view->setTouchShield(bounds.centre(), {bounds.size.width / scale.x, bounds.size.height / scale.y},
                         TutorialView::kCentred);
    view->showArrow(true);
}

void PVESceneUI::showBaseStage() {
    // The list comes again as the radar grows; the own base keeps its one marker.
    if (ownBase_) return;
    engine::Node* base = anchors();
    engine::Node* anchor = base ? base->getChildByTag(kOwnBaseTag) : nullptr;
    if (!anchor) return;
    PVEUI* marker = addMarker(*anchor);
    if (!marker) return;

    marker->getStageButton().onTouch([this](engine::Widget* sender, engine::TouchEvent event) {
        if (event == engine::TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Selected);
        if (event == engine::TouchEvent::Released) selfBaseClk(sender);
    });
    // pointTutorialAt looks the button up by this name once ownBase_ is set; the two have to
    // change together.
    marker->getStageButton()->setName("OwnBaseBtn");
    for (const char* part : {"LevelInfoLbl", "HeadImg", "StageBgImg"}) marker->getWidgetByName(part)->setVisible(false);
    marker->SetLineIcon("ui_pic_light_blue.png");
    marker->SetNameInfoLbl(text("STR_PVE_YOURSELF_BASE"));
    marker->getWidgetByName("BaseImg")->setScale(0.8f);
    marker->SetStageIcon("BigMap_Resource_01.png");
    ownBase_ = marker;

    // Happens once, when the own base first appears, because the return at the top keeps later
    // lists out. Past CameraSweep, the black layer fades and the tutorial jumps to MapSlides.
    if (isTutorialInGroup(TutorialGroup::OpeningBattle) && currentTutorialStep() > TutorialStep::CameraSweep) {
        MainScene::shareInstance()->guideBlackLayerFadeOut();
        TutorialController::shareInstance()->jumpTo(TutorialStep::MapSlides);
        if (TutorialView* view = guide()) view->showArrow(false);
    }
}

void PVESceneUI::readPVEList() {
    // A file that can't be read counts as empty text. A map that is listed twice keeps its last
    // background.
    for (const PVEFile& file : parsePVEList(engine::files::readPackaged(kPVEListFile).value_or(""))) {
        engine::log("key:%s value:%s", file.map.c_str(), file.background.c_str());
        configPairs_[file.map] = file.background;
    }
}

/// The stage of a tapped marker, which becomes the current one; null for a marker that opens no popup. A treasure
/// opens its chest at once.
const StageInfoMessage* PVESceneUI::pickStage(engine::Widget& sender) {
    removeTip();
    // Stored before the tests below. The sweep request and the handlers of the refresh and sweep
    // replies use this id, so it must name the stage whose popup is open.
    currentMapId_ = sender.getTag();
    if (engine::Node* anchor = anchors()->getChildByTag(currentMapId_)) {
        // Kept outside this screen, for the effect that ShowStage plays when the map is next
        // opened after a success.
        UserData::shareInstance()->setDisappearPosition(anchor->getPosition());
    }
    const auto type = stageTypes_.find(currentMapId_);
    const StageInfoMessage* stage = stages().getStagetInfo(currentMapId_);
    if (type == stageTypes_.end() || !stage) return nullptr;

    const auto kind = static_cast<StageKind>(type->second);
    if (kind == StageKind::Treasure) {
        CheckDetail(currentMapId_);
        return nullptr;
    }
    // Relies on the order of the enum: kinds from Material up to Equipment open a popup, those
    // outside that range don't.
    return kind < StageKind::Material || kind > StageKind::Equipment ? nullptr : stage;
}

void PVESceneUI::StageBtnClk(engine::Widget* sender) {
    if (!isTap(*sender)) return;
    const StageInfoMessage* stage = pickStage(*sender);
    if (!stage) return;
    const UserData* user = UserData::shareInstance();
    // Stores above their limit bring only a warning; the popup opens all the same.
    if (user->getCrystalTotalNum() > user->getMaxCrystalNum() || user->getGasTotalNum() > user->getMaxGasNum()) {
        showTip("STR_STORAGE_SPACE_BEYOND");
    }
    openStageTip(*stage);
}

// Does the same as StageBtnClk, without the warning about full stores.
void PVESceneUI::StageItmeCallback(engine::Widget* sender) {
    if (!isTap(*sender)) return;
    if (const StageInfoMessage* stage = pickStage(*sender)) openStageTip(*stage);
}

void PVESceneUI::openStageTip(const StageInfoMessage& stage) {
    // The buttons capture the id by value and not the reference, which need not outlast a new
    // stage list.
    const int mapId = stage.mapId;
    const auto kind = static_cast<StageKind>(stage.stageType);
    // The map holds still while the popup is open; removeTip gives the touch back.
    zoom_->disableTouch();
    PVETipUI* tip = PVETipUI::create();
    tip->setPVESceneUI(this);
    tip->setStageType(kind);
    tip->loadStageInfoData(stage);
    tip->getAttackBtn()->setTag(mapId);
    tip->getAttackBtn().onTap(Sound::Action, [this, mapId] { StageTipAttackBtnClk(mapId); });
    tip->getCheckBtn()->setTag(mapId);
    tip->getCheckBtn().onTap(Sound::Action, [this, mapId] { StageTipCheckBtnClk(mapId); });

    const ButtonHandle modify = tip->getModifyBtn();
    // Only these two kinds can be swept, so only they get the sweep button and the number of
    // tickets.
    if (kind == StageKind::Material || kind == StageKind::Equipment) {
        modify.setActive(true);
        modify->setTitleText(text("STR_PVE_CLEAR_UP"));
        modify->loadTextures("wbk/ui/common/ui_btn_pve_blue_normal01.png",
                             "wbk/ui/common/ui_btn_pve_blue_selected01.png");
        modify.onTap(Sound::Selected, [this] { StageTipClearBtnClk(); });
        tip->getTimeLbl().showText(ticketText(ticketsHeld_));
    } else if (kind == StageKind::Titanium) {
        modify.setActive(false);
        tip->getTimeLbl().showText("");
    } else if (kind == StageKind::RivalBase) {
        modify->setTouchEnabled(false);
        // timeFinishCallBack reads the map id back from this tag.
        modify->setTag(mapId);
        const PVEUI* marker = markerOf(mapId);
        auto* countdown = marker ? marker->getStageButton()->getChildByTag<CountDownTimer>(kCountdownTag) : nullptr;
        // Set already here, because timeFinishCallBack works on tip_ and the branch below may call
        // it at once.
        tip_ = tip;
        // While the marker's countdown runs, the popup shows a timer of its own that starts from
        // the time left. The change button is set up when that timer ends, or right away when no
        // time is left.
        if (countdown && countdown->getLeftTime() > 0) {
            CountDownTimer* timer = CountDownTimer::create();
            timer->initWithString("", "Arial", 18);
            timer->setName("Timer");
            timer->setAnchorPoint({0, 0.5f});
            // The timer's label is centred on the timer; the time starts where the popup's time line does.
            timer->getLabel()->setAnchorPoint({0, 0.5f});
            timer->setColor(kTimerColor);
            timer->setFinishCallBack([this] { timeFinishCallBack(); });
            timer->startTime(countdown->getLeftTime());
            tip->getTimeLbl()->addChild(timer);
        } else {
            timeFinishCallBack();
        }
    }
    tip_ = tip;
    addChild(tip, kTipZ);

    // Here the tap leads straight into the attack: the popup exists but is not shown, and its
    // attack handler is called directly.
    if (isTutorialAt(TutorialStep::PickStage) && kind == StageKind::Material) {
        tip->setVisible(false);
        StageTipAttackBtnClk(mapId);
    }
}

void PVESceneUI::removeTip() {
    // Without a popup there is nothing to undo, so callers needn't test first. Otherwise the touch
    // that openStageTip took away comes back with the settings from init.
    if (!tip_) return;
    tip_->removeFromParent();
    tip_ = nullptr;
    zoom_->enableTouchWithPriority(-1, false, false);
}

void PVESceneUI::timeFinishCallBack() {
    // Called by the timer as well as directly, so it checks that a popup is still there.
    if (!tip_) return;
    const ButtonHandle modify = tip_->getModifyBtn();
    const int mapId = modify->getTag();
    modify.onTap(Sound::Selected, [this, mapId] { StageTipChangeBtnClk(mapId); });
    modify->loadTextures("wbk/ui/common/ui_btn_pve_green_normal01.png",
                         "wbk/ui/common/ui_btn_pve_green_selected01.png");
}

void PVESceneUI::StageTipChangeBtnClk(int mapId) {
    // Closes the popup whose button called this; the id is a copy and stays good for the request.
    removeTip();
    VQNet::CGRefreshPlayerStageData request;
    request.set_mapid(mapId);
    send(request);
}

void PVESceneUI::refreshPlayerStageHandle(const VQNet::GCRefreshPlayerStageData& reply) {
    // The new rival is stored under the stage last tapped, and the marker and the countdown below
    // are found by the same id.
    stages().updateStageInfo(currentMapId_, reply.stage());
    if (PVEUI* marker = markerOf(currentMapId_)) {
        marker->SetNameInfoLbl(reply.stage().name());
        marker->SetLevelInfoLbl(reply.stage().level());
        if (auto* countdown = marker->getStageButton()->getChildByTag<CountDownTimer>(kCountdownTag)) {
            // The wait starts afresh at 86400 seconds, which is 24 hours.
            countdown->setTime(kRivalChangeSeconds);
            countdown->startTime();
        }
    }
    removeTip();
}

void PVESceneUI::selfBaseClk(engine::Widget* sender) {
    if (isTutorialAt(TutorialStep::PickOwnBase)) {
        if (TutorialView* view = guide()) view->closeTouchShield();
        TutorialController::shareInstance()->excuteNextTutorial();
        // The view is fetched anew, since the step just taken may have ended the tutorial, and
        // guide() then returns null.
        if (TutorialView* view = guide()) view->showArrow(false);
    }
    if (!isTap(*sender)) return;
    if (host_) {
        host_->setStageMapMode(0);
        host_->closePVE();
    }
    MainScene::shareInstance()->setMainState(MainState::HomeBase);
}

void PVESceneUI::StageTipAttackBtnClk(int mapId) {
    enterStage(mapId, true);
}

void PVESceneUI::StageTipCheckBtnClk(int mapId) {
    viewPressed_ = true;
    enterStage(mapId, false);
}

void PVESceneUI::enterStage(int mapId, bool attack) {
    // Lets one entry run at a time: a second press on attack or view does nothing until a refusal
    // clears the flag in CheckDetail.
    if (entryStarted_) return;
    // No request leaves from here. The detail is asked for when StageDetailRequested arrives with
    // a map id and Event passes it to CheckDetail.
    MainScene::shareInstance()->startPveLoading1(mapId);
    attack_ = attack;
    entryStarted_ = true;
    if (host_) host_->setStageMapMode(2);
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) hud->setPVEUIBackButton(false);
}

void PVESceneUI::Event(VarnokEventType type, int value) {
    if (type == VarnokEventType::StageDetailRequested) CheckDetail(value);
}

void PVESceneUI::CheckDetail(int mapId) {
    VQNet::CGStageDetailInfoData request;
    request.set_mapid(mapId);
    send(request);
    // A refusal comes as a system message, and no detail follows: the transition must not stay closed.
    onReply(MessageId::SystemMessage, this, [this](const VQNet::GCSystemMessageData&) {
        offReply(MessageId::SystemMessage, this);
        entryStarted_ = false;
        MainScene::shareInstance()->stopLoading();
        if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) hud->setPVEUIBackButton(true);
    });
    stages().setCurStageMainType(StageMainType::Stage);

    const StageInfoMessage* stage = stages().getStagetInfo(mapId);
    if (!stage) return;
    stageFile_ = stage->filename;
    // Kept apart from currentMapId_, because this id may come with an event and not from a tap;
    // the detail reply enters the stage that is named here.
    detailMapId_ = mapId;
    stages().setCurStageType(static_cast<StageType>(stage->stageType));
    // The battle shows this name as it stands, so a stage's own name goes there in the player's words.
    const bool rival = static_cast<StageKind>(stage->stageType) == StageKind::RivalBase;
    GameData::shareInstance()->setCurStageName(rival ? stage->name : text(stage->name));
    GameData::shareInstance()->setCurStageLevel(stage->level);
    if (static_cast<StageKind>(stage->stageType) == StageKind::RivalBase) {
        // A rival's base is entered through setMainState alone, so the choice between attack and
        // view travels in StageData. Other stages pass it to initPVECity.
        stages().setStartFight(attack_);
        stages().setCurStageMapSize(StageMapSize::Base);
    } else if (static_cast<StageKind>(stage->stageType) == StageKind::Hidden) {
        stages().setCurStageMapSize(StageMapSize::Base);
    }
}

void PVESceneUI::checkDetailHandleCallback(const VQNet::GCStageDetailInfoData& reply) {
    // The detail has come, so a later system message is no longer a refusal and must not stop the
    // loading.
    offReply(MessageId::SystemMessage, this);
    GameData::shareInstance()->setStageDetailData(reply);
    if (stages().getCurStageType() == StageType::Treasure) {
        // The marker goes before the chest opens, so the treasure can't be tapped a second time.
        if (PVEUI* marker = markerOf(currentMapId_)) marker->setVisible(false);
        return treasureOpen();
    }
    const StageInfoMessage* stage = stages().getStagetInfo(detailMapId_);
    if (!stage) return;

    UserData::shareInstance()->setAttackPlayerUUID(0);
    UserData::shareInstance()->setAttackMapID(detailMapId_);
    engine::log("stageInfo mapname:%s bgname:%s", stage->filename, stage->levelMap);
    GameData::shareInstance()->setIsShowGainPanel(true);
    // Entering the stage removes this screen, so nothing below may use it.
    MainScene* scene = MainScene::shareInstance();
    if (static_cast<StageKind>(stage->stageType) == StageKind::RivalBase) {
        scene->setMainState(MainState::Attack);
    } else {
        // Copies, because loadingPVEMap takes them by reference and still uses them after the
        // change of state.
        const std::string file = stage->filename;
        const std::string levelMap = stage->levelMap;
        // The size is looked up before the call begins, while mapTable_ still exists.
        loadingPVEMap(file, levelMap, mapTable_->GetLevelSpecifications(detailMapId_), true);
    }
    scene->stopLoading();
}

void PVESceneUI::loadingPVEMap(const std::string& file, const std::string& levelMap, int size, bool release) {
    // Read before setMainState, which removes this screen and its members with it.
    const bool attack = attack_;
    MainScene* scene = MainScene::shareInstance();
    scene->setMainState(MainState::Stage);
    scene->initPVECity(file, levelMap, size, release, attack);
}

void PVESceneUI::treasureOpen() {
    // One chest at a time: a second detail reply leaves the open one alone until removeTreasure
    // clears the pointer.
    if (treasure_) return;
    PVETreasure* chest = PVETreasure::create();
    treasure_ = chest;
    addChild(chest);
    chest->setScreenAdapte();
    chest->setPVESceneUI(this);
    chest->showTreasure();
}

void PVESceneUI::removeTreasure() {
    if (treasure_) treasure_->removeFromParent();
    treasure_ = nullptr;
}

void PVESceneUI::StageTipClearBtnClk() {
    if (viewPressed_) return;
    if (GameData::shareInstance()->getHumanData()->getPropertyValues(1000) < sweepLevel_) {
        std::string condition = text("STR_PVE_CLEAR_UP_CONTIDION");
        // The text carries 20 as its level, and the required level takes that place: with 35
        // required, the 20 becomes 35. Only the first occurrence changes, and a text without it is
        // shown as it is.
        if (const size_t at = condition.find("20"); at != std::string::npos) {
            condition.replace(at, 2, std::to_string(sweepLevel_));
        }
        return MainScene::shareInstance()->AddTipString(condition);
    }
    // The popup stays open under the ticket page, so after a purchase the player can press the
    // sweep button again.
    if (ticketsHeld_ < 1) {
        showTip("STR_PVE_CLEAR_UP_TICKET_LACK");
        return offerTicket();
    }

    VQNet::CGFinishRaidsData request;
    request.set_mapid(currentMapId_);
    send(request);
    // The loading cover stays until finishRaidsHandleCallback takes it away.
    MainScene::shareInstance()->startLoginLoading();
}

void PVESceneUI::finishRaidsHandleCallback(const VQNet::GCFinishRaidsData& reply) {
    // Must precede loadWinData, which reads the gains from GameData.
    GameData::shareInstance()->setWillGainData(reply.gain());
    removeTip();
    // The count is lowered here by one for each finished sweep; a purchase sets it anew from its
    // own reply.
    --ticketsHeld_;
    if (!sweepResult_) {
        PVEClearUI* result = PVEClearUI::create();
        result->setTypeWin();
        result->loadWinData();
        result->getWinSureBtn().onTap(Sound::Close, [this] { winSureBtnClk(); });
        sweepResult_ = result;
        addChild(result, kSweepResultZ);
    }
    MainScene::shareInstance()->stopLoginLoading();
}

void PVESceneUI::winSureBtnClk() {
    removePVEClearUI();
    engine::Node* base = anchors();
    if (!base) return;
    if (PVEUI* marker = markerOf(currentMapId_)) {
        // Hidden and not removed: placeStage still finds the marker and so does not put the stage
        // back when the list comes again.
        marker->setVisible(false);
        marker->getStageButton().setActive(false);
    }
    if (engine::Node* anchor = base->getChildByTag(currentMapId_)) {
        if (engine::Armature* effect = EffectFactory::shareInstance()->getStarryDestoryArmature()) {
            // Uses the anchor's own position, without the marker's offset, as pickStage does for
            // the effect in ShowStage.
            effect->setPosition(anchor->getPosition());
            base->addChild(effect);
        }
    }
}

/// The ticket page shares the result page's place: one of the two is open at a time, and the ticket reply closes it.
void PVESceneUI::offerTicket() {
    if (sweepResult_) return;
    PVEClearUI* page = PVEClearUI::create();
    // The price comes before setTypeLackClearTimes, which writes it on the page.
    page->setRaidsPrice(ticketPrice_);
    page->setTypeLackClearTimes();
    page->getCostBtn().onTap(Sound::Buy, [this] { buyClearTicket(); });
    page->getCancelBtn().onTap(Sound::Close, [this] { cancelClear(); });
    sweepResult_ = page;
    addChild(page, kSweepResultZ);
}

void PVESceneUI::buyClearTicket() {
    // The page stays open meanwhile; buyRaidsHandleCallback closes it when the new count arrives.
    send(VQNet::CGBuyRaidsData());
}

void PVESceneUI::cancelClear() {
    removePVEClearUI();
}

void PVESceneUI::removePVEClearUI() {
    if (sweepResult_) sweepResult_->removeFromParent();
    // A cleared pointer is what lets the next result or ticket page open, since both are made only
    // while it is null.
    sweepResult_ = nullptr;
}

void PVESceneUI::buyRaidsHandleCallback(const VQNet::GCBuyRaidsData& reply) {
    // The reply gives the whole number held, not the number bought, so it replaces the old count.
    ticketsHeld_ = reply.raidsnum();
    removePVEClearUI();
    // The popup may still be open beneath the page, and its line would otherwise show the old
    // count.
    if (tip_) tip_->getTimeLbl().showText(ticketText(ticketsHeld_));
}

void PVESceneUI::GuideEvent(VarnokEventType type, int value) {
    if (type == VarnokEventType::TutorialTouch && value == static_cast<int>(TutorialStep::PickOwnBase)) {
        if (ownBase_) pointTutorialAt(*ownBase_);
        return;
    }
    if (type != VarnokEventType::TutorialMapTouch) return;
    // The same centred x as in placeMap, but at the scale that the map has now; the slide leaves y
    // as it is.
    const float x = engine::windowSize().width / 2 - kMapSize.width * scaleNode_->getScale() / 2;
    scaleNode_->runAction(
        act::sequence({act::delay(kGuideSlideDelay), act::moveTo(kGuideSlideSeconds, {x, scaleNode_->getPosition().y}),
                       act::call([this] { guideMoveMapFinish(); })}));
}

void PVESceneUI::guideMoveMapFinish() {
    // The tutorial may have ended during the three seconds of delay and slide.
    if (!isTutorialRunning()) return;
    // The lock comes off before the next line, after which another step may be the current one.
    if (TutorialAction* step = TutorialController::shareInstance()->curTutorialAction()) step->setForceLock(false);
    TutorialController::shareInstance()->excuteNextTutorial();
}

void PVESceneUI::setTutorialPosition() {
    // Runs whenever ScaleNode::setPosition reports a move. Until a material stage has its marker
    // there is nothing to point at.
    if (isTutorialAt(TutorialStep::PickStage) && tutorialStage_) pointTutorialAt(*tutorialStage_);
}
