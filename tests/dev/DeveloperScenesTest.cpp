/*
 * Plays the developer scenes through script lines and checks the objects they leave behind, next
 * to two plain tests of the environment settings and the map list's parser. A scene test first
 * plays a "scene" line, then fetches the layer or node by its type with sceneContent() and keeps
 * that pointer through the later lines, so those must not change the scene. Environment variables
 * outlive the test that sets them, which is why the network test clears the account before it
 * starts.
 */
#include <cstdlib>

#include "core/GridMapRender.h"
#include "dev/BuildingTestLayers.h"
#include "dev/CoverView.h"
#include "dev/DeveloperSettings.h"
#include "dev/TestColliderDetector.h"
#include "dev/TestUI.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"

namespace {

/// The layer or node that a developer scene holds first.
template <class T>
T* sceneContent() {
    // Looks only at the scene's direct children and gives null when none is a T, so callers check
    // the result before they use it.
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}

// Null removes the variable, while "" sets it to an empty text; the account test needs both as
// separate cases.
void setVariable(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

// A node's position is in its parent's space, so the conversion starts from the parent, which must
// exist.
float worldX(const engine::Node& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition()).x;
}

}  // namespace

TEST(DeveloperSettings, AnAccountNeedsBothVariablesAndNoneIsBuiltIn) {
    struct Case {
        const char* user;
        const char* password;
        bool found;
    };
    // An empty value counts as a missing one. The full pair comes last, so "dev" and "pw" are
    // still set when the loop ends.
    for (const Case& row : {Case{nullptr, nullptr, false}, Case{"dev", nullptr, false}, Case{"", "pw", false},
                            Case{"dev", "", false}, Case{"dev", "pw", true}}) {
        setVariable("STELLOWARDE_TEST_USER", row.user);
        setVariable("STELLOWARDE_TEST_PASSWORD", row.password);
        const auto account = DeveloperSettings::testAccount();
        ASSERT_EQ(account.has_value(), row.found) << (row.user ? row.user : "(unset)");
        if (account) EXPECT_EQ(account->password, "pw");
    }

    setVariable("STELLOWARDE_TEST_BOT", nullptr);
    EXPECT_FALSE(DeveloperSettings::testBot());
    // One variable is enough for a bot, and its value serves as the password.
    setVariable("STELLOWARDE_TEST_BOT", "bot01");
    EXPECT_EQ(DeveloperSettings::testBot()->password, "bot01");
}

TEST(PVEList, EachObjectGivesItsFirstMemberAndABrokenListGivesNone) {
    struct Case {
        const char* text;
        std::vector<std::string> maps;
    };
    // The second text breaks off after a good first entry and must still give nothing. In the
    // fourth, an empty object, a number, a value that is no text and an array are each passed
    // over, which leaves map_30x30 alone.
    const Case cases[] = {
        {R"([{"map_20x20": "LevelMap_20x20_1"}, {"map_40x40": "LevelMap_40x40_2", "extra": "x"}])",
         {"map_20x20", "map_40x40"}},
        {R"([{"map_20x20": "LevelMap_20x20_1"}, {"map_30x30": )", {}},
        {R"({"map_20x20": "LevelMap_20x20_1"})", {}},
        {R"([{}, 7, {"map_20x20": 3}, ["a"], {"map_30x30": "LevelMap_30x30_1"}])", {"map_30x30"}},
        {"not json at all", {}},
    };
    for (const Case& row : cases) {
        std::vector<std::string> maps;
        for (const PVEFile& file : parsePVEList(row.text)) maps.push_back(file.map);
        EXPECT_EQ(maps, row.maps) << row.text;
    }
    EXPECT_EQ(parsePVEList(R"([{"map_20x20": "LevelMap_20x20_1"}])").front().background, "LevelMap_20x20_1");
}

class DeveloperScenes : public GameTest {};

TEST_F(DeveloperScenes, TheStageMapTestListsEveryPackagedMap) {
    play("scene menu");
    const auto* menu = sceneContent<TestUI>();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->getPVEFiles().size(), 4u);
    for (const PVEFile& file : menu->getPVEFiles()) EXPECT_TRUE(find(file.map)) << file.map;
}

TEST_F(DeveloperScenes, WithoutADevelopersAccountTheNetworkTestSendsNothing) {
    setVariable("STELLOWARDE_TEST_USER", nullptr);
    setVariable("STELLOWARDE_TEST_PASSWORD", nullptr);
    // Six seconds give the scene time to send, so an empty list means that nothing went out, not
    // that it was checked too early.
    play("scene net \n seconds 6");
    EXPECT_TRUE(sent(MessageId::PlayerLogin).empty());
    EXPECT_TRUE(sent(MessageId::OpenWorkerPanel).empty());
}

TEST_F(DeveloperScenes, BarracksDestroyPutsTheBarracksInTheDestroyedState) {
    play("scene buildings");
    auto* layer = sceneContent<BuildingTestLayer>();
    ASSERT_TRUE(layer && layer->getBarracks());
    play("tap BarracksDestroy");
    EXPECT_EQ(layer->getBarracks()->getState(), BuildingState::Destroyed);
    // Goes on from the destroyed state of the first tap, so an update has to lead out of it.
    play("tap BarracksUpdate");
    EXPECT_EQ(layer->getBarracks()->getState(), BuildingState::Upgrading);
}

TEST_F(DeveloperScenes, TheCoverFlowCentresTheNearestCardInAFifthOfASecond) {
    play("scene cover");
    auto* view = sceneContent<CoverView>();
    ASSERT_TRUE(view);
    // The middle of the card window; card 0 starts there, and the snap brings the nearest card to
    // it.
    const float centre = view->getSwPosition().x + view->getSwSize().width / 2;
    const auto& cards = view->getCards();
    EXPECT_FLOAT_EQ(worldX(*cards[0]), centre);

    // A drag below the window moves nothing.
    play("drag-by 480 600 -250 0 \n seconds 0.3");
    EXPECT_FLOAT_EQ(worldX(*cards[0]), centre);

    // 250 points to the left brings card 2 (320 on) nearest, 70 points short of the centre.
    play("drag-by 480 320 -250 0");
    // Checked before any time is played: the snap must take a while and not jump.
    EXPECT_NE(worldX(*cards[2]), centre);
    // Card 2 has its 70 points to go in this time, and the check allows one point of rounding.
    play("seconds 0.2");
    EXPECT_NEAR(worldX(*cards[2]), centre, 1);
    EXPECT_EQ(view->getCurCardIndex(), 2);
    EXPECT_FLOAT_EQ(cards[2]->getScale(), 1);
    EXPECT_GT(cards[2]->getZOrder(), cards[1]->getZOrder());
}

TEST_F(DeveloperScenes, WithNoCardWithinAWindowHeightTheSnapMovesTheStripByOne) {
    play("scene cover");
    auto* view = sceneContent<CoverView>();
    ASSERT_TRUE(view);
    const float centre = view->getSwPosition().x + view->getSwSize().width / 2;
    // Card 0 ends 770 points right of the centre, farther than the window is high.
    play("drag 180 320 950 320 \n seconds 0.3");
    // The drag is 950 - 180 = 770 points. With no card near enough to snap to, the strip goes on
    // to the right by the window's height instead of coming back to card 0.
    EXPECT_NEAR(worldX(*view->getCards()[0]), centre + 770 + engine::windowSize().height, 1);
}

TEST_F(DeveloperScenes, TheColliderTellsWhenTheBulletTouchesTheEmitter) {
    play("scene collider \n frames 2");
    auto* layer = sceneContent<TestColliderDetector>();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->isHit());
    const engine::Vec2 emitter(engine::windowSize().width / 4, engine::windowSize().height / 2);
    // The tap lands 10 points above the emitter, and two frames pass so that the layer can notice
    // the touch.
    play(fmt::format("tap {} {} \n frames 2", emitter.x, emitter.y + 10));
    EXPECT_TRUE(layer->isHit());

    EXPECT_FALSE(GridMapRender::hitArmature(nullptr, engine::Vec2(emitter)));
    // The cast gives the null a type, which picks the overload for a sprite. The three calls take
    // a point, a sprite and a polygon, and each must answer false without an armature.
    EXPECT_FALSE(GridMapRender::hitArmature(nullptr, static_cast<const engine::Sprite*>(nullptr)));
    EXPECT_FALSE(GridMapRender::hitArmature(nullptr, std::vector<engine::Vec2>{{0, 0}, {1, 0}, {0, 1}}));
}

TEST_F(DeveloperScenes, TheTableShowsItsLastRowOnAHandfulOfCells) {
    play("scene table \n scroll-to TableView 50 \n scroll-to TableView 100 \n expect text:9999");
    auto* table = dynamic_cast<engine::TableView*>(find("TableView"));
    ASSERT_TRUE(table);
    // Counted after two long jumps: a table that made new cells at each stop and kept the old ones
    // would go past 14.
    const size_t cells = table->getScrollView().getInnerContainer()->getChildren().size();
    EXPECT_LE(cells, 14u);
    EXPECT_TRUE(find("text:9990"));
}
