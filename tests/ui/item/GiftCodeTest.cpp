#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/table/TextReader.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "ui/host/GameUI.h"
#include "ui/item/KeyUI.h"
#include "ui/widget/LoadingWidget.h"

namespace {

using testing::ElementsAre;

/// The veteran with the gift-code popup open, as the settings screen opens it.
class GiftCode : public GameTest {
protected:
    GiftCode() {
        play("login veteran \n tap MOVETO \n wait MOVEBACK \n seconds 1 \n forget");
        KeyUI* popup = KeyUI::create();
        popup->initData();
        popup->setButton();
        popup->setRemoveCallback([popup] { popup->removeFromParent(); });
        MainScene::shareInstance()->getGameUI()->addChild(popup, 50);
        play("seconds 0.5");
    }

    /// A tap that runs no frame, so that no reply can come in between.
    static void tapNow(std::string_view target) {
        const engine::Vec2 point = find(target)->getWorldBounds().centre();
        engine::touches::begin(0, point);
        engine::touches::end(0, point);
    }

    static bool waiting() {
        for (engine::Node* child : MainScene::shareInstance()->getChildren()) {
            if (const auto* indicator = dynamic_cast<const LoadingLogin*>(child)) return indicator->isLoading();
        }
        return false;
    }

    /// The figures of the reward row, left to right.
    static std::vector<std::string> rewardCounts() {
        std::vector<std::string> counts;
        engine::Node* row = find("Label_35");
        if (!row) return counts;
        drive::forEachShown(*row, [&counts, row](engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            if (label && &node != row) counts.push_back(label->getText());
        });
        return counts;
    }
};

// A typed code goes out as typed; the server's grant turns the popup into its success view with what the code gave.
TEST_F(GiftCode, AGrantedCodeShowsWhatItGave) {
    play("type CodeBox WELCOME");
    tapNow("OkButton");
    EXPECT_TRUE(waiting()) << "the wait indicator covers the screen until the answer";
    play("expect-sent 5801 code: \"WELCOME\" \n expect-received 5802 \n seconds 0.5");
    EXPECT_FALSE(waiting());
    play(fmt::format("expect getTitle {}", text("STR_TITLE_SUCCESS")));
    play("expect ImageView_32 \n expect-no ImageView_22 \n expect exitButton");
    // Star stones first, then crystal, then the items in the order granted.
    EXPECT_THAT(rewardCounts(), ElementsAre("100", "5000", "3", "1"));
    play("tap exitButton \n expect-no getTitle");
}

// A code that grants nothing only takes the wait away: the popup stays open for another try, its field emptied.
TEST_F(GiftCode, ARefusedCodeLeavesTheInputViewEmptyForAnotherTry) {
    play("type CodeBox NOSUCHCODE \n tap OkButton \n expect-sent 5801 code: \"NOSUCHCODE\" \n expect-received 5802");
    play("seconds 0.5");
    EXPECT_FALSE(waiting());
    play("expect-no ImageView_32 \n expect OkButton");
    ASSERT_NE(find<engine::EditBox>("CodeBox"), nullptr);
    EXPECT_EQ(find<engine::EditBox>("CodeBox")->getText(), "");
    // An empty field sends nothing; the next code goes out.
    play("forget \n tap OkButton \n expect-not-sent 5801 \n type CodeBox STARFALL \n tap OkButton \n expect-sent 5801");
    play("expect-received 5802 \n expect ImageView_32");
}

}  // namespace
