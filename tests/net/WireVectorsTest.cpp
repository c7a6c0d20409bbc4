/*
 * Pins the exact protobuf bytes of selected messages, so that a changed field number or type shows
 * up as a failed comparison. Most tests fill a message and compare bytesOf with a list worked out
 * by hand; others parse bytes first.
 */
#include <gtest/gtest.h>

#include "net/data/Building.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Legion.pb.h"
#include "net/data/MessageTraits.h"
#include "net/data/Recharge.pb.h"
#include "net/data/Store.pb.h"
#include "net/data/Troops.pb.h"

namespace {

std::vector<int> bytesOf(const google::protobuf::Message& message) {
    std::vector<int> bytes;
    // Reading through unsigned char keeps bytes above 127 positive.
    for (const unsigned char byte : message.SerializePartialAsString()) bytes.push_back(byte);
    return bytes;
}

TEST(WireVectors, PropertiesAreEmbeddedPairs) {
    VQNet::GCCharacterPropertiesData properties;
    properties.add_property()->set_key(1000);
    // A key without its value is incomplete, so both are required.
    EXPECT_FALSE(properties.IsInitialized());
    properties.mutable_property(0)->set_value(10);
    // Tag 10 is field 1 with a length, here 5. The key 1000 is 232, 7, since 104 + 7 * 128 = 1000.
    EXPECT_EQ(bytesOf(properties), (std::vector{10, 5, 8, 232, 7, 16, 10}));
}

TEST(WireVectors, NegativeNumbersTakeTenBytes) {
    VQNet::CGOpenStoreData wholeShop;
    wholeShop.set_goodstype(-1);
    // A negative number is widened to 64 bits, and at seven bits a byte that takes ten bytes after
    // the tag.
    EXPECT_EQ(bytesOf(wholeShop), (std::vector{8, 255, 255, 255, 255, 255, 255, 255, 255, 255, 1}));
}

TEST(WireVectors, IrregularFieldNumbersAreKept) {
    VQNet::LegionTaskData task;
    task.set_type(3);
    task.set_finishcost(20);
    // Tag 0x80 0x01 is 128, field 16; 0xC8 0x01 is 200, field 25. Output follows field numbers,
    // not the order of the setters.
    EXPECT_EQ(bytesOf(task), (std::vector{0x80, 0x01, 20, 0xC8, 0x01, 3}));

    VQNet::CGRechargeVerifyData receipt;
    receipt.set_platform(6);
    receipt.add_par("1");
    EXPECT_EQ(bytesOf(receipt), (std::vector<int>{0x08, 6, 0x62, 1, '1'}));

    VQNet::LanderPannelBaseData lander;
    lander.set_currenttroopnum(2);
    EXPECT_EQ(bytesOf(lander), (std::vector{40, 2}));
}

TEST(WireVectors, RepeatedNumbersAreReadPackedAndWrittenSingly) {
    VQNet::LegionInfoData legion;
    // 0x5A is field 11 as a packed block of two bytes; 88 is field 11 as a single number.
    ASSERT_TRUE(legion.ParseFromString("\x5A\x02\x04\x09"));
    EXPECT_EQ(bytesOf(legion), (std::vector{88, 4, 88, 9}));
}

TEST(WireVectors, BunkerAndArcTowerNumberTheirFiguresTheOtherWayRound) {
    VQNet::GCOpenSpeedUpUpgradeBunkerPanelData bunker;
    bunker.set_attack(7);
    VQNet::GCOpenSpeedUpUpgradeElectromagneticGunPanelData tower;
    // The same bytes parse as either message, but the bunker's attack comes out as the tower's
    // space.
    ASSERT_TRUE(tower.ParseFromString(bunker.SerializeAsString()));
    EXPECT_EQ(tower.space(), 7);
    EXPECT_EQ(static_cast<int>(messageIdOf<decltype(bunker)>), 2956);
    EXPECT_EQ(static_cast<int>(messageIdOf<decltype(tower)>), 2958);
}

}  // namespace
