#pragma once

#include <array>
#include <vector>

/// The odds of composing one kind of equipment.
struct EquipComposeDataItem {
    static constexpr std::array kLevels = {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};

    int id = 0;
    int firstKey = 0;
    int secondKey = 0;
    std::array<float, kLevels.size()> odds{};  ///< of success, at each of kLevels
};

/// The workshop's compose table. Lookups give the last matching row, or null.
class DoctorData {
public:
    /// A failure leaves the table as it was.
    bool readComposeData();

    const std::vector<EquipComposeDataItem>& getEquipComposeDataItems() const { return rows_; }
    const EquipComposeDataItem* getEquipComposeDataItem(int id) const;
    const EquipComposeDataItem* getEquipComposeDataItem(int firstKey, int secondKey) const;
    /// The odds at a level; 0 for a level between the steps.
    static float getGaiLvfromComposeData(const EquipComposeDataItem& row, int level);

private:
    std::vector<EquipComposeDataItem> rows_;
};
