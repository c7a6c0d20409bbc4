// Whom to shoot, and whether a target is in reach.

#include <algorithm>
#include <cmath>

#include "core/GridMapRender.h"
#include "tile/building/DefenseBuilding.h"
#include "tile/unit/Aircraft.h"

using engine::Rect;
using engine::Vec2;

namespace {

// Leaves out the square root, which is enough for comparing distances; a limit must be squared
// before it is held against the result.
float squaredDistance(Vec2 a, Vec2 b) {
    return (a - b).dot(a - b);
}

// Dead and invisible nodes are passed over, as are those whose motion mode the attack type cannot
// hit.
bool isCandidate(const TileNode& node, AttackType type) {
    return !node.getIsDie() && !node.getIsInvisible() && canHit(type, node.getMotionMode());
}

// The target's radius is added, so a large target is reached from further off: range 5 and radius
// 2 give 7 range units.
float reachAgainst(const TileNode& target, int range) {
    return (static_cast<float>(range) + target.getAttackRadius()) * kRangeUnit;
}

/// How far apart the centres of two objects are when the gap between them is `range`.
float reachBetween(const TileNode& shooter, const TileNode& target, float range) {
    return (range + shooter.getAttackRadius() + target.getAttackRadius()) * kRangeUnit;
}

/// A building measures its range from its edge.
int widenedRange(const TileNode& searcher, int range) {
    // The cast drops the fraction: range 5 on a building 3 wide becomes 6. Units keep their range
    // as it is.
    return searcher.isBuilding() ? static_cast<int>(static_cast<float>(range) + searcher.getSize().width / 2) : range;
}

// Extra range for a soldier that is already attacking, 2 for aircraft and 1 for others, so that a
// target moving slightly away does not break off the attack at once.
float attackAllowance(const TileNode& attacker) {
    const auto* soldier = dynamic_cast<const Soldier*>(&attacker);
    if (!soldier || soldier->getState() != UnitState::Attack) return 0;
    return dynamic_cast<const Aircraft*>(soldier) ? 2 : 1;
}

PackedTile packed(Vec2 tile) {
    return packTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
}

}  // namespace

TileNode* GridMapRender::searchEnemy(const TileNode* searcher, int range) const {
    if (!searcher) return nullptr;

    const ObjectCampType camp = searcher->getCampType();
    // Only defenders are widened here, whereas searchEnemyArray widens buildings of either camp.
    if (camp == OBJECT_CAMP_DEFENDER) range = widenedRange(*searcher, range);
    return findTileNodeFromArray(fightersOf(enemyCampOf(camp)), pixelToTile(searcher->getCenterPoint()),
                                 searcher->getCurAttackType(), range);
}

std::vector<TileNode*> GridMapRender::searchEnemyArray(const TileNode* searcher, int range) const {
    if (!searcher) return {};
    return searchEnemyArrayWithPoint(enemyCampOf(searcher->getCampType()), searcher->getCurAttackType(),
                                     searcher->getCenterPoint(), widenedRange(*searcher, range));
}

// The camp is the one to be searched for targets, not that of the searcher, and the range is used
// without widening.
std::vector<TileNode*> GridMapRender::searchEnemyArrayWithPoint(ObjectCampType camp, AttackType type, Vec2 point,
                                                                int range) const {
    return findTileArrayNodeFromArray(fightersOf(camp), pixelToTile(point), type, range);
}

TileNode* GridMapRender::findTileNodeFromArray(const NodeList& list, Vec2 tile, AttackType type, int range) const {
    if (range == 0) return nullptr;

    // Distances run from the pixel point of the tile, so searchers anywhere on the same tile get
    // the same answer.
    const Vec2 origin = tileToPixel(tile);
    TileNode* nearest = nullptr;
    float nearestSquared = 0;
    for (TileNode* node : list) {
        if (!isCandidate(*node, type)) continue;
        const float squared = squaredDistance(origin, node->getCenterPoint());
        // On equal distances the node that comes first in the list stays.
        if (nearest && squared >= nearestSquared) continue;
        nearest = node;
        nearestSquared = squared;
    }

    // With kUnlimitedRange the nearest candidate is returned however far away it is. Otherwise
    // only that candidate is measured against the range.
    if (!nearest || range == kUnlimitedRange) return nearest;
    return std::sqrt(nearestSquared) <= reachAgainst(*nearest, range) ? nearest : nullptr;
}

std::vector<TileNode*> GridMapRender::findTileArrayNodeFromArray(const NodeList& list, Vec2 tile, AttackType type,
                                                                 int range) const {
    // Leaving early also matters for the squared comparison below, where a negative reach would
    // turn positive.
    if (range <= 0) return {};

    const Vec2 origin = tileToPixel(tile);
    const auto squaredTo = [origin](const TileNode* node) { return squaredDistance(origin, node->getCenterPoint()); };
    std::vector<TileNode*> found;
    for (TileNode* node : list) {
        const float reach = reachAgainst(*node, range);
        if (isCandidate(*node, type) && squaredTo(node) <= reach * reach) found.push_back(node);
    }
    // Nearest first. Squared distances are compared without their fractions, so 100.2 and 100.9
    // count as equal and the stable sort keeps those two in list order.
    std::stable_sort(found.begin(), found.end(), [&](const TileNode* a, const TileNode* b) {
        return std::trunc(squaredTo(a)) < std::trunc(squaredTo(b));
    });
    return found;
}

bool GridMapRender::checkEnemyIsAttackRange(const TileNode* attacker, const TileNode* target) const {
    if (!attacker || !target) return false;

    const float distance = attacker->getCenterPoint().distanceTo(target->getCenterPoint());
    // Measured from centre to centre, with both radii added to the range; a target exactly at the
    // limit is still in reach.
    return distance <= reachBetween(*attacker, *target, attacker->getBaseAttackRange() + attackAllowance(*attacker));
}

bool GridMapRender::checkBuildingIsAttackRange(const Building* defence, const TileNode* target) const {
    if (!defence || !target) return false;

    const auto* gun = dynamic_cast<const DefenseBuilding*>(defence);
    // Buildings other than a DefenseBuilding have a minimum range of 0.
    const auto minRange = static_cast<float>(gun ? gun->getMinAttackRange() : 0);
    const float distance = defence->getCenterPoint().distanceTo(target->getCenterPoint());
    // The target must lie in a ring whose outer edge counts and whose inner edge does not. With
    // radii of 1 each, a minimum of 3 and a base range of 8, the distance must be above 5 and at
    // most 10 range units.
    return distance <= reachBetween(*defence, *target, defence->getBaseAttackRange()) &&
           distance > reachBetween(*defence, *target, minRange);
}

bool GridMapRender::checkEnemyIsRange(const Soldier* soldier, const TileNode* target) const {
    if (!soldier || !target) return false;

    const int range = soldier->getViewRange();
    // The view is a rectangle in tiles, not a circle: a 1 x 1 soldier on tile (20, 20) with view
    // range 5 looks at 11 x 11 tiles starting at (15, 15).
    const Rect view(pixelToTile(soldier->getPosition()) - Vec2(range, range),
                    {soldier->getSize().width + 2 * range, soldier->getSize().height + 2 * range});
    return view.contains(pixelToTile(target->getPosition()));
}

Soldier* GridMapRender::checkViewRangeEnemy(const Soldier* soldier) const {
    if (!soldier) return nullptr;

    const Vec2 centre = pixelToTile(soldier->getCenterPoint());
    const auto squaredTo = [&](const TileNode* node) {
        return squaredDistance(centre, pixelToTile(node->getPosition()));
    };
    TileNode* nearest = nullptr;
    for (const auto& [uid, node] : objects_) {
        if (node->getCampType() == soldier->getCampType() || !checkEnemyIsRange(soldier, node)) continue;
        if (!nearest || squaredTo(node) < squaredTo(nearest)) nearest = node;
    }
    // Buildings take part in the search for the nearest node, so the result is null when the
    // nearest one in view is not a Soldier.
    return dynamic_cast<Soldier*>(nearest);
}

// Counts the soldiers on each tile anew. getSoldierCountAt reads these tables, so its answers are
// as old as the last call and do not follow soldiers that have moved since.
void GridMapRender::handleMapGridNode() {
    const auto count = [this](const NodeList& list, TileCounts& counts) {
        counts.clear();
        for (const Soldier* soldier : soldiersOf(list)) ++counts[packed(pixelToTile(soldier->getPosition()))];
    };
    count(attackers_, attackerTileCounts_);
    count(defenders_, defenderTileCounts_);
}

int GridMapRender::getSoldierCountAt(ObjectCampType camp, Vec2 point) const {
    if (camp == OBJECT_CAMP_NONE) return 0;

    const TileCounts& counts = camp == OBJECT_CAMP_ATTACKER ? attackerTileCounts_ : defenderTileCounts_;
    // Must build its key just as handleMapGridNode does. Using find keeps tiles without soldiers
    // from being added to the table.
    const auto entry = counts.find(packed(pixelToTile(point)));
    return entry == counts.end() ? 0 : entry->second;
}

// The eight tiles around the node's own, row by row from (-1, -1). They are not clipped to the
// map: a node on tile (0, 0) also gets negative tiles.
std::vector<Vec2> GridMapRender::getNeighbourPointList(const TileNode* node) const {
    const Vec2 own = pixelToTile(node->getPosition());
    std::vector<Vec2> tiles;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) tiles.push_back(own + Vec2(dx, dy));
        }
    }
    return tiles;
}

// Takes the first soldier of the same camp in the order of objects_ that is not assisting;
// distance plays no part.
Soldier* GridMapRender::getNeighbourFreeBrother(const TileNode* unit) const {
    for (const auto& [uid, node] : objects_) {
        if (node->getCampType() != unit->getCampType() || node->getMainState() == ObjectMainState::Assisting) continue;
        if (auto* soldier = dynamic_cast<Soldier*>(node.get())) return soldier;
    }
    return nullptr;
}
