#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controller/model/FocusMode.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class FightingUI;
class GridMapRender;
class SendSoldierController;
class TileNode;

/// What a button of the battle HUD stands for.
enum class FightItemType : int {
    None = 0,
    Lander = 1,
    Aircraft = 2,
    Commander = 3,
    CommanderOrder = 4,
    Skill = 5,
    FireFocus = 6,
};

/// The HUD's phases, which decide what a tap on the map does.
enum class FightState : int { View = 0, Return = 1, Deployment = 2, Fighting = 3, Ended = 4 };

/// Tags of the items, which are also the tags of their widgets.
namespace FightItemTag {
enum : int {
    Commander = 100,
    FirstLander = 200,
    FirstAircraft = 300,
    FirstSkill = 400,
    CommanderOrder = 500,
    FireFocus = 600
};
}

/// One thing on the battle HUD that the player can deploy or order. Flags only move forward during a battle.
struct FightItem {
    FightItemType type = FightItemType::None;
    /// A lander's building UUID, the key of its sender.
    std::string uuid;
    /// The bar icon without its extension; "_Disabled.png" greys it.
    std::string icon;
    /// A lander's building type id, or an air unit's troop type.
    int typeId = -1;
    int barIndex = -1;
    int tag = -1;
    /// Units left to send.
    int number = 0;
    bool isSelected = false;
    /// Sent, landed, or for the commander's order made available.
    bool isLanding = false;
    bool isDisabled = false;
    /// The commander, once it has had an order.
    engine::Weak<TileNode> node;
    /// A skill item's slot, 0 to 2.
    int skillIndex = 0;
};

/// The battle's items and the turning of a tap on the map into an action.
///
/// The battle HUD creates the controller when it opens (it registers itself and adds the items) and releases it when
/// it closes, so each battle starts afresh. Other ways into a battle (the ladder, stages, bounties) only open the HUD
/// through the screen host; they need nothing of this class. The map world calls `focus` for a tap, `isAllSoldierSend`
/// for the loss rule, `setRetreatButtonTouch` and `endFight` when the battle is decided.
class FightController {
public:
    static FightController* shareInstance();
    /// Deletes the items and the senders; the next `shareInstance` makes a fresh controller.
    static void releaseInstance();
    /// Whether a controller exists, without making one.
    static bool hasInstance();

    FightController();
    ~FightController();

    FightingUI* getFightingUIDelegate() const;
    void setFightingUIDelegate(FightingUI* hud);
    SendSoldierController* getSenderSoldierController() const { return senders_.get(); }
    FocusMode* getCurFocusMode() const { return focusMode_.get(); }

    // The items, in the order in which the HUD added them. The controller owns them.
    FightItem* addFightItem(std::unique_ptr<FightItem> item);
    /// 1 when found, else 0. The item is not deleted, and stays valid until the controller goes.
    int removeFightItem(const FightItem* item);
    void removeAllItems();
    const std::vector<std::unique_ptr<FightItem>>& getItems() const { return items_; }
    FightItem* findItemWithTag(int tag) const;
    FightItem* findItemWithType(FightItemType type) const;
    FightItem* findSelectedItem() const;
    /// The first item not yet used, never the commander's order, and the commander only `withCommander`.
    FightItem* findNextItem(bool withCommander) const;

    /// Selects one item, deselecting and unmarking every other.
    void select(FightItem* item);
    void unselect(FightItem* item);
    void unselectAll();

    /// Shows the tap marker in its legal or illegal form.
    void setRenderFocus(GridMapRender* render, engine::Vec2 point, bool legal);
    /// Marks an object, and with `showInfo` opens its information panel.
    void setNodeFocus(TileNode* node, bool showInfo);

    /// A tap on the battle map at `point`, in the map world's space.
    void focus(FightState state, GridMapRender* render, engine::Vec2 point);

    /// Whether every lander, air unit and the commander has been sent.
    bool isAllSoldierSend() const;
    void setRetreatButtonTouch(bool enabled);
    /// Stops the fight timer and has the HUD report the end.
    void endFight();

private:
    void focusGround(FightState state, GridMapRender& render, FightItem* item, engine::Vec2 point, bool ground,
                     bool air, bool buildingArea);
    void focusObject(FightState state, GridMapRender& render, FightItem* item, TileNode& object, engine::Vec2 point,
                     bool ground, bool air);
    void landLander(FightState state, GridMapRender& render, FightItem& item, engine::Vec2 point);
    /// Both say whether anything was sent; only a drop that sent something starts the fight.
    bool dropAircraft(GridMapRender& render, FightItem& item, engine::Vec2 point);
    bool landCommander(FightItem& item, engine::Vec2 point);
    void aimSkill(FightItem& item, TileNode* object, engine::Vec2 point);
    void orderCommander(FightItem& item, TileNode* object, engine::Vec2 point);
    void startFightingIfDeploying(FightState state);
    /// The tile on which a lander comes down, moved off those of earlier landers.
    engine::Vec2 spreadLandingTile(GridMapRender& render, engine::Vec2 point);
    void unmarkFocusedNode();

    engine::Weak<FightingUI> hud_;
    std::unique_ptr<SendSoldierController> senders_;
    std::unique_ptr<FocusMode> focusMode_;
    std::vector<std::unique_ptr<FightItem>> items_;
    std::vector<std::unique_ptr<FightItem>> removed_;
    engine::Weak<TileNode> focused_;
};
