/*
 * Answers where things can stand on a base's ground and describes its deposits and remains for the
 * client. Buildings and deposits are treated as squares given by their lowest corner and size, and
 * both the check for a player's building and the automatic layout rest on the same overlap and
 * boundary tests. The layout goes through a Planner, which remembers each place it hands out, so
 * the order of requests shapes the result.
 */
#include "server/services/Grounds.h"

#include <numbers>

namespace standin {
namespace {

using balance::Placement;

constexpr int kCrystalOre = 1;
constexpr int kGasVent = 2;
constexpr int kRewardIsStars = 2;
constexpr double kFullTurn = 2 * std::numbers::pi;

struct Square {
    int x;
    int y;
    int size;

    // Squares touch when they overlap on both axes after widening by the gap. Size 3 at x 0 and a
    // neighbour at x 3 in the same row are clear with gap 0, but touch with gap 1; x 4 is clear
    // again.
    bool touches(const Square& other, int gap = 0) const {
        return x < other.x + other.size + gap && other.x < x + size + gap && y < other.y + other.size + gap &&
               other.y < y + size + gap;
    }

    // The far edge counts with the size: in an area from 0 with width 10, a square of size 3 may
    // start at 7 at most.
    bool liesIn(const balance::Area& area) const {
        return x >= area.x() && y >= area.y() && x <= area.x() + area.width() - size &&
               y <= area.y() + area.height() - size;
    }
};

Square footprintOf(const balance::Catalog& catalog, const Building& building) {
    return {building.x(), building.y(), catalog.building(building.type()).size()};
}

/// Finds places by walking outwards from the middle of an area, leaving a lane between any two buildings.
class Planner {
public:
    // Keeps a reference, so the area must outlive the planner.
    explicit Planner(const balance::Area& area) : area_(area) {}

    // Tries the wanted bearing first, then swerves to alternate sides by growing steps: 0, -1, 1,
    // -2, 2 and so on to -24. Those are 48 different directions, 7.5 degrees apart, which cover
    // the full turn once. A place found is remembered as taken.
    std::optional<Square> claim(int size, double bearing) {
        constexpr int kSwerves = 48;
        for (int swerve = 0; swerve < kSwerves; ++swerve) {
            const int steps = swerve % 2 == 0 ? swerve / 2 : -(swerve + 1) / 2;
            if (const auto place = firstFreeAlong(size, bearing + steps * kFullTurn / kSwerves)) {
                return taken_.emplace_back(*place);
            }
        }
        return std::nullopt;
    }

private:
    std::optional<Square> firstFreeAlong(int size, double bearing) const {
        // Half the size is taken off so that the square's centre, not its corner, starts in the
        // middle.
        const double middleX = area_.x() + (area_.width() - size) / 2.0;
        const double middleY = area_.y() + (area_.height() - size) / 2.0;
        for (int distance = 0;; ++distance) {
            const Square place{static_cast<int>(std::lround(middleX + distance * std::cos(bearing))),
                               static_cast<int>(std::lround(middleY + distance * std::sin(bearing))), size};
            // This ends the loop, as growing distance must leave the area in the end. A square too
            // large for the area fails at distance 0.
            if (!place.liesIn(area_)) return std::nullopt;
            if (std::ranges::none_of(taken_, [&](const Square& other) { return place.touches(other, 1); }))
                return place;
        }
    }

    const balance::Area& area_;
    std::vector<Square> taken_;
};

}  // namespace

// Works for a new building and for one being moved. Unlike the planner it asks for no lane, so
// buildings may stand edge to edge.
bool hasRoom(Player player, const Building& building) {
    const balance::Catalog& catalog = player.catalog();
    const balance::Grounds& grounds = catalog.book().grounds();
    const Square place = footprintOf(catalog, building);
    if (!place.liesIn(grounds.building_area())) return false;

    std::vector<Square> taken;
    for (const Building& other : player.state<Base>().buildings()) {
        // The building's own old place must not block it, or it could not move by a single tile.
        if (other.uuid() != building.uuid()) taken.push_back(footprintOf(catalog, other));
    }
    for (const balance::Deposit& deposit : grounds.deposit())
        taken.push_back({deposit.x(), deposit.y(), deposit.size()});
    return std::ranges::none_of(taken, [&](const Square& other) { return place.touches(other); });
}

// The pointers lead into the player's catalog, in its order, and are not owned by the caller.
std::vector<const balance::Remains*> remainsOf(Player player) {
    const auto& cleared = player.state<Base>().cleared_remains();
    std::vector<const balance::Remains*> left;
    for (const balance::Remains& remains : player.catalog().book().grounds().remains()) {
        if (std::ranges::count(cleared, remains.id()) == 0) left.push_back(&remains);
    }
    return left;
}

// Built from the id alone, so the same remains have the same uuid for each player.
std::string remainsUuid(const balance::Remains& remains) {
    return fmt::format("remains-{}", remains.id());
}

VQNet::GCAllResourceInfoData describeDeposits(const balance::Catalog& catalog) {
    VQNet::GCAllResourceInfoData all;
    for (const balance::Deposit& deposit : catalog.book().grounds().deposit()) {
        VQNet::ResourceInfoData& record = *all.add_resourceinfodata();
        record.set_resourceid(deposit.id());
        record.set_resourcetype(deposit.gas() ? kGasVent : kCrystalOre);
        record.set_indexpicture(deposit.picture());
        record.set_grid(balance::gridText(deposit.size()));
        record.set_x(deposit.x());
        record.set_y(deposit.y());
    }
    return all;
}

VQNet::GCAllRemainsInfoData describeRemains(Player player) {
    VQNet::GCAllRemainsInfoData all;
    for (const balance::Remains* remains : remainsOf(player)) {
        VQNet::RemainsInfoData& record = *all.add_remainsinfodata();
        record.set_remainsuuid(remainsUuid(*remains));
        record.set_remainsid(remains->id());
        record.set_indexpicture(remains->picture());
        record.set_grid(balance::gridText(1));
        record.set_x(remains->x());
        record.set_y(remains->y());
        record.set_costcrystal(remains->cost().crystal());
        record.set_costgas(remains->cost().gas());
        record.set_costtime(1);
        record.set_rewardtype(kRewardIsStars);
        record.set_rewardamount(remains->reward().stars());
    }
    return all;
}

// Places are claimed in the order wanted, so earlier entries get the pick of the ground, and the
// result can be shorter than the input.
std::vector<Placement> layOut(World& world, const std::vector<Placement>& wanted, const balance::Area& area) {
    constexpr int kCompassPoints = 8;
    Planner planner(area);
    std::map<int, double> bearings;
    std::vector<Placement> placed;
    for (Placement placement : wanted) {
        const auto [bearing, isFirst] = bearings.try_emplace(placement.type());
        // Each kind starts from a random one of eight directions, which is what makes layouts
        // differ.
        if (isFirst) bearing->second = world.random(1, kCompassPoints) * kFullTurn / kCompassPoints;
        // Four buildings of a kind lie a quarter turn apart. The bearing moves on even if no place
        // is then found, so the others keep their directions.
        bearing->second += kFullTurn / std::ranges::count(wanted, placement.type(), &Placement::type);

        const auto place = planner.claim(world.catalog().building(placement.type()).size(), bearing->second);
        if (!place) continue;
        placement.set_x(place->x);
        placement.set_y(place->y);
        placed.push_back(placement);
    }
    return placed;
}

}  // namespace standin
