/*
 * Feeds small content files, written into a package by each test or its fixture, to the loaders
 * for armatures, maps, sprites, layouts and particles. The armature tests log events in calls_ and
 * compare their order; the content tests look at the values read and at problems().missingContent,
 * where failed loads are reported.
 */
#include "engine/anim/Armature.h"
#include "engine/map/TileMap.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArmatureTest : public EngineTest {
protected:
    ArmatureTest() {
        package_.walker();
        armatures::add("walker.json");
        walker_ = add(Armature::create("Walker"));
        // Both listeners write to one list, so it shows the order across them. A bare name such as
        // "aim" is a frame event; "shoot 0" is a movement with the number of its event.
        walker_->setFrameListener([this](const std::string& event) { calls_.push_back(event); });
        walker_->setMovementListener([this](MovementEvent event, const std::string& movement) {
            calls_.push_back(fmt::format("{} {}", movement, static_cast<int>(event)));
        });
    }

    Armature* walker_;
};

TEST_F(ArmatureTest, EveryEventFiresOnceAPassEvenInASlowFrame) {
    walker_->play("shoot");
    frames(3, 5);
    EXPECT_THAT(calls(), ElementsAre("shoot 0", "aim", "fire", "shoot 1"));
    walker_->playByIndex(0);
    frames(1, 2.25f);
    // One slow update crosses the end of the looping walk twice, so the step and the loop's end
    // must each come twice, in turn. The list starts afresh here, since calls() hands over what
    // was logged and leaves it empty.
    EXPECT_THAT(calls(), ElementsAre("walk 0", "step", "walk 2", "step", "walk 2"));
    EXPECT_NEAR(walker_->getBone("body")->getPosition().x, 25, 0.01);
}

TEST_F(ArmatureTest, GoingToAFrameFiresNothingAndAnUnknownMovementChangesNothing) {
    walker_->play("shoot");
    // The jump passes "aim" without firing it, and the unknown movement leaves "shoot" running, so
    // "fire" is the next event.
    walker_->goToFrame(2);
    walker_->play("dance");
    frames(1, 0.25f);
    EXPECT_THAT(calls(), ElementsAre("shoot 0", "fire"));
    EXPECT_THAT(problems().missingContent, ElementsAre("movement Walker/dance"));
}

TEST_F(ArmatureTest, AListenerMayPlaySomethingElseOrRemoveTheArmature) {
    walker_->setFrameListener([this](const std::string& event) {
        calls_.push_back(event);
        // Both branches act on the armature in the middle of its own update: "aim" switches the
        // movement, so "fire" never comes, and "step" then removes the armature, which ends the
        // list.
        event == "aim" ? walker_->play("walk") : walker_->removeFromParent();
    });
    walker_->play("shoot");
    frames(3, 1);
    EXPECT_THAT(calls(), ElementsAre("shoot 0", "aim", "walk 0", "step"));
}

TEST_F(ArmatureTest, ALiveArmatureOutlastsAPurgeAndBackgroundLoadingBringsItsKindBack) {
    Director::instance().purgeCaches();
    walker_->setScaleX(-1);
    EXPECT_EQ(walker_->getBone("FirePoint")->getPositionInParent(), Vec2(-12, 20));
    EXPECT_EQ(walker_->getBoundingBox(), Rect(-10, -3, 20, 33));

    armatures::addInBackground("walker.png", "walker.plist", "walker.json", sign("loaded"));
    // Nothing is registered during the call itself; the kind and the callback arrive in the frames
    // that follow.
    EXPECT_FALSE(armatures::contains("Walker"));
    frames(2);
    EXPECT_THAT(calls(), ElementsAre("loaded"));
    EXPECT_EQ(Armature::create("Walker")->getMovementCount(), 2);
}

TEST_F(ArmatureTest, AKeysFieldsApplyInOneOrderAndTheFirstOfTwoAlikeCounts) {
    // The picture is 20 by 30, so a scale of 3 by 2 gives the arm a box of 60 by 60. Its centre at
    // x 1 shows that the first "x" counts, not the 9.
    package_.write("odd.json", R"({"sheets": ["walker.plist"], "armatures": [{"name": "Odd",
        "bones": [{"name": "arm", "frame": "body.png"}, {"name": "leg", "frame": "body.png"}],
        "movements": [{"name": "pose", "frames": 10, "tracks": {
            "leg": [{"at": 0, "y": 4}], "arm": [{"scaleY": 2, "at": 0, "scale": 3, "x": 1, "x": 9}], "leg": [{"y": 8}]}}]}]})");
    armatures::add("odd.json");
    Armature* odd = add(Armature::create("Odd"));
    // "scale" sets both before "scaleY" sets one, whatever their order in the key.
    EXPECT_EQ(odd->getBone("arm")->getBoundingBox(), Rect(-29, -30, 60, 60));
    // The leg has two tracks as well, and the first, with y 4, wins over the one with y 8.
    EXPECT_EQ(odd->getBone("leg")->getPosition(), Vec2(0, 4));
}

TEST_F(ArmatureTest, DescriptionsPreparedAheadAreOnlyParsedAndAMissingOneIsLeftToAdd) {
    package_.write("runner.json", R"({"sheets": ["walker.plist"], "armatures": [{"name": "Runner",
        "bones": [{"name": "body", "frame": "body.png", "x": 7}], "movements": [{"name": "run"}]}]})");
    Director::instance().purgeCaches();
    const std::vector<std::string> descriptions{"walker.json", "runner.json", "missing.json", "runner.json"};
    armatures::prepare(descriptions);
    EXPECT_FALSE(armatures::contains("Walker"));
    EXPECT_FALSE(armatures::contains("Runner"));
    // Preparing stays silent about the missing file. Only the add below reports it, and the runner
    // named twice does no harm.
    EXPECT_THAT(problems().missingContent, IsEmpty());

    for (const std::string& description : descriptions) armatures::add(description);
    EXPECT_EQ(Armature::create("Walker")->getMovementNames(), walker_->getMovementNames());
    EXPECT_EQ(Armature::create("Runner")->getBone("body")->getPosition(), Vec2(7, 0));
    EXPECT_THAT(problems().missingContent, ElementsAre("armature description missing.json"));
}

using ContentTest = EngineTest;

TEST_F(ContentTest, AnIsometricMapAnswersForHiddenLayersAndFlipsObjects) {
    package_.write("map.tmx", R"(<map width="2" height="2" tilewidth="40" tileheight="20">
        <layer name="ground" visible="0"><data encoding="csv">0,4,
        7,0</data></layer>
        <objectgroup name="things"><object name="tower" x="5" y="8" height="2">
          <properties><property name="level" value="3"/></properties></object></objectgroup></map>)");
    const TileMap* map = TileMap::create("map.tmx");
    const TileLayer* ground = map->getLayer("ground");
    // The arguments are column, then row: (1, 0) is the 4 in the first row and (0, 1) the 7 in the
    // second. Column 2 is outside the map and gives 0.
    EXPECT_THAT((std::array{ground->getTileId(1, 0), ground->getTileId(0, 1), ground->getTileId(2, 0)}),
                ElementsAre(4, 7, 0));
    // The map is 80 by 40 and its top tile spans x 20 to 60 and y 20 to 40, so this is that tile's
    // lower left corner.
    EXPECT_EQ(ground->getPositionAt(0, 0), Vec2(20, 20));
    const MapObject& tower = map->getObjectGroup("things")->front();
    // The file counts y downwards from the top: 40 high, less 8, less the object's height of 2,
    // gives 30.
    EXPECT_EQ(tower.number("y"), 30);
    EXPECT_EQ(tower.text("level"), "3");
}

TEST_F(ContentTest, CorruptFilesAreReportedAndPlaceholderPathsAreNot) {
    for (const char* placeholder : {"", " ", "icons/"}) EXPECT_EQ(Sprite::create(placeholder), nullptr);
    EXPECT_THAT(problems().missingContent, IsEmpty());

    for (const std::string junk :
         {"", "\xFF\xD8\xFF junk", "\x89PNG\r\n\x1a\n junk", "{\"a\": [", "<map width=\"-1\">"}) {
        package_.write("junk", junk);
        // Cleared for each piece of junk, so the count of 5 below means one report from each of
        // the five loaders.
        problems() = {};
        EXPECT_EQ(Sprite::create("junk"), nullptr);
        EXPECT_EQ(readLayout("junk"), nullptr);
        EXPECT_EQ(TileMap::create("junk"), nullptr);
        EXPECT_EQ(Particles::create("junk"), nullptr);
        armatures::add("junk");
        EXPECT_EQ(problems().missingContent.size(), 5u);
    }
}

TEST_F(ContentTest, NoPackagedPathLeavesTheFolder) {
    // The file really exists beside the folder, so a failed read below shows a refusal and not
    // merely a missing file.
    package_.write("../secret", "x");
    package_.write("open [1].txt", "x");
    for (const std::string& path :
         {std::string("../secret"), std::string("a/../../secret"), (package_.folder() / "../secret").string()}) {
        EXPECT_FALSE(files::readPackaged(path)) << path;
    }
    // A path may step up as long as it ends inside the folder, and spaces and brackets are
    // ordinary characters in a name.
    EXPECT_TRUE(files::readPackaged("a/../open [1].txt"));
}

}  // namespace
}  // namespace engine
