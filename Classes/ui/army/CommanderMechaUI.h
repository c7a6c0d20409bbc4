#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/record/ItemInfomation.h"
#include "ui/BaseUI.h"

class CommonExplainUI;
class DescribeWidget;
class GameUI;
class ItemOfEquipCompareUI;
class ItemOfEquipUI;
class ItemOfMechaUI;
class PropertyDescribeUI;

namespace VQNet {
class CGPutOnEquipData;
class GCPutDownEquipData;
class GCPutEquipToUpgradePanelData;
class GCPutOnEquipData;
class GCUpgradeEquipData;
}  // namespace VQNet

/// The commander with what it wears: four pieces of equipment and a mecha, its level, fight mark and titanium, its
/// total properties (the Detail tab), the bag's equipment to put on (the Equip tab) and, while a mecha is worn, the
/// mecha's skills (the Skill tab). The bag store owns the records; the screen keeps uuids between replies.
///
/// It also carries an intensify panel for the worn mecha, which no tab opens: `setIntensifyInfo` fills it.
class CommanderMechaUI : public BaseUI {
public:
    enum class Tab { Detail = 1, Equip = 2, Intensify = 3, Skill = 4 };

    static CommanderMechaUI* create() { return engine::make<CommanderMechaUI>(); }
    bool init() override;

    GameUI* getGameUIDelegate() const { return host_; }
    void setGameUIDelegate(GameUI* host) { host_ = host; }

    void initData();
    void setMainButton();
    void setCommanderPanel();
    void setDetailPanel();
    void updateTaiNumber();

    void detailCallback();
    void equipCallback();
    void skillCallback();
    /// The tutorial's way into the Skill tab.
    void openSkillUI() { skillCallback(); }

    /// What automatic equipping puts on, slot by slot in the order decided.
    struct DressChoice {
        std::vector<std::string> uuids;
        std::vector<int> slots;
    };
    /// For each slot the best piece that a commander of `commanderLevel` may wear: highest use level, then quality,
    /// then (a mecha) intensify level or (other pieces) base value and count of random properties. A slot whose best
    /// piece is worn already adds nothing.
    static DressChoice setDressItemUUID(const ItemList& bag, int commanderLevel);

    /// Asks for the worn mecha's intensify costs, or shows that no mecha is worn.
    void setIntensifyInfo();
    /// The intensify tab's own callback; its button is hidden, and nothing calls this.
    void IntensifyCallback();
    Tab getTab() const { return tab_; }

    /// Fills the bag store's property table with the commander's totals: its own values with everything `worn`
    /// holds, the stones in its sockets included. The Detail and Skill tabs and the mecha screen's skills read them.
    static void fillPropertyTotals(const std::vector<ItemRef>& worn);

private:
    void setItemDeque();
    void selectTab(Tab tab);
    void setCommanderIcon(int armourType, int weaponType);
    void showStage(float commanderX = 0);
    void playRandomMovement();
    void showFightMark(int fightMark);
    void setMechaEquipPanel();
    void showMoreGear();
    void addPiece(const ItemInfomation& item, int index, engine::ScrollView& grid);
    void setPropertyData();
    void showPropertyLine(const struct PropertyData& line, int index, int rows, engine::ScrollView& list);
    void setSkillPanel();
    void removeExplainUI();

    /// The card that explains the weapon or armour type that `icon` shows.
    void openTypeCard(engine::Widget& icon, const char* caption, const char* prefix, int type);
    void openPropertyDescribe();
    void moveCallback(const std::string& uuid);
    void viewInformationCallback(const std::string& uuid);
    void removeCards();
    void hideUnderCard();
    void showFromUnderCard();
    template <class Card>
    void present(Card* card, engine::Weak<Card>& slot);
    void commanderDressCallback(const std::string& uuid);
    void atuoEquipCallback();
    void sendDressMessage(const VQNet::CGPutOnEquipData& request);
    void equipDischargeCallback(const std::string& uuid);
    void commanderDressHandleCallback(const VQNet::GCPutOnEquipData& reply);
    void equipDischargeHandleCallback(const VQNet::GCPutDownEquipData& reply);
    void hideImproveSparVisible();
    void playPutOnEffects();
    void addFusionEffects();
    /// Puts on the bag piece that a dragged node stands for. Nothing drags pieces yet.
    void moveDone(engine::Node& dragged);

    // The stages of automatic equipping; each narrows one slot's candidates or decides the slot.
    using Candidates = std::vector<ItemRef>;
    static Candidates single(Candidates list, DressChoice& choice);
    static Candidates setItemLevelDeque(Candidates list, DressChoice& choice);
    static Candidates setItemQualityDeque(Candidates list, DressChoice& choice);
    static Candidates setItemBasePropertyDeque(Candidates list, DressChoice& choice);
    static Candidates setItemRandomNumDeque(Candidates list, DressChoice& choice);
    static Candidates setIntensifyLevelDeque(Candidates list, DressChoice& choice);
    static void setItemRandomUUID(const Candidates& list, DressChoice& choice);
    static void choose(const ItemInfomation& item, DressChoice& choice);
    static bool compareLevel(const ItemRef& a, const ItemRef& b) { return a->levelLimit > b->levelLimit; }
    static bool compareQuality(const ItemRef& a, const ItemRef& b) { return a->quality > b->quality; }
    static bool compareIntensifyLevel(const ItemRef& a, const ItemRef& b) { return a->level > b->level; }

    void showSkillLines(const struct SkillProperty& skill, engine::Widget& anchor);

    // The intensify panel.
    void mechaIntensifyHandleCallback(const VQNet::GCPutEquipToUpgradePanelData& reply);
    void setIntensifyPanel(const ItemInfomation& mecha, int titanium, int commanderLevel);
    void setMechaPropertyText(const std::vector<struct PropertyData>& lines);
    void showMechaLevel(int level);
    void intensifyButtonCallback();
    void intensifyMechaHandleCallback(const VQNet::GCUpgradeEquipData& reply);
    void explainCallback();
    void intensifyButtonLight() { selectTab(Tab::Intensify); }

    /// Null when nothing of that slot is worn.
    ItemRef wornIn(int slot) const;
    ItemRef wornMecha() const { return wornIn(kMechaSlot); }

    static constexpr int kMechaSlot = 5;

    Layout layout_;
    ButtonHandle okButton_;
    GameUI* host_ = nullptr;
    std::vector<ItemRef> worn_;
    std::vector<ItemRef> bagEquipment_;
    std::vector<int> slotAnimations_;
    Tab tab_ = Tab::Detail;
    int neededTitanium_ = 0;
    int neededCommanderLevel_ = 0;
    int intensifyLevel_ = 0;
    bool panelRequestAllowed_ = true;
    bool panelFilled_ = false;
    engine::Weak<CommonExplainUI> explainUI_;
    engine::Weak<ItemOfEquipUI> itemCard_;
    engine::Weak<ItemOfMechaUI> mechaCard_;
    engine::Weak<ItemOfEquipCompareUI> compareCard_;
    /// The controls hidden under the comparison card, with whether each was shown.
    std::vector<std::pair<const char*, bool>> underCard_;
    engine::Weak<PropertyDescribeUI> propertyCard_;
    engine::Weak<DescribeWidget> typeCard_;
};
