/*
 * Maps short names to functions that build the developer's test scenes. A lookup runs the one
 * matching function, so no scene is built until its name is asked for. The list of names is taken
 * from the same table, so adding an entry there is enough to make a scene both listed and
 * reachable. The optional test name is passed to each function, but only the menu reads it.
 */
#include "dev/DeveloperScenes.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "dev/BuildingTestLayers.h"
#include "dev/CoverView.h"
#include "dev/NetTest.h"
#include "dev/PVETestScene.h"
#include "dev/Spawners.h"
#include "dev/TableViewTest.h"
#include "dev/TestColliderDetector.h"
#include "dev/TestUI.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr std::string_view kStageMapTest = "testGameLayerLoadPVEMap";
constexpr engine::Size kCoverWindow{800, 300};
constexpr float kCardDistance = 160;
constexpr float kCardScaleStep = 0.1f;
constexpr const char* kCardPictures[] = {"Gunner",     "Locke",      "ElectromagneticSoldier", "IronMan",
                                         "IonEmitter", "LaserMecha", "AlloyChariots"};

// Wraps a layer in a new scene, since callers need a scene to show.
engine::Scene* holding(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

// The menu is already in its scene when the test runs. If runTest reports false the caller gets
// null, just as for an unknown scene name.
engine::Scene* developerMenu(std::string_view test) {
    TestUI* menu = TestUI::create();
    engine::Scene* scene = holding(menu);
    return menu->runTest(test.empty() ? kStageMapTest : test) ? scene : nullptr;
}

engine::Scene* spawners() {
    FeaturesManage* features = FeaturesManage::create();
    features->featuresRefresh();
    ResourcesManage* deposits = ResourcesManage::create();
    deposits->refreshcrystal();
    engine::Scene* scene = holding(features);
    scene->addChild(deposits);
    return scene;
}

engine::Scene* coverFlow() {
    const auto count = static_cast<float>(std::size(kCardPictures));
    // Subtracting half the window's size from the screen's centre gives the corner that centres
    // it.
    const engine::Rect window(engine::windowCentre() - kCoverWindow.centre(), kCoverWindow);
    // The strip is the window's width plus one spacing for each card: 800 + 7 x 160 = 1920.
    CoverView* view = CoverView::create(window, {kCoverWindow.width + count * kCardDistance, kCoverWindow.height},
                                        kCardDistance, kCardScaleStep);
    view->setName("CoverView");
    for (const char* troop : kCardPictures) {
        engine::Sprite* card = engine::Sprite::create(fmt::format("wbk/ui/icon/soldierbig/Icon_Pic_{}.png", troop));
        card->setName(troop);
        view->addCard(card);
    }
    return holding(view);
}

using Maker = std::function<engine::Scene*(std::string_view test)>;

// Built on the first call and kept. The keys are views of string literals, which last for the
// whole run; a key made from a temporary string would dangle.
const std::map<std::string_view, Maker>& makers() {
    static const std::map<std::string_view, Maker> all = {
        {"menu", developerMenu},
        {"spawners", [](std::string_view) { return spawners(); }},
        {"buildings", [](std::string_view) { return holding(BuildingTestLayer::create()); }},
        {"bunkers", [](std::string_view) { return holding(BunkerLayer::create()); }},
        {"cannons", [](std::string_view) { return holding(CannonLayer::create()); }},
        {"collider", [](std::string_view) { return holding(TestColliderDetector::create()); }},
        {"cover", [](std::string_view) { return coverFlow(); }},
        {"net", [](std::string_view) { return NetTest::scene(); }},
        {"settings", [](std::string_view) { return SettingUITest::CreateScene(); }},
        {"table", [](std::string_view) { return TableViewTest::scene(); }},
        {"stage", [](std::string_view) { return PVETestScene::create(); }},
    };
    return all;
}

}  // namespace

// Copied once from the table, in the map's sorted order, so "buildings" comes first and "table"
// last.
const std::vector<std::string_view>& DeveloperScenes::names() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> keys;
        for (const auto& [name, maker] : makers()) keys.push_back(name);
        return keys;
    }();
    return all;
}

// Most entries build a scene on each call, but "settings" returns the one instance that
// SettingUITest keeps.
engine::Scene* DeveloperScenes::create(std::string_view name, std::string_view test) {
    const auto found = makers().find(name);
    return found == makers().end() ? nullptr : found->second(test);
}
