/*
 * Feeds the game server replies whose figures lie at the ends of the int range, and checks that
 * totals stay non-negative and footprints stay within bounds. Each forgery is laid over a copy of
 * the current base, delivered, given frames to take effect and followed by a touch on every
 * building. The forgeries run one after another in the same game, so each meets the state that the
 * one before left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GridMapRender.h"
#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/data/Resource.pb.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"
#include "tile/building/ResourceStorage.h"

namespace {

// One more than this overflows an int, which is undefined in C++, so sums of such figures need
// care.
constexpr int kHighest = std::numeric_limits<int>::max();
constexpr int kLowest = std::numeric_limits<int>::min();
// The same number as the tiles along one side of the map's grid.
constexpr float kWidestFootprint = 150;

using Wire = VQNet::CommonBuildingDetailInfoData;

struct Forgery {
    const char* what;
    std::function<void(Wire&)> forge;
};

/// Figures at the ends of their range, each written into every building of the base at once.
const std::vector<Forgery> kForgeries = {
    {"energy at the lowest while the next level needs a little",
     [](Wire& wire) {
         // The gap to the next level, 10 - kLowest, is 2147483658 and no longer fits an int.
         wire.set_energy(kLowest);
         wire.set_energynext(10);
         wire.set_leftleveluptime(5);
     }},
    {"energy at the highest while the next level needs the lowest",
     [](Wire& wire) {
         // Here the gap is wider still: kHighest - kLowest is 4294967295.
         wire.set_energy(kHighest);
         wire.set_energynext(kLowest);
         wire.set_leftleveluptime(5);
     }},
    {"capacities and yields at the highest",
     [](Wire& wire) {
         // Two buildings are enough to overflow a total; wrapped to 32 bits, twice the highest
         // value is -2.
         wire.set_energyrestriction(kHighest);
         wire.set_energyreserves(kHighest);
         wire.set_reserves(kHighest);
         wire.set_crystalincrease(kHighest);
         wire.set_populationtop(kHighest);
     }},
    {"attack and its bonus at the highest",
     [](Wire& wire) {
         wire.set_attack(kHighest);
         wire.set_atkadd(kHighest);
     }},
    {"the highest level with its work about to end",
     [](Wire& wire) {
         // Counting one level up from here would overflow, and the short time left brings that
         // moment near.
         wire.set_level(kHighest);
         wire.set_leftleveluptime(1);
     }},
    {"a footprint wider than any map", [](Wire& wire) { wire.set_grid("2147483647;2147483647"); }},
};

class ForgedReplies : public GameTest {
protected:
    ForgedReplies() { play("login veteran"); }

    static GridMapRender& world() { return *MainScene::shareInstance()->getMapRender(); }

    /// Each building as the server last described it, with the forgery applied.
    static VQNet::GCAllBuildingData forgedBase(const Forgery& forgery) {
        VQNet::GCAllBuildingData reply;
        for (const Building* building : world().getBuildinges()) {
            // Deposits are described by a message of their own, which the last test sends.
            if (dynamic_cast<const ResourceStorage*>(building)) continue;
            const CommonBuildingDetailInfo& record = building->getCommonBuildingDetailInfo();
            Wire& wire = *reply.add_commonbuildingdetailinfodata();
            wire.set_buildinguuid(record.buildingUUID);
            wire.set_buildingid(record.buildingId);
            wire.set_level(record.level);
            wire.set_x(record.X);
            wire.set_y(record.Y);
            wire.set_grid(record.grid);
            wire.set_animationindex(record.animationIndex);
            wire.set_energystate(record.energyState);
            // Has to come last: the copied level and footprint would otherwise overwrite the
            // forged ones.
            forgery.forge(wire);
        }
        return reply;
    }

    /// Touches every building where it stands, as a player looking for one would.
    static void touchEverything() {
        for (const Building* building : world().getBuildinges()) {
            engine::Touch touch;
            // The position is relative to the building's parent, while a touch is given in world
            // coordinates.
            touch.location = building->getParent()->convertToWorldSpace(building->getPosition());
            // The answer is not used; the point is that the hit test copes with whatever footprint
            // the reply left.
            building->isTouchInside(touch);
        }
    }

    static void expectSaneFootprints() {
        for (const Building* building : world().getBuildinges()) {
            EXPECT_LE(building->getSize().width, kWidestFootprint);
            EXPECT_LE(building->getSize().height, kWidestFootprint);
        }
    }
};

TEST_F(ForgedReplies, ExtremeBuildingFiguresNeitherWrapTotalsNorBreakTheBase) {
    constexpr int kUpgradeFrames = 150;
    for (const Forgery& forgery : kForgeries) {
        // Names the forgery in any failure below, since all of them share these checks.
        SCOPED_TRACE(forgery.what);
        deliver(forgedBase(forgery));
        game_.frames(kUpgradeFrames);
        touchEverything();

        const UserData& user = *UserData::shareInstance();
        // A sum that wrapped would typically show up as a negative total.
        EXPECT_GE(user.getBuildingEnergy(), 0);
        EXPECT_GE(user.getMaxEnergyNum(), 0);
        EXPECT_GE(user.getEnergyRecoverNumber(), 0);
        expectSaneFootprints();
    }
}

TEST_F(ForgedReplies, ADepositWithAnEndlessFootprintKeepsASaneOne) {
    VQNet::GCAllResourceInfoData reply;
    VQNet::ResourceInfoData& deposit = *reply.add_resourceinfodata();
    deposit.set_resourceid(1);
    deposit.set_grid("2147483647;2147483647");
    deposit.set_indexpicture("Crystal_01");
    // The place is as extreme as the footprint, so positioning the deposit is put to the test
    // along with its size.
    deposit.set_x(kHighest);
    deposit.set_y(kLowest);
    deliver(reply);
    game_.frames(2);

    touchEverything();
    expectSaneFootprints();
}

}  // namespace
