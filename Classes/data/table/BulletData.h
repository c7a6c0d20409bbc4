#pragma once

#include <map>
#include <string>
#include <vector>

namespace VQNet {
class BulletData;
}  // namespace VQNet

/// One kind of bullet.
struct BulletDataItem {
    int id = 0;
    std::string animationIndex;
    std::string effectIndex;  ///< the effect of a hit
    int bulletType = 0;
    int boompoint = 0;
    int bulletSpeed = 0;
    int penetrate = 0;
    float penetrateDamage = 0;
    float range = 0;
    float shiftingRange = 0;
    float blastRadius = 0;
    float blastDamage = 0;
    float beatBackRange = 0;
    int assault = 0;
    float assaultDamage = 0;
    float assaultTime = 0;
    int connectionAttack = 0;
    int connectionRange = 0;
    float connectionAttackDamage = 0;
    int DOT = 0;
    float deatTime = 0;

    static BulletDataItem fromWire(const VQNet::BulletData& wire);
};

/// The packaged bullet table and, apart from it, the bullets that a server sent.
class BulletData {
public:
    /// A failure leaves the table as it was.
    bool readData();
    /// The last row with that id, or null.
    const BulletDataItem* getBulletItem(int id) const;
    const std::vector<BulletDataItem>& getBulletItems() const { return table_; }
    size_t getBulletItemNum() const { return table_.size(); }

    /// Converts into the current item, which the two `put...` calls place.
    void updateBulletData(const VQNet::BulletData& wire) { current_ = BulletDataItem::fromWire(wire); }
    void putBulletToVector() { sent_.push_back(current_); }
    void putBulletToMap() { sentById_.emplace(current_.id, current_); }
    void clearBulletVector() { sent_.clear(); }
    void clearBulletMap() { sentById_.clear(); }
    const std::vector<BulletDataItem>& getBulletVector() const { return sent_; }
    /// An empty item for an unknown id.
    BulletDataItem getBulletFromMap(int id) const;

private:
    std::vector<BulletDataItem> table_;
    BulletDataItem current_;
    std::vector<BulletDataItem> sent_;
    std::map<int, BulletDataItem> sentById_;
};
