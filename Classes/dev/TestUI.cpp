/*
 * Gathers manual trials of menus, maps, text, animation, video and services in one layer. runTest
 * looks a name up in the table from tests() and calls the method paired with it; init starts only
 * openFacebook. Many trials add their nodes to this layer, others just log or call a shared
 * service. The stage-map trial is a chain: the list file fills pveFiles_, each entry gets a button
 * tagged with its index, and a tap leads through openCurPVE to the main scene. Nodes that later
 * callbacks need are kept in members such as textField_, armature_ and bullet_.
 */
#include "dev/TestUI.h"

#include <rapidjson/document.h>

#include "core/BuildingFactory.h"
#include "core/MapLoader.h"
#include "core/camera/CZoom.h"
#include "data/game/GameData.h"
#include "data/table/BuildingDataParse.h"
#include "dev/DeveloperSettings.h"
#include "dev/TestColliderDetector.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/map/TileMap.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "main/MainScene.h"
#include "net/connect/HttpConnect.h"
#include "platform/DeviceInfo.h"
#include "platform/PushManager.h"
#include "platform/VideoPlayer.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialView.h"
#include "ui/bounty/WantedUI.h"
#include "ui/chat/ChatContentWidget.h"
#include "ui/host/GameUI.h"
#include "ui/rank/RenameUI.h"
#include "ui/stage/PVESceneUI.h"
#include "util/GlobalUtils.h"
#include "util/StringTransfer.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr float kMenuTitleSize = 25;
// Distance between rows in button heights, which leaves a fifth of a height free between
// neighbours.
constexpr float kButtonSpacing = 1.2f;
constexpr float kLoadingTextSize = 40;
constexpr const char* kChatTestText =
    "Commander, the scouts are back: two raider camps east of the ridge, one to the north.";
constexpr int kChatTestLines = 5;
constexpr Vec2 kChatListOrigin{10, 100};
constexpr engine::Size kChatListSize{618, 430};
constexpr float kPVEMapScale = 0.5f;
constexpr float kZoomMostScale = 8.0f;
// In UTF-8 the six Chinese characters take three bytes each and the six digits one, so these 12
// characters fill 24 bytes and the character width changes three times along the way.
constexpr const char* kUtfTestText = "星际前哨123基地456";
constexpr float kFieldTextSize = 40;
constexpr float kCleanTextSize = 50;
constexpr const char* kSoldierFile =
    "wbk/character/ElectromagneticSoldier/Character_ElectromagneticSoldier_01.ExportJson";
constexpr const char* kSoldier = "Character_ElectromagneticSoldier_01";
constexpr Vec2 kSoldierPlace{200, 300};
constexpr Vec2 kShotReach{350, 0};
// With kShotReach this gives a speed of 350 / 1.5, about 233 units a second.
constexpr float kShotSeconds = 1.5f;
constexpr float kCameraEyeX = 5;
constexpr float kCameraEyeZ = 10;
constexpr const char* kFontFiles[] = {"ShiShangZhongHeiJianTi.TTF", "DFPHaiBaoW12-GB.TTF", "Microsoft YaHei.TTF",
                                      "Nasalization.TTF", "Usuzi.TTF"};
constexpr float kFontTestSize = 28;
constexpr const char* kLabelTestText = "Stellowarde 1234567890";
constexpr float kLabelTestSize = 40;
constexpr float kOutlineWidth = 2;
constexpr float kEffectTextSize = 30;
constexpr int kRandomDraws = 20;
constexpr float kEditBoxLayerScale = 1.5f;
constexpr engine::Size kEditBoxSize{450, 60};
constexpr Vec2 kEditBoxPlace{500, 500};
// Undoes kEditBoxLayerScale: 1.5 * 2/3 = 1, so the box appears at its own size inside the enlarged
// layer.
constexpr float kEditBoxScale = 2.0f / 3;
constexpr float kEditBoxMargin = 10;
constexpr float kEditBoxTextSize = 37;
constexpr double kBaseCentrePushSeconds = 20;
constexpr double kTroopsPushSeconds = 40;
constexpr int kAbsenceDays = 12;

// Turns fractions of the window into a point: (0.75, 0.25) in a window of 960 by 640 gives (720,
// 160).
engine::Vec2 ofWindow(float x, float y) {
    const engine::Size window = engine::windowSize();
    return {window.width * x, window.height * y};
}

// Returns a filled line that has no parent yet; the caller places it and adds it to a node.
ChatContentWidget* testChatLine() {
    ChatContentWidget* line = ChatContentWidget::create();
    line->setChatText(kChatTestText);
    line->initItemData();
    line->initData();
    line->setUserLevel(1);
    line->setUserName("Tester");
    line->addchatContent();
    return line;
}

/// The centre of a tile of an isometric map, in the map node's space.
Vec2 tileCentre(const engine::TileMap& map, float x, float y) {
    // A step in x goes half a tile right and half a tile down, a step in y half a tile left and
    // half a tile down. The + 1 leads from a tile's top corner to its middle. On a 10 by 10 map
    // with tiles of 100 by 50 the height is 500, so tile (0, 0) lies at (500, 475) and tile (1, 0)
    // at (550, 450).
    const engine::Size tile = map.getTileSize();
    const float height = (map.getMapSize().width + map.getMapSize().height) * tile.height / 2;
    return {map.getMapSize().height * tile.width / 2 + (x - y) * tile.width / 2,
            height - (x + y + 1) * tile.height / 2};
}

}  // namespace

engine::Scene* TestUI::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool TestUI::init() {
    openFacebook();
    return true;
}

// The strings are lookup keys and must be passed exactly as spelled here, "testScroolView" and
// "testColliderDetecotr" included. A new trial can be run by name only once it has an entry in
// this list.
const std::vector<TestUI::NamedTest>& TestUI::tests() {
    static const std::vector<NamedTest> all = {
        {"testGameLayerLoadPVEMap", &TestUI::testGameLayerLoadPVEMap},
        {"testScroolView", &TestUI::testScroolView},
        {"testChatLayout", &TestUI::testChatLayout},
        {"testLoadPVEMap", &TestUI::testLoadPVEMap},
        {"testLayerScale", &TestUI::testLayerScale},
        {"testHttp", &TestUI::testHttp},
        {"testReadLocalBuildingData", &TestUI::testReadLocalBuildingData},
        {"testReadBulletData", &TestUI::testReadBulletData},
        {"testUTFTextConvert", &TestUI::testUTFTextConvert},
        {"testTextField", &TestUI::testTextField},
        {"testColliderDetecotr", &TestUI::testColliderDetecotr},
        {"testSceneFile", &TestUI::testSceneFile},
        {"testFrameEvent", &TestUI::testFrameEvent},
        {"testCamara", &TestUI::testCamara},
        {"testTTFFont", &TestUI::testTTFFont},
        {"testLabel", &TestUI::testLabel},
        {"testPlayVideo", &TestUI::testPlayVideo},
        {"allDeviceInfo", &TestUI::allDeviceInfo},
        {"testTutorial", &TestUI::testTutorial},
        {"testEffect", &TestUI::testEffect},
        {"testRenameLayer", &TestUI::testRenameLayer},
        {"openWantedUI", &TestUI::openWantedUI},
        {"testRandom", &TestUI::testRandom},
        {"testEditBox", &TestUI::testEditBox},
        {"addLocalPush", &TestUI::addLocalPush},
        {"testCoverView", &TestUI::testCoverView},
        {"buyProduct", &TestUI::buyProduct},
        {"openFacebook", &TestUI::openFacebook},
    };
    return all;
}

// Returns false, and runs nothing, for a name that isn't in the table. True means only that the
// method was called, not that what it tried succeeded.
bool TestUI::runTest(std::string_view name) {
    // Both calls to tests() return the same static vector, so the iterator may be compared with
    // the end taken from the second call.
    const auto found = std::ranges::find(tests(), name, &NamedTest::name);
    if (found == tests().end()) return false;
    (this->*found->test)();
    return true;
}

// The group is already a child of the layer when it is returned, so callers only have to fill it.
// touchGroup_ refers to the group made last.
engine::TouchGroup& TestUI::newTouchGroup() {
    touchGroup_ = engine::TouchGroup::create();
    addChild(touchGroup_);
    return *touchGroup_;
}

// ---- The stage-map test. ----

void TestUI::testGameLayerLoadPVEMap() {
    readPVEList();
    addPVETestMenu();
}

// Returns false for a missing or empty file and leaves pveFiles_ as it was. The caller goes on
// regardless, and the menu then simply has no buttons.
bool TestUI::readPVEList() {
    const auto text = engine::files::readPackaged(kPVEListFile);
    if (!text || text->empty()) {
        engine::log("Read json file error!");
        return false;
    }
    for (PVEFile& file : parsePVEList(*text)) {
        // The size before the push is the index this entry is about to get, the same number its
        // button later carries as a tag. The log line has to come before the move, which may empty
        // the strings.
        engine::log("map:%s bg:%s index:%d", file.map, file.background, static_cast<int>(pveFiles_.size()));
        pveFiles_.push_back(std::move(file));
    }
    return true;
}

// Needs pveFiles_ to be filled first, because the buttons take both their titles and their tags
// from it.
void TestUI::addPVETestMenu() {
    const engine::Size window = engine::windowSize();
    engine::TouchGroup& group = newTouchGroup();
    engine::ScrollView* list = engine::ScrollView::create(window);
    list->setName("PVEList");
    list->setAnchorPoint({0, 0});
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    group.addChild(list);

    // Kept as a float because the row positions below are worked out in fractions of a row.
    const auto count = static_cast<float>(pveFiles_.size());
    float top = 0;
    for (size_t index = 0; index < pveFiles_.size(); ++index) {
        engine::Button* button = engine::Button::create("wbk/ui/common/ui_btn_common_normal.png",
                                                        "wbk/ui/common/ui_btn_common_selected.png");
        button->setName(pveFiles_[index].map);
        // White on amber reads only with an edge.
        engine::TextStyle title;
        title.fontSize = kMenuTitleSize;
        title.color = engine::colors::white;
        title.outlineWidth = 1;
        button->setTitleStyle(title);
        button->setTitleText(pveFiles_[index].map);
        // openCurPVE finds the entry again by this tag, so the order of pveFiles_ must not change
        // while the menu is in use.
        button->setTag(static_cast<int>(index));
        button->setTouchEnabled(true);
        // Only the release opens a map; the other events of the same touch are ignored.
        button->setTouchListener([this](engine::Widget* sender, engine::TouchEvent event) {
            if (event == engine::TouchEvent::Released) openCurPVE(sender);
        });
        const float h = button->getContentSize().height;
        // The height of a row is known only once a button exists, so the first one sets the inner
        // size for the whole list. All buttons use the same pictures.
        if (index == 0) {
            // The size is read back afterwards because the list may be taller than asked for; the
            // difference goes into top and lifts the rows.
            list->setInnerSize({window.width, kButtonSpacing * count * h});
            // A short list stands at the top of the window.
            top = list->getInnerSize().height - kButtonSpacing * count * h;
        }
        const auto row = static_cast<float>(index);
        // Rows are counted from the top while y grows upwards, and the half puts a button in the
        // middle of its row. With three buttons 50 high a row takes 60, so with top at 0 they
        // stand at 150, 90 and 30.
        button->setPosition(window.width / 2, top + kButtonSpacing * h * (count - row - 0.5f));
        list->addChild(button);
    }
}

void TestUI::openCurPVE(engine::Widget* sender) {
    const engine::Size window = engine::windowSize();
    // The black layer at 1 covers the menu, and the text at 2 lies on top of it.
    addChild(engine::ColorLayer::create({0, 0, 0, 255}, window), 1);
    engine::Label* loading = engine::Label::create("Loading...", "", kLoadingTextSize);
    loading->setPosition(engine::windowCentre());
    addChild(loading, 2);

    // Has to come before the clamp: with no entries, size() - 1 would wrap round to the largest
    // size_t.
    if (pveFiles_.empty()) return;
    const int tag = sender ? sender->getTag() : 0;
    // A missing sender counts as tag 0, and a tag past the end picks the last entry: 9 in a list
    // of four gives 3. Negative tags are raised to 0 before the cast, since -1 as a size_t would
    // be huge and end up at the last entry instead of the first.
    const PVEFile& file =
        pveFiles_.at(std::clamp<size_t>(static_cast<size_t>(std::max(tag, 0)), 0, pveFiles_.size() - 1));
    engine::log("openCurPVE map:%s bg:%s\n", file.map, file.background);
    loadingPVEMap(file.map, file.background);
}

// The shared main scene gets its state and its map before it is run. playLogoVideoCallback takes
// the same route with the home base state and no map.
void TestUI::loadingPVEMap(const std::string& map, const std::string& background) {
    MainScene* main = MainScene::shareInstance();
    main->setMainState(MainState::Stage);
    main->initPVECity(map, background, 0, false, false);
    engine::Director::instance().runScene(main);
}

// ---- The other tests. ----

void TestUI::testScroolView() {
    engine::TouchGroup& group = newTouchGroup();
    engine::ScrollView* list = engine::ScrollView::create(kChatListSize);
    list->setName("ChatList");
    list->setAnchorPoint({0, 0});
    list->setPosition(kChatListOrigin);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    group.addChild(list);

    // Two passes are needed: the lines are stacked from the top down, and the top is known only
    // when all the heights have been added up.
    std::vector<ChatContentWidget*> lines;
    float height = 0;
    for (int i = 0; i < kChatTestLines; ++i) {
        lines.push_back(testChatLine());
        height += lines.back()->getContentSize().height;
    }
    list->setInnerSize({kChatListSize.width, height});
    // top drops by a line's height before that line is placed. Five lines of 100 give an inner
    // height of 500 and stand at 400, 300, 200, 100 and 0.
    float top = list->getInnerSize().height;
    for (ChatContentWidget* line : lines) {
        top -= line->getContentSize().height;
        line->setPosition(0, top);
        list->addChild(line);
    }
    const engine::Size inner = list->getInnerSize();
    engine::log("scrollView_Chat inner size:(%f, %f)", inner.width, inner.height);
}

// Shows a single line outside any scroll view, so its layout and logged size can be judged apart
// from the list.
void TestUI::testChatLayout() {
    ChatContentWidget* line = testChatLine();
    line->setPosition(kChatListOrigin.x, engine::windowSize().height / 2);
    newTouchGroup().addChild(line);
    const engine::Size size = line->getContentSize();
    engine::log("scrollView_Chat inner size:(%f, %f)", size.width, size.height);
}

void TestUI::testLoadPVEMap() {
    MapLoader loader;
    // The file is read twice for two purposes: the loader supplies the elements to build, and the
    // tile map below draws the ground.
    loader.loadMap("wbk/map/pve/pveTest.tmx");
    engine::TileMap* map = engine::TileMap::create("wbk/map/pve/pveTest.tmx");
    if (!map) return;
    map->setScale(kPVEMapScale);
    addChild(map);
    // Average place of the elements in the map's own space. It is multiplied by the map's scale
    // before the map is moved, because a point at 2000 in the map lies only 1000 from its origin
    // on screen at a scale of 0.5.
    Vec2 middle;
    for (const PVEElement& element : loader.getPVEElements()) {
        const Vec2 place = tileCentre(*map, element.x, element.y);
        // Each element adds its share of the average: places at 100 and 300 add 50 and 150, which
        // makes 200. With no elements the loop body never runs, so nothing is divided by zero.
        middle += place / static_cast<float>(loader.getPVEElements().size());
        engine::Armature* building = BuildingFactory::shareInstance()->createBuildingArmature(
            static_cast<uint32_t>(element.buildingID), element.level);
        // An element without an armature is left out of the picture but has already counted
        // towards the middle.
        if (!building) continue;
        building->setPosition(place);
        // As a child of the map the building is scaled and moved along with it, so its place needs
        // no conversion.
        map->addChild(building);
    }
    // The elements stand in the middle of a large map, which is moved to show them.
    map->setPosition(engine::windowCentre() - middle * kPVEMapScale);
}

void TestUI::testLayerScale() {
    engine::Sprite* ground = engine::Sprite::create("wbk/map/map/map_base.png");
    if (!ground) return;
    ground->setAnchorPoint({0, 0});
    ground->setPosition(0, 0);
    addChild(ground);
    // The zoom acts on the ground sprite but is itself a child of this layer, beside its target
    // rather than inside it.
    CZoom* zoom = CZoom::create(ground);
    zoom->setMaxScale(kZoomMostScale);
    zoom->enableTouchWithPriority(0, false, false);
    addChild(zoom);
}

// Only sends the request; nothing in this method waits for the answer or looks at it.
void TestUI::testHttp() {
    HttpConnect::GetInstance()->RequestServer(DeveloperSettings::serverListAddress(), EHTTP_CONNECT_TYPE::ServerList);
}

void TestUI::testReadLocalBuildingData() {
    BuildingDataParse::shareInstance();
}

void TestUI::testReadBulletData() {
    GameData::shareInstance()->readBulletData();
}

void TestUI::testUTFTextConvert() {
    StringTransfer transfer;
    transfer.parseString(kUtfTestText);
}

void TestUI::testTextField() {
    const engine::Size window = engine::windowSize();
    engine::TouchGroup& group = newTouchGroup();
    // The button serves as a frame, stretched to double width only. It is added before the field
    // so that it lies behind the text.
    engine::Button* frame = engine::Button::create("wbk/ui/common/ui_btn_fm_normal01.png");
    frame->setScaleX(2);
    frame->setScaleY(1);
    frame->setPosition(engine::windowCentre());
    group.addChild(frame);

    // Kept in a member because the menu item's callback reaches the field through cleanTestField.
    textField_ = engine::TextField::create();
    textField_->setName("TestField");
    textField_->setFontName("Marker Felt");
    textField_->setFontSize(kFieldTextSize);
    textField_->setContentSize({window.width / 2, window.height / 2});
    textField_->setPosition(engine::windowCentre());
    textField_->setTouchEnabled(true);
    group.addChild(textField_);

    engine::MenuItem* clean = engine::MenuItem::createWithText(
        "Clean Content!", [this] { cleanTestField(); }, kCleanTextSize);
    clean->setPosition(ofWindow(0.75f, 0.25f));
    engine::Menu* menu = engine::Menu::create({clean});
    // With the menu at the layer's origin, the item's place in the window can be used as it is.
    menu->setPosition(0, 0);
    addChild(menu);
}

void TestUI::cleanTestField() {
    // The field exists only after testTextField has run.
    if (!textField_) return;
    engine::log("before m_pTextField:%s", textField_->getText());
    textField_->setText("");
    engine::log("after m_pTextField:%s", textField_->getText());
}

void TestUI::testColliderDetecotr() {
    addChild(TestColliderDetector::create());
}

void TestUI::testSceneFile() {
    addChild(PVESceneUI::create());
}

void TestUI::testFrameEvent() {
    // The file has to be registered first, as the armature is then created by name alone.
    engine::armatures::add(kSoldierFile);
    armature_ = engine::Armature::create(kSoldier);
    // A negative x scale mirrors the figure left to right.
    armature_->setScaleX(-1);
    armature_->setPosition(kSoldierPlace);
    addChild(armature_);

    bullet_ = engine::Sprite::create("wbk/bullet/bullet01.png");
    if (!bullet_) bullet_ = engine::Sprite::create();
    bullet_->setRotation(90);
    addChild(bullet_);

    armature_->setMovementListener([](engine::MovementEvent, const std::string&) { engine::log("onMovementEvent"); });
    // The listener reads armature_ and bullet_ when an event arrives, not when it is set, so both
    // members must stay valid as long as the animation plays.
    armature_->setFrameListener([this](const std::string& event) {
        engine::log("(%s) emit a frame event (%s) at frame index (%d).", armature_->getArmatureName(), event,
                    armature_->getCurrentFrame());
        const engine::Bone* firePoint = armature_->getBone("FirePoint");
        // Without a bone of that name there is no muzzle to start from, and the event is only
        // logged.
        if (!firePoint || !bullet_) return;
        // The attack loops, so a new shot may come while the last one is still flying. Two moves
        // at once would add up and carry the bullet too far.
        bullet_->stopAllActions();
        // The bone reports a world position, while the bullet is placed in this layer's space.
        bullet_->setPosition(convertToNodeSpace(firePoint->getWorldPosition()));
        // The move is relative to the place just set: a shot from (200, 300) ends at (550, 300).
        bullet_->runAction(act::moveBy(kShotSeconds, kShotReach));
    });
    // Started last, when both listeners are in place, so that no event of the first round is
    // missed.
    armature_->play("attack_01_02", engine::Loop::Forever);
}

void TestUI::testCamara() {
    engine::Sprite* picture = engine::Sprite::create("wbk/test/test.png");
    if (!picture) return;
    picture->setPosition(engine::windowCentre());
    // The camera looks up the y axis, so only its x and z tilt the picture.
    picture->setCameraEye(kCameraEyeX, kCameraEyeZ);
    addChild(picture);
}

void TestUI::testTTFFont() {
    const engine::Size window = engine::windowSize();
    // Five fonts at steps of a sixth fill the window evenly: at a height of 600 they stand at 500,
    // 400, 300, 200 and 100. A sixth font would land on the lower edge.
    float y = window.height * 5 / 6;
    for (const char* font : kFontFiles) {
        // Each line names the font it is set in, so a font that fails to load can be told by its
        // look.
        engine::Label* line =
            engine::Label::create(fmt::format("{}: Stellowarde 0123456789", font), font, kFontTestSize);
        line->setPosition(window.width / 2, y);
        addChild(line);
        y -= window.height / 6;
    }
}

void TestUI::testLabel() {
    engine::Label* plain = engine::Label::create(kLabelTestText, "", kLabelTestSize);
    plain->setPosition(ofWindow(0.5f, 2.0f / 3));
    addChild(plain);
    engine::Label* outlined = engine::Label::create(kLabelTestText, "", kLabelTestSize);
    outlined->setPosition(ofWindow(0.5f, 1.0f / 3));
    outlined->setColor({255, 0, 0});
    outlined->setOutline({0, 255, 0}, kOutlineWidth);
    addChild(outlined);
}

// The first of three steps joined by callbacks: this video, then the logo, then the main scene in
// its home base state.
void TestUI::testPlayVideo() {
    VideoPlayer::shareInstance()->playVideo("video/starWar.mp4", [this] { playLogoVideo(); });
}

void TestUI::playLogoVideo() {
    VideoPlayer::shareInstance()->playVideo("video/logo.mp4", [this] { playLogoVideoCallback(); });
}

void TestUI::playLogoVideoCallback() {
    MainScene* main = MainScene::shareInstance();
    main->setMainState(MainState::HomeBase);
    engine::Director::instance().runScene(main);
}

void TestUI::allDeviceInfo() {
    DeviceInfo::allDeviceInfo();
}

void TestUI::testTutorial() {
    // The view is made once and reused by later runs, which show it again in case it has been
    // hidden since.
    if (!tutorialView_) {
        tutorialView_ = TutorialView::create();
        addChild(tutorialView_);
    }
    TutorialController* tutorial = TutorialController::shareInstance();
    // The controller gets its view before the tutorial starts, so the first step already has
    // somewhere to appear.
    tutorial->setViewDelegate(tutorialView_);
    tutorialView_->setVisible(true);
    tutorial->startTutorial();
}

void TestUI::testEffect() {
    engine::MenuItem* item = engine::MenuItem::createWithText(
        "Battle_Lost", [] { GlobalUtils::playEffect("sound/Battle_Lost.ogg"); }, kEffectTextSize);
    addChild(engine::Menu::create({item}));
}

void TestUI::testRenameLayer() {
    addChild(RenameUI::create());
}

void TestUI::openWantedUI() {
    addChild(WantedUI::create());
}

// The values are only logged, to be judged by eye; nothing is checked here.
void TestUI::testRandom() {
    for (int i = 0; i < kRandomDraws; ++i) engine::log("Random idx:%d value:%d", i, GlobalUtils::getRangeRandom(-1, 1));
}

void TestUI::testEditBox() {
    // Scales the whole layer, so whatever other trials have added to it grows as well.
    setScale(kEditBoxLayerScale);
    engine::EditBox* box = engine::EditBox::create(kEditBoxSize, "wbk/ui/common/ui_pic_enter.png");
    box->setName("TestEditBox");
    box->setAnchorPoint({0, 0});
    // As high as it was meant to stand, but no higher than the layer's scale leaves it on screen.
    const float centreY = engine::windowSize().height / 2;
    // The layer grows about its centre, so the room above the centre, less the margin, is divided
    // by the scale, and the box's own height is taken off. For a window 640 high this is 320 + 310
    // / 1.5 - 40, about 487, which then replaces the wanted 500. At 768 the limit is about 593 and
    // 500 stands.
    const float highest = centreY + (engine::windowSize().height - kEditBoxMargin - centreY) / kEditBoxLayerScale -
                          kEditBoxSize.height * kEditBoxScale;
    box->setPosition(kEditBoxPlace.x, std::min(kEditBoxPlace.y, highest));
    box->setScale(kEditBoxScale);
    engine::TextField& field = box->field();
    field.setFontName("Paint Boy");
    field.setFontSize(kEditBoxTextSize);
    field.setColor({255, 0, 0});
    field.setPlaceholder("Name:");
    field.setPlaceholderColor({255, 255, 255});
    field.onEvent([this](engine::TextField::Event event) {
        // Losing the focus counts both as the end of editing and as return, in that order, while
        // inserting and deleting share one handler.
        switch (event) {
            case engine::TextField::Event::Attached: return editBoxEditingDidBegin();
            case engine::TextField::Event::Detached: editBoxEditingDidEnd(); return editBoxReturn();
            case engine::TextField::Event::Inserted:
            case engine::TextField::Event::Deleted: return editBoxTextChanged();
        }
    });
    addChild(box);
}

// The first two notices get different delays, 20 and 40 seconds, so they can be told apart when
// they arrive.
void TestUI::addLocalPush() {
    PushManager::addBuildingFinish(kBaseCentrePushSeconds, "BaseCenter ", "BuildingFinish");
    PushManager::addAllSoldierMakeFinish(kTroopsPushSeconds);
    PushManager::addUserLongTimeNoLoginNotification(kAbsenceDays);
}
