#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bus/EventManager.h"
#include "core/camera/CZoom.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class GameUI;
class MapDataParse;
class PVEClearUI;
class PVESceneUI;
class PVETipUI;
class PVETreasure;
class PVEUI;
struct StageInfoMessage;
namespace VQNet {
class GCBuyRaidsData;
class GCFinishRaidsData;
class GCOpenStageMapData;
class GCRefreshPlayerStageData;
class GCStageDetailInfoData;
}  // namespace VQNet

/// The stage types of the star map's markers.
enum class EPVE_MAP_STAGE_TYPE : int {
    None = 0,
    Hidden = 1,
    Material = 2,
    Titanium = 3,
    RivalBase = 4,
    Equipment = 5,
    Treasure = 6,
};

/// The node that the camera pans; the tutorial's arrow follows it.
class ScaleNode : public engine::Node {
public:
    static ScaleNode* create() { return engine::make<ScaleNode>(); }
    PVESceneUI* getParentDelegete() const { return delegate_; }
    void setParentDelegete(PVESceneUI* delegate) { delegate_ = delegate; }
    void setPosition(engine::Vec2 position) override;
    using engine::Node::setPosition;

private:
    PVESceneUI* delegate_ = nullptr;
};

/// The single-player star map: the server's stages as markers beside the map's anchors, fog that the radar lifts, and
/// the own base that leads home.
class PVESceneUI : public engine::Layer, public CZoomObject {
public:
    static constexpr engine::Size kMapSize{2457, 1536};

    static PVESceneUI* create() { return engine::make<PVESceneUI>(); }
    PVESceneUI();
    ~PVESceneUI() override;
    bool init() override;
    void onEnter() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }

    int getRaidsNum() const { return ticketsHeld_; }
    void setRaidsNum(int count) { ticketsHeld_ = count; }
    int getRaidsPrice() const { return ticketPrice_; }
    void setRaidsPrice(int price) { ticketPrice_ = price; }
    int getRaidsLevel() const { return sweepLevel_; }
    void setRaidsLevel(int level) { sweepLevel_ = level; }

    PVETipUI* getStageTip() const { return tip_; }
    /// Closes the stage popup, if one is open, and lets the map pan again.
    void removeTip();
    void removeTreasure();
    void removePVEClearUI();
    void treasureOpen();
    /// Asks for a stage's detail, and readies the stage store for it.
    void CheckDetail(int mapId);
    void loadingPVEMap(const std::string& file, const std::string& levelMap, int size, bool release);
    /// Keeps the tutorial's arrow on the stage that it asks for while the map moves.
    void setTutorialPosition();

private:
    void Event(VarnokEventType type, int value);
    void GuideEvent(VarnokEventType type, int value);

    void placeMap();
    void LoadPVEScene();
    void InitStage();
    void stageDataHandleCallback(const VQNet::GCOpenStageMapData& reply);
    void InitFog();
    void FogShow();
    void ShowStage();
    void showBaseStage();
    void placeStage(const StageInfoMessage& stage);
    PVEUI* addMarker(engine::Node& anchor);
    void pointTutorialAt(PVEUI& marker);

    /// Reads the star map's settings, pairs of names and values.
    void readPVEList();

    void StageBtnClk(engine::Widget* sender);
    /// Opens a marker's popup without the storage warning.
    void StageItmeCallback(engine::Widget* sender);
    const StageInfoMessage* pickStage(engine::Widget& sender);
    void openStageTip(const StageInfoMessage& stage);
    void selfBaseClk(engine::Widget* sender);
    void StageTipAttackBtnClk(int mapId);
    void StageTipCheckBtnClk(int mapId);
    void enterStage(int mapId, bool attack);
    void StageTipClearBtnClk();
    void timeFinishCallBack();
    void StageTipChangeBtnClk(int mapId);
    void refreshPlayerStageHandle(const VQNet::GCRefreshPlayerStageData& reply);
    void checkDetailHandleCallback(const VQNet::GCStageDetailInfoData& reply);
    void finishRaidsHandleCallback(const VQNet::GCFinishRaidsData& reply);
    void buyRaidsHandleCallback(const VQNet::GCBuyRaidsData& reply);
    void winSureBtnClk();
    void offerTicket();
    void buyClearTicket();
    void cancelClear();
    void guideMoveMapFinish();

    engine::Node* anchors() const;
    PVEUI* markerOf(int mapId) const;

    GameUI* host_ = nullptr;
    CZoom* zoom_ = nullptr;
    ScaleNode* scaleNode_ = nullptr;
    engine::Node* world_ = nullptr;
    std::unique_ptr<MapDataParse> mapTable_;
    std::vector<int> fogNumbers_;
    std::map<int, int> stageTypes_;
    std::map<std::string, std::string> configPairs_;
    int ticketsHeld_ = 0;
    int ticketPrice_ = 0;
    int sweepLevel_ = 0;
    int currentMapId_ = 1;
    engine::Weak<PVETipUI> tip_;
    engine::Weak<PVETreasure> treasure_;
    engine::Weak<PVEClearUI> sweepResult_;
    std::string stageFile_;
    int detailMapId_ = -1;
    bool attack_ = false;
    bool entryStarted_ = false;
    bool viewPressed_ = false;
    engine::Weak<PVEUI> tutorialStage_;
    engine::Weak<PVEUI> ownBase_;
};
