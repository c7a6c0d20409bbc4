/*
 * Drives the workshop's explanation popup inside the running game: one test opens it from tab
 * after tab and compares its lines with the text table, the other fills a popup by hand and drags
 * its list against both ends. The fixture logs in and opens the workshop in its constructor, so a
 * test begins with the workshop on screen. The helpers search the scene afresh at each call, so
 * they see whichever popup is open at that moment.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/table/TextReader.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "ui/host/GameUI.h"
#include "ui/item/CommonExplainUI.h"
#include "ui/workshop/DoctorMainUI.h"

namespace {

/// The veteran in the workshop.
class Explanation : public GameTest {
protected:
    Explanation() {
        play("login veteran \n tap MOVETO \n wait MOVEBACK \n seconds 1 \n forget");
        MainScene::shareInstance()->getGameUI()->openDoctor();
        play("expect-received 5102 \n seconds 1");
    }

    static DoctorMainUI& workshop() { return *MainScene::shareInstance()->getGameUI()->getDoctorMainUI(); }

    // The walk's callback returns nothing and so can't end the walk; the check of `found` keeps
    // the first match. Null when no explanation is on show.
    static CommonExplainUI* explanation() {
        CommonExplainUI* found = nullptr;
        drive::forEachShown(drive::sceneRoot(), [&found](engine::Node& node) {
            if (!found) found = dynamic_cast<CommonExplainUI*>(&node);
        });
        return found;
    }

    /// The lines of the open explanation's list under its title, top to bottom.
    static std::vector<std::string> rules() {
        std::vector<std::string> lines;
        CommonExplainUI* open = explanation();
        if (!open) return lines;
        drive::forEachShown(*open, [&lines](engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            if (!label || label->getName() == "Title" || !label->getParent()) return;
            // The climb starts at the parent, and the return inside it ends this label's turn, so
            // a label under nested scroll views is listed once.
            for (const engine::Node* above = label->getParent(); above; above = above->getParent()) {
                if (above->getName() != "ScrollView") continue;
                lines.push_back(label->getText());
                return;
            }
        });
        return lines;
    }
};

// Keys count from 1: a pattern with count 4 reads the texts `_1` to `_4`. The pattern is known
// only at run time, hence `fmt::runtime`.
std::vector<std::string> textsOf(const char* pattern, int count) {
    std::vector<std::string> texts;
    for (int n = 1; n <= count; ++n) texts.push_back(text(fmt::format(fmt::runtime(pattern), n)));
    return texts;
}

// Each tab's "?" explains that tab's own rules, in their order.
TEST_F(Explanation, EachWorkshopTabExplainsItsOwnRules) {
    struct Case {
        void (DoctorMainUI::*open)();
        const char* pattern;
        int count;
    };
    const Case cases[] = {
        {&DoctorMainUI::OpenDestroyBtnClk, "STR_HINT_INFOMATION_DISMANTLE_{}", 4},
        {&DoctorMainUI::ImproveBtnClk, "STR_HINT_INFOMATION_IMPROVE_{}", 4},
        {&DoctorMainUI::OpenComposeBtnClk, "STR_HINT_INFOMATION_SYNTHESIS_{}", 6},
        {&DoctorMainUI::StoneMixBtnClk, "STR_HINT_INFOMATION_FUSION_{}", 4},
        {&DoctorMainUI::RefineBtnClk, "STR_BAPTIZE_RULE_PROMPT_{}", 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pattern);
        (workshop().*each.open)();
        play("seconds 0.5 \n tap InfoBtn \n expect Title");
        EXPECT_EQ(rules(), textsOf(each.pattern, each.count));
        // The popup must be gone before the next turn, or `rules()` could read the previous tab's
        // lines.
        play("tap-at 20 20 \n expect-no Title \n seconds 0.5");
    }
}

// The rules list stands still at its ends: a drag past the top or the bottom takes it no further, even while held.
TEST_F(Explanation, TheRulesListDoesNotSpringPastItsEnds) {
    CommonExplainUI* popup = CommonExplainUI::create();
    const std::vector<std::string> ladder = textsOf("STR_INFO_LADDER_LEAGUE_{}", 8);
    std::vector<std::string> lines = ladder;
    // The eight texts go in twice, so that sixteen lines overfill the view.
    lines.insert(lines.end(), ladder.begin(), ladder.end());
    popup->loadTextData(lines);
    MainScene::shareInstance()->getGameUI()->addChild(popup, 60);
    play("seconds 0.5 \n expect Title");
    engine::ScrollView* list = nullptr;
    drive::forEachShown(*popup, [&list](engine::Node& node) {
        if (!list && node.getName() == "ScrollView") list = dynamic_cast<engine::ScrollView*>(&node);
    });
    ASSERT_NE(list, nullptr);
    // The lowest offset is the list's top, and offset 0 is its bottom.
    const float top = list->getMinOffset().y;
    ASSERT_LT(top, -100) << "the list is long enough to scroll: " << list->getInnerSize().height << " in "
                         << list->getContentSize().height << ", " << lines.front();
    const engine::Vec2 middle = list->getWorldBounds().centre();
    for (const float way : {-1.0f, 1.0f}) {
        SCOPED_TRACE(way < 0 ? "down from the top" : "up from the bottom");
        way < 0 ? list->scrollToTop() : list->scrollToBottom();
        game_.frames(1);
        engine::touches::begin(0, middle);
        for (int step = 1; step <= 12; ++step) {
            // Positions count from the starting point, not from the last step: step 12 stands 480
            // units away.
            engine::touches::move(0, middle + engine::Vec2(0, way * 40 * static_cast<float>(step)));
            game_.frames(1);
            EXPECT_GE(list->getOffset().y, top - 0.01f) << "past the top at step " << step;
            EXPECT_LE(list->getOffset().y, 0.01f) << "past the bottom at step " << step;
        }
        engine::touches::cancel(0);
        game_.frames(30);
    }
}

}  // namespace
