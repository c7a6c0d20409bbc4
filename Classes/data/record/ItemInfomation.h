#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class HumanData;

namespace VQNet {
class ItemInfoData;
}  // namespace VQNet

/// The values of an item's `itemType`.
namespace ItemKind {
enum : int { Equipment = 1, Prop = 2, Material = 3, Spar = 4 };
}

/// One stack of items or one piece of equipment.
struct ItemInfomation {
    std::string itemUUID;
    std::vector<std::string> sourceUUIDs;  ///< in a bag cell cut from a larger stack: that stack
    int templateId = 0;
    int level = 0;
    int num = 0;
    std::string nameStringId;
    std::string descStringId;
    int itemType = 0;        ///< an ItemKind
    int itemDetailType = 0;  ///< equipment: 1 to 4 the commander's slots, 5 a mecha
    std::string icon;
    int quality = 0;  ///< 1 to 5
    int bindType = 0;
    int levelLimit = 0;
    int maxNum = 0;  ///< the most that one bag cell holds
    bool canDestroy = false;
    std::string recoverNum;
    std::string equipType;
    bool canUpgrade = false;
    bool canMagic = false;
    std::string stoneUUID;   ///< the three sockets, joined by semicolons
    bool isInDress = false;  ///< worn by the commander
    bool isEquiped = false;  ///< in use; a stone: set in a socket
    bool isClick = false;    ///< seen by the player; the bag marks the others as new

    // Values by PropertyKey.
    std::map<int, int> basePropertie;
    std::map<int, int> randomPropertie;
    std::map<int, int> qualificationPropertie;
    std::map<int, int> growthPropertie;
    std::map<int, int> skillPropertie;

    // The same properties as stores, shared between copies. Null only in a record that never came from the server.
    std::shared_ptr<HumanData> baseHumanData;
    std::shared_ptr<HumanData> randomHumanData;
    std::shared_ptr<HumanData> qualificationHumanData;
    std::shared_ptr<HumanData> growthHumanData;
    std::shared_ptr<HumanData> skillHumanData;

    std::string name;
    std::string describe;
    std::string animationIndex;
    std::string attackType;
    int transformCost = 0;
    int gridNum = 0;         ///< bag cells that the stack takes
    int baseLevelLimit = 0;  ///< player level needed to use it
    int sparType = 0;
    int refreshAtom = 0;  ///< atoms that refining costs
    int refreshItem = 0;  ///< material that refining takes
    int refreshItemCount = 0;
    int growth = 0;
    int star = 0;
    int needDebris = 0;  ///< mecha slices needed

    /// The whole record, marked as seen.
    static ItemInfomation fromWire(const VQNet::ItemInfoData& wire);
    /// The record for a reward list: not seen, and with nothing after `gridNum`.
    static ItemInfomation rewardFromWire(const VQNet::ItemInfoData& wire);
};

/// Shared, so that a screen can keep an entry while the bag is rebuilt beneath it.
using ItemRef = std::shared_ptr<ItemInfomation>;
using ItemList = std::deque<ItemRef>;
