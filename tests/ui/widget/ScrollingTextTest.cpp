#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "data/game/GameData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "ui/widget/ScrollNoticeText.h"

namespace {

/// A cycling banner on the login screen.
class ScrollingText : public GameTest {
protected:
    ScrollingText() {
        play("expect ServerName Frontier");
        banner_ = ScrollText::create();
        banner_->setPosition({100, 500});
        MainScene::shareInstance()->addChild(banner_, 5);
        game_.frames(1);
    }

    float titleX() const { return banner_->getTitle()->getPositionX(); }
    float lineWidth() const {
        return banner_->getTitle()->getContentSize().width + banner_->getLabel()->getContentSize().width;
    }
    static void raiseFlag() { GameData::shareInstance()->setIsShowRollNotice(true); }
    static bool flag() { return GameData::shareInstance()->getIsShowRollNotice(); }

    ScrollText* banner_ = nullptr;
};

const std::string kLong(30, 'W');

TEST_F(ScrollingText, AShortTextStandsStillAtTheLeftUnderAutoScroll) {
    EXPECT_EQ(banner_->getSize(), engine::Size(350, 25));
    EXPECT_EQ(banner_->getTitle()->getText(), text("STR_SYSTEM_NOTICE"));
    banner_->setContent("Hi");
    banner_->setAutoScroll(true, true);
    game_.frames(1);
    EXPECT_EQ(banner_->getLabel()->getText(), "Hi") << "the label takes the content on the next frame";
    ASSERT_LE(lineWidth(), banner_->getSize().width);
    raiseFlag();
    game_.frames(30);
    EXPECT_EQ(titleX(), 0);
    EXPECT_TRUE(flag()) << "a text that stands still never runs through";
}

// A text wider than the strip moves a pixel a frame until it has gone past the left edge; then it starts again from
// the right edge with the next text of the list, back to the first after the last, and clears the roll-notice flag.
TEST_F(ScrollingText, AWideTextRunsAPixelAFrameAndThenShowsTheNextText) {
    const std::vector<std::string> texts{"A" + kLong, "B" + kLong, "C" + kLong};
    banner_->setContent(texts[0]);
    banner_->updataScrollText(texts);
    banner_->setAutoScroll(true, true);
    game_.frames(1);
    ASSERT_GT(lineWidth(), banner_->getSize().width);
    const float start = titleX();
    game_.frames(10);
    EXPECT_FLOAT_EQ(titleX(), start - 10);

    std::vector<std::string> shown;
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        raiseFlag();
        const float way = titleX() + lineWidth();
        int frames = 0;
        while (flag() && frames < 5000) {
            game_.frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, way + 2, 1.01) << "a pixel a frame until the text has gone past the left edge";
        EXPECT_EQ(titleX(), banner_->getSize().width) << "the next pass starts at the right edge";
        shown.push_back(banner_->getLabel()->getText());
    }
    // The list's first text was showing; the passes bring the second, the third, and the first again.
    EXPECT_EQ(shown, (std::vector<std::string>{texts[1], texts[2], texts[0]}));
}

// Without a text, a scrolling banner has nothing to run: it drops out of sight at once and starts the next pass on the
// following frame, clearing the flag each time.
TEST_F(ScrollingText, AnEmptyTextStartsANewPassEveryOtherFrame) {
    banner_->setAutoScroll(true, false);
    raiseFlag();
    game_.frames(1);
    EXPECT_FLOAT_EQ(titleX(), -banner_->getTitle()->getContentSize().width - 1);
    EXPECT_TRUE(flag());
    game_.frames(1);
    EXPECT_FALSE(flag());
    EXPECT_EQ(titleX(), banner_->getSize().width);
    raiseFlag();
    game_.frames(2);
    EXPECT_FALSE(flag());
}

// Told to stand still, the banner keeps its text at the left, however wide.
TEST_F(ScrollingText, ABannerToldNotToScrollKeepsAWideTextAtTheLeft) {
    banner_->setContent(kLong);
    banner_->setAutoScroll(false, false);
    game_.frames(20);
    EXPECT_GT(lineWidth(), banner_->getSize().width);
    EXPECT_EQ(titleX(), 0);
}

}  // namespace
