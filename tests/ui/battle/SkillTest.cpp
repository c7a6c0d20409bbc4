/*
 * Plays commander skills in a scripted raid and checks what they do to hit points, speeds, stuns,
 * gauges, planes, bullets and the raid's item bar. The fixture logs in, fills the viewed base,
 * turns the scene to Attack and sets the commander on the map. Tests then place soldiers beside
 * it, start a skill from slot 0 and let game time pass through play. Results are read straight
 * from the units, so each expected value depends on the seconds played so far in that test. The
 * scene, the store and the controller are shared instances, which is why the fixture sets up its
 * own base and commander before every test.
 */
#include <cmath>
#include <set>

#include "controller/battle/FightController.h"
#include "controller/skill/SkillBase.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "engine/anim/Armature.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tile/bullet/BulletKinds.h"
#include "tile/unit/Commander.h"
#include "tile/unit/ReplicationPlane.h"
#include "ui/battle/FightingUI.h"
#include "ui/host/GameUI.h"
#include "ui/widget/HPUI.h"

using engine::Vec2;

namespace {

constexpr int kGunnerType = 1;
/// A row of the bullet table that flies on an arc.
constexpr uint32_t kArcBulletId = 10;

/// A raid on a small base, with the commander standing still on a landing tile so that only its skills act.
class SkillTest : public GameTest {
protected:
    // The base record is stored before the state turns to Attack, and the commander is made only
    // after two frames in that state. Its position is set before it joins the attackers, and
    // initData runs last, on a unit that already has its place on the map.
    void SetUp() override {
        play("login veteran");
        view(BuildingEum::BASCE_CENTER, 40, 40);
        scene_.setMainState(MainState::Attack);
        play("frames 2");
        commander_ = dynamic_cast<Commander*>(PlayerFactory::shareInstance()->createCommander(&world(), 1));
        commander_->setPosition(landingPoint());
        world().addAttacker(commander_);
        commander_->initData();
    }
    // The record is appended first and numbered by the size after that, so the first building is
    // "viewed1". The reference stays good because nothing else is appended while it is filled.
    void view(BuildingEum kind, int x, int y) {
        CommonBuildingDetailInfo& record = store_.getViewedPlayerBuildingInfo().emplace_back();
        record.buildingUUID = "viewed" + std::to_string(store_.getViewedPlayerBuildingInfo().size());
        record.buildingId = static_cast<int>(GameData::getBuildingTypeFromEum(kind));
        record.level = 1;
        record.grid = "3;3";
        record.HP = 1000;
        record.X = x;
        record.Y = y;
    }

    GridMapRender& world() { return *scene_.getMapRender(); }

    // Takes the first tile, column by column, that both ground and air forces may land on. It
    // needs the map of the Attack state, so SetUp calls it only after its two frames.
    Vec2 landingPoint() {
        const GridMap& map = *world().getGridMap();
        for (int x = 0; x < 200; ++x) {
            for (int y = 0; y < 200; ++y) {
                if (map.isGroundforceLandingArea(x, y) && map.isAirforceLandingArea(x, y))
                    return world().tileToPixel(x, y);
            }
        }
        // This failure does not stop the test: SetUp goes on with the commander at the origin, and
        // the message tells why later checks fail.
        ADD_FAILURE() << "the map has no landing area";
        return {};
    }

    /// An idle unit beside the commander, with hit points to spare.
    Soldier* addSoldier(ObjectCampType camp, const std::string& uid) {
        // Friend and enemy are the same kind of unit at the same level, so a difference in what a
        // skill does to them comes from their camp.
        auto* soldier = dynamic_cast<Soldier*>(PlayerFactory::shareInstance()->createPlayer(&world(), kGunnerType, 1));
        soldier->setPosition(commander_->getPosition() + Vec2(20, 0));
        // Any camp but the defender's joins the attackers, the commander's own side.
        camp == OBJECT_CAMP_DEFENDER ? world().addDefender(soldier) : world().addAttacker(soldier);
        soldier->bindUID(uid);
        soldier->initData();
        // Set after initData so that the tests count from a round number whatever the tables hold:
        // a hit of 40 leaves 99,960.
        soldier->setMaxHp(100'000);
        soldier->setBaseHp(100'000);
        return soldier;
    }

    // A point left at the default means the commander's own place, so the map's origin cannot be
    // aimed at. Exactly one skill may be running afterwards; an earlier one must have ended before
    // the next cast. The assertion leaves only this helper, and the calling test runs on.
    void cast(const MechaSkill& record, Vec2 point = {}) {
        commander_->setSkillSlot(0, record);
        commander_->createSkillFromIndex(0, nullptr, point == Vec2() ? commander_->getPosition() : point);
        ASSERT_EQ(commander_->getRunningSkills().size(), 1u) << record.id;
    }

    // Fields not set here keep the defaults of MechaSkill, so a test adds just the effect it looks
    // at. The duration is in seconds.
    static MechaSkill skill(int id, int duration) {
        MechaSkill record;
        record.id = id;
        record.duration = duration;
        record.effectRange = 3;
        return record;
    }

    MainScene& scene_ = *MainScene::shareInstance();
    GameData& store_ = *GameData::shareInstance();
    Commander* commander_ = nullptr;
};

// The checks stand on both sides of a whole second, at 0.9 and 1.2 seconds after the cast, which
// leaves room for the length of a frame.
TEST_F(SkillTest, AnAuraFirstActsWhenTheFirstWholeSecondHasPassed) {
    Soldier* friendly = addSoldier(OBJECT_CAMP_ATTACKER, "friend");
    MechaSkill haste = skill(4101001, 3);
    haste.moveSpeed = 30;
    cast(haste);
    EXPECT_EQ(friendly->getAttachSpeed(), 0);
    play("seconds 0.9");
    EXPECT_EQ(friendly->getAttachSpeed(), 0);
    play("seconds 0.3");
    EXPECT_EQ(friendly->getAttachSpeed(), 30);
    // Now 4.2 seconds after the cast, past the three of the skill, so the bonus is gone and the
    // next cast finds no other skill running.
    play("seconds 3");
    EXPECT_EQ(friendly->getAttachSpeed(), 0) << "taken back at the end";

    // The weakening aura strikes once a whole second, the first time after one. The friend leaves first, so that
    // only the aura hurts the enemy.
    world().removeAttacker(friendly);
    Soldier* enemy = addSoldier(OBJECT_CAMP_DEFENDER, "enemy");
    MechaSkill weaken = skill(4110001, 3);
    weaken.attack = 5;
    weaken.damage = 40;
    cast(weaken);
    EXPECT_EQ(enemy->getBaseHp(), 100'000);
    EXPECT_EQ(enemy->getAttachAttack(), 0);
    play("seconds 0.9");
    EXPECT_EQ(enemy->getBaseHp(), 100'000);
    play("seconds 0.3");
    EXPECT_EQ(enemy->getBaseHp(), 100'000 - 40);
    EXPECT_EQ(enemy->getAttachAttack(), 5);
    // At 2.2 seconds two strikes have fallen, 2 * 40 = 80.
    play("seconds 1");
    EXPECT_EQ(enemy->getBaseHp(), 100'000 - 80);
}

TEST_F(SkillTest, TheBlastStunsAndTheFieldBurnsTheEnemiesAtTheSkillPointButNoFriend) {
    // The balance's own records, as the server sent them: the skills name their debuffs by id. The commander has
    // the energy to spare, and neither soldier fires, so that only the skills hurt.
    const auto balance = [this](int id) {
        // This is a copy, so the energy cost set to zero below does not reach the shared table.
        MechaSkill record = store_.getAllItemData()->getSkillFromMap(id);
        EXPECT_NE(record.quoteBuffID, 0) << id;
        record.costEnergy = 0;
        return record;
    };
    commander_->setBaseSp(0);
    Soldier* enemy = addSoldier(OBJECT_CAMP_DEFENDER, "enemy");
    Soldier* friendly = addSoldier(OBJECT_CAMP_ATTACKER, "friend");
    for (Soldier* soldier : {enemy, friendly}) soldier->setBaseAttack(0);
    // The friend stands on the same spot as the enemy, so distance cannot be what spares it.
    // Called after each of the two skills.
    const auto untouched = [&] {
        EXPECT_FALSE(friendly->getStopEffect());
        EXPECT_FALSE(commander_->getStopEffect());
        EXPECT_EQ(friendly->getBaseHp(), 100'000);
    };

    // Thunderclap: after its delay a blast of 220, then a stun of two seconds.
    cast(balance(4106001));
    // The stun has begun by 1.9 seconds, so two seconds of it are over by 3.9 at the latest; the
    // check after the next wait comes at 4.1.
    play("seconds 1.9");
    EXPECT_TRUE(enemy->getStopEffect());
    EXPECT_EQ(enemy->getBaseHp(), 100'000 - 220);
    untouched();
    play("seconds 2.2");
    EXPECT_FALSE(enemy->getStopEffect());

    // Static Field: a burn of 40 a second, the first a second after the cast.
    enemy->setBaseHp(100'000);
    // The enemy's hit points were filled up again, so the burn is counted without the 220 of the
    // blast.
    cast(balance(4113001));
    play("seconds 0.9");
    EXPECT_EQ(enemy->getBaseHp(), 100'000);
    play("seconds 0.3");
    EXPECT_EQ(enemy->getBaseHp(), 100'000 - 40);
    play("seconds 1");
    EXPECT_EQ(enemy->getBaseHp(), 100'000 - 80);
    EXPECT_FALSE(enemy->getStopEffect());
    untouched();
}

TEST_F(SkillTest, TheShieldShowsWhatIsLeftOfItOnItsOwnGauge) {
    MechaSkill shield = skill(4103001, 10);
    shield.absorbDamage = 500;
    shield.impactEffect2 = "Skill_Shield";
    cast(shield);
    HPUI* gauge = commander_->getShieldBar();
    ASSERT_NE(gauge, nullptr);
    EXPECT_NE(gauge, commander_->getHpUI());
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_EQ(gauge->getParent(), commander_);
    EXPECT_EQ(gauge->getPosition(), commander_->getCurHpPoint() - Vec2(0, 10));
    EXPECT_EQ(gauge->getTotalHP(), 500);
    EXPECT_EQ(gauge->getCurHP(), 500);

    // Read with the shield already up, so that only damage passing through it changes this number.
    const int hp = commander_->getBaseHp();
    commander_->skillHurt("", 200);
    play("seconds 0.3");
    EXPECT_EQ(gauge->getCurHP(), 300);
    EXPECT_TRUE(gauge->isVisible());

    // Broken before its time: the skill ends at once and the gauge goes.
    commander_->skillHurt("", 400);
    // The shield had 500 - 200 = 300 left, so 100 of the 400 reach the commander.
    EXPECT_EQ(commander_->getBaseHp(), hp - 100);
    play("seconds 0.5");
    // Less than a second of the skill's ten has passed, so it is the broken shield that ended it,
    // not the clock.
    EXPECT_TRUE(commander_->getRunningSkills().empty());
    EXPECT_FALSE(gauge->isVisible());
    EXPECT_EQ(commander_->getAttachHp(), 0);

    // The next shield shows the same gauge, full again.
    cast(shield);
    EXPECT_EQ(commander_->getShieldBar(), gauge);
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_EQ(gauge->getCurHP(), 500);
}

TEST_F(SkillTest, ACopyThatFallsBeforeTheSkillEndsStaysFallen) {
    MechaSkill copy = skill(4107001, 12);
    copy.puppetProperties = 0.5f;
    commander_->setSkillSlot(0, copy);
    // Waits up to 60 frames for a second attacker, then returns the one that is not the commander,
    // or null if none came.
    const auto copyOnTheMap = [this]() -> TileNode* {
        for (int frame = 0; frame < 60 && world().getAttackers().size() < 2; ++frame) play("frames 1");
        for (TileNode* unit : world().getAttackers()) {
            if (unit != commander_) return unit;
        }
        return nullptr;
    };
    // Two casts, each copy shot down at once: the second copy takes the first one's name on the map.
    for (size_t casts = 1; casts <= 2; ++casts) {
        // Not done through cast, which allows a single running skill: here the first is still
        // running when the second starts.
        commander_->createSkillFromIndex(0, nullptr, commander_->getPosition());
        ASSERT_EQ(commander_->getRunningSkills().size(), casts);
        TileNode* double_ = copyOnTheMap();
        ASSERT_NE(double_, nullptr) << casts;
        double_->skillHurt("", 100'000'000);
        // Watches three seconds in steps of 0.2, so a copy that came back for a moment would be
        // caught, not just one still there at the end.
        for (int tick = 0; tick < 15; ++tick) {
            play("seconds 0.2");
            EXPECT_LE(world().getAttackers().size(), 2u);
        }
        EXPECT_EQ(world().getAttackers().size(), 1u) << casts;
    }
    play("seconds 2");
    EXPECT_EQ(world().getAttackers().size(), 1u);
    // Some eight seconds of waiting, and the frames spent looking for the copies, still fall
    // within the skill's twelve.
    EXPECT_EQ(commander_->getRunningSkills().size(), 2u) << "the skills run on without their copies";
}

TEST_F(SkillTest, TheBombersCarryTheirRunAndTheirPlace) {
    MechaSkill run = skill(4115001, 10);
    const Vec2 aim = commander_->getPosition() + Vec2(100, 50);
    cast(run, aim);
    // Added to both ends of a run by plane index, so the three fly parallel. Plane 0 goes from aim
    // + (880, 820) to aim + (-120, 20).
    const Vec2 offsets[] = {{-120, 20}, {0, 0}, {120, -20}};
    std::set<int> seen;
    for (const auto& child : world().getChildren()) {
        const auto* plane = dynamic_cast<const ReplicationPlane*>(child.get());
        if (!plane) continue;
        const int index = plane->getIndex();
        // Checked before the index is used to read the offsets.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen.insert(index);
        EXPECT_EQ(plane->getSkill().id, 4115001);
        EXPECT_EQ(plane->getStartPoint(), aim + Vec2(1000, 800) + offsets[index]) << index;
        EXPECT_EQ(plane->getEndPoint(), aim + offsets[index]) << index;
    }
    // Without this the loop would pass with no plane on the map at all.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

/// An arc bullet that can be moved by hand.
class ArcProbe : public ArcBullet {
public:
    using ArcBullet::ArcBullet;
    // The step is relative to where the bullet is, so the argument is also the direction of
    // flight.
    void step(Vec2 by) { moveEffect(getPosition() + by); }
};

TEST_F(SkillTest, AnArcMissileTurnsByTheSignedAngleFromTheLeftLessAQuarterTurn) {
    Soldier* target = addSoldier(OBJECT_CAMP_DEFENDER, "target");
    auto* bullet = engine::make<ArcProbe>(*commander_, target, kArcBulletId);
    ASSERT_NE(bullet, nullptr);
    ASSERT_EQ(bullet->getBulletType(), static_cast<int>(BulletType::Arc));
    // The rotation is read from the armature, so the bullet needs one before its first step.
    bullet->addEffectArmature(&world(), PlayerFactory::shareInstance()->createBulletArmature(bullet->getEffectName()),
                              1);
    ASSERT_NE(bullet->getEffectArmature(), nullptr);

    // From (-1, 0) to (1, 1) is -135 degrees, so the rotation is -225, a clockwise turn of 135: a nose drawn upright
    // points along (1, -1).
    bullet->step({1, 1});
    const float rotation = bullet->getEffectArmature()->getRotation();
    EXPECT_FLOAT_EQ(rotation, -225);
    const float radians = engine::toRadians(rotation);
    // Rotation runs clockwise, so an upright nose (0, 1) turned by r points along (sin r, cos r).
    const Vec2 nose{std::sin(radians), std::cos(radians)};
    EXPECT_NEAR(nose.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(nose.y, -std::sqrt(0.5f), 1e-5f);

    // A step along either axis alone turns nothing.
    bullet->getEffectArmature()->setRotation(7);
    // The 7 set above is a marker: if either step worked out an angle, it would be overwritten.
    bullet->step({0, 1});
    bullet->step({1, 0});
    EXPECT_FLOAT_EQ(bullet->getEffectArmature()->getRotation(), 7);
    bullet->removeBullet();
}

TEST_F(SkillTest, TheCommanderHeadSelectsTheCommanderAlsoOnceItHasLanded) {
    FightingUI& hud = *scene_.getGameUI()->getFightingUI();
    FightController& controller = *FightController::shareInstance();
    hud.attackCallback();
    FightItem* commander = controller.findItemWithTag(FightItemTag::Commander);
    FightItem* order = controller.findItemWithTag(FightItemTag::CommanderOrder);
    ASSERT_TRUE(commander && order);

    for (const bool landed : {false, true}) {
        commander->isLanding = landed;
        // Clears the selection of the pass before, which would otherwise satisfy the check without
        // the tap.
        controller.unselectAll();
        play("tap CommanderHead");
        EXPECT_TRUE(commander->isSelected) << landed;
        EXPECT_FALSE(order->isSelected) << landed;
    }
    // The item is still marked as landed from the last pass; being disabled is the only change,
    // and it alone must stop the tap.
    commander->isDisabled = true;
    controller.unselectAll();
    play("tap CommanderHead");
    EXPECT_FALSE(commander->isSelected);
    EXPECT_FALSE(order->isSelected);
}

}  // namespace
