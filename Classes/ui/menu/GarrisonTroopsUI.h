#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/BaseUI.h"

class GameUI;
class GridMapRender;
namespace VQNet {
class GCRetreatTroopsData;
class GCStationTroopsData;
}  // namespace VQNet

/// Which troops a garrison panel holds.
enum class TroopsType { Garrison = 0, ElectroCharged = 1 };

/// The troops stationed in a bunker, the places still open, and the ground troops at home that can go there; or the
/// troops that charge an arc tower. Set the figures, then call `initData`, `setCloseButton`, `setText`, and the
/// operations that fill the lists.
class GarrisonTroopsUI : public BaseUI {
public:
    static constexpr std::string_view kLayout = "wbk/ui/ui_bunkerGarrison.json";

    static GarrisonTroopsUI* create() { return engine::make<GarrisonTroopsUI>(); }
    bool init() override;

    int getOpenNumber() const { return openNumber_; }
    void setOpenNumber(int places) { openNumber_ = places; }
    int getNeedLevel() const { return needLevel_; }
    void setNeedLevel(int level) { needLevel_ = level; }
    const std::string& getBuildingUUID() const { return buildingUUID_; }
    void setBuildingUUID(std::string uuid) { buildingUUID_ = std::move(uuid); }
    int getEletroAttack() const { return eletroAttack_; }
    void setEletroAttack(int attack) { eletroAttack_ = attack; }
    int getElectroAddAttack() const { return electroAddAttack_; }
    const std::string& getTitleName() const { return titleName_; }
    void setTitleName(std::string textId) { titleName_ = std::move(textId); }
    const std::string& getEnglishTitle() const { return englishTitle_; }
    void setEnglishTitle(std::string title) { englishTitle_ = std::move(title); }
    int getBuildingLevel() const { return buildingLevel_; }
    void setBuildingLevel(int level) { buildingLevel_ = level; }
    /// The server's type id of the building, whose picture the panel shows.
    int getBuildingID() const { return buildingID_; }
    void setBuildingID(int typeId) { buildingID_ = typeId; }
    float getAnimationScale() const { return animationScale_; }
    void setAnimationScale(float scale) { animationScale_ = scale; }
    /// The anchor of the building's picture; the panel's own anchor stays as it is.
    engine::Vec2 getBuildingAnchorPoint() const { return buildingAnchorPoint_; }
    void setBuildingAnchorPoint(engine::Vec2 anchor) { buildingAnchorPoint_ = anchor; }
    int getHpNumber() const { return hpNumber_; }
    void setHpNumber(int hp) { hpNumber_ = hp; }
    int getAttackNumber() const { return attackNumber_; }
    void setAttackNumber(int attack) { attackNumber_ = attack; }
    void setGameUIDelegate(GameUI* screens);
    void setGridMapRenderDelegate(GridMapRender* world);

    void initData();
    void setCloseButton(std::function<void()> close);
    /// Also stands the building in its frame, playing `movement`.
    void setText(TroopsType type, std::string_view movement);
    /// Sorts the player's troops into those stationed here and those at home that may come.
    void initTroopData();
    void addExistingTroops();
    void addOpenPosition(TroopsType type);
    void addGarrisonTroops();
    /// The arc tower's single card.
    void addElectroTroops();

    const std::vector<TroopBuildedBaseInfo>& getStationedTroops() const { return stationed_; }
    const std::vector<localTroopData>& getTroopGroups() const { return groups_; }

    /// Sends the first troop of a group to the next open place.
    void garrisonCallback(size_t group);
    void retreatCallback(size_t stationed);

private:
    void garrisonHandleCallback(const VQNet::GCStationTroopsData& reply);
    void retreateHandleCallback(const VQNet::GCRetreatTroopsData& reply);
    void refreshLists();
    /// Frames the tapped card of the troops at home.
    void selectCard(size_t group);
    /// The stationed troop no longer walks about its barracks.
    void takeOffMap(const std::string& uuid);

    Layout layout_;
    engine::Weak<engine::ScrollView> stationedList_;
    engine::Weak<engine::ScrollView> troopList_;
    std::vector<TroopBuildedBaseInfo> stationed_;
    std::vector<TroopBuildedBaseInfo> available_;
    std::vector<localTroopData> groups_;
    std::string buildingUUID_;
    std::string titleName_;
    std::string englishTitle_;
    int openNumber_ = 0;
    int needLevel_ = 0;
    int eletroAttack_ = 0;
    int electroAddAttack_ = 0;
    int buildingLevel_ = 0;
    int hpNumber_ = 0;
    int attackNumber_ = 0;
    int buildingID_ = 0;
    float animationScale_ = 1;
    engine::Vec2 buildingAnchorPoint_{0.5f, 0.5f};
    bool homeSlotsShown_ = false;
    engine::Weak<GameUI> screens_;
    engine::Weak<GridMapRender> world_;
};
