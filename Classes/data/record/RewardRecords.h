#pragma once

#include <string>
#include <vector>

#include "data/record/ItemInfomation.h"

namespace VQNet {
class Award;
class PropItemData;
class ResourceData;
class TreasureBox;
class WillGainData;
}  // namespace VQNet

/// One item among the rewards of a battle, mail or achievement.
struct PropItemData {
    int itemId = 0;
    int itemNum = 0;
    std::string icon;
    std::string nameStringID;
    int itemType = 0;
    int itemDetail = 0;
    int quality = 0;

    static PropItemData fromWire(const VQNet::PropItemData& wire);
};

/// What winning the coming battle would bring.
struct WillGain {
    int crystal = 0;
    int crystalAdd = 0;
    int gas = 0;
    int gasAdd = 0;
    int prestige = 0;
    int exp = 0;
    int mark = 0;
    std::vector<PropItemData> item;
    int honor = 0;

    static WillGain fromWire(const VQNet::WillGainData& wire);
};

/// The content of a treasure stage.
struct TreasureBox {
    int type = 0;
    int num = 0;
    int itemId = 0;
    int itemType = 0;
    std::string icon;
    std::string itemName;

    static TreasureBox fromWire(const VQNet::TreasureBox& wire);
};

/// The reward of an activity notice.
struct ResourceData {
    int crystal = 0;
    int gas = 0;
    int ti = 0;
    int atom = 0;
    int money = 0;
    std::vector<ItemInfomation> item;

    static ResourceData fromWire(const VQNet::ResourceData& wire);
};

/// The reward of an activity.
struct AwardData {
    int crystal = 0;
    int gas = 0;
    int ti = 0;
    int money = 0;
    std::vector<ItemInfomation> items;
    int atom = 0;

    static AwardData fromWire(const VQNet::Award& wire);
};

/// One icon of a reward strip.
struct RewardItemData {
    int count = 0;
    std::string iconPath;
    std::string kindName;  ///< crystal, gas, money, atom, ti, exp, honor, equip, or an item's name text id
    int itemType = 0;      ///< 0 for resources
};

/// The reward popup sizes a line's icon by this.
enum class GetItemKind {
    None = 0,
    Resource = 1,
    Item = 2,
    LargeItem = 3,
    Honour = 10,
};

/// The amounts that a reward line can show in place of an item.
enum class RewardResource {
    Experience,
    Crystal,
    Gas,
    StarStones,
    Atom,
    Titanium,
    Honour,
};

/// One line of the reward popup.
struct GetItemData {
    std::string frame;  ///< picture path
    std::string icon;   ///< picture path
    int itemType = 0;
    int itemDetailType = 0;
    int count = 0;
    GetItemKind kind = GetItemKind::None;
    int quality = 0;
    std::string name;
    std::string describe;
    std::string nameStringId;
    std::string descStringId;
    int levelLimit = 0;
    int level = 0;
    std::string equipType;
    std::string stoneUUID;

    static GetItemData ofResource(RewardResource resource, int amount);
    static GetItemData ofItem(const ItemInfomation& item);
    static GetItemData ofItem(const PropItemData& item);
    /// The frame picture for qualities 1 to 5; empty for any other.
    static std::string frameOfQuality(int quality);
};

/// An amount that a reward may hold.
struct RewardAmount {
    RewardResource resource;
    int amount;
};

/// One line for each positive amount, in the order given, then one for each item.
std::vector<GetItemData> rewardLines(const std::vector<RewardAmount>& amounts,
                                     const std::vector<ItemInfomation>& items = {});
