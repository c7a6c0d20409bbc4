/*
 * Plays battles against a small enemy base and checks what the map, the battle HUD, the fight
 * controller, the tally and the sent messages show afterwards. Most tests queue building records
 * in the game data and switch the main state to Attack, then place units straight on the map or
 * drop them through the controller's items by `select` followed by `focus`. Time passes only
 * through `play`, so calls made between two plays all fall within one frame. The map, HUD and game
 * data are reached through singletons, so the order of steps inside a test matters. The last tests
 * use the plain `GameTest` fixture and run the tutorial from a fresh login instead.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bus/EventManager.h"
#include "controller/battle/FightController.h"
#include "controller/battle/MountSoldierController.h"
#include "controller/battle/SendSoldierController.h"
#include "controller/buff/BuffManager.h"
#include "controller/model/FightModel.h"
#include "controller/model/FocusMode.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "core/camera/MapZoomController.h"
#include "data/game/FightData.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Widget.h"
#include "main/MainScene.h"
#include "net/data/Radar.pb.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"
#include "tile/building/Building.h"
#include "tile/building/PatrolAircraft.h"
#include "tile/bullet/Bullet.h"
#include "tile/bullet/BulletManager.h"
#include "tile/unit/Commander.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/battle/FightResultUI.h"
#include "ui/battle/FightingUI.h"
#include "ui/host/GameUI.h"

using engine::Vec2;

namespace {

constexpr int kGunnerType = 1;

// Fixture for the tests that start from a logged-in player with a home base. A test that needs
// more enemy buildings calls `view` for them before `enterRaid`, because the records have to be
// there when the state switches to Attack.
class BattleTest : public GameTest {
protected:
    void SetUp() override { play("login veteran"); }

    /// A small base to attack: a base centre and a cannon.
    void enterRaid() {
        view(BuildingEum::BASCE_CENTER, 40, 40);
        view(BuildingEum::CANNON, 50, 40);
        // The switch comes after the records are queued, and the two frames give the scene time to
        // act on it before a test touches the map or the HUD.
        scene_.setMainState(MainState::Attack);
        play("frames 2");
    }
    void view(BuildingEum kind, int x, int y) {
        CommonBuildingDetailInfo& record = store_.getViewedPlayerBuildingInfo().emplace_back();
        // The size is taken after the new record was appended, so the first record is "viewed1"
        // and the second "viewed2". The ids stay distinct as long as the list only grows.
        record.buildingUUID = "viewed" + std::to_string(store_.getViewedPlayerBuildingInfo().size());
        record.buildingId = static_cast<int>(GameData::getBuildingTypeFromEum(kind));
        record.level = 1;
        record.grid = "3;3";
        record.HP = 1000;
        record.X = x;
        record.Y = y;
    }

    // These accessors look their object up on each call, so a test that leaves one battle and
    // enters another does not hold on to the HUD or map of the first.
    FightingUI& hud() { return *scene_.getGameUI()->getFightingUI(); }
    GridMapRender& world() { return *scene_.getMapRender(); }
    FightController& controller() { return *FightController::shareInstance(); }
    FightData& tally() { return *store_.getFightData(); }

    /// A pixel point of the map on which ground troops may land.
    Vec2 landingPoint() {
        // Scans column by column and returns the first tile open to both ground and air forces, so
        // one point serves every kind of item. Repeated calls on an unchanged map give the same
        // point, which lets tests place units at fixed distances from each other, such as
        // `landingPoint() + Vec2(40, 0)`.
        const GridMap& map = *world().getGridMap();
        for (int x = 0; x < 200; ++x) {
            for (int y = 0; y < 200; ++y) {
                if (map.isGroundforceLandingArea(x, y) && map.isAirforceLandingArea(x, y))
                    return world().tileToPixel(x, y);
            }
        }
        // `ADD_FAILURE` marks the test as failed but does not stop it; the caller goes on with a
        // default point.
        ADD_FAILURE() << "the map has no landing area";
        return {};
    }

    // Puts a soldier on the map without any landing. The uid given here is the name under which
    // `hurt` is told of an attacker and under which the tally lists a lost troop, so units that a
    // test tells apart need different ones. The caller must not delete the returned pointer.
    Soldier* addSoldier(ObjectCampType camp, Vec2 point, const std::string& uid) {
        auto* soldier = dynamic_cast<Soldier*>(PlayerFactory::shareInstance()->createPlayer(&world(), kGunnerType, 1));
        soldier->setPosition(point);
        if (camp == OBJECT_CAMP_DEFENDER) {
            world().addDefender(soldier);
        } else {
            world().addAttacker(soldier);
        }
        soldier->bindUID(uid);
        soldier->initData();
        return soldier;
    }

    // The commander always joins the attackers. Its state is set to Fighting by hand, since no
    // landing is played that would bring it there.
    Commander* addCommander(Vec2 point) {
        auto* commander = dynamic_cast<Commander*>(PlayerFactory::shareInstance()->createCommander(&world(), 1));
        commander->setPosition(point);
        world().addAttacker(commander);
        commander->initData();
        commander->setMainState(ObjectMainState::Fighting);
        return commander;
    }

    // Fills only what a cast needs at least; the other fields keep their defaults, and a test sets
    // those it is about on the returned copy.
    static MechaSkill skill(int id, int cost) {
        MechaSkill record;
        record.id = id;
        record.costEnergy = cost;
        record.duration = 1;
        return record;
    }

    // Bound when gtest constructs the fixture, which is before `SetUp` logs in.
    MainScene& scene_ = *MainScene::shareInstance();
    GameData& store_ = *GameData::shareInstance();
};

TEST_F(BattleTest, ReturningFromTheViewOrFromTheDeploymentReportsNothing) {
    enterRaid();
    EXPECT_EQ(hud().getCurFigthState(), FightState::View);
    hud().returnCallback();
    play("frames 2");
    EXPECT_EQ(scene_.getMainState(), MainState::HomeBase);

    enterRaid();
    hud().attackCallback();
    EXPECT_EQ(hud().getCurFigthState(), FightState::Deployment);
    hud().endFight();
    play("frames 2");
    EXPECT_EQ(scene_.getMainState(), MainState::HomeBase);
    // Checked once after both raids, so it covers the way out of the view as well as the one out
    // of the deployment.
    EXPECT_TRUE(sent(MessageId::AttackRadarSearchHuman).empty());
    EXPECT_TRUE(sent(MessageId::FinishAttackRadarSearchHuman).empty());
}

TEST_F(BattleTest, TheViewCountsThePopulationThatIsStillFree) {
    UserData& user = *UserData::shareInstance();
    // 260 places less 147 taken leaves the 113 expected in the panel.
    user.setMaxPersonNum(260);
    user.setPersonNum(147);
    enterRaid();
    play("expect ResourcePanel/PersonNumber 113");
}

TEST_F(BattleTest, ALanderLandsOnlyOnTheLandingAreaAndStartsTheFight) {
    enterRaid();
    hud().attackCallback();
    FightItem* lander = controller().findItemWithType(FightItemType::Lander);
    ASSERT_NE(lander, nullptr);
    controller().select(lander);

    // The base centre's own tile is no landing area, so the drop is refused: the lander stays
    // unlanded and the fight does not start.
    controller().focus(FightState::Deployment, &world(), world().getBuilding(BuildingEum::BASCE_CENTER)->getPosition());
    EXPECT_FALSE(lander->isLanding);
    EXPECT_EQ(hud().getCurFigthState(), FightState::Deployment);

    // Selected again, so that the second drop does not depend on whether a refused one keeps the
    // selection.
    controller().select(lander);
    controller().focus(FightState::Deployment, &world(), landingPoint());
    EXPECT_TRUE(lander->isLanding);
    EXPECT_EQ(hud().getCurFigthState(), FightState::Fighting);
    // The attack is reported once, at the first successful landing; the refused drop before it
    // must not have added a message.
    EXPECT_EQ(sent(MessageId::AttackRadarSearchHuman).size(), 1u);
    EXPECT_FALSE(controller().isAllSoldierSend());

    // The lander drops its troops one by one, each counted as sent.
    play("seconds 8");
    const LanderSender& sender = *controller().getSenderSoldierController()->getLanderSender(lander->uuid);
    // The sender keeps its troops in groups with a count, while the tally holds one id for each
    // soldier. Groups of 4 and 2 would thus have to give 6 ids.
    size_t carried = 0;
    for (const localTroopData& troop : sender.getTroops()) carried += static_cast<size_t>(troop.count);
    EXPECT_EQ(tally().getSendToopUUID().size(), carried);
}

TEST_F(BattleTest, ADropThatSendsNothingLeavesTheDeployment) {
    enterRaid();
    hud().attackCallback();
    // An aircraft item whose type id belongs to no unit. The landing point itself is open to air
    // forces, so the type alone is why nothing is sent.
    auto unknown = std::make_unique<FightItem>();
    unknown->type = FightItemType::Aircraft;
    unknown->typeId = -7;
    unknown->number = 3;
    // Ownership passes to the controller; the returned pointer is what the test uses from here on.
    FightItem* air = controller().addFightItem(std::move(unknown));
    controller().select(air);
    controller().focus(FightState::Deployment, &world(), landingPoint());
    // A drop that sends nothing must not use up the item's number either.
    EXPECT_EQ(air->number, 3);
    EXPECT_EQ(hud().getCurFigthState(), FightState::Deployment);
}

TEST_F(BattleTest, AUnitFacesOneOfSixWaysAndIsTouchedAroundItsFeet) {
    enterRaid();
    Soldier* unit = addSoldier(OBJECT_CAMP_ATTACKER, {100, 100}, "unit");
    // Set once more after `addSoldier` has added and initialised the unit, because the touch
    // rectangle below is worked out from exactly (100, 100).
    unit->setPosition({100, 100});
    // Bearing 0 points along +y and 90 along +x. The sideways sectors are narrow: 90 gives 5,
    // while 75 and 105, only 15 degrees to either side, already give 6 and 4. The pair 255 and 285
    // straddles the opposite side in the same way.
    const std::pair<float, int> bearings[] = {{75, 6}, {105, 4}, {90, 5}, {180, 4}, {255, 1}, {285, 3}};
    for (const auto& [bearing, direction] : bearings) {
        const float radians = engine::toRadians(bearing);
        // With sine for x and cosine for y, bearing 180 aims at a point 100 below the unit, (100,
        // 0).
        unit->setCurrentDirection(unit->getPosition() + Vec2(std::sin(radians), std::cos(radians)) * 100);
        EXPECT_EQ(static_cast<int>(unit->getCurrentDirection()), direction) << bearing;
    }
    const engine::Rect touch = unit->getTouchRect();
    // The rectangle is not centred on the unit's position: it reaches 16.5 to the left and 27.5 to
    // the right of x = 100, and 8.5 below and 42.5 above y = 100.
    EXPECT_FLOAT_EQ(touch.minX(), 83.5f);
    EXPECT_FLOAT_EQ(touch.minY(), 91.5f);
    EXPECT_FLOAT_EQ(touch.size.width, 44);
    EXPECT_FLOAT_EQ(touch.size.height, 51);
}

TEST_F(BattleTest, ADeadUnitTakesNoFurtherHitsAndGivesOneReward) {
    enterRaid();
    // The node goes with the registration of the callback, and the `Ref` keeps it alive until the
    // test ends.
    const engine::Ref<engine::Node> listener = engine::make<engine::Node>();
    int rewards = 0;
    EventManager::shareInstance()->regEvent(VarnokEventType::CommanderEnergyGain, listener,
                                            [&rewards](VarnokEventType, int) { ++rewards; });
    Soldier* defender = addSoldier(OBJECT_CAMP_DEFENDER, landingPoint(), "defender");
    // The first hit is far larger than the unit's hit points. No frame runs between the hits, so
    // the second and third reach a unit that is already dead but may still be on the map. A death
    // handled on each hit would count three rewards.
    for (int hit = 0; hit < 3; ++hit) defender->hurt("", 10'000'000);
    play("frames 2");
    EXPECT_TRUE(defender->getIsDie());
    EXPECT_EQ(rewards, 1);
}

// A soldier's wound: its defence against its level first, then the attacker's bonus, its own reduction and the share of
// its hit points that the attacker drains.
TEST_F(BattleTest, ASoldiersWoundWeighsDefenceLevelAndBothSidesModifiers) {
    enterRaid();
    struct Case {
        const char* what;
        int defense;
        int level;
        float addDamage;
        float reduceDamage;
        float reduceHp;
        int lost;
    };
    // The last row shows that the wound is made whole before the bonus is applied: 83.33 becomes
    // 83, and 83 x 1.5 = 124.5 is counted as 124. With the fraction kept, the result would be 125.
    // In the row for level 4 the divisor grows by a half to 6.5, which gives 84.6 and is counted
    // as 85.
    const Case cases[] = {
        {"bare", 0, 1, 0, 0, 0, 100},
        {"defence 20 at level 3", 20, 3, 0, 0, 0, 83},  // 100 - 100 x 20 x 0.05 / (1 + 1 + 4)
        {"defence 20 at level 4", 20, 4, 0, 0, 0, 85},  // the level counts in halves
        {"attacker's bonus", 0, 1, 0.5f, 0, 0, 150},
        {"own reduction", 0, 1, 0, 0.25f, 0, 75},
        {"drain of a hundredth", 0, 1, 0, 0, 0.01f, 110},  // of its 1000 hit points
        {"defence, then bonus", 20, 3, 0.5f, 0, 0, 124},
    };
    // One attacker serves all cases, so its bonus and its drain are set anew in each round, also
    // when they are zero; otherwise a value from an earlier row would carry over.
    Soldier* attacker = addSoldier(OBJECT_CAMP_ATTACKER, landingPoint(), "shooter");
    int index = 0;
    for (const Case& each : cases) {
        // Each case wounds a fresh target with a uid of its own, so no earlier wound or setting
        // remains on it.
        Soldier* target =
            addSoldier(OBJECT_CAMP_DEFENDER, landingPoint() + Vec2(40, 0), "target" + std::to_string(index++));
        target->setBaseHp(1000);
        target->setBaseDefense(each.defense);
        target->setLevel(each.level);
        target->setReduceDamage(each.reduceDamage);
        attacker->setAddDamage(each.addDamage);
        attacker->setReduceHp(each.reduceHp);
        // The bonus and the drain belong to the attacker, and its uid is all that `hurt` is given
        // to find them by.
        target->hurt(attacker->getObjectUID(), 100);
        EXPECT_EQ(1000 - target->getBaseHp(), each.lost) << each.what;
    }
}

// The commander's energy: a share of each wound and a fraction a second carried over, never above its maximum.
TEST_F(BattleTest, TheCommanderEarnsEnergyByWoundsAndByTime) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    Soldier* enemy = addSoldier(OBJECT_CAMP_DEFENDER, landingPoint() + Vec2(40, 0), "enemy");
    // Without dodge, defence and reduction each hit lands in full, so the energy below is reckoned
    // from a wound of exactly 50.
    commander->setDodge(0);
    commander->setBaseDefense(0);
    commander->setReduceDamage(0);
    commander->setBaseHp(1000);
    commander->setHurtMp(10);
    commander->setAddMp(0.5f);
    commander->setBaseMp(0);
    commander->hurt(enemy->getObjectUID(), 50);
    // Ten percent of the wound of 50 is 5, and the flat 0.5 is added to it.
    EXPECT_FLOAT_EQ(commander->getBaseMp(), 5.5f);
    commander->setBaseMp(199);
    commander->hurt(enemy->getObjectUID(), 50);
    // 199 + 5.5 would be 204.5; the energy stops at the maximum of 200.
    EXPECT_FLOAT_EQ(commander->getBaseMp(), 200);

    commander->setRecoverMp(0.4f);
    commander->setBaseMp(0);
    std::vector<float> energy;
    // Only whole points are paid out, and the rest is kept for the next second. At 0.4 a second
    // the running sums are 0.4, 0.8, 1.2, 1.6 and 2.0, which gives 0, 0, 1, 1 and 2. The flat 0.5
    // set above belongs to wounds and adds nothing here.
    for (int second = 0; second < 5; ++second) {
        commander->mpAndHpRecover(1);
        energy.push_back(commander->getBaseMp());
    }
    EXPECT_EQ(energy, (std::vector<float>{0, 0, 1, 1, 2}));
}

TEST_F(BattleTest, OnlyASkillThatExistsIsCastAndPaidFor) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    struct Case {
        std::optional<MechaSkill> slot;
        float mpAfter;
        size_t running;
    };
    // The one case that does cast stands last. Its skill is still running when the loop goes on,
    // so a refused case after it would find one running skill instead of none.
    const Case cases[] = {
        {std::nullopt, 100, 0},         // an empty slot
        {skill(4102001, 30), 100, 0},   // a passive: no class casts it
        {skill(9999999, 30), 100, 0},   // an id without a skill
        {skill(4113001, 300), 100, 0},  // too dear
        {skill(4113001, 30), 70, 1},    // the debuff field
    };
    for (const Case& each : cases) {
        commander->setSkillSlot(0, each.slot);
        // Filled up to 100 in each round, so `mpAfter` shows the cost of this cast alone: 100 - 30
        // = 70 for the skill that runs, and an untouched 100 for those refused.
        commander->setBaseMp(100);
        commander->createSkillFromIndex(0, nullptr, commander->getPosition());
        EXPECT_EQ(commander->getBaseMp(), each.mpAfter);
        EXPECT_EQ(commander->getRunningSkills().size(), each.running);
    }
}

TEST_F(BattleTest, MultishotReadsOneOrTwoNumbersAndFiresNothingWithout) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    Soldier* target = addSoldier(OBJECT_CAMP_DEFENDER, landingPoint() + Vec2(80, 0), "target");
    // The shots need a target before they can be fired; it is set once and serves every case.
    commander->getBulletManager()->setTarget(target);
    // "2;2" gives two bullets, so the two numbers are neither added nor multiplied into the count
    // of shots.
    const std::pair<const char*, size_t> cases[] = {{"3", 3}, {"2;2", 2}, {"", 0}};
    for (const auto& [numbers, shots] : cases) {
        MechaSkill multishot = skill(4102001, 0);
        // Makes the multishot certain, so that the count does not hang on chance.
        multishot.probability = 1;
        multishot.userNumber = numbers;
        commander->setSkillSlot(1, multishot);
        // Bullets of the earlier cases are still on the map, since no frame runs in this loop.
        // Only the difference belongs to this volley.
        const size_t before = world().getAttackerBullets().size();
        commander->fireMultishot();
        EXPECT_EQ(world().getAttackerBullets().size() - before, shots) << numbers;
    }
}

// Only the opening battle's group of the tutorial adds energy to a shot: not the prologue, not a later group, and not
// a tutorial that has no current step.
TEST_F(BattleTest, OnlyTheOpeningBattleAddsEnergyToAShot) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    commander->setAttackMp(140);
    // The bonuses below are measured against this value, so the test does not depend on how much
    // energy an `attackMp` of 140 gives a shot.
    const float plain = commander->energyPerShot();
    struct Case {
        TutorialStep step;
        float bonus;
    };
    for (const Case& each :
         {Case{TutorialStep::LandCommander, 20}, Case{TutorialStep::ArriveHome, 20}, Case{TutorialStep::Prologue, 0},
          Case{TutorialStep::WatchRaid, 0}, Case{TutorialStep::None, 0}}) {
        // A finished tutorial gives no bonus whatever its step, so the flag has to be off for the
        // step to decide.
        UserData::shareInstance()->setIsFinishTutorial(false);
        TutorialController::shareInstance()->setGroupInfo(each.step);
        EXPECT_FLOAT_EQ(commander->energyPerShot() - plain, each.bonus) << static_cast<int>(each.step);
    }
    UserData::shareInstance()->setIsFinishTutorial(true);
    EXPECT_FLOAT_EQ(commander->energyPerShot(), plain);
}

// The ring that shows a skill's reach is as wide as that skill's casting distance, also when it was last shown for
// another one.
TEST_F(BattleTest, TheSkillRingTakesTheReachOfTheSkillItShows) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    // The third round goes back to the first slot, so the ring has to shrink again after it was
    // shown for the longer reach.
    for (const auto& [slot, distance] : {std::pair{0, 2}, std::pair{1, 5}, std::pair{0, 2}}) {
        MechaSkill aimed = skill(4113001 + slot, 0);
        aimed.castingDistance = distance;
        commander->setSkillSlot(slot, aimed);
        commander->addSkillRange(slot);
        // Gathers every ring among the commander's children rather than the first one, so a ring
        // left over from the previous round shows up as a second entry.
        std::vector<const engine::Armature*> rings;
        for (const auto& child : commander->getChildren()) {
            const auto* armature = dynamic_cast<const engine::Armature*>(child.get());
            if (armature && armature->getArmatureName() == "UI_Battle_01") rings.push_back(armature);
        }
        ASSERT_EQ(rings.size(), 1u);
        // One unit of casting distance is 120 wide on the map: distance 2 gives 240 and distance 5
        // gives 600.
        EXPECT_NEAR(rings.front()->getBoundingBox().size.width, static_cast<float>(distance) * 120, 0.5f) << slot;
    }
}

// The quick shot holds the commander to its end, so the commander stands until the run after the one that takes the
// shot off.
TEST_F(BattleTest, TheQuickShotHoldsTheCommanderUntilItIsTakenOff) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    MechaSkill quick = skill(4140001, 0);
    quick.skillDelay = 0.5f;
    commander->setSkillSlot(0, quick);
    commander->createSkillFromIndex(0, commander, {});
    ASSERT_EQ(commander->getRunningSkills().size(), 1u);
    EXPECT_TRUE(commander->getStopEffect());

    // Goes on frame by frame to stop right where the skill leaves the list; a longer step could
    // run past the moment in which the commander is still held. The limit of 120 frames ends the
    // loop if the skill never goes.
    for (int frame = 0; frame < 120 && !commander->getRunningSkills().empty(); ++frame) play("frames 1");
    ASSERT_TRUE(commander->getRunningSkills().empty());
    EXPECT_TRUE(commander->getStopEffect());
    // Gives the commander its next run, in which the hold is released.
    play("seconds 0.3");
    EXPECT_FALSE(commander->getStopEffect());
}

TEST_F(BattleTest, ABulletWithoutItsFlyingEffectWaitsAndOneAtTheDeadNeverFlies) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    Soldier* target = addSoldier(OBJECT_CAMP_DEFENDER, landingPoint() + Vec2(200, 0), "target");
    BulletManager& gun = *commander->getBulletManager();
    gun.setTarget(target);
    // Compares by address, so it tells whether the map still lists this very bullet.
    const auto listed = [this](Bullet* bullet) {
        const auto& flying = world().getAttackerBullets();
        return std::any_of(flying.begin(), flying.end(), [bullet](const auto& each) { return each.get() == bullet; });
    };

    // The `Ref` keeps the bullet alive for the checks even if the map has let go of it.
    const engine::Ref<Bullet> waiting = gun.shootBullet(0, 0, 0, 0, 0);
    ASSERT_TRUE(waiting && waiting->getEffectArmature());
    // With its effect gone the bullet neither moves nor counts as arrived: after three seconds it
    // is at its start and still listed.
    waiting->removeArmature();
    const Vec2 start = waiting->getPosition();
    play("seconds 3");
    EXPECT_EQ(waiting->getPosition(), start);
    EXPECT_TRUE(listed(waiting.get())) << "it arrived";

    // The target is dead before the shot is fired. Unlike the waiting bullet above, this one gets
    // no effect at all and is off the map's list after the same three seconds.
    target->setIsDie(true);
    const engine::Ref<Bullet> wasted = gun.shootBullet(0, 0, 0, 0, 0);
    ASSERT_TRUE(wasted);
    EXPECT_FALSE(wasted->getEffectArmature());
    const Vec2 launch = wasted->getPosition();
    play("seconds 3");
    EXPECT_EQ(wasted->getPosition(), launch);
    EXPECT_FALSE(listed(wasted.get()));
}

TEST_F(BattleTest, AWalkThatCannotStartLetsTheCommanderFightOn) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    addSoldier(OBJECT_CAMP_DEFENDER, landingPoint() + Vec2(56, 0), "near");
    // A walk to the spot where the commander already stands has no way to go. If it left the
    // commander marked as walking, the check that follows would not pick the enemy 56 px away.
    commander->touchTileOrPoint(nullptr, commander->getPosition());
    commander->checkAttackStatus();
    EXPECT_FALSE(commander->getEnemyID().empty());
}

TEST_F(BattleTest, TheCommanderAndItsCopyAreNoLostTroops) {
    enterRaid();
    // Flag and uid are set by hand to make this commander a copy, without casting the skill that
    // would create one.
    Commander* copy = addCommander(landingPoint());
    copy->setIsReplica(true);
    copy->bindUID("replicationCommander");
    Soldier* soldier = addSoldier(OBJECT_CAMP_ATTACKER, landingPoint(), "troop-1");
    world().removeAttacker(copy);
    world().removeAttacker(soldier);
    // The ordinary soldier is there to show that removals are counted at all; an empty set would
    // also result if nothing were ever recorded.
    EXPECT_EQ(tally().getLostToopUUID(), std::set<std::string>{"troop-1"});
}

TEST_F(BattleTest, FireFocusTakesOnlyADefender) {
    enterRaid();
    hud().attackCallback();
    // Brought up by hand, since no lander has started the fight; the focus calls below pass the
    // Fighting state to match.
    hud().setFightingPanel();
    FightItem* fire = controller().findItemWithType(FightItemType::FireFocus);
    ASSERT_NE(fire, nullptr);
    Soldier* own = addSoldier(OBJECT_CAMP_ATTACKER, landingPoint(), "own");
    controller().select(fire);
    controller().focus(FightState::Fighting, &world(), own->getPosition());
    // An item that stays selected has not been used: the tap on the attacker's own soldier is
    // refused. The tap on the cannon uses it up and clears the selection.
    EXPECT_TRUE(fire->isSelected);

    controller().focus(FightState::Fighting, &world(), world().getBuilding(BuildingEum::CANNON)->getPosition());
    EXPECT_FALSE(fire->isSelected);
}

TEST_F(BattleTest, TheFireFocusGlowCentresOnItsButton) {
    enterRaid();
    hud().attackCallback();
    hud().setFightingPanel();
    auto* button = find<engine::Widget>("Button_fire_focus");
    ASSERT_NE(button, nullptr);
    const engine::Node* glow = button->getChildByTag(1);
    ASSERT_NE(glow, nullptr);
    // The button is drawn about its middle, so its position in its parent is that middle.
    ASSERT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The two positions are given in different spaces, the button's in its parent and the glow's
    // in the button. Each is converted by the node in whose space it lies, so they can be
    // compared.
    const Vec2 middle = button->getParent()->convertToWorldSpace(button->getPosition());
    const Vec2 at = button->convertToWorldSpace(glow->getPosition());
    EXPECT_NEAR(at.x, middle.x, 0.5f);
    EXPECT_NEAR(at.y, middle.y, 0.5f);
}

TEST_F(BattleTest, TheCopyLeavesTheAttackersWhenItsTimeIsUp) {
    enterRaid();
    Commander* commander = addCommander(landingPoint());
    MechaSkill copy = skill(4107001, 0);
    copy.duration = 2;
    copy.puppetProperties = 0.5f;
    commander->setSkillSlot(0, copy);
    commander->createSkillFromIndex(0, nullptr, commander->getPosition());
    // The copy joins the attackers some frames after the cast, so the loop waits for a second
    // attacker, for 60 frames at most.
    for (int frame = 0; frame < 60 && world().getAttackers().size() < 2; ++frame) play("frames 1");
    ASSERT_EQ(world().getAttackers().size(), 2u);
    // The copy comes down in the middle of one of the eight tiles below the commander's.
    const GridMap& map = *world().getGridMap();
    const Vec2 tile = map.pixelToTile(commander->getPosition());
    for (const TileNode* unit : world().getAttackers()) {
        if (unit == commander) continue;
        bool onATile = false;
        // Which of the tiles the copy takes is left open, so any of them will do. With the
        // commander in row 30 the rows tried are 30 down to 23.
        for (int step = 0; step < 8; ++step) {
            onATile =
                onATile || unit->getPosition() == map.tileToPixel({tile.x, tile.y - static_cast<float>(step)}, true);
        }
        EXPECT_TRUE(onATile);
    }
    // Longer than the copy's two seconds. Its leaving must shorten the list of attackers without
    // being booked as a loss.
    play("seconds 3");
    EXPECT_EQ(world().getAttackers().size(), 1u);
    EXPECT_TRUE(tally().getLostToopUUID().empty());
}

// The drones go down with their roost, and so does every other soldier that defends the base; the buildings stay as
// ruins.
TEST_F(BattleTest, DestroyingTheDroneRoostTakesEveryDefendingSoldierOffTheMap) {
    // Queued before `enterRaid`, so that the roost is part of the base when the battle starts.
    view(BuildingEum::PATROL_AIRCRAFT, 60, 40);
    enterRaid();
    auto* roost = dynamic_cast<PatrolAircraft*>(world().getBuilding(BuildingEum::PATROL_AIRCRAFT));
    ASSERT_NE(roost, nullptr);
    roost->setOnePatrolAirplane();
    roost->setOnePatrolAirplane();
    addSoldier(OBJECT_CAMP_DEFENDER, landingPoint(), "defender");
    // Buildings and soldiers share the list of defenders, so the soldiers are those entries that
    // are not a `Building`.
    const auto soldiers = [&] {
        std::vector<const TileNode*> found;
        for (const TileNode* node : world().getDefenders()) {
            if (!dynamic_cast<const Building*>(node)) found.push_back(node);
        }
        return found;
    };
    // Two drones and the soldier placed by hand make at least three.
    ASSERT_GE(soldiers().size(), 3u);
    const size_t buildings = world().getDefenders().size() - soldiers().size();
    // Weak references, because the nodes may be destroyed along with the roost and plain pointers
    // would then dangle. A node passes if it is gone or has no parent any more.
    std::vector<engine::Weak<engine::Node>> removed;
    for (const TileNode* node : soldiers()) removed.emplace_back(const_cast<TileNode*>(node));

    roost->hurt("", 10'000'000);
    play("frames 2");
    EXPECT_TRUE(roost->getIsDie());
    EXPECT_TRUE(soldiers().empty());
    EXPECT_EQ(world().getDefenders().size(), buildings);
    for (const auto& node : removed) EXPECT_TRUE(!node || !node->getParent()) << "still on the map";
}

// The guns draw on the stations still standing: destroying a station that their need relied on halves their attack
// and switches them off, while a station's loss that the others make up for changes nothing.
TEST_F(BattleTest, DestroyedEnergyStationsNoLongerPowerTheGuns) {
    // Two stations of 10 each supply 20 for a gun that needs 8, so either of them alone is enough.
    for (const int x : {60, 66}) {
        view(BuildingEum::ENERGY_STATION, x, 50);
        store_.getViewedPlayerBuildingInfo().back().energyRestriction = 10;
    }
    view(BuildingEum::CANNON, 72, 50);
    // The record is filled in before `enterRaid`, which appends two more to the same list; the
    // reference is not used after that.
    CommonBuildingDetailInfo& gunRecord = store_.getViewedPlayerBuildingInfo().back();
    gunRecord.attack = 80;
    gunRecord.energy = 8;
    gunRecord.energyState = EnergyState::Powered;
    enterRaid();
    std::vector<Building*> stations = world().getBuildinges(BuildingEum::ENERGY_STATION);
    ASSERT_EQ(stations.size(), 2u);
    Building* gun = nullptr;
    // `enterRaid` adds a cannon of its own, so this one is picked out by its attack of 80.
    for (Building* cannon : world().getBuildinges(BuildingEum::CANNON)) {
        if (cannon->getCommonBuildingDetailInfo().attack == 80) gun = cannon;
    }
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->getBaseAttack(), 80u);

    // 10 left for a need of 8: the guns fire on at full strength.
    stations[0]->hurt("", 10'000'000);
    play("frames 2");
    ASSERT_TRUE(stations[0]->getIsDie());
    EXPECT_EQ(gun->getBaseAttack(), 80u);
    if (gun->getArmature()) EXPECT_TRUE(gun->isPowered());

    // Nothing left.
    stations[1]->hurt("", 10'000'000);
    play("frames 2");
    ASSERT_TRUE(stations[1]->getIsDie());
    // With no supply left for the need of 8, the attack of 80 is halved to 40.
    EXPECT_EQ(gun->getBaseAttack(), 40u);
    if (gun->getArmature()) EXPECT_FALSE(gun->isPowered());
}

// A lifted finger taps the battle where it is lifted: anywhere when it never wandered, within 3 px of its start when it
// did; the fingers of a pinch tap nothing, nor does the last one lifted after them.
TEST_F(BattleTest, ALiftedFingerTapsTheBattleOnlyWhenItStayedNearOrCameBack) {
    enterRaid();
    hud().attackCallback();
    ControlModel* mode = world().getControlModel();
    // Makes sure that the map is handled by the battle's own mode, since another mode would treat
    // the lifts differently.
    ASSERT_NE(dynamic_cast<FightModel*>(mode), nullptr);
    int lifted = 0;
    const Vec2 start = world().convertToWorldSpace(landingPoint());
    // Whether the lift reached the battle, which remembers the point of every tap.
    const auto taps = [&](Vec2 travel, bool wandered, bool multi = false) {
        // Whether the finger wandered is kept on the map and not in the touch, so it is set before
        // each lift.
        world().setTouchMoved(wandered);
        // Each lift starts a little further along, so that each tap has a point of its own.
        engine::Touch touch;
        touch.startLocation = start + Vec2(static_cast<float>(++lifted), 0);
        touch.location = touch.startLocation + travel;
        mode->touchEnded(touch, multi);
        const FocusMode* focus = controller().getCurFocusMode();
        // A lift that taps nothing leaves the earlier focus point in place, which cannot match
        // this touch. The test also covers a controller that has no focus yet.
        return focus && focus->getFoucusPoint() == world().convertToNodeSpace(touch.location);
    };
    EXPECT_TRUE(taps({40, -40}, false)) << "never wandered";
    // The 3 px hold for each axis and not for the distance: (2.9, -2.9) is about 4.1 px away and
    // still taps, while exactly 3 px along one axis does not.
    EXPECT_TRUE(taps({2.9f, -2.9f}, true)) << "came back";
    EXPECT_FALSE(taps({3, 0}, true));
    EXPECT_FALSE(taps({0, -3}, true));
    EXPECT_FALSE(taps({}, false, true)) << "the first finger of a pinch";
    // This lift looks like a plain tap but is swallowed because a pinch came just before. It also
    // ends the pinch, so the next lift taps again. The order of these three checks therefore
    // matters.
    EXPECT_FALSE(taps({}, false)) << "the last finger of a pinch";
    EXPECT_TRUE(taps({}, false)) << "the next finger alone";
    GameData::shareInstance()->setIsTouchTwo(true);
    EXPECT_FALSE(taps({}, false)) << "while two fingers are down";
    // Switched off again before the next check, which would otherwise fail to tap because of this
    // flag and say nothing about the inactive mode.
    GameData::shareInstance()->setIsTouchTwo(false);
    mode->exit();
    EXPECT_FALSE(taps({}, false)) << "an inactive mode";
    mode->active();
}

TEST_F(BattleTest, AWinWithoutExperienceShowsPlusNothing) {
    enterRaid();
    for (const int experience : {0, -5, 30}) {
        // Set before the result is shown, because the panel takes the experience from here.
        store_.getWillGain().exp = experience;
        scene_.getGameUI()->setIsSuccess(true);
        scene_.getGameUI()->FightCityShowResult();
        FightResultUI& result = *scene_.getGameUI()->getFightResultUI();
        EXPECT_EQ(result.isExpAnimating(), experience > 0) << experience;
        // A negative experience is shown as +0 as well, not as a minus.
        if (experience <= 0) play("expect experience +0");
        // Closes the panel and lets a frame pass, so that the next round opens one of its own;
        // `result` must not be used after this.
        scene_.getGameUI()->closeFightResult();
        play("frames 1");
    }
}

/// The first node of that name under `root`, depth first.
const engine::Node* findNamed(const engine::Node& root, std::string_view name) {
    // The root itself counts as a match. The result belongs to the tree, so for a result panel it
    // is good only until the panel is closed.
    if (root.getName() == name) return &root;
    for (const auto& child : root.getChildren()) {
        if (const engine::Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

TEST_F(BattleTest, TheLossesRowHoldsOneIconForEachKindLost) {
    enterRaid();
    // The round without losses comes first, because both rounds show the same raid and a lost
    // troop stays in its tally.
    for (const bool lost : {false, true}) {
        if (lost) tally().addLostTroop("troop-1001");
        scene_.getGameUI()->setIsSuccess(true);
        scene_.getGameUI()->FightCityShowResult();
        // The heading stands either way; a battle that cost nothing says so in the row.
        play("expect Loss Troops lost");
        const auto* row = dynamic_cast<const engine::ScrollView*>(
            findNamed(*scene_.getGameUI()->getFightResultUI(), "WinTroopsScrollView"));
        // A missing row and a node of another type both end up as null here, since `dynamic_cast`
        // passes a null pointer through.
        ASSERT_NE(row, nullptr);
        // One icon for the kind lost, or the line that nothing was.
        EXPECT_EQ(row->getInnerContainer()->getWidgets().size(), 1u);
        EXPECT_EQ(findNamed(*row, "NoLoss") == nullptr, lost);
        if (!lost) play("expect NoLoss None");
        scene_.getGameUI()->closeFightResult();
        play("frames 1");
    }
}

TEST_F(BattleTest, ADefeatSaysTheTroopsWereCalledHomeOnlyAfterARetreat) {
    // The first raid is given up; the second is lost another way and must not inherit the first one's retreat, nor
    // its count of what fell.
    for (const bool retreat : {true, false}) {
        // Entering again is what has to clear the tally and the retreat of the round before.
        enterRaid();
        if (retreat) {
            tally().destroyBuilding();
            tally().destroyBuilding();
            hud().retreatCallback();
        }
        scene_.getGameUI()->setIsSuccess(false);
        scene_.getGameUI()->FightCityShowResult();
        const FightResultUI& result = *scene_.getGameUI()->getFightResultUI();
        EXPECT_EQ(findNamed(result, "RetreatLabel") != nullptr, retreat) << retreat;
        // The label of the defeat stands in both rounds; only the one about the retreat depends on
        // how the battle ended.
        ASSERT_NE(findNamed(result, "FailLabel"), nullptr);
        // What the raid wrecked, and that a defeat, which the server pays nothing for, brings none of it home.
        play(retreat ? "expect RuinsLabel Buildings destroyed: 2. A lost battle takes no spoils."
                     : "expect RuinsLabel Buildings destroyed: 0. A lost battle takes no spoils.");
        play("expect Loss Troops lost");
        scene_.getGameUI()->closeFightResult();
        play("frames 1");
    }
}

}  // namespace

namespace {

TEST_F(BattleTest, AStopBuffFreezesItsTargetsForItsLifetime) {
    enterRaid();
    // The balance's first buff stops for two seconds.
    const MechaBuff stop = store_.getAllItemData()->getBuffVector().at(0);
    // These checks pin down the data that the times below rely on. If the first buff changes, the
    // test stops here and not at a puzzling time check.
    ASSERT_EQ(stop.id, 4201001);
    ASSERT_NE(stop.stagnation, 0);
    ASSERT_EQ(stop.duration, 2);

    Soldier* near = addSoldier(OBJECT_CAMP_DEFENDER, landingPoint(), "near");
    // Both soldiers stand at the very point where the buff is placed, so only their camp decides
    // which of them is stopped.
    Soldier* own = addSoldier(OBJECT_CAMP_ATTACKER, landingPoint(), "own");
    BuffManager::shareInstance()->AddBuffToPosition(stop.id, 0, landingPoint(), 2, OBJECT_CAMP_DEFENDER);
    // An id without a buff adds nothing, so the count below stays at one.
    BuffManager::shareInstance()->AddBuffToPosition(4242, 0, landingPoint(), 2, OBJECT_CAMP_DEFENDER);
    EXPECT_TRUE(near->getStopEffect());
    EXPECT_FALSE(own->getStopEffect());
    EXPECT_EQ(BuffManager::shareInstance()->getBuffCount(), 1u);
    // 1.9 seconds is just short of the buff's two, and the 0.3 that follow bring the total to 2.2,
    // just past them.
    play("seconds 1.9");
    EXPECT_TRUE(near->getStopEffect());
    play("seconds 0.3");
    EXPECT_FALSE(near->getStopEffect());
    EXPECT_EQ(BuffManager::shareInstance()->getBuffCount(), 0u);
}

}  // namespace

namespace {

TEST_F(BattleTest, ASoldierBoardsAlongTheLaneToTheLandersDoor) {
    // No raid is entered here, so this is the map of the player's own base, with its lander.
    const GridMapRender& home = world();
    MountSoldierController& boarding = *home.getMountSoldierController();
    const Building* lander = home.getBuilding(BuildingEum::LANDER);
    ASSERT_NE(lander, nullptr);
    Player* soldier = PlayerFactory::shareInstance()->createPlayer(&world(), kGunnerType, 1);
    soldier->setPosition(home.tileToPixel(40, 30));

    // The points are reckoned in tiles from the lander's position; the door lies one tile below
    // the point in front of it.
    const Vec2 landerTile = home.pixelToTile(lander->getPosition()) + Vec2(1.7f, 6);
    const Vec2 door = landerTile + Vec2(0, -1);
    const std::vector<Vec2> path = boarding.addSoldierPathList(*soldier, *lander);
    // The path runs from the soldier to a fixed tile, then along row 43 to the door's column, then
    // to the lander. The column is kept between 59 and 66: a door at 70 would be approached at 66,
    // one at 57 at 59.
    const std::vector<Vec2> expected = {soldier->getPosition(), home.tileToPixel(61, 49),
                                        home.tileToPixel(std::clamp(door.x, 59.0f, 66.0f), 43),
                                        home.tileToPixel(landerTile), home.tileToPixel(door)};
    EXPECT_EQ(path, expected);
}

TEST_F(BattleTest, TheTroopBarLogsItsScrollsAndTheTroopItMovesOnTo) {
    enterRaid();
    hud().attackCallback();
    // Made before the scroll, so that the lines it logs are among those counted.
    const LoggedLines log;
    play("scroll-to TroopsScrollview 100");
    EXPECT_EQ(log.count("troopsScroll innerContainer offsetX:"), 1u);
    EXPECT_EQ(log.count("getCurFigthState:2"), 1u);
    hud().switchNextTroopItem();
    EXPECT_EQ(log.count("nextWidget x:"), 1u);
}

TEST_F(BattleTest, TheNextItemIsNeverTheCommandersUnlessAskedFor) {
    enterRaid();
    hud().attackCallback();
    // Marks everything but the commander's two items as landed, which leaves only those two to be
    // found.
    for (const auto& item : controller().getItems()) {
        if (item->type != FightItemType::Commander && item->type != FightItemType::CommanderOrder)
            item->isLanding = true;
    }
    EXPECT_EQ(controller().findNextItem(false), nullptr);
    ASSERT_NE(controller().findNextItem(true), nullptr);
    // Of the two items left, the commander itself comes up and not its order.
    EXPECT_EQ(controller().findNextItem(true)->type, FightItemType::Commander);
}

}  // namespace

namespace {

using OpeningBattle = GameTest;

// Taps on the overlay while the mecha comes down cannot move the tutorial on; the landing does.
TEST_F(OpeningBattle, TheMechaLandsBeforeTheTutorialMovesOn) {
    play("login new");
    play("seconds 20");
    play("tap-guide");
    play("seconds 3");
    play("tap-guide");
    TutorialController& tutorial = *TutorialController::shareInstance();
    // The taps and waits above have to bring the guide to exactly this step; the checks on the
    // lock would mean nothing at another one.
    ASSERT_EQ(currentTutorialStep(), TutorialStep::LandCommander);
    EXPECT_TRUE(tutorial.curTutorialAction()->getForceLock());

    play("seconds 6");
    EXPECT_EQ(currentTutorialStep(), TutorialStep::EnergyHint);
    // Asked for by its step, because the current action is already that of the next one. The lock
    // must have been lifted from the step left behind.
    EXPECT_FALSE(tutorial.tutorialAction(TutorialStep::LandCommander)->getForceLock());
    // Once the energy is there, the guide moves on to the skill and says how its button is drawn.
    const LoggedLines log;
    play("tap-guide \n seconds 3");
    EXPECT_NE(currentTutorialStep(), TutorialStep::EnergyHint);
    EXPECT_EQ(log.count("Skill armature size:("), 1u);
}

TEST_F(OpeningBattle, TheCameraShowsTheWholeMapThenZoomsInOnTheCitadel) {
    play("login new");
    play("seconds 0.5");
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    const float smallest = world.getMapControler()->getMinScale();
    EXPECT_FLOAT_EQ(world.getScale(), smallest);

    play("seconds 4");
    // The zoom goes to twice the smallest scale but not beyond the largest. With a smallest of 0.4
    // and a largest of 1 it ends at 0.8; with a smallest of 0.6 it ends at 1.
    EXPECT_FLOAT_EQ(world.getScale(), std::min(2 * smallest, world.getMapControler()->getMaxScale()));
}

}  // namespace

using TutorialStage = GameTest;

// The first stage's tutorial asks for the mecha to be landed beside the troops. Their dropship came down on the
// ground's middle: a hand put on that middle would point, through its offset, at the dropship, and a tap there does
// not land the mecha. The hand points beside it, where a tap does.
TEST_F(TutorialStage, TheMechaLandsBesideTheDropshipNotOnTheGroundsMiddle) {
    std::ifstream file(std::string(SOURCE_DIR) + "/tests/scenarios/tutorial.play");
    ASSERT_TRUE(file) << "the tutorial's scenario";
    std::string script;
    // Replays the scenario up to and including the line that waits for the landing hint. The
    // `shot` lines are left out, and each line gets back the newline that `getline` removed.
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("shot ")) continue;
        script += line + "\n";
        if (line == "expect-text Land it beside your troops") break;
    }
    play(script);
    play("seconds 2");
    // Also catches a scenario that no longer holds the line looked for above: it would be played
    // to its end and leave the tutorial at another step.
    ASSERT_EQ(currentTutorialStep(), TutorialStep::LandStageCommander);

    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    const engine::Vec2 scale = tutorialView()->getTargetScale();
    // The offset is scaled like the guide's target: at a scale of 0.5 the tap goes 5 px to the
    // left of the ground's middle and 30 px above it.
    const engine::Vec2 middle =
        world.convertToWorldSpace(world.getLandingGroundCentre()) + engine::Vec2(-10 * scale.x, 60 * scale.y);
    play(fmt::format("tap-at {} {} \n seconds 3", middle.x, middle.y));
    EXPECT_EQ(currentTutorialStep(), TutorialStep::LandStageCommander);
    // The same wait after a tap where the guide points moves the tutorial on, so it was the place
    // of the first tap that kept it back.
    play("tap-guide \n seconds 3");
    EXPECT_NE(currentTutorialStep(), TutorialStep::LandStageCommander);
}
