#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/record/CharacterRecords.h"
#include "data/record/ItemInfomation.h"
#include "data/record/MechaRecords.h"

/// A bag of items, with the mecha skills and buffs and the property totals of the commander and mecha screens.
///
/// Items are held twice: one record a stack by uuid, and one entry a bag cell in display order. Records come in
/// through a pending slot: an `update...` call converts one, and the `put...` calls without an argument place it.
class ItemData {
public:
    /// No stack is cut into more cells than this; the last cell holds whatever remains.
    static constexpr int kMostCellsPerStack = 1000;
    static constexpr size_t kPropertyLines = 25;
    using PropertyTable = std::array<PropertyData, kPropertyLines>;

    // Filling the bag.
    void updateItemInfo(const VQNet::ItemInfoData& wire);
    void putItemToMap() { putItemToMap(pendingItem_); }
    void putItemToMap(const ItemRef& item);
    /// Appends the stack, cut into its cells.
    void putItemToDeque() { putItemToDeque(pendingItem_); }
    void putItemToDeque(const ItemRef& item);
    /// Appends the stack as one entry.
    void putItemOnlyToDeque() { putItemOnlyToDeque(pendingItem_); }
    void putItemOnlyToDeque(const ItemRef& item);
    /// Makes a message's items the cells, for a store that is only shown and never updated by uuid.
    template <class WireItems>
    void replaceCells(const WireItems& wires) {
        clearDeque();
        for (const auto& wire : wires) {
            updateItemInfo(wire);
            putItemToDeque();
        }
    }
    void clearDeque() { cells_.clear(); }
    void clearMap() { stacks_.clear(); }

    /// Replaces a stack or gains a new one. The cells end up in uuid order, with a new stack last.
    void updateGetItem(const VQNet::ItemInfoData& wire);
    /// Uses up `count` of a stack, at most all of it. The cells end up in uuid order.
    void updateDestoryItem(const std::string& uuid, int count);
    /// Removes the stack and its first cell.
    void removeItem(std::string uuid);

    int getCellNum() const { return usedCells_; }
    void setCellNum(int value) { usedCells_ = value; }
    int getMaxCellNum() const { return maxCells_; }
    void setMaxCellNum(int value) { maxCells_ = value; }

    // Reading the bag. Lookups give null when they find nothing, unless they say otherwise.
    const ItemList& getItemDeque() const { return cells_; }
    /// An empty record, never null, for an unknown uuid.
    ItemRef getItemFromMap(const std::string& uuid) const;
    ItemRef getItemFromDeque(const std::string& uuid) const;
    ItemRef getItemWithTemplateID(int templateId) const;
    /// The first cell of this template: the lookup for a store that is kept as cells only, as the templates are.
    ItemRef getCellWithTemplateID(int templateId) const;
    /// How many of this template all cells hold together.
    int getItemNumber(int templateId) const;
    bool isHaveEquipOfType(int detailType) const;
    /// The equipment that the commander wears, in bag order.
    std::vector<ItemRef> getEquipVec() const;
    /// Empty for an unknown ItemKind, and for a name that would lead out of the icon folder.
    static std::string getItemIconPath(const std::string& icon, int itemKind);

    // The pending item.
    const ItemRef& getItemData() const { return pendingItem_; }
    /// Marks it as new.
    void updateIsClick();
    /// Makes it a copy of `item`, one level higher.
    void updateIntensifyItemInfo(const ItemInfomation& item);
    /// Makes it a copy of `item`, put on or taken off.
    void updateDressItemInfo(const ItemInfomation& item);
    /// Lists it among the stones, once a template, and leaves only its own template with a count.
    void getStoneId();
    /// Appends a single one of each listed stone to the cells.
    void putStarItemToDeque();

    // Mecha skills.
    void updateMechaSkillData(const VQNet::MechaSkillData& wire) { pendingSkill_ = MechaSkill::fromWire(wire); }
    void putSkillToVector() { skills_.push_back(pendingSkill_); }
    void putSkillToMap() { skillsById_.emplace(pendingSkill_.id, pendingSkill_); }
    void clearVector() { skills_.clear(); }
    void clearSkillMap() { skillsById_.clear(); }
    const std::vector<MechaSkill>& getMechaVector() const { return skills_; }
    /// An empty record for an unknown id.
    MechaSkill getSkillFromMap(int id) const;
    /// The skill's card for a commander with these totals.
    static SkillProperty getSkillProperty(const MechaSkill& skill, float function, float attack);

    // Buffs.
    void updateMechaBuffData(const VQNet::MechaBuffData& wire) { pendingBuff_ = MechaBuff::fromWire(wire); }
    void putBuffToVector() { buffs_.push_back(pendingBuff_); }
    void putBuffToMap() { buffsById_.emplace(pendingBuff_.id, pendingBuff_); }
    void clearBuffVector() { buffs_.clear(); }
    void clearBuffMap() { buffsById_.clear(); }
    const std::vector<MechaBuff>& getBuffVector() const { return buffs_; }
    /// An empty record for an unknown id.
    MechaBuff getBuffFromMap(int id) const;

    // Property totals.
    /// Zeroes every value and sum.
    void initPropertyData();
    /// Adds a property of a piece of equipment. The bonuses are per mille.
    void setPropertyData(const KeyValuesData& property, float attackBonus, float shieldBonus, float attackSpeedBonus,
                         float moveSpeedBonus);
    /// Sets a property of the commander. The first two bonuses are fractions, the others per mille.
    void setCommanderPropertyData(const KeyValuesData& property, float lifeBonus, float attackBonus,
                                  float attackSpeedBonus, float moveSpeedBonus);
    const PropertyTable& getPropertyData() const { return properties_; }
    /// The lines that are not zero, with the target line for `attackTypes` between the basic and the special ones.
    std::vector<PropertyData> getDetailData(const std::string& attackTypes) const;

    /// Empties the bag, the buffs and the skill list; the skill map keeps its definitions.
    void clearLoginData();

private:
    void rebuildCells();
    PropertyData& labelledLine(int key, PropertyFormat format);

    ItemRef pendingItem_;
    ItemList cells_;
    std::map<std::string, ItemRef> stacks_;
    std::vector<ItemRef> stones_;
    int usedCells_ = 0;
    int maxCells_ = 0;

    MechaSkill pendingSkill_;
    std::vector<MechaSkill> skills_;
    std::map<int, MechaSkill> skillsById_;
    MechaBuff pendingBuff_;
    std::vector<MechaBuff> buffs_;
    std::map<int, MechaBuff> buffsById_;

    PropertyTable properties_;
};
