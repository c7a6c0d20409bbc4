#pragma once

#include <string>
#include <vector>

#include "data/record/ItemInfomation.h"
#include "ui/BaseUI.h"

class DescribeWidget;
class GameUI;
class ItemOfEquipCompareUI;
class ItemOfEquipUI;
class ItemOfMechaUI;
class PropertyDescribeUI;

namespace VQNet {
class GCPutDownEquipData;
class GCPutOnEquipData;
}  // namespace VQNet

/// The commander with what it wears: four pieces of equipment and a mecha, its level, fight mark and titanium, its
/// total properties (the Detail tab), the bag's equipment to put on (the Equip tab) and, while a mecha is worn, the
/// mecha's skills (the Skill tab). The bag store owns the records; the screen keeps uuids between replies.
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
    /// The skill page, as the tutorial opens it.
    void openSkillUI() { skillCallback(); }

private:
    void setItemDeque();
    void selectTab(Tab tab);
    void setCommanderIcon(int armourType, int weaponType);
    void showStage();
    void playRandomMovement();
    void showFightMark(int fightMark);
    void setMechaEquipPanel();
    void addPiece(const ItemInfomation& item, int index, engine::ScrollView& grid);
    void setPropertyData();
    void showPropertyLine(const struct PropertyData& line, int index, engine::ScrollView& list);
    void showSkills();

    /// The card that explains the weapon or armour type that `icon` shows.
    void openTypeCard(engine::Widget& icon, const char* caption, const char* prefix, int type);
    void openPropertyDescribe();
    void openBagPieceCard(const std::string& uuid);
    void openWornPieceCard(const std::string& uuid);
    void removeCards();
    template <class Card>
    void present(Card* card, engine::Weak<Card>& slot);
    void dress(const std::string& uuid);
    void autoDress();
    void discharge(const std::string& uuid);
    void commanderDressHandleCallback(const VQNet::GCPutOnEquipData& reply);
    void equipDischargeHandleCallback(const VQNet::GCPutDownEquipData& reply);

    /// Null when nothing of that slot is worn.
    ItemRef wornIn(int slot) const;
    ItemRef wornMecha() const { return wornIn(kMechaSlot); }

    static constexpr int kMechaSlot = 5;

    Layout layout_;
    GameUI* host_ = nullptr;
    std::vector<ItemRef> worn_;
    std::vector<ItemRef> bagEquipment_;
    std::vector<int> slotAnimations_;
    Tab tab_ = Tab::Detail;
    int neededTitanium_ = 0;
    engine::Weak<ItemOfEquipUI> itemCard_;
    engine::Weak<ItemOfMechaUI> mechaCard_;
    engine::Weak<ItemOfEquipCompareUI> compareCard_;
    engine::Weak<PropertyDescribeUI> propertyCard_;
    engine::Weak<DescribeWidget> typeCard_;
};
