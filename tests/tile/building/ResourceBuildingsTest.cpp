#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/GridMapRender.h"
#include "data/game/UserData.h"
#include "data/record/PropertyKey.h"
#include "engine/anim/Armature.h"
#include "main/MainScene.h"
#include "net/data/Human.pb.h"
#include "tests/support/GameTest.h"
#include "tile/building/Remains.h"
#include "tile/building/ResourceStorage.h"
#include "tile/building/StorageBuilding.h"

namespace {

/// The veteran's home base.
class ResourceBuildings : public GameTest {
protected:
    void SetUp() override { play("login veteran \n forget"); }
    static GridMapRender& world() { return *MainScene::shareInstance()->getMapRender(); }

    /// The server's push of one resource total, as it comes after a collection or a purchase.
    void pushTotal(int key, int64_t amount) {
        VQNet::GCCharacterPropertiesData push;
        VQNet::KeyAndValueData& pair = *push.add_property();
        pair.set_key(key);
        pair.set_value(amount);
        deliver(push);
    }
};

// A store shows how full it is in four bands, the stock's share of the capacity choosing: under 10 %, under 40 %, under
// 90 %, and up to 100 %. A share that cannot be (over the top, below nothing) keeps what shows.
TEST_F(ResourceBuildings, AStorageShowsTheFillBandOfThePlayersStock) {
    struct Case {
        int64_t stock;
        FillBand band;
        const char* movement;
    };
    const Case cases[] = {
        {0, FillBand::Empty, "idle_empty_01"},     {99, FillBand::Empty, "idle_empty_01"},
        {100, FillBand::Little, "idle_little_01"}, {399, FillBand::Little, "idle_little_01"},
        {400, FillBand::Lot, "idle_lot_01"},       {899, FillBand::Lot, "idle_lot_01"},
        {900, FillBand::Full, "idle_full_01"},     {1000, FillBand::Full, "idle_full_01"},
        {1001, FillBand::Full, "idle_full_01"},    {150, FillBand::Little, "idle_little_01"},
        {-5, FillBand::Little, "idle_little_01"},
    };
    for (const BuildingEum kind : {BuildingEum::CRYSTAL_STORAGE, BuildingEum::GAS_STORAGE}) {
        const bool crystal = kind == BuildingEum::CRYSTAL_STORAGE;
        auto* storage = dynamic_cast<StorageBuilding*>(world().getBuilding(kind));
        ASSERT_NE(storage, nullptr);
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} of 1000 {}", each.stock, crystal ? "crystal" : "gas"));
            crystal ? UserData::shareInstance()->setMaxCrystalNum(1000) : UserData::shareInstance()->setMaxGasNum(1000);
            pushTotal(crystal ? PropertyKey::Crystal : PropertyKey::Gas, each.stock);
            EXPECT_EQ(storage->getFillBand(), each.band);
            const std::string& movement = crystal ? dynamic_cast<CrystalStorage*>(storage)->getCrystalState()
                                                  : dynamic_cast<GasStorage*>(storage)->getGasState();
            EXPECT_EQ(movement, each.movement);
            const engine::Armature* look = storage->getArmature();
            if (look && look->hasMovement(each.movement)) EXPECT_EQ(look->getCurrentMovement(), each.movement);
        }
        // No capacity: the band stays.
        crystal ? UserData::shareInstance()->setMaxCrystalNum(0) : UserData::shareInstance()->setMaxGasNum(0);
        pushTotal(crystal ? PropertyKey::Crystal : PropertyKey::Gas, 0);
        EXPECT_EQ(storage->getFillBand(), FillBand::Little);
    }
}

// A deposit gives what it has left, at most what is asked, and nothing once it is dry.
TEST_F(ResourceBuildings, ADepositDrainsToNothingAndNoFurther) {
    ResourceStorage* deposit = ResourceStorage::create();
    ASSERT_NE(deposit, nullptr);
    deposit->setTotalResourceNum(50);
    const std::pair<int64_t, int64_t> takes[] = {{30, 30}, {30, 20}, {30, 0}, {1, 0}};
    int64_t left = 50;
    for (const auto& [asked, given] : takes) {
        EXPECT_EQ(deposit->reduceStoreResourceNum(asked), given) << asked << " of " << left;
        left -= given;
        EXPECT_EQ(deposit->getCurResourceNum(), left);
    }
    EXPECT_EQ(deposit->getTotalResourceNum(), 50) << "the starting amount stays";
}

// The remains' kind, and with it the folder of their picture, comes from the picture's name: wreckage before stone
// before crater, whatever the case of the first letter; a name of no kind keeps the kind they had.
TEST_F(ResourceBuildings, TheRemainsKindComesFromThePicturesName) {
    struct Case {
        const char* picture;
        const char* type;
    };
    const Case cases[] = {
        {"Remain_01", "remain"},  {"stone_02", "stone"},   {"Crater_3", "crater"}, {"remainstone", "remain"},
        {"StoneCrater", "stone"}, {"bigcrater", "crater"}, {"pebble", "crater"},   {"REMAIN", "crater"},
    };
    Remains* remains = Remains::create();
    ASSERT_NE(remains, nullptr);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        RemainsInfoData record;
        record.remainsUUID = "test-remains";
        record.remainsId = 7;
        record.indexPicture = each.picture;
        record.grid = "3;3";
        remains->setRemainsData(record);
        EXPECT_EQ(remains->getType(), each.type);
        EXPECT_EQ(remains->getImg(), fmt::format("wbk/remain/{}/{}.png", each.type, each.picture));
        EXPECT_EQ(remains->getTypeId(), 7);
    }
}

// Remains on the base cover one tile, whatever their record's grid says.
TEST_F(ResourceBuildings, RemainsOnTheBaseCoverOneTile) {
    int found = 0;
    for (Building* building : world().getBuildinges()) {
        auto* remains = dynamic_cast<Remains*>(building);
        if (!remains) continue;
        ++found;
        EXPECT_EQ(remains->getSize(), engine::Size(1, 1)) << remains->getRemainsUUID();
        EXPECT_TRUE(remains->getImg().starts_with("wbk/remain/" + remains->getType() + "/"));
    }
    EXPECT_GT(found, 0);
}

}  // namespace
