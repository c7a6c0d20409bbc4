#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/record/BuildingRecords.h"
#include "data/record/TroopRecords.h"
#include "engine/anim/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/core/Schedulable.h"

class Commander;
class FightingUI;
class GridMapRender;
class Player;

namespace engine {
class Armature;
}

/// Puts the attacker's units on the battle map. The map world is that of the current game layer.
class SoldierSender : public engine::Schedulable {
public:
    virtual void send(engine::Vec2 point) = 0;

protected:
    /// Takes the current game layer's map world.
    void takeMapWorld();
    /// Adds a new unit of a troop type as an attacker at `point`, bound to `uuid` and searching a target. Null for a
    /// troop type without a unit kind.
    Player* landUnit(int troopType, const std::string& uuid, engine::Vec2 point);

    engine::Weak<GridMapRender> render_;
    engine::Vec2 sendPoint_;
};

/// The progress of a sender, which stays at its start: nothing in a battle moves it on.
enum class LanderSendState { Start = 0 };
enum class AircraftSenderState { Start = 0 };

/// Flies one lander in and drops the troops it carries, one every 0.3 s.
class LanderSender : public SoldierSender {
public:
    static engine::Ref<LanderSender> create(const CommonBuildingDetailInfo& lander);
    /// One of the four landers of the opening battle, numbered 1 to 4.
    static engine::Ref<LanderSender> createGuide(int number);

    void send(engine::Vec2 point) override;
    void stopSendSoldier();
    const CommonBuildingDetailInfo& getLanderData() const { return lander_; }
    int getLanderIndex() const { return landerIndex_; }
    void setLanderIndex(int index) { landerIndex_ = index; }
    LanderSendState getCurLanderSendState() const { return sendState_; }
    void setCurLanderSendState(LanderSendState state) { sendState_ = state; }
    const std::vector<localTroopData>& getTroops() const { return troops_; }

private:
    void addTroopInfo();
    void addGuideTroops(int number);
    void showNumberBadge();
    void onLanderMovement(engine::MovementEvent event, const std::string& movement);
    void dropNext();
    engine::Vec2 dropPoint() const;

    CommonBuildingDetailInfo lander_;
    LanderSendState sendState_ = LanderSendState::Start;
    std::vector<localTroopData> troops_;
    int landerIndex_ = 0;
    size_t troopEntry_ = 0;
    int unitIndex_ = 0;
    engine::Weak<engine::Armature> armature_;
};

/// Drops one air unit of a kind a tap.
class AircraftSender : public SoldierSender {
public:
    static engine::Ref<AircraftSender> create(const TroopInfo& troopTemplate, const localTroopData& troop);

    void send(engine::Vec2 point) override;
    const TroopInfo& getToopInfo() const { return template_; }
    const localTroopData& getTroop() const { return troop_; }
    AircraftSenderState getCurAircraftSenderState() const { return sendState_; }
    void setCurAircraftSenderState(AircraftSenderState state) { sendState_ = state; }

private:
    AircraftSenderState sendState_ = AircraftSenderState::Start;
    TroopInfo template_;
    localTroopData troop_;
    size_t nextUuid_ = 0;
};

/// Brings the commander down in a landing craft.
class CommanderSender : public SoldierSender {
public:
    static engine::Ref<CommanderSender> create();

    void send(engine::Vec2 point) override;
    /// Null until it has been sent.
    Commander* getCommander() const;
    /// The battle HUD to tell of the landing; none is set.
    FightingUI* getFightUIDelegate() const { return fightUI_; }
    void setFightUIDelegate(FightingUI* hud) { fightUI_ = hud; }

private:
    void onCraftMovement(engine::MovementEvent event);

    engine::Weak<Commander> commander_;
    engine::Weak<engine::Armature> craft_;
    engine::Weak<FightingUI> fightUI_;
};

/// The senders of one battle, and the tiles on which landers came down.
class SendSoldierController {
public:
    ~SendSoldierController() { releaseSender(); }

    void addLanderSender(const CommonBuildingDetailInfo& lander);
    /// The four landers of the opening battle.
    void addLanderSender();
    void addAircraftSender(const TroopInfo& troopTemplate, const localTroopData& troop);
    void addCommanderSender();

    LanderSender* getLanderSender(const std::string& buildingUUID) const;
    /// Null for an index without a lander.
    LanderSender* getLanderSenderFromIndex(size_t index) const;
    const std::vector<engine::Ref<LanderSender>>& getLanderSenderes() const { return landers_; }
    AircraftSender* getAircraftSender(int troopType) const;
    CommanderSender* getCommanderSender() const { return commander_.get(); }
    /// Stops every lander's drop, so that nothing lands once the battle is over.
    void stopSendingSoldiers();
    void releaseSender();

    std::vector<engine::Vec2>& getLandingTiles() { return landingTiles_; }

private:
    std::vector<engine::Ref<LanderSender>> landers_;
    std::vector<engine::Ref<AircraftSender>> aircraft_;
    engine::Ref<CommanderSender> commander_;
    std::vector<engine::Vec2> landingTiles_;
};
