/*
 * Draws small scenes into an offscreen context and compares single pixels, counts of draw calls
 * and texture memory with what is expected. A test builds nodes in the running scene, and pixel
 * draws that scene anew and reads one point back, so a change to a node shows at the next pixel
 * call. Points count from the lower left corner of a 200 by 100 window, and sprites lie centred on
 * their position. Texture memory and its budget outlive a single test, so the budget tests compare
 * with a usage taken beforehand and put the old budget back.
 */
#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "tests/engine/EngineTest.h"
#include "tools/drive/OffscreenContext.h"

namespace engine {

// GoogleTest finds this through the namespace of its argument, so it stands outside the unnamed
// namespace. Failed comparisons then print the channels as numbers.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

namespace {

class DrawingTest : public EngineTest {
protected:
    // Draws without a step, so timers and actions stand still between two looks. The bitmap holds
    // its top row first while y counts upwards: in a window 100 high, y = 7 is row 92, and pixel
    // (2, 7) starts at byte 4 * (92 * 200 + 2) = 73608.
    static Color pixel(int x, int y) {
        Director::instance().draw();
        const Bitmap shot = Renderer::instance().readPixels(windowSize());
        const uint8_t* at = &shot.pixels[4 * ((shot.height - 1 - y) * shot.width + x)];
        return {at[0], at[1], at[2]};
    }

    // Built after the base class constructor has set the window size that it reads, and destroyed
    // before the base destructor empties the scene.
    std::unique_ptr<drive::OffscreenContext> context_ = std::make_unique<drive::OffscreenContext>(windowSize());
};

// Red and blue share depth 0 and the same 20 by 5 strip, so the later one, blue, wins at (2, 2).
// Yellow at depth -1 goes under its own parent: green hides it at (2, 7), and it shows only at
// (15, 15), outside the parent's 10 by 10.
TEST_F(DrawingTest, ChildrenDrawByDepthThenByTheirLastReorder) {
    Node* parent = add(ColorLayer::create(colors::green, {10, 10}));
    Node* red = ColorLayer::create(colors::red, {20, 5});
    parent->addChild(red);
    parent->addChild(ColorLayer::create(colors::blue, {20, 5}));
    parent->addChild(ColorLayer::create(colors::yellow, {20, 20}), -1);
    EXPECT_EQ(pixel(2, 2), colors::blue);
    EXPECT_EQ(pixel(2, 7), colors::green);
    EXPECT_EQ(pixel(15, 15), colors::yellow);
    // The depth stays 0, but setting it again moves red behind blue in the drawing order, and so
    // on top.
    red->setZOrder(0);
    EXPECT_EQ(pixel(2, 2), colors::red);
}

// Both settings are made on the parent and read off the child. Opacity 51 of 255 leaves a fifth of
// red's 255, which is 51. Grey turns pure red into 76, as a red weight of 0.299 gives (76.2).
// Opacity goes back to 255 first, so that grey is measured alone.
TEST_F(DrawingTest, OpacityAndGreyReachDescendants) {
    Node* parent = add(Node::create());
    parent->addChild(ColorLayer::create(colors::red));
    parent->setOpacity(51);
    EXPECT_EQ(pixel(5, 5), (Color{51, 0, 0}));
    parent->setOpacity(255);
    parent->setGrey(true);
    EXPECT_EQ(pixel(5, 5), (Color{76, 76, 76}));
}

// The red layer passes three clips: the panel's 100 by 100, the triangle, and the inverted square
// from 10 to 20. A point lies in the triangle while x / 200 + y / 100 is below 1.
TEST_F(DrawingTest, RectangleAndPolygonClipsNest) {
    Panel* panel = add(Panel::create({100, 100}));
    panel->setClipping(true);
    ClippingNode* triangle = ClippingNode::create({{0, 0}, {200, 0}, {0, 100}});
    ClippingNode* hole = ClippingNode::create();
    hole->setRect({10, 10, 10, 10});
    hole->setInverted(true);
    panel->addChild(triangle);
    triangle->addChild(hole);
    hole->addChild(ColorLayer::create(colors::red));
    // A sibling added after the panel, which no clip may reach.
    add(ColorLayer::create(colors::blue, {5, 100}));

    EXPECT_EQ(pixel(50, 20), colors::red);
    // Each point fails one clip: (15, 15) lies in the hole, (90, 90) beyond the triangle with 0.45
    // + 0.9 = 1.35, and (120, 10) inside the triangle but past the panel's edge at 100.
    for (const auto& [x, y] : {std::pair(15, 15), std::pair(90, 90), std::pair(120, 10)})
        EXPECT_EQ(pixel(x, y), colors::black);
    // This point is outside the triangle, so blue here shows that the clips ended with the panel.
    EXPECT_EQ(pixel(2, 99), colors::blue);
}

// The crop leaves the remaining 60 columns empty instead of stretching 40 columns over the full
// 100: column 39 is the last one drawn.
TEST_F(DrawingTest, ATextureRectangleCropsWithoutChangingTheSize) {
    package_.picture("bar.png", 100, 10, colors::green);
    ImageView* bar = add(ImageView::create("bar.png"));
    bar->setAnchorPoint({0, 0});
    bar->setTextureRect({0, 0, 40, 10});
    EXPECT_EQ(bar->getContentSize(), Size(100, 10));
    EXPECT_EQ(pixel(39, 5), colors::green);
    EXPECT_EQ(pixel(41, 5), colors::black);
}

TEST_F(DrawingTest, SmallPicturesAndTextShareOneDrawCallAndSurviveALostContext) {
    package_.picture("large.png", 600, 600, colors::blue);
    package_.picture("small.png", 20, 20, colors::red);
    add(Sprite::create("large.png"));
    // These lie at the origin and reach up to (10, 10), while the large picture covers the whole
    // window. One call draws the large picture, and a second one draws all 2000 small ones with
    // the label.
    for (int i = 0; i < 2000; ++i) add(Sprite::create("small.png"));
    add(Label::create("I", "", 90))->setPosition(100, 50);
    EXPECT_EQ(Director::instance().record().getBatches().size(), 2u);

    // The first round draws in the original context and the second in a new one, where the same
    // nodes must show the same pixels without being touched.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(pixel(5, 5), colors::red);
        EXPECT_EQ(pixel(100, 50), colors::white);
        EXPECT_EQ(pixel(190, 90), colors::blue);
        // Ends the old context before the next is built. The assignment alone would build the new
        // one while the old still exists.
        context_.reset();
        context_ = std::make_unique<drive::OffscreenContext>(windowSize());
    }
}

/// A picture joins an earlier draw call of its surface across what is drawn elsewhere in between, and never across what
/// lies over or under it: what each pixel shows stays as drawn in order.
TEST_F(DrawingTest, APictureJoinsAnEarlierCallOfItsSurfaceOnlyAcrossWhatItDoesNotMeet) {
    package_.picture("large.png", 300, 300, colors::blue);
    package_.picture("small.png", 20, 20, colors::red);
    // The large picture has a surface of its own and covers the window's lower left corner, up to (60, 60).
    const Vec2 elsewhere(150, 50);
    // Under the large picture when drawn before it, over it when drawn after it.
    const Vec2 onIt(40, 40);
    // Positions of the small picture drawn before the large one and of the one drawn after it,
    // then the number of draw calls and the colour at onIt that follow.
    struct Case {
        Vec2 before;
        Vec2 after;
        size_t calls;
        Color onTheCorner;
    };
    // At (100, 50) the second small picture spans x from 90 to 110, clear of the large one, and
    // joins the first: 2 calls. At (40, 40) it must stay on top, which takes a third call. In the
    // last case the large picture covers the first small one, and the second joins from elsewhere.
    for (const auto& [before, after, calls, onTheCorner] :
         {Case{elsewhere, {100, 50}, 2, colors::blue}, Case{elsewhere, onIt, 3, colors::red},
          Case{onIt, elsewhere, 2, colors::blue}}) {
        SCOPED_TRACE(fmt::format("small pictures at ({}, {}) and ({}, {})", before.x, before.y, after.x, after.y));
        // Each case has its own parent, removed at the end, so that the next case counts only its
        // own calls.
        Node* stage = add(Node::create());
        for (const auto& [file, place] :
             {std::pair("small.png", before), std::pair("large.png", Vec2(-90, -90)), std::pair("small.png", after)}) {
            Sprite* sprite = Sprite::create(file);
            sprite->setPosition(place);
            stage->addChild(sprite);
        }
        EXPECT_EQ(Director::instance().record().getBatches().size(), calls);
        EXPECT_EQ(pixel(static_cast<int>(onIt.x), static_cast<int>(onIt.y)), onTheCorner);
        EXPECT_EQ(pixel(static_cast<int>(elsewhere.x), static_cast<int>(elsewhere.y)), colors::red);
        EXPECT_EQ(pixel(20, 20), colors::blue);
        stage->removeFromParent();
    }
}

/// Pictures that stop being drawn give their room back, so that a long session holds only what it shows.
class PictureBudgetTest : public DrawingTest {
protected:
    /// Without what earlier tests left on the surfaces.
    PictureBudgetTest() {
        // Drawing the empty scene first makes everything from earlier tests count as undrawn when
        // releaseUndrawn runs.
        pixel(0, 0);
        Texture::releaseUndrawn();
    }
    // The budget holds for the whole process, so a test's value would otherwise carry over into
    // later tests.
    ~PictureBudgetTest() override { Texture::setBudget(budget_); }

    /// Shows one picture alone, until the next call.
    Color show(const std::string& file, Vec2 at = {100, 50}) {
        if (shown_) shown_->removeFromParent();
        shown_ = add(Sprite::create(file));
        shown_->setPosition(at.x, at.y);
        // The step lets the previous sprite be freed at the frame's end, before the new one is
        // drawn.
        frames(1);
        return pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // Read before the constructor's body and the test run, and so before a test sets its own
    // budget.
    const size_t budget_ = Texture::getBudget();
    Ref<Sprite> shown_;
};

TEST_F(PictureBudgetTest, PastTheBudgetTheLeastRecentlyDrawnGiveUpTheirSurfacesAndComeBackWhenShown) {
    const std::vector<std::pair<std::string, Color>> large = {
        {"budget-red.png", colors::red}, {"budget-green.png", colors::green}, {"budget-blue.png", colors::blue}};
    // Held, as by a screen that is open but shows none of them.
    std::vector<std::shared_ptr<Texture>> held;
    for (const auto& [file, color] : large) {
        package_.picture(file, 600, 600, color);
        held.push_back(Texture::load(file));
    }
    // Taken after loading, so that whatever the held textures cost while undrawn is already
    // counted.
    const Texture::Usage before = Texture::usage();
    // One picture takes 600 * 600 * 4 = 1,440,000 bytes. Two fit with 1000 bytes to spare, and a
    // third does not.
    Texture::setBudget(before.total() + 2 * 600 * 600 * 4 + 1000);

    // In the second round each picture is shown again after the two others, so one that gave up
    // its surface must get it back with the right colour.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [file, color] : large) EXPECT_EQ(show(file), color) << file;
    }
    pixel(0, 0);
    // Two of them fit the budget: the one that the last drawing showed, and the one before it.
    EXPECT_EQ(Texture::usage().ownSurfaces, before.ownSurfaces + 2);
    EXPECT_EQ(Texture::usage().ownSurfaceBytes, before.ownSurfaceBytes + 2 * 600 * 600 * 4);

    // Leaves only the blue picture, which the last frame drew. Red is then shown once more from
    // nothing.
    Texture::releaseUndrawn();
    EXPECT_EQ(Texture::usage().ownSurfaces, before.ownSurfaces + 1);
    EXPECT_EQ(show("budget-red.png"), colors::red);
}

TEST_F(PictureBudgetTest, APictureThatNothingHoldsGivesItsSurfaceBackWithinTheBudget) {
    package_.picture("closed.png", 600, 600, colors::red);
    const Texture::Usage before = Texture::usage();
    EXPECT_EQ(show("closed.png"), colors::red);
    EXPECT_EQ(Texture::usage().ownSurfaces, before.ownSurfaces + 1);
    shown_->removeFromParent();
    // Both the scene and shown_ hold the sprite, so both must let go before the step can free it.
    shown_ = nullptr;
    frames(1);
    pixel(0, 0);
    pixel(0, 0);
    EXPECT_EQ(Texture::usage().ownSurfaces, before.ownSurfaces);
    EXPECT_EQ(show("closed.png"), colors::red);
}

TEST_F(PictureBudgetTest, TheRoomOfSmallPicturesOnASharedPageIsTakenBack) {
    Texture::setBudget(0);
    const int pagesBefore = Texture::usage().sharedPages;
    for (int round = 0; round < 60; ++round) {
        // Some 6 MB of new small pictures in all, more than a page holds.
        const Color color = round % 2 == 0 ? colors::red : colors::green;
        // A new name each round makes a new picture, so that no round reuses the room of an
        // earlier one by name.
        const std::string file = fmt::format("budget-small-{}.png", round);
        package_.picture(file, 160, 160, color);
        EXPECT_EQ(show(file, {20.0f + static_cast<float>(round % 5) * 35, 50}), color) << file;
        Texture::purgeUnused();
    }
    // When no page existed before, the test itself may need one.
    EXPECT_LE(Texture::usage().sharedPages, std::max(pagesBefore, 1));
    // Those that something still holds keep their room, and their pixels after others came and went.
    EXPECT_EQ(pixel(20 + (59 % 5) * 35, 50), colors::green);
}

TEST_F(PictureBudgetTest, OnlyTheFramesOfASheetThatAreDrawnTakeRoom) {
    // Red on the left half, blue on the right: too large for a shared page as a whole.
    Bitmap sheet{400, 200, {}};
    for (int i = 0; i < 400 * 200; ++i) {
        const Color color = i % 400 < 200 ? colors::red : colors::blue;
        sheet.pixels.insert(sheet.pixels.end(), {color.r, color.g, color.b, 255});
    }
    writePng(package_.folder() / "halves.png", sheet);
    package_.write("halves.plist", R"(<plist><dict><key>frames</key><dict>
        <key>left</key><dict><key>frame</key><string>{{0,0},{200,200}}</string>
          <key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{200,200}</string></dict>
        <key>right</key><dict><key>frame</key><string>{{200,0},{200,200}}</string>
          <key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{200,200}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>halves.png</string></dict></dict></plist>)");
    sheets::add("halves.plist");
    // Gives an empty entry while the sheet holds nothing, so that the expectations fail plainly
    // instead of reading past the list's end.
    const auto heldOfSheet = [] {
        const auto held = Texture::held();
        const auto sheet = std::ranges::find(held, "halves.png", &Texture::Held::file);
        return sheet == held.end() ? Texture::Held{} : *sheet;
    };

    // Centred at x = 150, the 200 wide frame covers the window from x = 50 on. The left frame,
    // centred at -50, later ends at that same x.
    Sprite* right = add(Sprite::createWithFrameName("right"));
    right->setPosition(150, 50);
    EXPECT_EQ(pixel(60, 50), colors::blue);
    EXPECT_EQ(pixel(140, 50), colors::blue);
    // The frame with one column of its neighbour, which filtering at its edge reaches.
    EXPECT_EQ(heldOfSheet().pictures, 1);
    EXPECT_EQ(heldOfSheet().bytes, size_t{4} * 201 * 200);

    add(Sprite::createWithFrameName("left"))->setPosition(-50, 50);
    EXPECT_EQ(pixel(40, 50), colors::red);
    EXPECT_EQ(pixel(60, 50), colors::blue);
    EXPECT_EQ(heldOfSheet().pictures, 2);
    // The sheet was added to a registry outside the fixture, so it is taken out by hand.
    sheets::purge();
}

}  // namespace
}  // namespace engine
