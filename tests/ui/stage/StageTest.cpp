#include "net/data/Stage.pb.h"
#include "tests/support/GameTest.h"
#include "ui/guide/GuideBlackLayer.h"
#include "util/GlobalUtils.h"

class StageMap : public GameTest {
protected:
    StageMap() { play("login veteran \n tap mapIcon \n expect-received 4602 \n wait tag:100004"); }

    void openTreasure(const VQNet::TreasureBox& box) {
        // The server's own chest goes first; then the stage's reply comes again with this prize.
        play("drag-by 300 300 300 300 \n seconds 1 \n tap tag:100004/StageBtn \n expect-received 4604 \n seconds 4");
        VQNet::GCStageDetailInfoData detail;
        detail.set_stagetype(6);
        *detail.mutable_box() = box;
        deliver(detail);
    }
};

TEST_F(StageMap, AChestGoesAfterItsTimeWithOrWithoutAPictureOfItsPrize) {
    VQNet::TreasureBox unknown;
    unknown.set_type(9);
    unknown.set_num(3);
    openTreasure(unknown);
    play(
        "expect-no PrizeCount \n seconds 4 \n drag-by 300 300 -300 -300 \n tap tag:100003/StageBtn \n expect checkBtn");
}

TEST_F(StageMap, AChestShowsItsPrizeAndItsCount) {
    VQNet::TreasureBox titanium;
    titanium.set_type(2);
    titanium.set_num(30);
    openTreasure(titanium);
    play("expect PrizeCount 30 \n seconds 4 \n expect-no PrizeCount");
}

TEST_F(StageMap, TheStoryLeavesTheEffectsAsThePlayerHadThem) {
    for (const bool before : {false, true}) {
        GlobalUtils::m_canPlayEffect = before;
        engine::Ref<GuideBlackLayer> story = GuideBlackLayer::create();
        GlobalUtils::m_canPlayEffect = false;  // as the story scene mutes them
        GuideBlackLayer::restoreEffectSwitch();
        EXPECT_EQ(GlobalUtils::getEffectPlayState(), before);
    }
}
