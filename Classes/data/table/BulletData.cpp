/*
 * Builds bullet records from two sources that stay apart: rows of the packaged JSON table, and
 * messages from a server. Table rows are read by position and searched with getBulletItem;
 * converted messages pass through a current item into a list or a map, which getBulletFromMap
 * searches.
 */
#include "data/table/BulletData.h"

#include "data/table/TableReader.h"
#include "net/data/Troops.pb.h"

namespace {

// Equals the number of fields readBullet fills, and caps how many cells it echoes.
constexpr size_t kColumnCount = 21;

BulletDataItem readBullet(const table::Row& row) {
    BulletDataItem item;
    // The argument order is the column order, so penetrateDamage is column 7; moving an argument
    // shifts what the fields receive.
    row.read(0, item.id, item.animationIndex, item.effectIndex, item.bulletType, item.boompoint, item.bulletSpeed,
             item.penetrate, item.penetrateDamage, item.range, item.shiftingRange, item.blastRadius, item.blastDamage,
             item.beatBackRange, item.assault, item.assaultDamage, item.assaultTime, item.connectionAttack,
             item.connectionRange, item.connectionAttackDamage, item.DOT, item.deatTime);

    // The min keeps first() within the row: a row of 5 cells echoes 5, one of 25 echoes 21.
    for (const rapidjson::Value& cell : row.cells().first(std::min(row.cells().size(), kColumnCount))) {
        table::echo("%s", table::printJsonInfo(cell, " %.2f"));
    }
    table::echo("\n");
    return item;
}

}  // namespace

BulletDataItem BulletDataItem::fromWire(const VQNet::BulletData& wire) {
    BulletDataItem record;
    record.id = wire.id();
    record.animationIndex = wire.animationindex();
    record.effectIndex = wire.effectindex();
    record.bulletType = wire.bullettype();
    record.boompoint = wire.boompoint();
    record.bulletSpeed = wire.bulletspeed();
    record.penetrate = wire.penetrate();
    record.range = wire.range();
    record.shiftingRange = wire.shiftingrange();
    record.blastRadius = wire.blastradius();
    record.blastDamage = wire.blastdamage();
    record.beatBackRange = wire.beatbackrange();
    record.assault = wire.assault();
    record.assaultDamage = wire.assaultdamage();
    record.assaultTime = wire.assaulttime();
    record.connectionAttack = wire.connectionattack();
    record.connectionRange = wire.connectionrange();
    record.connectionAttackDamage = wire.connectionattackdamage();
    record.DOT = wire.dot();
    record.deatTime = wire.deattime();
    record.penetrateDamage = static_cast<float>(wire.penetratedamage());
    return record;
}

bool BulletData::readData() {
    return table::read("Data/Bullet.json", table::Manner::Keeping, table_, readBullet);
}

const BulletDataItem* BulletData::getBulletItem(int id) const {
    return findLast(table_, id, &BulletDataItem::id);
}

// Returns a copy, which outlives clearBulletMap. As putBulletToMap uses emplace, the first item
// stored under an id stays until the map is cleared.
BulletDataItem BulletData::getBulletFromMap(int id) const {
    return copyOrEmpty(findValue(sentById_, id));
}
