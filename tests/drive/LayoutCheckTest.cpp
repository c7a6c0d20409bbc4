/*
 * Puts up a small card screen, spoils it in one way at a time and compares what
 * drive::inspectFrame finds on the drawn frame with what a player would notice. The table tests
 * share one path: expectFindings walks the cases, and findingsOn builds a fresh Card in a new
 * scene, applies the case's change and returns the layout and reading findings as one text.
 * Overlay and Strip play the screens above and below the card. The strict-mode tests put cards up
 * the same way, then run the check-layout scenario and look at whether it throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "ui/BaseUI.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "tests/support/FreshGame.h"
#include "tools/drive/Game.h"
#include "tools/drive/LayoutCheck.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

/// A small screen alone in a scene of its own: an opaque card that holds a title, a hint and an order button.
class Card : public BaseUI {
public:
    // Positions count from the panel's lower left corner, while labels and the button are placed
    // by their centres, so x 200 is the middle of the 400 wide card. The cases below rely on these
    // numbers.
    bool init() override {
        if (!BaseUI::init()) return false;
        makeModal();
        panel = engine::Panel::create({400, 240});
        panel->setName("Card");
        panel->setFill({30, 40, 60});
        panel->setPosition(engine::windowCentre() - Vec2(200, 120));
        title = addLabel("Title", "Supplies", {200, 200});
        hint = addLabel("Hint", "Pick a crate", {200, 150});
        order = engine::Button::create();
        order->setName("OrderButton");
        order->setContentSize({150, 52});
        order->setTitleText("Order");
        order->setPosition({200, 60});
        order->setTouchListener([](engine::Widget*, engine::TouchEvent) {});
        face = engine::Panel::create({150, 52});
        face->setName("OrderFace");
        face->setFill({40, 80, 160});
        // A negative z order draws the face behind the button's title instead of over it.
        face->setZOrder(-1);
        order->addChild(face);
        // Children of the button count from its centre, so (-75, -26) lays the 150 by 52 face
        // exactly over the button.
        face->setPosition(-order->getContentSize().centre());
        panel->addChild(order);
        getTouchGroup()->addChild(panel);
        return true;
    }

    // The label goes straight into the panel, so init has to make the panel first. The name ends
    // up in the path of a finding, as in Card/Hint.
    engine::Label* addLabel(const std::string& name, const std::string& text, Vec2 at) {
        engine::Label* label = engine::Label::create();
        label->setName(name);
        label->setText(text);
        label->setPosition(at);
        panel->addChild(label);
        return label;
    }

    /// A picture on the card with a caption of its own, `shift` from the picture's centre.
    void addPlate(const std::string& caption, Vec2 shift) {
        engine::ImageView* plate = engine::ImageView::create("wbk/ui/common/ui_pic_base.png");
        plate->setName("Plate");
        plate->setPosition({330, 100});
        engine::Label* label = engine::Label::create();
        label->setName("Caption");
        label->setText(caption);
        label->setPosition(shift);
        plate->addChild(label);
        panel->addChild(plate);
    }

    /// An opaque block drawn over everything else of the card.
    engine::Panel* addBlock(Vec2 at, engine::Size size) {
        engine::Panel* block = engine::Panel::create(size);
        block->setName("Block");
        block->setFill({200, 60, 60});
        block->setPosition(at);
        // Z order 10 beats the plates and stripes at 1 and the hint, which the helpers below raise
        // to 2.
        panel->addChild(block, 10);
        return block;
    }

    /// A layer over the card that takes no touch, as the effects and toasts over the screens are.
    engine::Node* addOverlay();

    /// A busy picture under the hint: narrow stripes, pale and mid blue, as an item's art or a building would be.
    void addArtUnderHint() {
        // Measured when called, so a change to the hint's size or place has to come before this
        // call.
        const engine::Rect under = hint->getBoundingBox();
        constexpr float kStripe = 6;
        // Each turn lays one pale and one blue stripe side by side, 12 units together, from 10
        // units left of the text to at least 10 right of it. Both colours therefore lie behind the
        // letters.
        for (float x = under.minX() - 10; x < under.maxX() + 10; x += 2 * kStripe) {
            engine::Panel* pale = engine::Panel::create({kStripe, under.size.height + 20});
            pale->setFill({235, 225, 200});
            pale->setPosition({x, under.minY() - 10});
            panel->addChild(pale, 1);
            engine::Panel* blue = engine::Panel::create({kStripe, under.size.height + 20});
            blue->setFill({90, 120, 160});
            blue->setPosition({x + kStripe, under.minY() - 10});
            panel->addChild(blue, 1);
        }
        // The stripes lie at z order 1, so a hint left at the default 0 would vanish under them.
        hint->setZOrder(2);
    }

    /// A plain plate under the hint.
    void addPlateUnderHint(engine::Color fill) {
        const engine::Rect under = hint->getBoundingBox();
        // Leaves a margin of 6 at each side and 4 above and below: a hint of 100 by 20 gets a
        // plate of 112 by 28.
        engine::Panel* plate = engine::Panel::create({under.size.width + 12, under.size.height + 8});
        plate->setName("HintPlate");
        plate->setFill(fill);
        plate->setPosition(under.origin - Vec2(6, 4));
        // This is the z order of the stripes too. Among equals the one added later is drawn on
        // top, so a plate that should hide the art has to be added after it.
        panel->addChild(plate, 1);
        hint->setZOrder(2);
    }

    // These are null until init has run. The nodes hang in the card's tree, so use the pointers
    // only while the card stands.
    engine::Panel* panel = nullptr;
    engine::Label* title = nullptr;
    engine::Label* hint = nullptr;
    engine::Button* order = nullptr;
    engine::Panel* face = nullptr;
};

// A second screen in the card's scene. Set hint before calling addBlock or addNotice, since both
// place their node by its world bounds, which fit as local positions while the overlay stays at
// the scene's origin.
class Overlay : public BaseUI {
public:
    /// An opaque block over the card's hint, and on it, or straight on the hint, a text.
    engine::Panel* addBlock() {
        const engine::Rect under = hint->getWorldBounds();
        // Centred on the hint, the extra size leaves 10 units at each side and 5 above and below,
        // so the whole text is covered.
        engine::Panel* block = engine::Panel::create({under.size.width + 20, under.size.height + 10});
        block->setName("Block");
        block->setFill({200, 60, 60});
        block->setPosition(under.centre() - block->getContentSize().centre());
        addChild(block, 1);
        return block;
    }
    /// A widget that takes every touch on the window, as a popup's tap-beside-to-close does.
    void addFullWindowClose() {
        engine::Widget* close = engine::Widget::create();
        close->setName("Beside");
        // With the anchor in its corner the widget spans the window from the origin. Anchored at
        // its centre it would cover only a quarter.
        close->setAnchorPoint({0, 0});
        close->setContentSize(engine::windowSize());
        close->setTouchEnabled(true);
        getTouchGroup()->addChild(close);
    }
    engine::Label* addNotice() {
        engine::Label* notice = engine::Label::create();
        notice->setName("Notice");
        notice->setText("Pick a crate");
        // Only 4 right and 3 up from the hint's centre, so the two texts run through each other. Z
        // order 2 below keeps the notice above a block of addBlock, which has 1.
        notice->setPosition(hint->getWorldBounds().centre() + Vec2(4, 3));
        addChild(notice, 2);
        return notice;
    }

    engine::Label* hint = nullptr;
};

// Defined here because it needs the complete Overlay class. The overlay becomes a sibling of the
// card, so the card must already be in a scene. Callers cast the result back to Overlay to reach
// its methods.
engine::Node* Card::addOverlay() {
    auto* overlay = engine::make<Overlay>();
    overlay->hint = hint;
    getParent()->addChild(overlay, 10);
    return overlay;
}

/// Put up for a moment: it goes by itself in two seconds.
void passing(engine::Node& node) {
    // The node is still on screen when findingsOn draws its next frame, so the check meets it with
    // its removal pending.
    node.runAction(engine::act::sequence({engine::act::delay(2), engine::act::removeSelf()}));
}

class LayoutCheck : public testing::Test {
protected:
    // Game takes its options when it is constructed, so a derived fixture with other options
    // passes them through the second constructor.
    LayoutCheck() : LayoutCheck(strict(false)) {}
    explicit LayoutCheck(const drive::Options& options) : game_(options) {}

    // Static because it runs to make a constructor's argument, before the fixture exists. Layout
    // findings are strict in both variants; only those of reading vary.
    static drive::Options strict(bool legibility) {
        drive::Options options;
        options.strictLayout = true;
        options.strictLegibility = legibility;
        return options;
    }

    /// A fresh card, changed by `change`, after a frame; and what the check, with the rules of reading, finds on
    /// it.
    std::string findingsOn(const std::function<void(Card&)>& change) {
        // A new scene for each call keeps the changes of one case out of the next.
        engine::Scene* scene = engine::Scene::create();
        card_ = engine::make<Card>();
        scene->addChild(card_);
        engine::Director::instance().runScene(scene);
        // The card has to be in the running scene before the change, because changes ask for its
        // parent and for world bounds.
        game_.frames(2);
        change(*card_);
        const drive::Findings findings = drive::inspectFrame(&game_.drawFrame());
        std::string all;
        // Layout findings come first, then those of reading, one to a line, so an empty result
        // means that neither kind found anything.
        for (const std::string& finding : findings.layout) all += finding + "\n";
        for (const std::string& finding : findings.reading) all += finding + "\n";
        return all;
    }

    struct Case {
        const char* what;
        std::function<void(Card&)> change;
        /// Empty for a card that must pass.
        std::string expected;
    };

    void expectFindings(std::span<const Case> cases) {
        for (const Case& test : cases) {
            const std::string found = findingsOn(test.change);
            // An empty expectation demands silence from both kinds of rule. Any other is looked
            // for as a part of the text, so further findings beside it do not fail the case.
            if (test.expected.empty()) {
                EXPECT_EQ(found, "") << test.what;
            } else {
                EXPECT_NE(found.find(test.expected), std::string::npos) << test.what << ": found\n" << found;
            }
        }
    }

    // Declared before game_, so it is constructed first and destroyed last, and the game lives
    // wholly within it.
    FreshGame fresh_;
    drive::Game game_;
    // The card of the latest findingsOn call; the next call puts another in its place.
    Card* card_ = nullptr;
};

// Faults stand next to near misses that must stay silent, so a rule made too strict fails here as
// well as one made too lax.
TEST_F(LayoutCheck, FindsWhatThePlayerWouldSeeAndOnlyThat) {
    const Case cases[] = {
        {"clean", [](Card&) {}, ""},
        {"texts that meet",
         [](Card& card) {
             // The title's centre is at (200, 200), so the hint lands 10 to the right and 5 lower,
             // right across it.
             card.hint->setPosition({210, 195});
         },
         "Card/Title \"Supplies\" and Card/Hint \"Pick a crate\" overlap"},
        {"texts that meet, whatever the layout says",
         [](Card& card) {
             card.hint->setPosition({210, 195});
             // Declaring an overlap excuses a block over a text, as in a later case, but not one
             // text on another.
             card.hint->setMeantOverlaps({"Title"});
         },
         "Card/Title \"Supplies\" and Card/Hint \"Pick a crate\" overlap"},
        {"a text under an opaque block",
         [](Card& card) {
             // Covers x 150 to 250 and y 140 to 160, centred on the hint at (200, 150).
             card.addBlock({150, 140}, {100, 20});
         },
         "Card/Hint \"Pick a crate\" is covered by Card/Block"},
        {"a text under a block that the layout means to lie over it",
         [](Card& card) {
             // The upper node carries the list and names the one it may cover.
             card.addBlock({150, 140}, {100, 20})->setMeantOverlaps({"Hint"});
         },
         ""},
        {"a text under a block that is hidden",
         [](Card& card) {
             card.addBlock({150, 140}, {100, 20})->setVisible(false);
         },
         ""},
        {"a text under a block of opacity 0",
         [](Card& card) {
             card.addBlock({150, 140}, {100, 20})->setOpacity(0);
         },
         ""},
        {"a clear layer over the whole window that takes every touch",
         [](Card& card) {
             auto* swallow = engine::ColorLayer::create(engine::colors::clear, engine::windowSize());
             // The order button gets no touches under this layer either, yet a layer that draws
             // nothing must not count as covering it.
             swallow->listenForTouches(-1, engine::Swallow::Yes);
             card.addChild(swallow, 100);
         },
         ""},
        {"a wrapped text taller than nothing, but wider than its box",
         [](Card& card) {
             engine::TextStyle style = card.hint->getStyle();
             style.box = {60, 0};
             // With wrapping on, the words would break into lines to fit the width of 60 instead
             // of running past it.
             style.wrap = false;
             card.hint->setStyle(style);
         },
         "Card/Hint \"Pick a crate\" runs past its own box"},
        {"a caption wider than its button",
         [](Card& card) {
             engine::Label* caption = engine::Label::create();
             caption->setName("Caption");
             caption->setText("Order the whole crate");
             // Without a position of its own the caption sits on the button's centre and sticks
             // out at both sides.
             card.order->addChild(caption);
         },
         "Card/OrderButton/Caption \"Order the whole crate\" runs past Card/OrderButton \"Order\""},
        {"a text that runs past its card",
         [](Card& card) {
             // The card is 400 wide, so the hint's centre is 10 from the right edge and nearly
             // half of the text hangs over it.
             card.hint->setPosition({390, 150});
         },
         "Card/Hint \"Pick a crate\" runs past Card"},
        {"a caption wider than its picture",
         [](Card& card) {
             card.addPlate("A caption far too long", {0, 0});
         },
         "Card/Plate/Caption \"A caption far too long\" runs past Card/Plate"},
        {"a caption beside its picture",
         [](Card& card) {
             card.addPlate("A caption far too long", {-150, 0});
         },
         ""},
        {"a caption on the clear margin of its picture",
         [](Card& card) {
             card.addPlate("A caption too long", {0, 61});
         },
         ""},
        {"a block of an overlay over a text", [](Card& card) { static_cast<Overlay*>(card.addOverlay())->addBlock(); },
         "Card/Hint \"Pick a crate\" is covered by Block"},
        {"a popup that dims the card and takes every touch through its full-window close",
         [](Card& card) {
             auto* popup = static_cast<Overlay*>(card.addOverlay());
             popup->addChild(engine::ColorLayer::create({0, 0, 0, 170}, engine::windowSize()));
             // This makes the difference to the case of the bare overlay block, which is reported:
             // here the whole card is set aside while the popup is up, so a text covered on it is
             // no fault.
             popup->addFullWindowClose();
             popup->addBlock();
         },
         ""},
        {"a block of an overlay over a text, put up for a moment",
         [](Card& card) { passing(*static_cast<Overlay*>(card.addOverlay())->addBlock()); }, ""},
        {"a text of an overlay on a text, put up for a moment",
         [](Card& card) { passing(*static_cast<Overlay*>(card.addOverlay())->addNotice()); },
         "Card/Hint \"Pick a crate\" and Notice \"Pick a crate\" overlap"},
        {"a text of an overlay on its own block over a text, put up for a moment",
         [](Card& card) {
             auto* overlay = static_cast<Overlay*>(card.addOverlay());
             // The block parts the two texts: the notice is read on its own ground, and the hint
             // is only covered for a moment.
             passing(*overlay->addBlock());
             passing(*overlay->addNotice());
         },
         ""},
        {"a text that a clipping card cuts off",
         [](Card& card) {
             // The hint moves to the same place as in the case of the text that runs past its
             // card, but clipping leaves nothing drawn beyond the edge.
             card.panel->setClipping(true);
             card.hint->setPosition({390, 150});
         },
         ""},
        {"a raw text id", [](Card& card) { card.title->setText("STR_SUPPLY_TITLE"); },
         "Card/Title \"STR_SUPPLY_TITLE\" shows the raw text id STR_SUPPLY_TITLE"},
        {"a card partly off the window",
         [](Card& card) {
             // A quarter of the 400 wide card, 100 units, falls to the left of the window.
             card.panel->setPosition({-100, 100});
         },
         "Card lies partly outside the window"},
        {"a card that may run off the window",
         [](Card& card) {
             card.panel->setPosition({-100, 100});
             // The word window stands where a node's name would, and excuses crossing the window's
             // edge.
             card.panel->setMeantOverlaps({"window"});
         },
         ""},
        {"a button under an opaque block",
         [](Card& card) {
             // The button spans y 34 to 86 and the block y 30 to 82, both x 125 to 275. A strip of
             // 4 at the top stays bare, and the button still counts as hidden.
             card.addBlock({125, 30}, {150, 52});
         },
         "Card/OrderButton \"Order\" is hidden by Card/Block"},
    };
    expectFindings(cases);
}

TEST_F(LayoutCheck, ReadsEachTextAgainstWhatBordersItsStrokes) {
    const std::string hardToRead = "Card/Hint \"Pick a crate\" is hard to read";
    const Case cases[] = {
        {"white on a pale picture",
         [](Card& card) {
             card.addPlateUnderHint({225, 220, 205});
         },
         hardToRead},
        {"white on busy art", [](Card& card) { card.addArtUnderHint(); }, hardToRead},
        {"white on a dark plate over busy art",
         [](Card& card) {
             card.addArtUnderHint();
             // The plate reaches 6 units past the text and is drawn over the stripes, so only its
             // dark fill borders the letters, although the stripes reach further out.
             card.addPlateUnderHint({25, 30, 45});
         },
         ""},
        {"white outlined in black on busy art",
         [](Card& card) {
             card.addArtUnderHint();
             // The outline parts the white strokes from the stripes, so black is what borders
             // them.
             card.hint->setOutline(engine::colors::black, 2);
         },
         ""},
        {"cyan on orange",
         [](Card& card) {
             card.addPlateUnderHint({240, 140, 20});
             // The hues are far apart but the brightness is not: by the WCAG formula this pair has
             // a contrast of only about 2:1.
             card.hint->setColor({0, 255, 255});
         },
         hardToRead},
        {"white on mid grey, small",
         [](Card& card) {
             // White on this grey comes to about 3.8:1 by the WCAG formula, between the 4.5:1
             // asked of small text and the 3:1 asked of large.
             card.addPlateUnderHint({130, 130, 130});
         },
         hardToRead},
        {"white on mid grey, large enough for 3:1",
         [](Card& card) {
             // The size has to change first, because the plate is measured from the hint's box.
             card.hint->setFontSize(30);
             card.addPlateUnderHint({130, 130, 130});
         },
         ""},
        {"a dark title on the dark card",
         [](Card& card) {
             card.title->setColor({70, 70, 90});
         },
         "Card/Title \"Supplies\" is hard to read"},
        {"white on a pale picture, faded to mark the card done",
         [](Card& card) {
             card.addPlateUnderHint({225, 220, 205});
             // The same plate is reported in the first case; a text faded on purpose is left out.
             card.hint->setOpacity(100);
         },
         ""},
        {"a pale flash over a text, while it stands",
         [](Card& card) {
             const engine::Size text = card.hint->getContentSize();
             auto* flash = engine::Panel::create({text.width + 20, text.height + 20});
             flash->setFill({255, 250, 230, 150});
             flash->setPosition(card.hint->getBoundingBox().origin - Vec2(10, 10));
             // A pending removal does not excuse a text that is hard to read. The flash lies above
             // the hint at z order 5 and is half clear, so the letters show through it washed out.
             passing(*flash);
             card.panel->addChild(flash, 5);
         },
         hardToRead},
    };
    expectFindings(cases);
}

/// A strip of the screen below the card, as the chat line of the window's foot is.
class Strip : public BaseUI {
public:
    bool init() override {
        if (!BaseUI::init()) return false;
        line = engine::Label::create();
        line->setName("ChatLine");
        line->setText("Warden: anyone for a raid?");
        getTouchGroup()->addChild(line);
        return true;
    }
    engine::Label* line = nullptr;
};

TEST_F(LayoutCheck, FindsATextThatSomethingPartlyHides) {
    const auto stripAt = [](Card& card, float fromCardFoot) {
        auto* strip = engine::make<Strip>();
        // Z order -1 puts the strip below the card, so the card is what hides the line.
        card.getParent()->addChild(strip, -1);
        const engine::Rect under = card.panel->getWorldBounds();
        // The offset runs from the card's lower edge to the line's centre: 0 cuts the line in
        // half, 60 puts it wholly behind the card and -40 wholly below it. A line that is wholly
        // hidden leaves no sliced letters to see.
        strip->line->setPosition({under.centre().x, under.minY() + fromCardFoot});
        return strip;
    };
    const std::string sliced = "Strip: ChatLine \"Warden: anyone for a raid?\" is partly hidden by Card";
    const Case cases[] = {
        {"a line of the screen below, sliced by the card's foot", [&](Card& card) { stripAt(card, 0); }, sliced},
        {"a line of the screen below, wholly under the card", [&](Card& card) { stripAt(card, 60); }, ""},
        {"a line of the screen below, clear of the card", [&](Card& card) { stripAt(card, -40); }, ""},
        {"a line sliced by a card that means to lie over it",
         [&](Card& card) {
             stripAt(card, 0);
             card.panel->setMeantOverlaps({"ChatLine"});
         },
         ""},
        {"a line sliced by a card that goes by itself",
         [&](Card& card) {
             stripAt(card, 0);
             passing(*card.panel);
         },
         ""},
        {"a row of the screen below cut at the edge of its list, under the list's frame",
         [&](Card& card) {
             Strip* strip = stripAt(card, -200);
             auto* list = engine::ScrollView::create({300, 120});
             list->setPosition({20, 20});
             // A node has one parent at a time, so the line leaves the touch group before it joins
             // the list.
             strip->line->removeFromParent();
             // The line's centre is 4 above the list's lower edge, so the list cuts its foot off.
             // The 6 high frame then covers more of it, but a row cut by its own list is ordinary
             // scrolling.
             strip->line->setPosition({150, 4});
             list->addChild(strip->line);
             strip->getTouchGroup()->addChild(list);
             engine::Panel* frame = engine::Panel::create({300, 6});
             frame->setName("ListFrame");
             frame->setFill({20, 20, 30});
             frame->setPosition({20, 20});
             strip->getTouchGroup()->addChild(frame);
         },
         ""},
    };
    expectFindings(cases);
}

TEST_F(LayoutCheck, LetsFiguresFlyingOffOneTargetPassEachOther) {
    const auto twoFigures = [](Card& card, bool flying) {
        engine::Node* target = engine::Node::create();
        target->setPosition({100, 100});
        card.getParent()->addChild(target, -1);
        for (int i = 0; i < 2; ++i) {
            // The second figure starts only 4 units beside the first, so the two overlap heavily
            // in both cases and only their motion differs.
            GlobalUtils::AddFlyingString(target, "68", {static_cast<float>(4 * i), 0}, nullptr,
                                         "wbk/ui/common/ui_pic_dx1.png", 1);
            // The figure just added is the last child. Without its actions it neither moves nor
            // goes away, and so counts as a standing text.
            if (!flying) target->getChildren().back()->stopAllActions();
        }
    };
    const Case cases[] = {
        {"two figures in flight", [&](Card& card) { twoFigures(card, true); }, ""},
        {"two figures that stay", [&](Card& card) { twoFigures(card, false); }, "overlap"},
    };
    expectFindings(cases);
}

TEST_F(LayoutCheck, FailsTheScenarioInStrictMode) {
    // Called only to put the card up; play then inspects whatever is on the screen.
    findingsOn([](Card& card) { card.hint->setPosition({210, 195}); });
    EXPECT_THROW(game_.play("check-layout"), drive::Failure);
    findingsOn([](Card&) {});
    EXPECT_NO_THROW(game_.play("check-layout"));
    // The rules of reading are counted, and fail only when asked to.
    findingsOn([](Card& card) { card.addPlateUnderHint({225, 220, 205}); });
    EXPECT_NO_THROW(game_.play("check-layout"));
    // The plate's finding passes play, since this fixture leaves strictLegibility off, but it
    // still has to show in the count.
    EXPECT_EQ(game_.legibilityFindings(), 1);
}

class StrictLegibility : public LayoutCheck {
protected:
    StrictLegibility() : LayoutCheck(strict(true)) {}
};

// Uses the same pale plate that the default fixture lets pass, so the two tests pin down both
// settings of strictLegibility.
TEST_F(StrictLegibility, FailsTheScenarioOnATextHardToRead) {
    findingsOn([](Card& card) { card.addPlateUnderHint({225, 220, 205}); });
    EXPECT_THROW(game_.play("check-layout"), drive::Failure);
    findingsOn([](Card&) {});
    EXPECT_NO_THROW(game_.play("check-layout"));
}

}  // namespace
