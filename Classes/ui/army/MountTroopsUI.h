#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/BaseUI.h"

class Building;
class GameUI;
class GridMapRender;

namespace VQNet {
class GCAutoLoadingTroopData;
class GCMoveTroopPositionData;
class GCOpenLoadingTroopData;
class GCReturnTroopData;
}  // namespace VQNet

/// Loads the troops at home into a lander and takes them out again: a card a troop type at home below, a card a type
/// aboard above. Tapping or holding a card moves troops, dragging an aboard card changes the order in which the kinds
/// leave the lander, and auto-mount lets the server fill it. Closing sends the troops aboard walking to the lander.
class MountTroopsUI : public BaseUI {
public:
    static MountTroopsUI* create() { return engine::make<MountTroopsUI>(); }
    bool init() override;

    const LanderSpaceData& getLanderTroopInfo() const { return lander_; }
    void setLanderTroopInfo(const LanderSpaceData& lander) { lander_ = lander; }
    const std::string& getBuildingUUID() const { return lander_.buildingUUID; }
    GameUI* getGameUIDelegate() const { return host_; }
    void setGameUIDelegate(GameUI* host) { host_ = host; }
    GridMapRender* getGridMapRenderDelegate() const { return map_; }
    void setGridMapRenderDelegate(GridMapRender* map) { map_ = map; }
    /// The lander that the troops aboard walk into.
    Building* getLanderDelegate() const { return landerDelegate_.get(); }
    void setLanderDelegate(Building* lander);

    void initData();
    void setTroopVector();
    void setLocalVector();
    void setCloseButton(std::function<void()> close);
    void setText();
    void setCountButton();
    void addGarrisonTroops();
    void addExistingTroops();

    /// Takes off the map the soldiers that were on their way into this lander and are aboard.
    void removeLander();
    /// Sends the troops aboard into the lander, and brings those that came home back to their barracks' yards.
    void startLander();

private:
    void homeCardTouched(int index, engine::TouchEvent event);
    void aboardCardTouched(int index, engine::TouchEvent event);
    void holdTick();
    void mountHeld();
    void returnHeld();
    void autoMount();
    void dropDragged(int index);
    void rebuildLists();
    void showSpace(int space);
    void placeSpaceAfterCaption();
    void hideCardAndClose(std::vector<Layout>& cards, int index);
    /// Sends home the troops held of that kind, at least one.
    void returnKind(const localTroopData& kind);
    /// A card in `list` for the held troops of a type that it does not hold yet.
    void showPreview(engine::ScrollView& list, const std::vector<Layout>& cards, int troopType);
    void dropPreview();

    void mountHandleCallback(const VQNet::GCOpenLoadingTroopData& reply);
    void autoMountHandleCallback(const VQNet::GCAutoLoadingTroopData& reply);
    void returnHandleCallback(const VQNet::GCReturnTroopData& reply);
    void moveHandleCallback(const VQNet::GCMoveTroopPositionData& reply);
    void updateTroops(const std::vector<TroopBuildedBaseInfo>& changed);
    /// The fight takes a dropship's troops from its record, so that follows every change aboard.
    void recordAboard();

    int spaceOf(int troopType) const;

    Layout layout_;
    LanderSpaceData lander_;
    GameUI* host_ = nullptr;
    GridMapRender* map_ = nullptr;
    engine::Weak<Building> landerDelegate_;
    std::vector<TroopBuildedBaseInfo> aboard_;
    std::vector<TroopBuildedBaseInfo> home_;
    std::vector<localTroopData> homeKinds_;
    std::vector<localTroopData> aboardKinds_;
    std::vector<Layout> homeCards_;
    std::vector<Layout> aboardCards_;
    std::vector<engine::Vec2> slots_;
    engine::Weak<engine::ScrollView> homeList_;
    engine::Weak<engine::ScrollView> aboardList_;
    std::function<void()> close_;
    Layout preview_;

    int selectedKind_ = -1;
    int holdCount_ = 0;
    bool returnMode_ = false;
    bool dragging_ = false;
    bool requestAllowed_ = true;
    /// What a refused reorder puts back.
    std::vector<localTroopData> orderBeforeDrag_;
};
