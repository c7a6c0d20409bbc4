/*
 * Converts reward messages to records and turns rewards into the lines of the reward popup. The
 * first half copies protobuf fields into PropItemData, TreasureBox, WillGain, ResourceData and
 * AwardData. The second half takes resource amounts and items and builds GetItemData lines, with
 * picture paths for the icon and for the frame that shows the quality. rewardLines joins the two
 * kinds into one list, resources first.
 */
#include "data/record/RewardRecords.h"

#include "data/game/ItemData.h"
#include "data/record/Convert.h"
#include "net/data/Activity.pb.h"
#include "net/data/Common.pb.h"
#include "net/data/Notice.pb.h"
#include "net/data/Stage.pb.h"

namespace {

// Resources have no quality of their own; they borrow the frame of this one.
constexpr int kPlainQuality = 1;

// Goes through rewardFromWire, the item conversion meant for rewards, which is why ResourceData
// and AwardData use this helper and not allFromWire. Order and duplicates are kept, and an empty
// field gives an empty vector.
std::vector<ItemInfomation> rewardItems(const google::protobuf::RepeatedPtrField<VQNet::ItemInfoData>& wires) {
    std::vector<ItemInfomation> items;
    for (const auto& wire : wires) items.push_back(ItemInfomation::rewardFromWire(wire));
    return items;
}

// The switch has no default, so compilers that check enum switches can warn when a new
// RewardResource lacks an icon.
const char* iconOf(RewardResource resource) {
    switch (resource) {
        case RewardResource::Experience: return "wbk/ui/common/ui_icon_exp.png";
        case RewardResource::Crystal: return "wbk/ui/common/ui_icon_crystal.png";
        case RewardResource::Gas: return "wbk/ui/common/ui_icon_wasi.png";
        case RewardResource::StarStones: return "wbk/ui/common/ui_icon_star_01.png";
        case RewardResource::Atom: return "wbk/ui/common/ui_icon_yuanzi.png";
        case RewardResource::Titanium: return "wbk/ui/common/ui_icon_tai.png";
        case RewardResource::Honour: return "wbk/ui/common/ui_icon_rongyu.png";
    }
    // Reached only by a value outside the named enumerators, since each of them returns above.
    return "";
}

// Fills the part that both ofItem overloads share. Names, texts and levels stay at their defaults
// for the caller to add, and the kind is Item whatever the quality.
GetItemData itemLine(const std::string& icon, int itemType, int quality, int count) {
    GetItemData line;
    line.frame = GetItemData::frameOfQuality(quality);
    line.icon = ItemData::getItemIconPath(icon, itemType);
    line.itemType = itemType;
    line.count = count;
    line.kind = GetItemKind::Item;
    line.quality = quality;
    return line;
}

}  // namespace

PropItemData PropItemData::fromWire(const VQNet::PropItemData& wire) {
    PropItemData record;
    record.itemId = wire.itemid();
    record.itemNum = wire.itemnum();
    record.icon = wire.icon();
    record.nameStringID = wire.namestringid();
    record.itemType = wire.itemtype();
    record.itemDetail = wire.itemdetail();
    record.quality = wire.quality();
    return record;
}

TreasureBox TreasureBox::fromWire(const VQNet::TreasureBox& wire) {
    TreasureBox record;
    record.type = wire.type();
    record.num = wire.num();
    record.itemId = wire.itemid();
    record.itemType = wire.itemtype();
    record.icon = wire.icon();
    record.itemName = wire.itemname();
    return record;
}

// crystalAdd and gasAdd stay apart from crystal and gas; nothing is summed here, so a screen that
// wants a total has to add them.
WillGain WillGain::fromWire(const VQNet::WillGainData& wire) {
    WillGain record;
    record.crystal = wire.crystal();
    record.crystalAdd = wire.crystaladd();
    record.gas = wire.gas();
    record.gasAdd = wire.gasadd();
    record.prestige = wire.prestige();
    record.exp = wire.exp();
    record.mark = wire.mark();
    record.honor = wire.honor();
    record.item = allFromWire<PropItemData>(wire.item());
    return record;
}

ResourceData ResourceData::fromWire(const VQNet::ResourceData& wire) {
    ResourceData record;
    record.crystal = wire.crystal();
    record.gas = wire.gas();
    record.ti = wire.ti();
    record.atom = wire.atom();
    record.money = wire.money();
    record.item = rewardItems(wire.item());
    return record;
}

AwardData AwardData::fromWire(const VQNet::Award& wire) {
    AwardData record;
    record.crystal = wire.crystal();
    record.gas = wire.gas();
    record.ti = wire.ti();
    record.money = wire.money();
    record.atom = wire.atom();
    // Despite its name, itemid is a list of whole item messages, not of ids, so it converts like
    // the item list of ResourceData.
    record.items = rewardItems(wire.itemid());
    return record;
}

std::string GetItemData::frameOfQuality(int quality) {
    switch (quality) {
        case 1: return "wbk/ui/common/ui_pic_wupin_blue2.png";
        case 2: return "wbk/ui/common/ui_pic_wupin_green1.png";
        case 3: return "wbk/ui/common/ui_pic_wupin_blue1.png";
        case 4: return "wbk/ui/common/ui_pic_wupin_purple1.png";
        case 5: return "wbk/ui/common/ui_pic_wupin_yellow1.png";
        // An unknown quality, including the 0 of an unset field, gives an empty path, so whoever
        // loads the picture must allow for that.
        default: return {};
    }
}

// For example, 300 gas gives a line with the gas icon, the quality 1 frame, count 300 and kind
// Resource. The line's quality and itemType stay 0, so the frame must not be worked out again from
// quality. Honour gets its own kind because the popup sizes icons by kind.
GetItemData GetItemData::ofResource(RewardResource resource, int amount) {
    GetItemData line;
    line.frame = frameOfQuality(kPlainQuality);
    line.icon = iconOf(resource);
    line.count = amount;
    line.kind = resource == RewardResource::Honour ? GetItemKind::Honour : GetItemKind::Resource;
    return line;
}

GetItemData GetItemData::ofItem(const ItemInfomation& item) {
    GetItemData line = itemLine(item.icon, item.itemType, item.quality, item.num);
    line.itemDetailType = item.itemDetailType;
    line.name = item.name;
    line.describe = item.describe;
    line.nameStringId = item.nameStringId;
    line.descStringId = item.descStringId;
    line.levelLimit = item.levelLimit;
    line.level = item.level;
    line.equipType = item.equipType;
    line.stoneUUID = item.stoneUUID;
    return line;
}

// PropItemData carries no plain name or description, so name, describe and descStringId stay empty
// and the line can be named only through nameStringId.
GetItemData GetItemData::ofItem(const PropItemData& item) {
    GetItemData line = itemLine(item.icon, item.itemType, item.quality, item.itemNum);
    line.itemDetailType = item.itemDetail;
    line.nameStringId = item.nameStringID;
    return line;
}

std::vector<GetItemData> rewardLines(const std::vector<RewardAmount>& amounts,
                                     const std::vector<ItemInfomation>& items) {
    std::vector<GetItemData> lines;
    for (const auto& [resource, amount] : amounts) {
        // Drops zero and negative amounts, so callers can pass all the amounts a reward may hold.
        // With crystal 50, gas 0 and one item, the result is two lines: crystal, then the item.
        // Items are not filtered, so one with a count of 0 still gets its line.
        if (amount > 0) lines.push_back(GetItemData::ofResource(resource, amount));
    }
    for (const ItemInfomation& item : items) lines.push_back(GetItemData::ofItem(item));
    return lines;
}
