#pragma once

#include "data/record/ProgressRecords.h"

/// The bounty feature's current target.
class WantedData {
public:
    void updateWantedItem(const VQNet::WantedInfoData& wire) { target_ = WantedTargetInfo::fromWire(wire); }
    WantedTargetInfo& getWantedItem() { return target_; }

    bool getUnlocked() const { return unlocked_; }
    void setUnlocked(bool value) { unlocked_ = value; }

private:
    bool unlocked_ = false;
    WantedTargetInfo target_;
};
