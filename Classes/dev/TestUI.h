#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/table/MapDataParse.h"
#include "engine/scene/Layer.h"

class TutorialView;
namespace engine {
class Armature;
class Sprite;
class TextField;
class TouchGroup;
class Widget;
}  // namespace engine

/// One-shot tests of engine features and game screens, and a list of the single-player maps from which any can be
/// opened directly. Each test is a method that adds what it shows to the layer.
class TestUI : public engine::Layer {
public:
    using Test = void (TestUI::*)();
    struct NamedTest {
        std::string_view name;
        Test test;
    };

    static engine::Scene* scene();
    static TestUI* create() { return engine::make<TestUI>(); }
    bool init() override;

    static const std::vector<NamedTest>& tests();
    /// False when there is no test of that name.
    bool runTest(std::string_view name);

    // The stage-map test.
    void testGameLayerLoadPVEMap();
    /// Appends the maps of the list file in their order. False when the file is missing or empty.
    bool readPVEList();
    /// The maps of a list: from each object its first member, whose name is the map and whose text the background.
    /// Entries of another form are skipped; a list that does not parse holds none.
    void addPVETestMenu();
    void openCurPVE(engine::Widget* sender);
    void loadingPVEMap(const std::string& map, const std::string& background);
    const std::vector<PVEFile>& getPVEFiles() const { return pveFiles_; }

    // The other tests.
    void testScroolView();
    void testChatLayout();
    void testLoadPVEMap();
    void testLayerScale();
    void testHttp();
    void testReadLocalBuildingData();
    void testReadBulletData();
    void testUTFTextConvert();
    void testTextField();
    void cleanTestField();
    void testColliderDetecotr();
    void testSceneFile();
    void testFrameEvent();
    void testCamara();
    void testTTFFont();
    void testLabel();
    void testPlayVideo();
    void playLogoVideo();
    void playLogoVideoCallback();
    void allDeviceInfo();
    void testTutorial();
    void testEffect();
    void testRenameLayer();
    void openWantedUI();
    void testRandom();
    void testEditBox();
    void addLocalPush();
    void testCoverView() {}
    void buyProduct() {}
    void openFacebook() {}

    // What the edit box tells its delegate.
    void editBoxEditingDidBegin() {}
    void editBoxEditingDidEnd() {}
    void editBoxTextChanged() {}
    void editBoxReturn() {}

private:
    engine::TouchGroup& newTouchGroup();

    engine::Weak<engine::TouchGroup> touchGroup_;
    std::vector<PVEFile> pveFiles_;
    engine::Weak<engine::TextField> textField_;
    engine::Weak<engine::Armature> armature_;
    engine::Weak<engine::Sprite> bullet_;
    engine::Weak<TutorialView> tutorialView_;
};
