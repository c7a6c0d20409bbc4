/*
 * Converts activity messages into records, and an award into the two lists that screens show:
 * icons for a strip and lines for a popup. Nothing is stored between calls, so each call works
 * from its arguments alone.
 */
#include "data/game/ActivityData.h"

#include "data/Lookup.h"
#include "data/game/ItemData.h"
#include "data/record/Convert.h"
#include "net/data/Activity.pb.h"
#include "util/GameMath.h"

std::vector<ActivityDetailData> ActivityData::updateActivityPanelData(const VQNet::GCOpenActivityPannelData& reply) {
    return allFromWire<ActivityDetailData>(reply.activitydata());
}

std::map<int, ActivityDetailData> ActivityData::getActivityPanelData(const VQNet::GCOpenActivityPannelData& reply) {
    std::map<int, ActivityDetailData> byId;
    // The key is the activity's uuid field, and emplace leaves an entry that is already there
    // untouched.
    for (const ActivityDetailData& activity : updateActivityPanelData(reply)) byId.emplace(activity.uuid, activity);
    return byId;
}

std::vector<RewardItemData> ActivityData::getRewardItemData(const AwardData& award) {
    std::vector<RewardItemData> icons = {
        {award.crystal, "wbk/ui/common/ui_icon_kuang.png", "crystal"},
        {award.gas, "wbk/ui/common/ui_icon_qikuang.png", "gas"},
        {award.money, "wbk/ui/common/ui_icon_starstone_s.png", "money"},
        {award.atom, "wbk/ui/common/ui_icon_yuanzi.png", "atom"},
        {award.ti, "wbk/ui/common/ui_icon_tai.png", "ti"},
    };
    // Drops resources that the award does not give, before items are added. The check does not
    // touch the items that follow.
    std::erase_if(icons, [](const RewardItemData& icon) { return icon.count <= 0; });

    for (const ItemInfomation& item : award.items) {
        const std::string path = ItemData::getItemIconPath(item.icon, item.itemType);
        // Matches by picture path, so 3 and 4 of items with one picture become a single icon with
        // 7. The pointer is used before any push_back, which could move the records and leave it
        // dangling.
        if (RewardItemData* same = findFirst(icons, path, &RewardItemData::iconPath)) {
            same->count = GameMath::addSaturated(same->count, item.num);
        } else {
            icons.push_back({item.num, path, "equip", item.itemType});
        }
    }
    return icons;
}

std::vector<GetItemData> ActivityData::getGetItemDatas(const ActivityDetailData& activity) {
    using enum RewardResource;
    const AwardData& award = activity.award;
    // Unlike the icon strip, zero amounts are passed on here.
    return rewardLines({{Crystal, award.crystal},
                        {Gas, award.gas},
                        {StarStones, award.money},
                        {Atom, award.atom},
                        {Titanium, award.ti}},
                       award.items);
}
